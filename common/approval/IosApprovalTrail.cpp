/*
 * Lays out an approval trail as rows of labels and pictures placed by hand on a panel. The record
 * overload picks one approver's id, name and reply out of parallel lists and passes them to the
 * other overload, which draws the row and returns its height. No position is kept between calls:
 * the caller adds each returned height to the next `top` and runs positions from 1 to the row
 * count.
 */
#include "common/approval/IosApprovalTrail.h"

#include "common/DateFormat.h"
#include "common/Portrait.h"
#include "common/approval/ApprovalRecord.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/Record.h"

namespace vm::common::approval {

namespace {
constexpr double kMargin = 50;   // the room of the first line and the gaps around a row
}

double addIosTrailRow(ios::View& panel, const std::string& id, const std::string& name, const Json& entry,
                      const IosTrailLook& look, double top) {
    const double width = panel.frame().width;
    const double y = top;
    // Any reply object counts as an answer, even with an empty opinion: such a row shows its time
    // and, where one fits, a stamp, not the pending text.
    bool answered = entry.is_object();
    std::string opinion = answered ? ios::stringForKey(entry, "replyBody") : std::string();

    auto opinionLabel = ios::Label::create(ios::Rect{60, y + 32, width - 130, 0});
    opinionLabel->setFont(ios::systemFontOfSize(14));
    opinionLabel->setNumberOfLines(0);
    opinionLabel->setText(opinion);
    // The height is measured after the font, the unlimited line count and the text are set, since
    // it depends on them. An opinion 34 high makes a row of 84, with the opinion from y + 32 to y
    // + 66; without an opinion the row is 50 high and the name starts at y + 15.
    double opinionHeight = opinion.empty() ? 0 : opinionLabel->textHeight();
    double rowHeight = opinionHeight + kMargin;
    // Without an opinion line the name (and the time) stand in the middle of the row.
    double nameY = answered && !opinion.empty() ? y + 8 : y + (rowHeight - 20) / 2;

    auto portrait = ios::ImageView::create(ios::Rect{10, y + (rowHeight - 36) / 2, 36, 36});
    portrait->setCornerRadius(18);
    portrait->setImageWithURL(userPortraitUrl(id));
    panel.addSubview(portrait);
    // The name takes four characters; the time beside it has room for all of its own.
    auto nameLabel = ios::Label::create(ios::Rect{60, nameY, 64, 20});
    nameLabel->setFont(ios::systemFontOfSize(15));
    nameLabel->setText(name);
    panel.addSubview(nameLabel);

    if (!answered) {
        auto pending = ios::Label::create(ios::Rect{width - 70, y + (rowHeight - 20) / 2, 60, 20});
        pending->setFont(ios::systemFontOfSize(14));
        pending->setTextColor(ios::colors::gray());
        pending->setText(look.pending);
        panel.addSubview(pending);
    } else {
        long long when = ios::integerForKey(entry, "replytime");
        // The time starts 4 points after the name's end at 124 and stops at width - 62, 2 points
        // short of the stamp.
        auto time = ios::Label::create(ios::Rect{128, nameY, width - 190, 20});
        time->setFont(ios::systemFontOfSize(13));
        time->setTextColor(ios::colors::gray());
        time->setText(formatTime(when, "%Y年%m月%d日") + " " + formatTime(when, "%H:%M"));
        panel.addSubview(time);
        if (!opinion.empty()) {
            // The label was created with no height for measuring, so it gets its real frame before
            // it joins the panel.
            opinionLabel->setFrame(ios::Rect{60, y + 32, width - 130, opinionHeight});
            panel.addSubview(opinionLabel);
        }
        std::string status = ios::stringForKey(entry, "replystatus");
        // A missing picture in the look has the same effect as an unknown status: no stamp view is
        // added.
        ios::ImagePtr stamp = status == "1" ? look.agree : status == "0" ? look.disagree : nullptr;
        if (stamp) {
            auto stampView = ios::ImageView::create(ios::Rect{width - 60, y + (rowHeight - 48) / 2, 48, 48});
            stampView->setImage(stamp);
            panel.addSubview(stampView);
        }
    }
    auto line = ios::View::create(ios::Rect{10, y + rowHeight - 1, width - 20, 0.5});
    line->setBackgroundColor(ios::colorWithHexString("E5E5E5"));
    panel.addSubview(line);
    return rowHeight;
}

double addIosTrailRow(ios::View& panel, const Json& record, int position, const IosTrailLook& look, double top) {
    auto ids = iosListEntries(ios::objectForKey(record, "approverID"));
    auto names = iosListEntries(ios::objectForKey(record, "approverName"));
    auto i = static_cast<std::size_t>(position - 1);
    // Position 0 would wrap to a huge index in the unsigned conversion; the test for position < 1
    // turns it away before any list is read.
    if (position < 1 || i >= ids.size()) return 0;
    const Json replies = ios::objectForKey(record, "replylist");
    // The reply list may be shorter than the chain. An approver beyond its end gets a null entry
    // and so the pending row, and a missing name becomes an empty one.
    Json entry = replies.is_array() && i < replies.size() ? replies[i] : Json();
    return addIosTrailRow(panel, ids[i], i < names.size() ? names[i] : std::string(), entry, look, top);
}

std::size_t iosTrailRows(const Json& record) { return iosListEntries(ios::objectForKey(record, "approverID")).size(); }

}  // namespace vm::common::approval
