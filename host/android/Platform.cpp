#include "host/android/Platform.h"

#include "host/sim/Services.h"

namespace vm::android {

// The running host application implements the services and this interface.
Platform& Platform::current() { return dynamic_cast<Platform&>(sim::Services::current()); }

Platform* Platform::currentOrNull() { return dynamic_cast<Platform*>(sim::Services::currentOrNull()); }

}  // namespace vm::android
