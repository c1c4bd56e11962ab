/*
 * Edits the work handover in a modal page; store puts the text into the owning form's record and
 * has it redrawn, or does nothing without such an owner.
 */
#include "ios/VMKNewVacationHandoverEdit.h"

#include "host/ios/VMPlugin.h"
#include "ios/VMKNewVacationOfApproveView.h"

namespace plugin_10025 {

VMKNewVacationHandoverEdit::VMKNewVacationHandoverEdit() : ModalTextEditor(Layout::DoneBar, "工作交接", vm::ios::VMPlugin::pluginImage("back.png")) {}

void VMKNewVacationHandoverEdit::store(const std::string& text) {
    auto* owner = viewControllerAs<VMKNewVacationOfApproveView>();
    if (!owner) return;
    owner->detailData["workConnect"] = text;
    owner->applyData();
}

}  // namespace plugin_10025
