/*
 * Puts the typed reply into the owning page's "commentbody" field and calls sendReply with
 * messageId, which must therefore be set before the text is stored.
 */
#include "ios/VMVacationReplyEditView.h"

#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

VMVacationReplyEditView::VMVacationReplyEditView() : ModalTextEditor(Layout::Buttons, "") {}

void VMVacationReplyEditView::store(const std::string& text) {
    auto* owner = viewControllerAs<CompanyAskForVacationDetail>();
    if (!owner) return;
    owner->detailData["commentbody"] = text;
    owner->sendReply(messageId);
}

}  // namespace plugin_10026
