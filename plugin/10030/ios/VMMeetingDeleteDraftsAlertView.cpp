/*
 * Hands a confirmed draft deletion to the meeting detail, or does nothing when the controller
 * lookup yields none.
 */
#include "ios/VMMeetingDeleteDraftsAlertView.h"

#include "ios/VMKMineSendMeetingDetail.h"

namespace plugin_10030 {

void VMMeetingDeleteDraftsAlertView::confirm() {
    if (auto* detail = viewControllerAs<VMKMineSendMeetingDetail>()) detail->doneDeleteVacationDraft();
}

}  // namespace plugin_10030
