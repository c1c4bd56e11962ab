/*
 * Passes the confirmation on to the owning controller if that is a ConfirmSendOwner; with another
 * owner the answer has no effect.
 */
#include "ios/VMEventSendAlertView.h"

#include "common/projects/IosProjectOwners.h"

namespace plugin_10050 {

void VMEventSendAlertView::confirm() {
    if (auto* owner = viewControllerAs<vm::common::projects::ConfirmSendOwner>()) owner->onDoConfirmSendClick();
}

}  // namespace plugin_10050
