/*
 * Asks before deleting and on confirmation calls DeleteVacationApprove on the owning page; without
 * that page confirming has no effect.
 */
#include "ios/VMVacationDeleteAlertView.h"

#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

VMVacationDeleteAlertView::VMVacationDeleteAlertView() : ConfirmAlertView("你确定删除吗？") {}

void VMVacationDeleteAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyAskForVacationDetail>()) owner->DeleteVacationApprove();
}

}  // namespace plugin_10026
