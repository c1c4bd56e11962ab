/*
 * Hands a confirmed delete on to the project hub, or does nothing without one.
 */
#include "ios/VMProjectDeleteAlertView.h"

#include "ios/VMKProjectManagementDetail.h"

namespace plugin_10036 {

void VMProjectDeleteAlertView::confirm() {
    if (auto* hub = viewControllerAs<VMKProjectManagementDetail>()) hub->onDoDeleteClick();
}

}  // namespace plugin_10036
