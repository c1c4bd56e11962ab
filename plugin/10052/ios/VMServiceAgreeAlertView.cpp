/*
 * Asks before a result is accepted; the request starts in the detail screen's doOnAgreeClick,
 * reached only by confirming.
 */
#include "ios/VMServiceAgreeAlertView.h"

#include "ios/CompanyServiceTraceDetailView.h"

namespace plugin_10052 {

VMServiceAgreeAlertView::VMServiceAgreeAlertView() : ConfirmAlertView("你确定接受当前的处理结果吗？") {}

void VMServiceAgreeAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyServiceTraceDetailView>()) owner->doOnAgreeClick();
}

}  // namespace plugin_10052
