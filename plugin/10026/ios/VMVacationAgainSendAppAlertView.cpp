/*
 * Asks before submitting and on confirmation calls doAgainSendApproveData on the owning page;
 * without that page confirming has no effect.
 */
#include "ios/VMVacationAgainSendAppAlertView.h"

#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

VMVacationAgainSendAppAlertView::VMVacationAgainSendAppAlertView() : ConfirmAlertView("你确定提交吗？") {}

void VMVacationAgainSendAppAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyAskForVacationDetail>()) owner->doAgainSendApproveData();
}

}  // namespace plugin_10026
