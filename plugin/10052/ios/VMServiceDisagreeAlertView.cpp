/*
 * Asks before a result is rejected; the request starts in the detail screen's doOnDisagreeClick,
 * reached only by confirming.
 */
#include "ios/VMServiceDisagreeAlertView.h"

#include "ios/CompanyServiceTraceDetailView.h"

namespace plugin_10052 {

VMServiceDisagreeAlertView::VMServiceDisagreeAlertView() : ConfirmAlertView("你确定拒绝当前的处理结果吗？") {}

void VMServiceDisagreeAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyServiceTraceDetailView>()) owner->doOnDisagreeClick();
}

}  // namespace plugin_10052
