#pragma once

#include "host/sim/Json.h"

namespace vm::ios {

class VMViewController;

// The opener's side of a screen that hands a record back: the opener names itself when it
// opens the screen, and the screen's finishController(record) reaches it here. The screen
// stays open; it closes itself afterwards where it means to.
class VMControllerFinishDelegate {
public:
    virtual ~VMControllerFinishDelegate() = default;
    virtual void controllerFinished_record(VMViewController& screen, const Json& record) = 0;
};

}  // namespace vm::ios
