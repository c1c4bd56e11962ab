/*
 * Asks before the draft is submitted; confirming calls the detail screen's onDoConfirmSendClick,
 * and without that screen nothing happens.
 */
#include "ios/VMServiceDraftSendAlertView.h"

#include "ios/CompanyServiceTraceDetailView.h"

namespace plugin_10052 {

VMServiceDraftSendAlertView::VMServiceDraftSendAlertView() : ConfirmAlertView("你确定提交吗？") {}

void VMServiceDraftSendAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyServiceTraceDetailView>()) owner->onDoConfirmSendClick();
}

}  // namespace plugin_10052
