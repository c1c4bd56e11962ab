#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/projects/Members.h"
#include "host/ios/ImageView.h"
#include "host/ios/ScrollView.h"
#include "host/sim/Json.h"

namespace vm::common::projects {

// How a screen draws its member strip: the portraits round or square, and the add tile's
// picture and caption.
struct IosMemberStripLook {
    bool roundPortraits = false;
    ios::ImagePtr addImage;
    std::string addCaption;
};

// The iOS member strip: a row of member tiles scrolling sideways without a scroll bar, each the
// portrait of the member's id (from the user portrait address; none for an empty id) above the
// name in small grey type, then the add tile, which calls onAddTile when tapped.
class IosMemberStrip : public ios::ScrollView {
public:
    IosMemberStrip(ios::Rect frame, IosMemberStripLook look);
    static std::shared_ptr<IosMemberStrip> create(ios::Rect frame, IosMemberStripLook look) {
        return std::make_shared<IosMemberStrip>(frame, std::move(look));
    }

    // The tiles of these members, in order, in place of those shown.
    void setMembers(const std::vector<Member>& members);
    // Removes every member tile; the add tile moves to the start.
    void clearMembers();
    void addMember(const Member& member);
    // Adds a tile per picked member (records {"userid", "nickname"} in the picker's order) and
    // gives their ids as an id list; none for anything but an array.
    std::string addPicked(const Json& records);
    // Whether the strip ends in the add tile (a read-only strip has none).
    void setAddTileShown(bool shown);
    int memberCount() const { return static_cast<int>(tiles_.size()); }

    std::function<void()> onAddTile;

    static constexpr double kTileWidth = 60;
    static constexpr double kHeight = 80;

    void clearHandlers() override;

private:
    void layout();
    IosMemberStripLook look_;
    std::vector<ios::ViewPtr> tiles_;
    ios::ViewPtr addTile_;
};

using IosMemberStripPtr = std::shared_ptr<IosMemberStrip>;

}  // namespace vm::common::projects
