#include "ios/VMKDeleteAlertView.h"

#include "ios/CompanyUserScheduleEdit.h"

namespace plugin_10003 {

VMKDeleteAlertView::VMKDeleteAlertView() : ConfirmAlertView("你确定要删除吗") {}

void VMKDeleteAlertView::confirm() { static_cast<CompanyUserScheduleEdit*>(viewController())->confirmDeleteItem(); }

}  // namespace plugin_10003
