/*
 * Supplies the shared pieces of list row cards: functions that create labels and the portrait
 * once, and functions that fill them from a row's record. Cards are reused for other rows, so the
 * fill functions run at each binding and need the views to exist already.
 */
#include "common/approval/IosListRows.h"

#include "common/Portrait.h"
#include "common/approval/ApprovalRecord.h"
#include "host/ios/Record.h"

namespace vm::common::approval {

void addSubmitTimeLabels(ios::View& card, ios::LabelPtr& date, ios::LabelPtr& time) {
    double w = card.frame().width;
    date = ios::Label::create(ios::Rect{w - 110, 40, 95, 20});
    time = ios::Label::create(ios::Rect{w - 110, 60, 95, 20});
    for (auto& l : {date, time}) {
        l->setFont(ios::systemFontOfSize(13));
        l->setTextColor(ios::colors::gray());
        l->setTextAlignment(ios::TextAlignment::Right);
        card.addSubview(l);
    }
}

void showSubmitTime(const Json& row, ios::Label& date, ios::Label& time) {
    date.setText(timeOfKey(row, "submitTime", "%m月%d日"));
    time.setText(timeOfKey(row, "submitTime", "%H:%M"));
}

ios::ImageViewPtr addPortrait(ios::View& card) {
    auto portrait = ios::ImageView::create(ios::Rect{15, 20, 49, 49});
    // Half of the 49-point side makes the picture a circle.
    portrait->setCornerRadius(24.5);
    card.addSubview(portrait);
    return portrait;
}

void showPortrait(ios::ImageView& portrait, const Json& row, const ios::ImagePtr& placeholder, const char* idKey) {
    // The placeholder goes in first so that a reused card does not show the previous person's
    // picture while the new one loads.
    portrait.setImage(placeholder);
    portrait.setImageWithURL(userPortraitUrl(ios::stringForKey(row, idKey)));
}

bool archivedRowShowsStatus(const Json& status) {
    std::string s = codeText(status);
    return s == "2" || s == "3" || s == "4";
}

bool archivedRowShowsStatus(const Json& status, const Json& role) {
    std::string r = codeText(role);
    // Both conditions must hold: status "3" with role "1" shows, while status "5" with role "1" or
    // status "3" with role "2" does not.
    return archivedRowShowsStatus(status) && (r == "1" || r == "0");
}

void showStatus(ios::Label& label, const Json& code) {
    label.setText(statusLabel(code));
    std::string colour = statusColour(code, sim::Os::Ios);
    // A code without a colour leaves the label in the colour it had before.
    if (!colour.empty()) label.setTextColor(ios::colorWithHexString(colour));
}

}  // namespace vm::common::approval
