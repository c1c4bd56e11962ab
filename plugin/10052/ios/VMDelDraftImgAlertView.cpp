/*
 * Asks before a stored draft picture is removed; confirming calls the detail screen's
 * onDoConfirmDelDraftImgClick, or nothing without that screen.
 */
#include "ios/VMDelDraftImgAlertView.h"

#include "ios/CompanyServiceTraceDetailView.h"

namespace plugin_10052 {

VMDelDraftImgAlertView::VMDelDraftImgAlertView() : ConfirmAlertView("你确定删除该图片吗？") {}

void VMDelDraftImgAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyServiceTraceDetailView>()) owner->onDoConfirmDelDraftImgClick();
}

}  // namespace plugin_10052
