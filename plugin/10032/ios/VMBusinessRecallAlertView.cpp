/*
 * Asks whether to recall and, once confirmed, calls onRecallBusinessApproveClick on the owning
 * CompanyAskForBusinessDetail, if there is one.
 */
#include "ios/VMBusinessRecallAlertView.h"

#include "ios/CompanyAskForBusinessDetail.h"

namespace plugin_10032 {

VMBusinessRecallAlertView::VMBusinessRecallAlertView() : ConfirmAlertView("你确定撤回吗？") {}

void VMBusinessRecallAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyAskForBusinessDetail>()) owner->onRecallBusinessApproveClick();
}

}  // namespace plugin_10032
