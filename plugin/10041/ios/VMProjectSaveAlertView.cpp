#include "ios/VMProjectSaveAlertView.h"

#include "ios/VMKNewEditProjectManagementBasicInformation.h"

namespace plugin_10041 {

void VMProjectSaveAlertView::confirm() {
    if (auto* owner = dynamic_cast<VMKNewEditProjectManagementBasicInformation*>(viewController()))
        owner->onDoConfirmSaveClick();
}

}  // namespace plugin_10041
