/*
 * Passes a confirmed submission to the form that showed the alert, or does nothing without one.
 */
#include "ios/VMBusinessSendAlertView.h"

#include "ios/VMKNewBusinessOfApproveView.h"

namespace plugin_10033 {

void VMBusinessSendAlertView::confirm() {
    if (auto* owner = dynamic_cast<VMKNewBusinessOfApproveView*>(viewController())) owner->onDoConfirmSendClick();
}

}  // namespace plugin_10033
