/*
 * Asks before an application is recalled; a yes runs onRecallProjectApproveClick on the detail
 * screen, if that screen is found.
 */
#include "plugin/10038/ios/VMProjectRecallAlertView.h"

#include "plugin/10038/ios/CompanyProjectApplicationDetail.h"

namespace plugin_10038 {

VMProjectRecallAlertView::VMProjectRecallAlertView() : ConfirmAlertView("你确定撤回吗？") {}

void VMProjectRecallAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyProjectApplicationDetail>()) owner->onRecallProjectApproveClick();
}

}  // namespace plugin_10038
