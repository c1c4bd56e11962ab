#include "ios/VMVacationSendAgainAlertView.h"

#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {

VMVacationSendAgainAlertView::VMVacationSendAgainAlertView() : ConfirmAlertView("你确定提交吗？") {}

void VMVacationSendAgainAlertView::confirm() { static_cast<CompanyAskForVacationDetail*>(viewController())->onDoConfirmSendAgainClick(); }

}  // namespace plugin_10026
