/*
 * Asks before the draft page is submitted; a yes runs doSendDraftsApproveData on the detail
 * screen, if it is found.
 */
#include "plugin/10038/ios/VMProjectSendAgainAlertView.h"

#include "plugin/10038/ios/CompanyProjectApplicationDetail.h"

namespace plugin_10038 {

VMProjectSendAgainAlertView::VMProjectSendAgainAlertView() : ConfirmAlertView("你确定提交吗？") {}

void VMProjectSendAgainAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyProjectApplicationDetail>()) owner->doSendDraftsApproveData();
}

}  // namespace plugin_10038
