/*
 * Asks before the new trace is submitted; confirming calls onDoConfirmSendClick, or nothing
 * without that form.
 */
#include "ios/VMServiceSendAlertView.h"

#include "ios/newCompanyServiceTraceView.h"

namespace plugin_10053 {

VMServiceSendAlertView::VMServiceSendAlertView() : ConfirmAlertView("你确定提交吗？") {}

void VMServiceSendAlertView::confirm() {
    if (auto* owner = viewControllerAs<newCompanyServiceTraceView>()) owner->onDoConfirmSendClick();
}

}  // namespace plugin_10053
