/*
 * Asks whether to delete the draft and, once confirmed, calls doneDeleteBusinessDraft on the
 * owning CompanyAskForBusinessDetail, doing nothing without one.
 */
#include "ios/VMBusinessDeleteDraftsAlertView.h"

#include "ios/CompanyAskForBusinessDetail.h"

namespace plugin_10032 {

VMBusinessDeleteDraftsAlertView::VMBusinessDeleteDraftsAlertView() : ConfirmAlertView("你确定要删除草稿吗？") {}

void VMBusinessDeleteDraftsAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyAskForBusinessDetail>()) owner->doneDeleteBusinessDraft();
}

}  // namespace plugin_10032
