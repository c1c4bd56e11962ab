/*
 * Asks before recalling a request and on confirmation calls onRecallVacationApproveClick on the
 * owning page; without that page confirming has no effect.
 */
#include "ios/VMVacationRecallAlertView.h"

#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

VMVacationRecallAlertView::VMVacationRecallAlertView() : ConfirmAlertView("你确定撤回吗？") {}

void VMVacationRecallAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyAskForVacationDetail>()) owner->onRecallVacationApproveClick();
}

}  // namespace plugin_10026
