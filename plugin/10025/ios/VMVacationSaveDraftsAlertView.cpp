/*
 * A confirmed alert calls back into its form to save the draft, if one is set.
 */
#include "ios/VMVacationSaveDraftsAlertView.h"

#include "ios/VMKNewVacationOfApproveView.h"

namespace plugin_10025 {

void VMVacationSaveDraftsAlertView::confirm() {
    if (auto* owner = viewControllerAs<VMKNewVacationOfApproveView>()) owner->onDoConfirmSaveDraftsClick();
}

}  // namespace plugin_10025
