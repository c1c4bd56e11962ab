/*
 * Gives the settings their attendance values and returns the object itself for chaining.
 */
#include "ios/VMKEmployeeList.h"

#include "common/ServerFunctions.h"

namespace plugin_10004 {

VMKEmployeeList& VMKEmployeeList::init() {
    functionName = vm::common::server::kAttendance;
    filterStyle = -1;
    listMode = 0;
    return *this;
}

}  // namespace plugin_10004
