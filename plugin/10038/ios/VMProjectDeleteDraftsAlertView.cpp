/*
 * Asks before the draft page's application is deleted; a yes runs doneDeleteProjectDraft on the
 * detail screen, if it is found.
 */
#include "plugin/10038/ios/VMProjectDeleteDraftsAlertView.h"

#include "plugin/10038/ios/CompanyProjectApplicationDetail.h"

namespace plugin_10038 {

VMProjectDeleteDraftsAlertView::VMProjectDeleteDraftsAlertView() : ConfirmAlertView("你确定要删除草稿吗？") {}

void VMProjectDeleteDraftsAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyProjectApplicationDetail>()) owner->doneDeleteProjectDraft();
}

}  // namespace plugin_10038
