/*
 * Asks before saving the draft and on confirmation calls onDoConfirmReSaveDraftsClick on the
 * owning page; without that page confirming has no effect.
 */
#include "ios/VMVacationReSaveDraftsAlertView.h"

#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

VMVacationReSaveDraftsAlertView::VMVacationReSaveDraftsAlertView() : ConfirmAlertView("你确定保存草稿吗？") {}

void VMVacationReSaveDraftsAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyAskForVacationDetail>()) owner->onDoConfirmReSaveDraftsClick();
}

}  // namespace plugin_10026
