/*
 * Draws two sideways-scrolling rows of thumbnails from arrays of stored and new pictures. build
 * creates the strips once; after that a change goes into an array first, and a rebuild then
 * discards the old thumbnails and makes new ones. The stored count decides both the room left for
 * new pictures and where the new strip stands, so a change to the stored pictures calls for both
 * rebuilds.
 */
#include "common/servicetrace/IosPictureStrips.h"

#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "host/ios/ImageView.h"
#include "host/ios/Record.h"

namespace vm::common::servicetrace {

namespace {
constexpr double kSide = 60;    // a thumbnail
constexpr double kStep = 70;    // from one thumbnail to the next
constexpr double kStrip = 70;   // a strip's height
constexpr double kMark = 15;    // the delete mark
}  // namespace

// Both strips start at the same top; the rebuilds at the end reach layout, which moves the new
// strip down when there are stored pictures. Arrays filled before this call are drawn by it.
void IosPictureStrips::build(ios::VMViewController& screen, ios::View& into, double y, double width, Look look,
                             std::function<void(const ios::View* sender)> onAddPhotoClicked) {
    screen_ = &screen;
    look_ = std::move(look);
    y_ = y;
    width_ = width;
    stored_ = ios::ScrollView::create(ios::Rect{0, y, width, kStrip});
    fresh_ = ios::ScrollView::create(ios::Rect{0, y, width, kStrip});
    for (auto& strip : {stored_, fresh_}) {
        strip->setBackgroundColor(ios::colors::white());
        into.addSubview(strip);
    }
    addCell_ = ios::ImageView::create(ios::Rect{0, 5, kSide, kSide});
    std::static_pointer_cast<ios::ImageView>(addCell_)->setImage(look_.addCell);
    // The tap closure belongs to the cell, so it takes a plain pointer: a shared one would make
    // the cell keep itself alive.
    ios::View* cell = addCell_.get();
    addCell_->addTapGesture([cell, onAddPhotoClicked] {
        if (onAddPhotoClicked) onAddPhotoClicked(cell);
    });
    fresh_->addSubview(addCell_);
    rebuildDraftImageListView();
    rebuildImageListView();
}

// Replaces the arrays without drawing; the strips and nowImage() stay as they were until the
// rebuilds run.
void IosPictureStrips::loadStored(const Json& image, const Json& imageID) {
    nowImageArray = split_strName_strChar(image, ",");
    nowImgIdArray = split_strName_strChar(imageID, ",");
}

// The position counts from 1 and must lie within the chosen array, as no range check is made here.
std::shared_ptr<ios::View> IosPictureStrips::thumbnail(double x, int position, bool stored) {
    auto cell = ios::View::create(ios::Rect{x, 5, kSide, kSide});
    auto picture = ios::ImageView::create(ios::Rect{0, 0, kSide, kSide});
    auto i = static_cast<std::size_t>(position - 1);
    if (stored) picture->setImageWithURL(nowImageArray[i]);
    else picture->setImage(ios::imageWithContentsOfFile(ios::stringValue(imageArray[i])));
    cell->addSubview(picture);
    auto mark = ios::ImageView::create(ios::Rect{kSide - kMark, 0, kMark, kMark});
    mark->setImage(look_.deleteMark);
    cell->addSubview(mark);
    // The closure keeps the position, not the picture, so a removal must be followed by a redraw
    // or later thumbnails would report stale numbers. The handler is looked up at the tap, so it
    // may be set after build.
    cell->addTapGesture([this, position, stored] {
        auto& handler = stored ? onDeleteDraftImgClicked : onDeleteImgClicked;
        if (handler) handler(position);
    });
    return cell;
}

void IosPictureStrips::rebuildDraftImageListView() {
    if (!stored_) return;
    stored_->removeAllChildren();
    nowImage_.clear();
    for (int i = 1; i <= storedCount(); ++i) {
        stored_->addSubview(thumbnail(kStep * (i - 1), i, true));
        auto at = static_cast<std::size_t>(i - 1);
        // Ids may be fewer than pictures; a picture without one is still drawn but adds nothing
        // here. Ids 7 and 9 give "7,9,".
        if (at < nowImgIdArray.size()) nowImage_ += nowImgIdArray[at] + ",";
    }
    stored_->setContentSize(ios::Size{kStep * storedCount(), kStrip});
    layout();
}

void IosPictureStrips::rebuildImageListView() {
    if (!fresh_) return;
    // Removal changes the child list, so the thumbnails are gathered first and detached in a
    // second loop. The add cell stays, keeping its tap handler.
    std::vector<ui::Widget*> thumbnails;
    for (auto& child : fresh_->children())
        if (child.get() != addCell_.get()) thumbnails.push_back(child.get());
    for (auto* t : thumbnails) t->removeFromParent();
    int n = imageArray.is_array() ? static_cast<int>(imageArray.size()) : 0;
    // The room the stored pictures leave. A draft stored elsewhere may come back with more
    // stored pictures than the limit: it keeps them, and only new pictures are refused.
    int room = kLimit - storedCount() < 0 ? 0 : kLimit - storedCount();
    // The excess is cut from the end, so the latest choices go first. With 3 stored and 4 new
    // pictures the room is 2, and the last two new ones are dropped from imageArray itself, hence
    // also from the upload.
    if (n > room) {
        screen_->showAlert_alertText(kNoticeTitle, "最多添加5张图片");
        while (static_cast<int>(imageArray.size()) > room) imageArray.erase(imageArray.size() - 1);
        n = room;
    }
    for (int i = 1; i <= n; ++i) fresh_->addSubview(thumbnail(kStep * (i - 1), i, false));
    // The add cell takes the place after the last thumbnail: with 2 new pictures it stands at 140
    // and the content is 200 wide.
    addCell_->setFrame(ios::Rect{kStep * n, 5, kSide, kSide});
    fresh_->setContentSize(ios::Size{kStep * n + kSide, kStrip});
    layout();
}

void IosPictureStrips::imageSelected(const std::string& filePath) {
    if (!imageArray.is_array()) imageArray = Json::array();
    imageArray.push_back(filePath);
    rebuildImageListView();
}

void IosPictureStrips::removeNew(int position) {
    if (!imageArray.is_array() || position < 1 || position > static_cast<int>(imageArray.size())) return;
    imageArray.erase(static_cast<std::size_t>(position - 1));
    rebuildImageListView();
}

void IosPictureStrips::removeStored(int position) {
    if (position < 1 || position > storedCount()) return;
    auto i = static_cast<std::size_t>(position - 1);
    nowImageArray.erase(nowImageArray.begin() + static_cast<long>(i));
    // The id goes with its picture to keep the pairing by position; a picture beyond the end of
    // the id list has none to remove.
    if (i < nowImgIdArray.size()) nowImgIdArray.erase(nowImgIdArray.begin() + static_cast<long>(i));
    rebuildDraftImageListView();
    rebuildImageListView();
}

void IosPictureStrips::layout() {
    if (!stored_ || !fresh_) return;
    // Without stored pictures the new strip moves up to y_, leaving no gap; otherwise it starts 70
    // lower. height() follows the same condition, giving 70 or 140.
    bool anyStored = storedCount() > 0;
    stored_->setHidden(!anyStored);
    stored_->setFrame(ios::Rect{0, y_, width_, kStrip});
    fresh_->setFrame(ios::Rect{0, y_ + (anyStored ? kStrip : 0), width_, kStrip});
}

double IosPictureStrips::height() const { return (storedCount() > 0 ? kStrip : 0) + kStrip; }

}  // namespace vm::common::servicetrace
