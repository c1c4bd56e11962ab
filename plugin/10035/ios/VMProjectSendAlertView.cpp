/*
 * Passes a confirmed publish question on to whichever owner implements ConfirmSendOwner.
 */
#include "VMProjectSendAlertView.h"

#include "common/projects/IosProjectOwners.h"

namespace plugin_10035 {

void VMProjectSendAlertView::confirm() {
    if (auto* owner = viewControllerAs<vm::common::projects::ConfirmSendOwner>()) owner->onDoConfirmSendClick();
}

}  // namespace plugin_10035
