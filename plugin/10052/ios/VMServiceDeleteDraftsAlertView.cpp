/*
 * Asks before the draft is deleted; confirming calls the detail screen's doneDeleteServieDraft,
 * and without that screen nothing happens.
 */
#include "ios/VMServiceDeleteDraftsAlertView.h"

#include "ios/CompanyServiceTraceDetailView.h"

namespace plugin_10052 {

VMServiceDeleteDraftsAlertView::VMServiceDeleteDraftsAlertView() : ConfirmAlertView("你确定删除吗？") {}

void VMServiceDeleteDraftsAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyServiceTraceDetailView>()) owner->doneDeleteServieDraft();
}

}  // namespace plugin_10052
