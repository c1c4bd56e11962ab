/*
 * A confirmed alert calls back into its form to submit, if one is set.
 */
#include "ios/VMVacationSendAlertView.h"

#include "ios/VMKNewVacationOfApproveView.h"

namespace plugin_10025 {

void VMVacationSendAlertView::confirm() {
    if (auto* owner = viewControllerAs<VMKNewVacationOfApproveView>()) owner->onDoConfirmSendClick();
}

}  // namespace plugin_10025
