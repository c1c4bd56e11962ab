/*
 * Builds the minutes form row by row and holds what the user enters until a request needs it.
 * Picked people are kept as id lists beside the views that show their names, the time sits in its
 * view's tag, and typed values are read straight from the inputs. A pick has two halves: startPick
 * notes the row and opens the picker, and onPickerResult later writes the answer to that row.
 * build must run first, since fill, the checks and fields use the views it creates.
 */
#include "common/meeting/AndroidMinutesForm.h"

#include <algorithm>

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "host/android/APITask.h"
#include "host/android/Delegates.h"
#include "host/android/VMPlugin.h"

namespace vm::common::meeting {

using namespace vm::android;

namespace {
const char* kTyping = "可直接输入,也可勾选,必填";
const char* kRequired = "必填";
const Color kCaption = Color::fromHex("888888");

void onClick(View& view, std::function<void()> f) { view.setOnClickListener(delegateUtil::createOnClick({std::move(f)})); }

// A names key of a record: "null" (a JSON null) shows as nothing.
std::string namesOf(const JSONObject& record, const std::string& key) {
    std::string names = record.getString(key);
    return names == "null" ? std::string() : names;
}
}  // namespace

ScrollViewPtr AndroidMinutesForm::build(Activity* act, const AndroidMinutesFormLook& look,
                                        const AndroidMinutesFormImages& images, long long builtAt,
                                        std::function<void()> onTimeRow) {
    act_ = act;
    look_ = look;
    images_ = images;
    // Kept as text because it is compared with the parts of a comma-separated id list.
    ownUserId_ = std::to_string(VMPlugin::createDBUtil()->getLoginInfo().getLong("userid"));
    dateTime_ = std::make_unique<DateTimeDialog>(DateTimeDialog::Seeding::LastChoice, builtAt);

    auto scroll = VMPlugin::createScrollView();
    scroll->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    // addRow and addButtons append to this column, so it has to exist before the first row is
    // made.
    rows_ = linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    scroll->addView(rows_);

    // The empty braces leave the ids without a value until a pick or a draft supplies them.
    recipients_ = {addPickedValue(*addRow(roleCaption(Role::Recipients, sim::Os::Android)), Pick::Recipients), {}};
    // This row shows a picked value and is no input, so the hint handling in addInput does not
    // reach it.
    if (look_.hints) recipients_.names->setHint(kRequired);
    topic_ = addInput(*addRow(kTopicCaption), kRequired);
    auto timeRow = addRow(kTimeCaption);
    // Pick::None leaves the row without a member pick; its tap is the screen's handler, set below.
    time_ = addPickedValue(*timeRow, Pick::None);
    time_->setText(formatTime(builtAt, "yyyy-MM-dd HH:mm"));
    // The tag is what fields posts. The text stops at the minute, so the exact moment could not be
    // read back from it.
    time_->setTag(Json(builtAt));
    onClick(*time_, std::move(onTimeRow));
    address_ = addInput(*addRow(kAddressCaption), nullptr);
    auto hostRow = addRow(roleCaption(Role::Host, sim::Os::Android));
    host_ = addInput(*hostRow, kTyping);
    // The host can be typed or picked: the input takes text, and the image beside it starts the
    // pick.
    addPersonImage(*hostRow, Pick::Host);
    recorder_ = {addPickedValue(*addRow(roleCaption(Role::Recorder, sim::Os::Android)), Pick::Recorder), {}};
    auto participantsRow = addRow(roleCaption(Role::Participants, sim::Os::Android));
    participants_ = addInput(*participantsRow, kTyping);
    addPersonImage(*participantsRow, Pick::Participants);
    absentees_ = {addPickedValue(*addRow(roleCaption(Role::Absentees, sim::Os::Android)), Pick::Absentees), {}};
    summary_ = addInput(*addRow(kSummaryCaption), nullptr);
    decision_ = addInput(*addRow(kDecisionCaption), kRequired);
    return scroll;
}

LinearLayoutPtr AndroidMinutesForm::addRow(const std::string& caption) {
    auto row = linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, WRAP_CONTENT);
    row->setGravity(gravity::CENTER_VERTICAL);
    int pad = getDpValue(act_, 10);
    row->setPadding(pad, pad / 2, pad, pad / 2);
    row->setBackgroundColor(Color::fromHex("FFFFFF"));
    auto c = sizedText(16);
    c->setText(caption + look_.captionEnd);
    c->setTextColor(kCaption);
    row->addView(c, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    rows_->addView(row);
    auto line = linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, 1);
    line->setBackgroundColor(Color::fromHex("DDDDDD"));
    rows_->addView(line);
    return row;
}

