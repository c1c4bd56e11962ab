/*
 * Places member tiles side by side by explicit frames and keeps the add tile behind the last of
 * them. A change to the tiles or to the add tile's visibility goes through layout(), which works
 * out the positions and the scrollable width anew from tiles_. A new way to change the strip has
 * to call it too.
 */
#include "common/projects/IosMemberStrip.h"

#include "common/Portrait.h"
#include "common/ios/FormRows.h"
#include "host/ios/Label.h"
#include "host/ios/Record.h"

namespace vm::common::projects {

using namespace vm::ios;

namespace {
constexpr double kSide = 44;

// A tile's picture above its caption.
ViewPtr tile(ImageViewPtr picture, const std::string& caption) {
    auto t = View::create(Rect{0, 0, IosMemberStrip::kTileWidth, IosMemberStrip::kHeight});
    // (60 - 44) / 2 leaves 8 on either side; the picture ends at 52 and the caption spans 56 to 74
    // of the 80 high tile.
    picture->setFrame(Rect{(IosMemberStrip::kTileWidth - kSide) / 2, 8, kSide, kSide});
    t->addSubview(picture);
    auto name = addLabel(*t, Rect{0, 56, IosMemberStrip::kTileWidth, 18}, caption, 12);
    name->setTextColor(colors::gray());
    name->setTextAlignment(TextAlignment::Center);
    return t;
}
}  // namespace

IosMemberStrip::IosMemberStrip(Rect frame, IosMemberStripLook look) : ScrollView(frame), look_(std::move(look)) {
    setShowsHorizontalScrollIndicator(false);
    auto picture = ImageView::create();
    picture->setImage(look_.addImage);
    addTile_ = tile(picture, look_.addCaption);
    addTile_->addTapGesture([this] {
        // Looked up at the tap, so a screen may set onAddTile after construction.
        if (onAddTile) onAddTile();
    });
    addSubview(addTile_);
    layout();
}

void IosMemberStrip::setMembers(const std::vector<Member>& members) {
    clearMembers();
    for (auto& m : members) addMember(m);
}

void IosMemberStrip::clearMembers() {
    for (auto& t : tiles_) t->removeFromParent();
    tiles_.clear();
    layout();
}

void IosMemberStrip::addMember(const Member& member) {
    auto portrait = ImageView::create();
    if (look_.roundPortraits) portrait->setCornerRadius(kSide / 2);
    if (!member.id.empty()) portrait->setImageWithURL(userPortraitUrl(member.id));
    auto t = tile(portrait, member.name);
    insertChild(tiles_.size(), t);
    tiles_.push_back(t);
    layout();
}

// Adds to the tiles already shown and drops no duplicates. Ids 4 and 9 give "4,9,".
std::string IosMemberStrip::addPicked(const Json& records) {
    std::string list;
    if (!records.is_array()) return list;
    for (auto& r : records) {
        std::string id = stringForKey(r, "userid");
        addMember(Member{id, stringForKey(r, "nickname")});
        list += id + ",";
    }
    return list;
}

void IosMemberStrip::setAddTileShown(bool shown) {
    addTile_->setHidden(!shown);
    layout();
}

void IosMemberStrip::layout() {
    double x = 0;
    for (auto& t : tiles_) {
        t->setFrame(Rect{x, 0, kTileWidth, kHeight});
        x += kTileWidth;
    }
    addTile_->setFrame(Rect{x, 0, kTileWidth, kHeight});
    // A hidden add tile takes no width: two members give a content width of 120, or 180 with the
    // tile shown.
    if (!addTile_->isHidden()) x += kTileWidth;
    setContentSize(Size{x, kHeight});
}

void IosMemberStrip::clearHandlers() {
    ScrollView::clearHandlers();
    onAddTile = nullptr;
}

}  // namespace vm::common::projects
