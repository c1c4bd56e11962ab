#include "VMProjectSendAlertView.h"

#include "common/projects/IosProjectOwners.h"

namespace plugin_10035 {

void VMProjectSendAlertView::confirm() {
    if (auto* owner = dynamic_cast<vm::common::projects::ConfirmSendOwner*>(viewController())) owner->onDoConfirmSendClick();
}

}  // namespace plugin_10035