TextViewPtr AndroidMinutesForm::addPickedValue(LinearLayout& row, Pick pick) {
    auto value = sizedText(16);
    // The third slot is the right edge, which puts the arrow after the text.
    value->setCompoundDrawables(nullptr, nullptr, images_.arrow, nullptr);
    row.addView(value, weighted());
    // The handler keeps a pointer to this form, so the form has to live as long as its views can
    // be tapped.
    if (pick != Pick::None) onClick(*value, [this, pick] { startPick(pick); });
    return value;
}

EditTextPtr AndroidMinutesForm::addInput(LinearLayout& row, const char* hint) {
    auto input = VMPlugin::createEditText();
    input->setTextSize(16);
    // The rows that may stay empty pass a null hint; a look without hints silences the others too.
    if (hint && look_.hints) input->setHint(hint);
    row.addView(input, weighted());
    return input;
}

void AndroidMinutesForm::addPersonImage(LinearLayout& row, Pick pick) {
    auto image = VMPlugin::createImageView();
    image->setImageDrawable(images_.addPerson);
    int side = getDpValue(act_, 30);
    row.addView(image, VMPlugin::createLinearLP(side, side));
    onClick(*image, [this, pick] { startPick(pick); });
}

// The buttons go into the same column as the rows, so this call belongs after build or they would
// not stand at the foot.
void AndroidMinutesForm::addButtons(const FormButton& left, const FormButton& right) {
    auto row = linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, getDpValue(act_, 50));
    for (const FormButton* spec : {&left, &right}) {
        auto b = VMPlugin::createButton();
        b->setText(spec->text);
        if (spec->colour) b->setTextColor(*spec->colour);
        onClick(*b, spec->onClick);
        row->addView(b, weighted(MATCH_PARENT));
    }
    rows_->addView(row);
}

void AndroidMinutesForm::fill(const JSONObject& record) {
    // Shows the names and keeps the ids for posting, so a draft row that is not picked again posts
    // the ids it was stored with.
    auto picked = [&](PickedRow& row, Role role) {
        RoleKeys keys = roleKeys(role);
        row.names->setText(namesOf(record, keys.names));
        row.ids = textOrEmpty(record, keys.posted);
    };
    picked(recipients_, Role::Recipients);
    picked(recorder_, Role::Recorder);
    picked(absentees_, Role::Absentees);
    // What the form may post back is read without the word "null" of a JSON null.
    VMPlugin::setViewText(topic_, textOrEmpty(record, "title"));
    std::string time = textOrEmpty(record, "time");
    // A time that is not a whole number, such as an empty one, clears both the text and the tag,
    // so that a look with checkTime reports it instead of posting it.
    bool moment = isInteger(time);
    time_->setText(moment ? formatTime(record.getLong("time"), "yyyy-MM-dd HH:mm") : std::string());
    // The tag is a text here but a number after build; fields reads either through jsonText.
    time_->setTag(Json(moment ? time : std::string()));
    address_->setText(textOrEmpty(record, "address"));
    host_->setText(namesOf(record, "compereName"));
    participants_->setText(namesOf(record, "participantsName"));
    VMPlugin::setViewText(summary_, textOrEmpty(record, "meetingSummary"));
    VMPlugin::setViewText(decision_, textOrEmpty(record, "meetingDecision"));
}

