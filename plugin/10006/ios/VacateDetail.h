#pragma once

#include "host/ios/FunctionDetailEmptyController.h"

namespace plugin_10006 {

// A fixed screen of three framed rows; it has no handlers and sends nothing.
class VacateDetail : public vm::ios::FunctionDetailEmptyController {
public:
    void init() override;
    void viewDidLoad() override;
};

}  // namespace plugin_10006
