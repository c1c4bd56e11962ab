/*
 * Puts the typed message into the owning page's "messageBody" field and then calls sendMessage,
 * which gets no argument, so the field has to be set first.
 */
#include "ios/VMVacationMessageWriteView.h"

#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

VMVacationMessageWriteView::VMVacationMessageWriteView() : ModalTextEditor(Layout::Buttons, "") {}

void VMVacationMessageWriteView::store(const std::string& text) {
    auto* owner = viewControllerAs<CompanyAskForVacationDetail>();
    if (!owner) return;
    owner->detailData["messageBody"] = text;
    owner->sendMessage();
}

}  // namespace plugin_10026
