/*
 * Asks before a trace is recalled; confirming calls the detail screen's doRecallClicked, which
 * still checks the loaded trace.
 */
#include "ios/VMServiceRecallAlertView.h"

#include "ios/CompanyServiceTraceDetailView.h"

namespace plugin_10052 {

VMServiceRecallAlertView::VMServiceRecallAlertView() : ConfirmAlertView("你确定撤回吗？") {}

void VMServiceRecallAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyServiceTraceDetailView>()) owner->doRecallClicked();
}

}  // namespace plugin_10052
