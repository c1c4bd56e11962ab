#pragma once

#include <string>

namespace plugin_10004 {

// A holder of the attendance list's settings that no screen creates.
class VMKEmployeeList {
public:
    VMKEmployeeList& init();

    std::string functionName;
    int filterStyle = 0;
    int listMode = 0;
};

}  // namespace plugin_10004
