#pragma once

#include <array>
#include <string>

namespace vm::common::approval {

// The three tabs of a feature's list, as one front-end shows them: the captions, the colour
// of the selected tab and the caption colour of the others (six hex digits), and the keys of
// the tab counts in the list's category record. A feature fills one for each front-end at
// the top of its list's file, the leave's lists for example:
//     const TabTexts kTabs{{"我发起的", "我收到的", "归档"}, "33B5E5", "666666"};   // iOS
//     const TabTexts kTabs{{"我发起的", "我收到的", "归档"}, "45BDE4", "666666"};   // Android
// The tabs are numbered 0 to 2 in caption order (approval::kSent, kReceived, kArchived).
struct TabTexts {
    std::array<std::string, 3> captions;
    std::string selected;
    std::string other;
    std::array<std::string, 3> countKeys{"setTotal", "getTotal", "endTotal"};
};

}  // namespace vm::common::approval
