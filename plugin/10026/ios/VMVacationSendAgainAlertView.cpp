/*
 * Asks the same question as VMVacationAgainSendAppAlertView, but confirming calls
 * onDoConfirmSendAgainClick on the owning page, so the two are not interchangeable.
 */
#include "ios/VMVacationSendAgainAlertView.h"

#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

VMVacationSendAgainAlertView::VMVacationSendAgainAlertView() : ConfirmAlertView("你确定提交吗？") {}

void VMVacationSendAgainAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyAskForVacationDetail>()) owner->onDoConfirmSendAgainClick();
}

}  // namespace plugin_10026
