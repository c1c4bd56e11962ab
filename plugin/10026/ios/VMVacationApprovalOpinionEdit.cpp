/*
 * Puts the typed opinion into the owning page's "replyBody" field and calls applyData3; unlike the
 * message and reply editors, it calls no send method itself.
 */
#include "ios/VMVacationApprovalOpinionEdit.h"

#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

VMVacationApprovalOpinionEdit::VMVacationApprovalOpinionEdit() : ModalTextEditor(Layout::Buttons, "") {}

void VMVacationApprovalOpinionEdit::store(const std::string& text) {
    auto* owner = viewControllerAs<CompanyAskForVacationDetail>();
    if (!owner) return;
    owner->detailData["replyBody"] = text;
    owner->applyData3();
}

}  // namespace plugin_10026
