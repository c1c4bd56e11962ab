/*
 * Asks before an application is deleted; a yes runs DeleteProjectApprove on the detail screen, if
 * that screen is found.
 */
#include "plugin/10038/ios/VMProjectDeleteAlertView.h"

#include "plugin/10038/ios/CompanyProjectApplicationDetail.h"

namespace plugin_10038 {

VMProjectDeleteAlertView::VMProjectDeleteAlertView() : ConfirmAlertView("你确定删除吗？") {}

void VMProjectDeleteAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyProjectApplicationDetail>()) owner->DeleteProjectApprove();
}

}  // namespace plugin_10038
