#pragma once

#include "host/ios/FunctionDetailEmptyController.h"

namespace plugin_10026 {

class CompanyAskForVacationDetail : public vm::ios::FunctionDetailEmptyController {
public:
    void init() override;
};

}  // namespace plugin_10026
