#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/projects/Members.h"
#include "host/android/Activity.h"
#include "host/android/Layouts.h"

namespace vm::common::projects {

// How a screen draws its member strip: the portraits round or square, and the add tile's
// picture and caption.
struct AndroidMemberStripLook {
    bool roundPortraits = false;
    android::DrawablePtr addImage;
    std::string addCaption;
};

// The Android member strip: a row of member tiles scrolling sideways without a scroll bar,
// each the portrait of the member's id (none for an empty id; square ones scaled to cover the
// square) above the name in small grey type, then the add tile, which runs onAdd when tapped.
class AndroidMemberStrip {
public:
    android::HorizontalScrollViewPtr build(android::Activity* act, AndroidMemberStripLook look, std::function<void()> onAdd);

    // The tiles of these members, in order, in place of those shown.
    void setMembers(const std::vector<Member>& members);
    void setAddTileVisible(bool visible);
    bool isAddTileVisible() const;
    int memberCount() const { return static_cast<int>(tiles_.size()); }

private:
    android::Activity* act_ = nullptr;
    AndroidMemberStripLook look_;
    android::LinearLayoutPtr row_;
    android::LinearLayoutPtr addTile_;
    std::vector<android::ViewPtr> tiles_;
};

}  // namespace vm::common::projects
