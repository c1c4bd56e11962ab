/*
 * Fills a row of received minutes from its record, making its views on the first call and reusing
 * them on later ones.
 */
#include "ios/VMKMineReceiveMeeting.h"

#include "common/Portrait.h"
#include "host/ios/Record.h"
#include "ios/RowTimeLabels.h"

using namespace vm::ios;

namespace plugin_10028 {

void VMKMineReceiveMeeting::applyData(const vm::Json& row) {
    double w = frame().width;
    // portrait_ stands for all five views: they are made together, so a second call must not add
    // them to the row again.
    if (!portrait_) {
        portrait_ = ImageView::create(Rect{10, 8, 44, 44});
        // Half of the 44 point side, which makes the picture round.
        portrait_->setCornerRadius(22);
        title_ = Label::create(Rect{64, 8, w - 74, 22});
        title_->setFont(boldSystemFontOfSize(16));
        name_ = Label::create(Rect{64, 32, w - 180, 20});
        name_->setFont(systemFontOfSize(13));
        name_->setTextColor(colors::darkGray());
        addSubview(portrait_);
        for (auto& l : {title_, name_}) addSubview(l);
        addTimeLabels(*this, date_, time_);
    }
    // The portrait stays empty until the writer's picture has loaded.
    portrait_->setImage(nullptr);
    portrait_->setImageWithURL(vm::common::userPortraitUrl(stringForKey(row, "userId")));
    title_->setText(stringForKey(row, "title"));
    name_->setText(stringForKey(row, "username"));
    showMeetingTime(row, *date_, *time_);
}

}  // namespace plugin_10028
