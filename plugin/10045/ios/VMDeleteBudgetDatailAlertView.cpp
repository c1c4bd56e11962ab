/*
 * Passes a confirmed delete on to the itemiser, if that is the alert's controller.
 */
#include "ios/VMDeleteBudgetDatailAlertView.h"

#include "ios/VMKCompanyProjectBudgetDetail.h"

namespace plugin_10045 {

void VMDeleteBudgetDatailAlertView::confirm() {
    if (auto* owner = dynamic_cast<VMKCompanyProjectBudgetDetail*>(viewController())) owner->deleteBudgetDetailData();
}

}  // namespace plugin_10045
