/*
 * Fills a row of the user's own minutes from its record; the labels are made on the first call and
 * kept, so later calls only change their texts and the state's colour.
 */
#include "ios/VMKMineSendMeeting.h"

#include "common/meeting/MinutesRecord.h"
#include "host/ios/Record.h"
#include "ios/RowTimeLabels.h"

using namespace vm::ios;
namespace meeting = vm::common::meeting;

namespace plugin_10028 {

void VMKMineSendMeeting::applyData(const vm::Json& row) {
    double w = frame().width;
    if (!title_) {
        title_ = Label::create(Rect{15, 8, w - 100, 22});
        title_->setFont(boldSystemFontOfSize(16));
        state_ = Label::create(Rect{w - 85, 8, 75, 22});
        state_->setFont(systemFontOfSize(14));
        state_->setTextAlignment(TextAlignment::Right);
        // At a width of 320 the text ends at 210, 5 points before the date label that
        // addTimeLabels places at 215.
        text_ = Label::create(Rect{15, 32, w - 125, 20});
        text_->setFont(systemFontOfSize(13));
        text_->setTextColor(colors::darkGray());
        for (auto& l : {title_, state_, text_}) addSubview(l);
        addTimeLabels(*this, date_, time_);
    }
    vm::Json state = objectForKey(row, "meetingstatus");
    title_->setText(stringForKey(row, "title"));
    state_->setText(meeting::stateLabel(state, vm::sim::Os::Ios));
    std::string colour = meeting::stateColour(state, vm::sim::Os::Ios);
    // A state without a colour of its own leaves the label's colour untouched.
    if (!colour.empty()) state_->setTextColor(colorWithHexString(colour));
    std::string summary = stringForKey(row, "meetingSummary");
    text_->setText(summary.empty() ? stringForKey(row, "meetingDecision") : summary);
    showMeetingTime(row, *date_, *time_);
}

}  // namespace plugin_10028
