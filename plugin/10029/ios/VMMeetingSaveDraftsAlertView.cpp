/*
 * Hands a confirmed alert back to the new minutes form that showed it, which then saves the draft.
 */
#include "ios/VMMeetingSaveDraftsAlertView.h"

#include "ios/VMKNewMeetingView.h"

namespace plugin_10029 {

void VMMeetingSaveDraftsAlertView::confirm() {
    if (auto* form = viewControllerAs<VMKNewMeetingView>()) form->onDoConfirmSaveDraftsClick();
}

}  // namespace plugin_10029
