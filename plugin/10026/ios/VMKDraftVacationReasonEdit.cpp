/*
 * Writes the edited leave reason into the owning page's "reason" field, then calls applyData2 on
 * that page.
 */
#include "ios/VMKDraftVacationReasonEdit.h"

#include "host/ios/VMPlugin.h"
#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

VMKDraftVacationReasonEdit::VMKDraftVacationReasonEdit() : ModalTextEditor(Layout::DoneBar, "请假事由", vm::ios::VMPlugin::pluginImage("back.png")) {}

void VMKDraftVacationReasonEdit::store(const std::string& text) {
    auto* owner = viewControllerAs<CompanyAskForVacationDetail>();
    if (!owner) return;
    // The field is set first, so applyData2 runs with the new text in detailData.
    owner->detailData["reason"] = text;
    owner->applyData2();
}

}  // namespace plugin_10026
