/*
 * Builds the progress event form and carries its values from the rows to the server. build must
 * run first, since it sets the activity, view and look that the other methods use; createFilter
 * then routes results from the member picker, the location fix and the request back into the form.
 * Time and person keep a display text and a separate value in the view's tag. publish checks the
 * texts through refusal, collects the values and posts an add or an edit.
 */
#include "plugin/10048/android/AndroidEventForm.h"

#include <algorithm>

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/android/FormRows.h"
#include "common/android/ScreenFilter.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace events = vm::common::progressevents;

namespace plugin_10048 {

// Appends a vertical group to the page with a 10 dp gap above it, through which the page's grey
// shows as a separator. It converts dp through act_, so it works only after build has stored the
// activity.
LinearLayoutPtr AndroidEventForm::block(LinearLayout& page) {
    auto b = common::linearLayout(LinearLayout::VERTICAL);
    auto lp = VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT);
    lp->topMargin = common::getDpValue(act_, 10);
    page.addView(b, lp);
    return b;
}

void AndroidEventForm::build(Activity* act, FunctionEmptyView& view, const AndroidEventFormLook& look) {
    act_ = act;
    view_ = &view;
    // Kept as a copy because the click handlers and publish consult it long after the caller's
    // look may be gone.
    look_ = look;
    auto bar = view.getTitleBar();
    bar->title()->setText(look.title);
    bar->right()->setText("发布");
    bar->right()->setVisibility(VISIBLE);
    common::onClick(*bar->right(), [this] { publish(); });

    auto scroll = VMPlugin::createScrollView();
    view.getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto page = common::linearLayout(LinearLayout::VERTICAL);
    page->setBackgroundColor(Color::fromHex("EEEEEE"));
    scroll->addView(page, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    auto chevron = VMPlugin::pluginImage("arrows.png");
    // The screen's build time seeds the first date-time dialog, whatever the time value shows.
    dateTime_ = std::make_unique<common::DateTimeDialog>(common::DateTimeDialog::Seeding::LastChoice, common::now());

    auto first = block(*page);
    auto subjectRow = common::addFormRow(act, *first);
    common::addRowCaption(*subjectRow, "主题：");
    subject = common::addRowInput(*subjectRow, "");

    auto moment = block(*page);
    auto timeRow = common::addFormRow(act, *moment);
    common::addRowCaption(*timeRow, "时间  ");
    time = common::addChooserValue(*timeRow, chevron);
    common::onClick(*time, [this] { dateTime_->open(time); });
    auto placeRow = common::addFormRow(act, *moment);
    common::addRowCaption(*placeRow, "地点：");
    place = common::addRowInput(*placeRow, "");
    auto locate = VMPlugin::createImageView();
    locate->setImageDrawable(VMPlugin::pluginImage("addressImage.png"));
    int side = common::getDpValue(act, 24);
    placeRow->addView(locate, VMPlugin::createLinearLP(side, side));
    common::onClick(*locate, [this] { locate_.tap(view_); });

    auto owner = block(*page);
    auto milestoneRow = common::addFormRow(act, *owner);
    common::addRowCaption(*milestoneRow, "里程碑  ");
    auto tick = VMPlugin::createImageView();
    int tickSide = common::getDpValue(act, 20);
    milestoneRow->addView(tick, VMPlugin::createLinearLP(tickSide, tickSide));
    milestone_ = common::AndroidMilestoneRow{tick, VMPlugin::pluginImage("checked.png"), VMPlugin::pluginImage("unChecked.png")};
    // flip's result has to be stored back, as isMilestone_ is what values() sends; the picture
    // alone would not reach the request.
    common::onClick(*tick, [this] { isMilestone_ = milestone_.flip(isMilestone_); });
    auto personRow = common::addFormRow(act, *owner);
    common::addRowCaption(*personRow, "负责人  ");
    person = common::addChooserValue(*personRow, chevron);
    common::onClick(*person, [this] { pick_.open(act_, !look_.newForm); });

    auto content = block(*page);
    remarks = VMPlugin::createEditText();
    remarks->setHint(look.contentHint);
    remarks->setMinLines(3);
    remarks->setTextSize(16);
    remarks->setBackgroundColor(Color::fromHex("FFFFFF"));
    int pad = common::getDpValue(act, 10);
    remarks->setPadding(pad, pad, pad, pad);
    content->addView(remarks, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    // Has to come after milestone_ has received its tick view and pictures. It starts the form as
    // no milestone until a record or a tap says otherwise.
    showMilestone(0);
}

void AndroidEventForm::createFilter() {
    view_->setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this](int cmdId, const CommandParam& p1, const Intent* p2) { return preCommand(cmdId, p1, p2); },
        nullptr,
    }));
    // Asked for after the filter is installed, so that the filter is in place when the location
    // result arrives.
    common::requestLocation(view_);
}

