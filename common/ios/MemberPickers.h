#pragma once

#include <optional>
#include <string>

#include "host/ios/MemberPicker.h"
#include "host/ios/Toolbar.h"
#include "host/ios/VMViewController.h"
#include "host/sim/Json.h"

namespace vm::common {

// Opens the host's member picker over the screen: a fresh column of function 105 with
// "creategroup" "1", single or multiple choice; for multiple choice the members of
// `pretick` (an id list, or the null object) start ticked, handed to the picker with empty
// pieces dropped and each id followed by a comma.
std::shared_ptr<ios::MemberPicker> openMemberPicker(ios::VMViewController& screen,
                                                    ios::SelectCompanyMemberDelegate& delegate, bool multiple,
                                                    const Json& pretick = nullptr);

// A multiple choice as the forms keep it: ids and display names, each followed by a comma,
// in the picker's order; both empty when none is ticked.
struct MemberSelection {
    std::string ids;
    std::string names;
};
MemberSelection memberSelection(const Json& records);
// A multiple choice that answers with an array of user ids, as an id list in the picker's
// order (each id followed by a comma, empty ones left out).
std::string checkedIdList(const Json& userIds);

// The keyboard toolbar's size and colour; the default is the forms' own, 320 by 44 points in the
// platform's colour.
struct KeyboardBarLook {
    double height = 44;                // the toolbar's height (its width is 320)
    std::optional<ios::Color> colour;  // the toolbar's background; none leaves the platform's
};

// The keyboard toolbar of a form's text area: one done-style button "收起" at its right end.
ios::ToolbarPtr makeKeyboardToolbar(std::function<void()> dismissKeyBoard, const KeyboardBarLook& look = {});

}  // namespace vm::common
