/*
 * Passes a confirmed save to the hosting editor; under another kind of controller it does nothing.
 */
#include "ios/VMProjectSaveAlertView.h"

#include "ios/VMKNewEditProjectManagementBasicInformation.h"

namespace plugin_10041 {

void VMProjectSaveAlertView::confirm() {
    if (auto* owner = viewControllerAs<VMKNewEditProjectManagementBasicInformation>())
        owner->onDoConfirmSaveClick();
}

}  // namespace plugin_10041
