/*
 * Asks before deleting and passes the yes to the owning controller, provided that it is the
 * schedule editor.
 */
#include "ios/VMKDeleteAlertView.h"

#include "ios/CompanyUserScheduleEdit.h"

namespace plugin_10003 {

VMKDeleteAlertView::VMKDeleteAlertView() : ConfirmAlertView("你确定要删除吗") {}

void VMKDeleteAlertView::confirm() {
    if (auto* owner = viewControllerAs<CompanyUserScheduleEdit>()) owner->confirmDeleteItem();
}

}  // namespace plugin_10003
