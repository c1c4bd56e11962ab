#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/ios/VMActionSheet.h"
#include "host/ios/VMViewController.h"
#include "host/sim/Json.h"

namespace vm::common {

// The OS version test every iOS form makes once when it builds its rows.
bool usesHostSheet();

// Choice sheet (iOS 8 and later): one row per text, row 0 first; the stored code is
// preselected when it is one of the rows. The handler gets the chosen row index; a cancel
// calls nothing.
ios::VMActionSheetPtr presentChoiceSheet(ios::VMViewController* owner, const std::vector<std::string>& rows,
                                         const Json& storedCode, std::function<void(long long)> handler);

// Date sheet (iOS 8 and later), mode 1 date or 0 time of day, starting at the stored moment.
// The handler gets the whole moment with only the shown part changed.
ios::VMActionSheetPtr presentDateSheet(ios::VMViewController* owner, int mode, long long moment,
                                       std::function<void(long long)> handler);

}  // namespace vm::common
