/*
 * Hands a confirmed alert to the form through the base class, so the virtual call reaches
 * whichever form showed it.
 */
#include "VMMeetingSendAlertView.h"

#include "common/meeting/IosMinutesForm.h"

namespace plugin_10029 {

void VMMeetingSendAlertView::confirm() {
    if (auto* form = viewControllerAs<vm::common::meeting::IosMinutesForm>()) form->onDoConfirmSendClick();
}

}  // namespace plugin_10029
