#include "host/ios/Platform.h"

#include "host/sim/Services.h"

namespace vm::ios {

// The running host application implements the services and this interface.
Platform& Platform::current() { return dynamic_cast<Platform&>(sim::Services::current()); }

}  // namespace vm::ios
