#pragma once

#include <cstdlib>
#include <string>

#include "common/DateFormat.h"

namespace plugin_10026 {

// "yyyy-MM-dd HH:mm 星期X" of a moment, as the Android detail shows a start or an end.
inline std::string momentText(long long seconds) {
    static const char* days[] = {"日", "一", "二", "三", "四", "五", "六"};
    int w = std::atoi(vm::common::formatTime(seconds, "%w").c_str());
    return vm::common::formatTime(seconds, "yyyy-MM-dd HH:mm") + " 星期" + days[w >= 0 && w <= 6 ? w : 0];
}

// A name list shown with blanks in place of its commas.
inline std::string blanksForCommas(std::string text) {
    for (char& c : text)
        if (c == ',') c = ' ';
    return text;
}

}  // namespace plugin_10026
