/*
 * Passes a confirmed draft question on to the new project form, whose onDoConfirmSaveDraftsClick
 * sends it.
 */
#include "ios/VMProjectSaveDraftsAlertView.h"

#include "ios/VMKNewProjectManagement.h"

namespace plugin_10035 {

void VMProjectSaveDraftsAlertView::confirm() {
    if (auto* owner = viewControllerAs<VMKNewProjectManagement>()) owner->onDoConfirmSaveDraftsClick();
}

}  // namespace plugin_10035
