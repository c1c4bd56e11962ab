/*
 * Asks whether to submit and, once confirmed, calls doSendDraftsApproveData on the owning
 * CompanyAskForBusinessDetail, if there is one.
 */
#include "ios/VMBusinessSendAgainAlertView.h"

#include "ios/CompanyAskForBusinessDetail.h"

namespace plugin_10032 {

VMBusinessSendAgainAlertView::VMBusinessSendAgainAlertView() : ConfirmAlertView("你确定提交吗？") {}

void VMBusinessSendAgainAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyAskForBusinessDetail>()) owner->doSendDraftsApproveData();
}

}  // namespace plugin_10032
