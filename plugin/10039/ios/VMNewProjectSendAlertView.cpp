/*
 * Passes a confirmed submission to the hosting form; under another kind of controller it does
 * nothing.
 */
#include "plugin/10039/ios/VMNewProjectSendAlertView.h"

#include "plugin/10039/ios/VMKNewCompanyProjectOfApproveView.h"

namespace plugin_10039 {

void VMNewProjectSendAlertView::confirm() {
    if (auto* owner = dynamic_cast<VMKNewCompanyProjectOfApproveView*>(viewController())) owner->onDoConfirmSendClick();
}

}  // namespace plugin_10039
