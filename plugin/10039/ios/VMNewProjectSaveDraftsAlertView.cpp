/*
 * Passes a confirmed draft save to the hosting form; under another kind of controller it does
 * nothing.
 */
#include "plugin/10039/ios/VMNewProjectSaveDraftsAlertView.h"

#include "plugin/10039/ios/VMKNewCompanyProjectOfApproveView.h"

namespace plugin_10039 {

void VMNewProjectSaveDraftsAlertView::confirm() {
    if (auto* owner = dynamic_cast<VMKNewCompanyProjectOfApproveView*>(viewController())) owner->onDoConfirmSaveDraftsClick();
}

}  // namespace plugin_10039
