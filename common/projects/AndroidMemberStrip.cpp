/*
 * Lays out member tiles as the leading children of one row, with the add tile as the last child.
 * build() creates the row and the add tile once; setMembers() then swaps only the tiles in front
 * of it. The position of a tile in tiles_ is also its child index in row_, and setMembers() relies
 * on that when it inserts.
 */
#include "common/projects/AndroidMemberStrip.h"

#include "common/Portrait.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "host/android/VMPlugin.h"

namespace vm::common::projects {

using namespace vm::android;

namespace {
// A tile's picture above its caption.
LinearLayoutPtr tile(Activity* act, const ImageViewPtr& picture, const std::string& caption) {
    auto t = linearLayout(LinearLayout::VERTICAL);
    t->setGravity(gravity::CENTER_HORIZONTAL);
    // Padding and side are given in dp and converted first: 5 + 45 + 5 makes a tile at least 55 dp
    // wide, and a longer caption widens it.
    int pad = getDpValue(act, 5);
    t->setPadding(pad, pad, pad, pad);
    int side = getDpValue(act, 45);
    t->addView(picture, VMPlugin::createLinearLP(side, side));
    auto name = sizedText(12);
    name->setText(caption);
    name->setTextColor(0xFF999999u);
    name->setGravity(gravity::CENTER);
    t->addView(name, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    return t;
}
}  // namespace

HorizontalScrollViewPtr AndroidMemberStrip::build(Activity* act, AndroidMemberStripLook look, std::function<void()> onAdd) {
    act_ = act;
    look_ = std::move(look);
    auto scroll = VMPlugin::createHorizontalScrollView();
    scroll->setHorizontalScrollBarEnabled(false);
    row_ = linearLayout(LinearLayout::HORIZONTAL);
    scroll->addView(row_, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    auto picture = VMPlugin::createImageView();
    picture->setImageDrawable(look_.addImage);
    addTile_ = tile(act, picture, look_.addCaption);
    addTile_->setOnClickListener(delegateUtil::createOnClick({std::move(onAdd)}));
    row_->addView(addTile_, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    return scroll;
}

void AndroidMemberStrip::setMembers(const std::vector<Member>& members) {
    // Before build() there is no row to fill, so the call is dropped, not remembered.
    if (!row_) return;
    for (auto& t : tiles_) row_->removeView(t.get());
    tiles_.clear();
    for (auto& m : members) {
        auto portrait = VMPlugin::createImageView();
        if (look_.roundPortraits) {
            portrait->setCircular(true);
            if (!m.id.empty()) CircularImage::loadImageUrl(portrait, userPortraitUrl(m.id));
        } else {
            portrait->setScaleType(ImageView::CENTER_CROP);
            if (!m.id.empty()) SmartImageView::loadImageUrl(portrait, userPortraitUrl(m.id));
        }
        auto t = tile(act_, portrait, m.name);
        // tiles_.size() is the count before this tile joins: with two tiles placed, the third goes
        // in at index 2 and pushes the add tile to 3.
        row_->insertChild(tiles_.size(), t);
        t->setLayoutParams(VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
        tiles_.push_back(t);
    }
}

void AndroidMemberStrip::setAddTileVisible(bool visible) {
    if (addTile_) addTile_->setVisibility(visible ? VISIBLE : GONE);
}

bool AndroidMemberStrip::isAddTileVisible() const { return addTile_ && addTile_->getVisibility() == VISIBLE; }

}  // namespace vm::common::projects
