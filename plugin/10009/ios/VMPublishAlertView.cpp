/*
 * Passes the alert's confirmation on to the publishing form, provided its view controller is that
 * form.
 */
#include "ios/VMPublishAlertView.h"

#include "ios/VMKNewProgressOfApproveView.h"

namespace plugin_10009 {

void VMPublishAlertView::confirm() {
    if (auto* owner = dynamic_cast<VMKNewProgressOfApproveView*>(viewController())) owner->onDoConfirmPublishClick();
}

}  // namespace plugin_10009
