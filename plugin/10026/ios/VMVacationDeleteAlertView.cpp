#include "ios/VMVacationDeleteAlertView.h"

#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

VMVacationDeleteAlertView::VMVacationDeleteAlertView() : ConfirmAlertView("你确定删除吗？") {}

void VMVacationDeleteAlertView::confirm() { static_cast<CompanyAskForVacationDetail*>(viewController())->DeleteVacationApprove(); }

}  // namespace plugin_10026
