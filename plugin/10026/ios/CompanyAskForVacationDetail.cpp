#include "ios/CompanyAskForVacationDetail.h"

namespace plugin_10026 {
void CompanyAskForVacationDetail::init() {
    FunctionDetailEmptyController::init();
    setFunctionName("companyleaveapply");
}
}  // namespace plugin_10026