// Sorts the incoming commands and returns 0 in each case. A picker closed without confirming
// leaves the person as it was, and a location that locate_ does not release leaves the place text
// alone. Whatever is left goes to send_, which gets the command id to tell its own completion from
// others.
int AndroidEventForm::preCommand(int cmdId, const CommandParam& param1, const Intent* param2) {
    if (cmdId == common::cmd::kMemberPickerResult) {
        common::PickerResult result = pick_.take(param1, param2);
        if (result.confirmed) {
            std::string names = result.names;
            // Only the displayed names change: "A,B" is shown as "A B", while the ids go into the
            // tag exactly as the picker gave them.
            std::replace(names.begin(), names.end(), ',', ' ');
            showPerson(names, result.ids);
        }
    } else if (cmdId == common::cmd::kLocationResult) {
        if (auto shown = locate_.take(param1)) place->setText(*shown);
    } else {
        send_.complete(cmdId, param1);
    }
    return 0;
}

// Text and tag must be set together: refusal() looks at the text, but values() sends the seconds
// from the tag.
void AndroidEventForm::showMoment(long long seconds) {
    time->setText(common::formatTime(seconds, "yyyy-MM-dd HH:mm"));
    time->setTag(vm::Json(seconds));
}

void AndroidEventForm::showMilestone(int flag) {
    isMilestone_ = flag;
    milestone_.show(flag);
}

void AndroidEventForm::showPerson(const std::string& names, const std::string& ids) {
    person->setText(names);
    person->setTag(vm::Json(ids));
}

// Reports the first failure only: a new event lacking both subject and person is refused for the
// subject. A new event may go without a time and an edit without a subject, as neither is checked
// there. The result points to a literal, so nobody has to free it.
const char* AndroidEventForm::refusal() const {
    if (look_.newForm && subject->getText().empty()) return "主题不能为空！";
    if (!look_.newForm && time->getText().empty()) return "时间不能为空！";
    if (person->getText().empty()) return "负责人不能为空！";
    return nullptr;
}

events::EventValues AndroidEventForm::values() const {
    // The tag stays null until a time is set, and the request then gets an empty string; the
    // person's ids below follow the same rule.
    const vm::Json& seconds = time->getTag();
    const vm::Json& ids = person->getTag();
    // The values are matched by position, so this order has to follow the members of EventValues.
    // The place goes through locate_, which decides what is sent for the text shown.
    return events::EventValues{subject->getText(),
                               seconds.is_null() ? std::string() : jsonText(seconds),
                               locate_.placeToSend(place->getText()),
                               std::to_string(isMilestone_),
                               ids.is_null() ? std::string() : jsonText(ids),
                               remarks->getText()};
}

void AndroidEventForm::publish() {
    // Comes before the checks, so a second tap during a request neither shows a message nor posts
    // the event twice.
    if (send_.underWay()) return;
    if (const char* failure = refusal()) {
        common::toast(failure);
        return;
    }
    // The owning screen must have set projectId for a new event or itemId for an edit by now;
    // neither is checked here.
    auto fields = look_.newForm ? events::androidNewEventFields(values(), projectId) : events::androidEditFields(values(), itemId);
    // kPublishDone is not one of the commands preCommand handles by name, so it falls through to
    // send_.complete, which ends the request started here.
    send_.post(common::server::kProgressEvent, look_.newForm ? common::action::kAdd : common::action::kEdit, fields, view_,
               common::cmd::kPublishDone, common::AtEnd::CloseOnSuccess);
}

}  // namespace plugin_10048
