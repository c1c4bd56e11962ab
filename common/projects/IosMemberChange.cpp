/*
 * Turns the picker's ticked ids into an id list, checking the right first, so a withdrawn right
 * closes the picker even with nobody ticked.
 */
#include "common/projects/IosMemberChange.h"

#include "common/ios/MemberPickers.h"

namespace vm::common::projects {

std::optional<std::string> iosMemberChange(ios::VMViewController& screen, const Json& userIds, bool allowed) {
    if (!allowed) {
        screen.dismissModalViewControllerAnimated(true);
        return std::nullopt;
    }
    if (!userIds.is_array() || userIds.empty()) return std::nullopt;
    return checkedIdList(userIds);
}

}  // namespace vm::common::projects
