/*
 * The edited text goes into the record before the form's editor rows are refreshed; with no form
 * behind the editor, nothing is stored.
 */
#include "ios/VMKNewVacationReasonEdit.h"

#include "host/ios/VMPlugin.h"
#include "ios/VMKNewVacationOfApproveView.h"

namespace plugin_10025 {

VMKNewVacationReasonEdit::VMKNewVacationReasonEdit() : ModalTextEditor(Layout::DoneBar, "请假事由", vm::ios::VMPlugin::pluginImage("back.png")) {}

void VMKNewVacationReasonEdit::store(const std::string& text) {
    auto* owner = viewControllerAs<VMKNewVacationOfApproveView>();
    if (!owner) return;
    owner->detailData["reason"] = text;
    owner->applyData();
}

}  // namespace plugin_10025
