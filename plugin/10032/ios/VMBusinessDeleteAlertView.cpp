/*
 * Asks whether to delete and, once confirmed, calls DeleteBusinessApprove on the owning
 * CompanyAskForBusinessDetail, if there is one.
 */
#include "ios/VMBusinessDeleteAlertView.h"

#include "ios/CompanyAskForBusinessDetail.h"

namespace plugin_10032 {

VMBusinessDeleteAlertView::VMBusinessDeleteAlertView() : ConfirmAlertView("你确定删除吗？") {}

void VMBusinessDeleteAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyAskForBusinessDetail>()) owner->DeleteBusinessApprove();
}

}  // namespace plugin_10032
