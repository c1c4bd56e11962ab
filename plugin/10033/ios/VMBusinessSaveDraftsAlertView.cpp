/*
 * Passes a confirmed draft save to the owning form; another or no controller is ignored.
 */
#include "ios/VMBusinessSaveDraftsAlertView.h"

#include "ios/VMKNewBusinessOfApproveView.h"

namespace plugin_10033 {

void VMBusinessSaveDraftsAlertView::confirm() {
    if (auto* owner = dynamic_cast<VMKNewBusinessOfApproveView*>(viewController())) owner->onDoConfirmSaveDraftsClick();
}

}  // namespace plugin_10033