// ---- member picks

void AndroidMinutesForm::startPick(Pick pick) {
    // onPickerResult learns the row from this value alone, so it is set before the picker opens.
    pending_ = pick;
    // Taken at the start of the pick, so the names are later added to the text as it stood when
    // the picker was opened.
    if (pick == Pick::Participants) participantsBefore_ = participants_->getText();
    pick_.open(act_, pick != Pick::Host);
}

// Gives the row that stores ids. Host and participants keep names as plain text and give null,
// which sends onPickerResult on to its other branches.
AndroidMinutesForm::PickedRow* AndroidMinutesForm::pickedRow(Pick pick) {
    switch (pick) {
        case Pick::Recipients: return &recipients_;
        case Pick::Recorder: return &recorder_;
        case Pick::Absentees: return &absentees_;
        default: return nullptr;
    }
}

void AndroidMinutesForm::onPickerResult(const CommandParam& param1, const Intent* param2) {
    PickerResult result = pick_.take(param1, param2);
    Pick pick = pending_;
    // Cleared before the confirmation test, so that a cancelled pick leaves no row waiting.
    pending_ = Pick::None;
    if (!result.confirmed) return;
    std::string names = result.names;
    // Only the shown names change: "A,B" becomes "A B", while the ids keep their commas for
    // posting and splitting.
    std::replace(names.begin(), names.end(), ',', ' ');
    if (pick == Pick::Recipients) {
        // Whole ids are compared: own id 12 is found in "12,34" but not in "112,34". A hit returns
        // before anything is written, so the earlier recipients stay.
        for (auto& id : split_strName_strChar(result.ids, ","))
            if (id == ownUserId_) {
                toast("发送到不能为本人！");
                return;
            }
    }
    if (PickedRow* row = pickedRow(pick)) {
        row->names->setText(names);
        row->ids = result.ids;
    } else if (pick == Pick::Host) {
        host_->setText(names);
    } else if (pick == Pick::Participants) {
        participants_->setText(participantsBefore_ + names);
    }
}

void AndroidMinutesForm::openDateTime() {
    // Does nothing before build, which creates the dialog. The dialog is given the time view to
    // work on.
    if (dateTime_) dateTime_->open(time_);
}

// ---- publishing

std::optional<std::string> AndroidMinutesForm::firstFailedCheck() const {
    if (recipients_.names->getText().empty()) return "发送到不能为空！";
    if (topic_->getText().empty()) return "会议主题不能为空！";
    // The draft look can reach an empty time through fill, which blanks the row for an unusable
    // stored value.
    if (look_.checkTime && time_->getText().empty()) return "会议时间不能为空！";
    if (host_->getText().empty()) return "会议主持不能为空！";
    if (participants_->getText().empty()) return "参与人员不能为空！";
    if (decision_->getText().empty()) return "会议决议不能为空！";
    if (decisionTooLong(decision_->getText())) return "会议长度大于2000";
    return std::nullopt;
}

MinutesFields AndroidMinutesForm::fields() const {
    MinutesFields m;
    // A row that has no ids yet gives an empty string here.
    m.toUserId = recipients_.ids.value_or("");
    m.title = topic_->getText();
    m.time = jsonText(time_->getTag());
    m.address = address_->getText();
    // Host and participants go out as the text of their inputs, even under keys that speak of ids,
    // because a typed name need not belong to a member.
    m.compereId = host_->getText();
    m.recorderId = recorder_.ids.value_or("");
    m.participantsId = participants_->getText();
    m.absentId = absentees_.ids.value_or("");
    m.meetingSummary = summary_->getText();
    m.meetingDecision = decision_->getText();
    return m;
}

}  // namespace vm::common::meeting
