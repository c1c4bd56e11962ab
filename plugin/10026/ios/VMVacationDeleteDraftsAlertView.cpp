/*
 * Asks before deleting a draft and on confirmation calls doneDeleteVacationDraft, not the
 * DeleteVacationApprove of the other delete question; without an owning page nothing happens.
 */
#include "ios/VMVacationDeleteDraftsAlertView.h"

#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

VMVacationDeleteDraftsAlertView::VMVacationDeleteDraftsAlertView() : ConfirmAlertView("你确定要删除草稿吗？") {}

void VMVacationDeleteDraftsAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyAskForVacationDetail>()) owner->doneDeleteVacationDraft();
}

}  // namespace plugin_10026
