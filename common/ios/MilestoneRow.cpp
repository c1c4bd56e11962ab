/*
 * Shows a milestone flag as a picture in a row.
 */
#include "common/ios/MilestoneRow.h"

#include "host/ios/Record.h"

namespace vm::common {

void MilestoneRow::show(const Json& flag) const {
    std::string text = ios::stringValue(flag);
    tick->setImage(text == "1" ? images.checked : text == "0" ? images.unchecked : nullptr);
}

// Only the picture changes here; the caller must store the returned value, or the next tap starts
// from the old flag. A missing or unknown flag turns into 1.
int MilestoneRow::flip(const Json& flag) const {
    int flipped = ios::stringValue(flag) == "1" ? 0 : 1;
    show(Json(flipped));
    return flipped;
}

MilestoneRow addMilestoneTick(ios::View& row, ios::Rect frame, MilestoneImages images) {
    auto tick = ios::ImageView::create(frame);
    row.addSubview(tick);
    return MilestoneRow{tick, std::move(images)};
}

}  // namespace vm::common
