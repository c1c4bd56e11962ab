#include "ios/VMProjectDeleteAlertView.h"

#include "ios/VMKProjectManagementDetail.h"

namespace plugin_10036 {

void VMProjectDeleteAlertView::confirm() {
    if (auto* hub = dynamic_cast<VMKProjectManagementDetail*>(viewController())) hub->onDoDeleteClick();
}

}  // namespace plugin_10036
