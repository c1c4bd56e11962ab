/*
 * Lays out the minutes form on a scroll view and runs its member picks, text editors and date
 * pickers. detailData is the shared record: picked ids, the moment and the two long texts are
 * stored there, and showTexts and showMoment draw from it. Topic, address, host and participants
 * stay in their text areas instead, and minutesFields joins both sources for a request.
 * checkNumber carries the row of a pick from openPick to memberCheckedSelectedEx. buildForm has to
 * run before publishing, since the checks and fields read its views.
 */
#include "common/meeting/IosMinutesForm.h"

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/ServerFunctions.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/RequestCompletion.h"
#include "common/ios/Sheets.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/Record.h"
#include "host/ios/VelMorMessage.h"

namespace vm::common::meeting {

using namespace vm::ios;

namespace {
// Rows are 44 points high and 54 apart; the ten rows take 540 points.
constexpr double kRowHeight = 44;
// Row n starts at 10 + 54 * n: row 8 at 442 and row 9 at 496, which with its 44 points ends at
// 540, the form height below.
constexpr double kStep = 54;
constexpr double kTop = 10;
constexpr double kFormHeight = 540;
// Captions start at 10 and are 85 wide, so they end at 95, where the text areas begin.
constexpr double kValueX = 100;
// A screen of this view height or less is short: the form moves further for the keyboard.
constexpr double kShortScreen = 416;

// The pending picks.
constexpr int kPickRecorder = 1;
// The numbers only have to differ from each other. The host has none, because its answer arrives
// through a callback of its own.
constexpr int kPickRecipients = 2;
constexpr int kPickParticipants = 3;
constexpr int kPickAbsentees = 4;

const char* kTyping = "可直接输入,也可勾选,必填";
const char* kRequired = "必填";

std::string loginUserId() { return stringForKey(CompanyModel::sharedModel().getLoginInfo(), "userid"); }
}  // namespace

ViewPtr IosMinutesForm::addRow(int index, const std::string& caption) {
    double w = vmViewWidth();
    // The index alone fixes the place, so rows may be created in any order but must not share an
    // index.
    auto row = addRowPanel(*scroll_, Rect{0, kTop + kStep * index, w, kRowHeight});
    auto c = addLabel(*row, Rect{10, 0, kValueX - 15, kRowHeight}, caption, look_.valueSize);
    c->setTextColor(colorWithHexString("999999"));
    return row;
}

TextViewPtr IosMinutesForm::addTextArea(View& row, double width, std::function<void()> onTap) {
    // A text view insets its text by about 5 points, so starting 5 points further left lines it up
    // with the labels and hints at kValueX.
    auto area = TextView::create(Rect{kValueX - 5, 4, width, kRowHeight - 8});
    area->setFont(systemFontOfSize(look_.valueSize));
    area->addTapGesture(std::move(onTap));
    row.addSubview(area);
    return area;
}

LabelPtr IosMinutesForm::addHint(View& row, Rect frame, const char* text) {
    // A look without hints leaves the hint pointers null, which is why each later use tests the
    // pointer first.
    if (!look_.hints) return nullptr;
    auto h = addLabel(row, frame, text, look_.valueSize);
    h->setTextColor(colors::lightGray());
    // The hint can lie over a text area, so it lets touches through to what is beneath it.
    h->setUserInteractionEnabled(false);
    return h;
}

ScrollViewPtr IosMinutesForm::buildForm(const IosMinutesFormLook& look, const IosMinutesFormImages& images,
                                        std::function<void()> onParticipantsText) {
    look_ = look;
    // Kept for later: the keyboard moves depend on it, and onDismissKeyBord restores the frame
    // with it.
    viewHeight_ = vmViewHeight();
    double w = vmViewWidth();
    // Leaves room for the arrow: at a width of 320 the value is 190 wide and ends at 290, and the
    // arrow starts at 300.
    double valueWidth = w - kValueX - 30;
    scroll_ = ScrollView::create(Rect{0, topY(), w, viewHeight_});
    scroll_->setBackgroundColor(colorWithHexString("EEEEEE"));
    scroll_->setContentSize(Size{w, kFormHeight});
    // A tap on the form outside its own tap targets ends the typing and brings the form back to
    // its place.
    scroll_->addTapGesture([this] { onDismissKeyBord(); });
    view()->addSubview(scroll_);

    auto arrow = [&](View& row) {
        auto a = ImageView::create(Rect{w - 20, (kRowHeight - 14) / 2, 8, 14});
        a->setImage(images.arrow);
        row.addSubview(a);
    };
    auto addPerson = [&](View& row, std::function<void()> onTap) {
        auto image = ImageView::create(Rect{w - 38, 7, 30, 30});
        image->setImage(images.addPerson);
        image->addTapGesture(std::move(onTap));
        row.addSubview(image);
    };
    // Makes a row that is tappable over its whole width. The row is returned with the label
    // because the recipients still need it for their hint; the recorder and absentees take only
    // the label.
    auto namesRow = [&](int index, Role role, std::function<void()> onTap) {
        auto row = addRow(index, roleCaption(role, sim::Os::Ios));
        auto names = addLabel(*row, Rect{kValueX, 0, valueWidth, kRowHeight}, "", look_.valueSize);
        arrow(*row);
        row->addTapGesture(std::move(onTap));
        return std::pair{row, names};
    };

    auto [recipientsRow, recipients] = namesRow(0, Role::Recipients, [this] { onAddSendUserTapClicked(); });
    recipients_ = recipients;
    recipientsHint_ = addHint(*recipientsRow, Rect{w - 70, 0, 40, kRowHeight}, kRequired);

    auto topicRow = addRow(1, kTopicCaption);
    topic_ = addTextArea(*topicRow, w - kValueX - 5, [this] { onAddMeetingTopicClicked(); });
    topicHint_ = addHint(*topicRow, Rect{kValueX, 0, 60, kRowHeight}, kRequired);

    auto timeRow = addRow(2, kTimeCaption);
    // The moment is spread over three labels, at x 100, 190 and 240, so that the date and the time
    // can each have a tap of their own. The weekday follows from the date and has none.
    date_ = addLabel(*timeRow, Rect{kValueX, 0, 90, kRowHeight}, "", look_.valueSize);
    weekday_ = addLabel(*timeRow, Rect{kValueX + 90, 0, 50, kRowHeight}, "", look_.valueSize);
    time_ = addLabel(*timeRow, Rect{kValueX + 140, 0, 50, kRowHeight}, "", look_.valueSize);
    arrow(*timeRow);
    // The test is made once here, so the taps stay bound to one kind of picker for the life of the
    // form.
    if (usesHostSheet()) {
        date_->addTapGesture([this] { onSelectDateTapClickedIOS8(); });
        time_->addTapGesture([this] { onSelectTimeTapClickedIOS8(); });
    } else {
        date_->addTapGesture([this] { onSelectDateTapClicked(); });
        time_->addTapGesture([this] { onSelectTimeTapClicked(); });
    }

    auto addressRow = addRow(3, kAddressCaption);
    address_ = addTextArea(*addressRow, w - kValueX - 5, [this] { onAddAddressClicked(); });

    auto hostRow = addRow(4, roleCaption(Role::Host, sim::Os::Ios));
    host_ = addTextArea(*hostRow, w - kValueX - 45, [this] { onHostNameClicked(); });
    hostHint_ = addHint(*hostRow, Rect{kValueX, 0, w - kValueX - 40, kRowHeight}, kTyping);
    addPerson(*hostRow, [this] { onAddHostClicked(); });

    recorder_ = namesRow(5, Role::Recorder, [this] { onAddRecordClicked(); }).second;

    auto participantsRow = addRow(6, roleCaption(Role::Participants, sim::Os::Ios));
    // This tap is handed in by the caller, while the other text areas call methods of the form.
    participants_ = addTextArea(*participantsRow, w - kValueX - 45, std::move(onParticipantsText));
    participantsHint_ = addHint(*participantsRow, Rect{kValueX, 0, w - kValueX - 40, kRowHeight}, kTyping);
    addPerson(*participantsRow, [this] { onAddAttendClicked(); });

    absentees_ = namesRow(7, Role::Absentees, [this] { onAddAbsentClicked(); }).second;

    summaryRow_ = addRow(8, kSummaryCaption);
    summary_ = addLabel(*summaryRow_, Rect{kValueX, 0, w - kValueX - 10, kRowHeight}, "", look_.valueSize);
    // Zero lines means no limit, which lets showTexts grow the label with its text.
    summary_->setNumberOfLines(0);
    summary_->addTapGesture([this] { onAddSummaryClicked(); });

    // The line sits 5 points above row 9, at 491. It is kept as a member, like the two rows around
    // it, because showTexts moves it when the summary grows.
    decisionLine_ = View::create(Rect{0, kTop + kStep * 9 - 5, w, 0.5});
    decisionLine_->setBackgroundColor(colorWithHexString("DDDDDD"));
    scroll_->addSubview(decisionLine_);
    decisionRow_ = addRow(9, kDecisionCaption);
    decision_ = addLabel(*decisionRow_, Rect{kValueX, 0, w - kValueX - 10, kRowHeight}, "", look_.valueSize);
    decision_->setNumberOfLines(0);
    decision_->addTapGesture([this] { onAddDecisionClicked(); });
    decisionHint_ = addHint(*decisionRow_, Rect{w - 50, 0, 40, kRowHeight}, kRequired);
    return scroll_;
}

// ---- drawing

void IosMinutesForm::showTexts() {
    // Leaves the form alone before it is built or while there is no record to draw from.
    if (!summary_ || !detailData.is_object()) return;
    double w = vmViewWidth();
    // Fits a label to its text and returns the height its row needs. A text 30 high keeps the
    // plain row of 44 with the label at 0; a text 100 high gives a row of 120 with the label at
    // 10, which leaves 10 points above and below.
    auto grow = [&](Label& label, const std::string& text) {
        label.setText(text);
        double height = heightForText(text, label.font(), label.frame().width);
        double row = height > kRowHeight ? height + 20 : kRowHeight;
        auto f = label.frame();
        label.setFrame(Rect{f.x, row > kRowHeight ? 10.0 : 0.0, f.width, row > kRowHeight ? height : kRowHeight});
        return row;
    };
    double summaryRow = grow(*summary_, stringForKey(detailData, "meetingSummary"));
    // Everything under the summary moves by this much. A summary row of 120 grows by 76, so the
    // line goes from 491 to 567 and the decision row from 496 to 572.
    double summaryGrowth = summaryRow - kRowHeight;
    summaryRow_->setFrame(Rect{0, kTop + kStep * 8, w, summaryRow});
    decisionLine_->setFrame(Rect{0, kTop + kStep * 9 - 5 + summaryGrowth, w, 0.5});
    double decisionRow = grow(*decision_, stringForKey(detailData, "meetingDecision"));
    decisionRow_->setFrame(Rect{0, kTop + kStep * 9 + summaryGrowth, w, decisionRow});
    // Both growths count: with the summary row at 120 and the decision row at 44 the content is
    // 540 + 76 + 0 = 616 points high.
    scroll_->setContentSize(Size{w, kFormHeight + summaryGrowth + decisionRow - kRowHeight});
    if (decisionHint_) decisionHint_->setHidden(!decision_->text().empty());
}

long long IosMinutesForm::moment() const {
    Json t = objectForKey(detailData, "time");
    // A missing time gives the present as the start of a picker, while showMoment leaves the row
    // blank for the same record. Nothing is stored until the user has chosen.
    if (isObjectNull(t) || stringValue(t).empty()) return common::now();
    return integerValue(t);
}

void IosMinutesForm::showMoment() {
    if (!date_ || !detailData.is_object()) return;
    Json t = objectForKey(detailData, "time");
    if (isObjectNull(t) || stringValue(t).empty()) {
        // All three parts are cleared together, so that no weekday or time of an earlier moment
        // stays behind.
        for (auto& l : {date_, weekday_, time_}) l->setText("");
        return;
    }
    long long s = integerValue(t);
    date_->setText(formatTime(s, "%Y-%m-%d"));
    weekday_->setText(weekdayName(weekdayOf(s), sim::Os::Ios));
    time_->setText(formatTime(s, "%H:%M"));
}

void IosMinutesForm::showNames(Role role, const std::string& names) {
    // A role other than recipients and recorder lands on the absentees, so only these three may be
    // passed.
    Label* label = role == Role::Recipients ? recipients_.get() : role == Role::Recorder ? recorder_.get()
                                                                                         : absentees_.get();
    // The label is null until buildForm has run.
    if (!label) return;
    label->setText(names);
    if (role == Role::Recipients && recipientsHint_) recipientsHint_->setHidden(!names.empty());
}

void IosMinutesForm::setTypedText(Role role, const std::string& text) {
    // A role other than the host means the participants. The text replaces what the area held, so
    // a caller that wants to append has to pass the joined text.
    TextView* area = role == Role::Host ? host_.get() : participants_.get();
    if (area) area->setText(text);
    refreshHints();
}

void IosMinutesForm::setTopic(const std::string& text) {
    if (topic_) topic_->setText(text);
    refreshHints();
}

void IosMinutesForm::setAddress(const std::string& text) {
    if (address_) address_->setText(text);
}

void IosMinutesForm::refreshHints() {
    // A hint is created after its text area, so a hint that exists proves that the area does too.
    if (topicHint_) topicHint_->setHidden(!topic_->text().empty());
    if (hostHint_) hostHint_->setHidden(!host_->text().empty());
    if (participantsHint_) participantsHint_->setHidden(!participants_->text().empty());
}

// ---- keyboard

void IosMinutesForm::moveFormUp(double aboveTop) {
    // Shifts the frame itself and not the scrolled content. The value is a fixed place: 100 gives
    // y -100 however often it is called, so repeated taps do not add up.
    auto f = scroll_->frame();
    scroll_->setFrame(Rect{f.x, -aboveTop, f.width, f.height});
}

void IosMinutesForm::onAddMeetingTopicClicked() {
    // Hidden at the tap, before a letter is typed; refreshHints brings it back on dismissal if the
    // topic is still empty.
    if (topicHint_) topicHint_->setHidden(true);
    topic_->becomeFirstResponder();
}

void IosMinutesForm::onAddAddressClicked() {
    // Only a short screen needs the move; on a taller one this row keeps its place.
    if (viewHeight_ <= kShortScreen) moveFormUp(8);
    address_->becomeFirstResponder();
}

void IosMinutesForm::onHostNameClicked() {
    if (viewHeight_ <= kShortScreen) moveFormUp(20);
    host_->becomeFirstResponder();
    if (hostHint_) hostHint_->setHidden(true);
}

void IosMinutesForm::participantsTapped() {
    // This row starts at 334, lower than the other typed rows, so the form moves on every screen
    // and further on a short one.
    moveFormUp(viewHeight_ <= kShortScreen ? 100 : 8);
    if (participantsHint_) participantsHint_->setHidden(true);
    participants_->becomeFirstResponder();
}

void IosMinutesForm::onDismissKeyBord() {
    // May be called before the form is built, when there is nothing to restore.
    if (!scroll_) return;
    refreshHints();
    // Undoes moveFormUp by setting the full starting frame, whichever amount was used.
    scroll_->setFrame(Rect{0, topY(), vmViewWidth(), viewHeight_});
    for (auto& area : {host_, topic_, address_, participants_}) area->resignFirstResponder();
}

// ---- member picks

void IosMinutesForm::openPick(int number, const Json& pretick, bool dismissFirst) {
    if (dismissFirst) onDismissKeyBord();
    // Has to be set before the picker opens, since the answer is sorted by this number.
    checkNumber = number;
    common::openMemberPicker(*this, *this, true, pretick);
}

void IosMinutesForm::onAddSendUserTapClicked() {
    // The stored ids are passed along as the picker's starting ticks.
    openPick(kPickRecipients, objectForKey(detailData, "toUserId"), false);
}
void IosMinutesForm::onAddRecordClicked() { openPick(kPickRecorder, objectForKey(detailData, "recorderId"), true); }
// Participants are kept as text without ids, so there is nothing to tick beforehand.
void IosMinutesForm::onAddAttendClicked() { openPick(kPickParticipants, nullptr, true); }
void IosMinutesForm::onAddAbsentClicked() { openPick(kPickAbsentees, objectForKey(detailData, "absentId"), true); }

void IosMinutesForm::onAddHostClicked() {
    onDismissKeyBord();
    // This pick is for one person and is answered through memberSelected_userName_nickName, so
    // checkNumber plays no part in it.
    common::openMemberPicker(*this, *this, false);
}

void IosMinutesForm::memberSelected_userName_nickName(const std::string&, const std::string&, const std::string& nickName) {
    dismissModalViewControllerAnimated(true);
    // Only the nickname is used; it replaces a host typed earlier, and no id is kept.
    setTypedText(Role::Host, nickName);
}

void IosMinutesForm::memberCheckedSelectedEx(const Json& records) {
    // The picker is closed before the answer is looked at, so an empty answer closes it as well.
    dismissModalViewControllerAnimated(true);
    // An empty answer changes no row. The record has to be an object because the cases below write
    // to it by key.
    if (isObjectNull(records) || records.empty() || !detailData.is_object()) return;
    MemberSelection pick = memberSelection(records);
    switch (checkNumber) {
        case kPickRecipients: {
            std::string self = loginUserId();
            bool own = false;
            // Compares whole ids, so own id 12 is not found in "112,34".
            for (auto& id : split_strName_strChar(pick.ids, ",")) own = own || id == self;
            if (own) {
                showAlert_alertText("不可向自己发送", "");
                // With the pick emptied, the lines below clear the shown names, the record and
                // checkSendId together, so the earlier recipients go too.
                pick = {};
            }
            showNames(Role::Recipients, pick.names);
            detailData["toUserId"] = pick.ids;
            // A second copy of the ids, which publishChecksPass tests when the look goes by the id
            // list.
            checkSendId = pick.ids;
            break;
        }
        case kPickRecorder:
            showNames(Role::Recorder, pick.names);
            detailData["recorderId"] = pick.ids;
            break;
        case kPickParticipants: {
            std::string text = participants_->text();
            // Adds to what is there: "A" and a picked "B" give "A,B", while an empty area takes
            // the names without a leading comma.
            setTypedText(Role::Participants, text.empty() ? pick.names : text + "," + pick.names);
            break;
        }
        case kPickAbsentees:
            showNames(Role::Absentees, pick.names);
            detailData["absentId"] = pick.ids;
            break;
        default:
            break;
    }
}

// ---- editors and date sheets

void IosMinutesForm::onAddSummaryClicked() {
    auto editor = makeSummaryEditor();
    editor->init();
    // The editor starts from the record's text, which is also the source that showTexts draws
    // from.
    editor->contentText = stringForKey(detailData, "meetingSummary");
    editor->setViewController(this);
    presentModalViewController_animated(editor, true);
}

void IosMinutesForm::onAddDecisionClicked() {
    auto editor = makeDecisionEditor();
    editor->init();
    editor->contentText = stringForKey(detailData, "meetingDecision");
    editor->setViewController(this);
    presentModalViewController_animated(editor, true);
}

void IosMinutesForm::storeText(const std::string& key, const std::string& text) {
    // Storing by key needs an object, so a record of another kind is replaced by an empty one
    // first.
    if (!detailData.is_object()) detailData = Json::object();
    detailData[key] = text;
    // Comes after the store, so that whatever redraws the texts already finds the new one.
    textsChanged();
}

void IosMinutesForm::onSelectDateTapClickedIOS8() {
    onDismissKeyBord();
    // The sheet starts from and returns a whole moment, so the date and the time sheet can share
    // didDateSelected without losing the other part.
    presentDateSheet(this, 1, moment(), [this](long long s) { didDateSelected(s); });
}

void IosMinutesForm::onSelectTimeTapClickedIOS8() {
    onDismissKeyBord();
    presentDateSheet(this, 0, moment(), [this](long long s) { didDateSelected(s); });
}

void IosMinutesForm::onSelectDateTapClicked() {
    onDismissKeyBord();
    // The same modes as on the newer sheet, 1 for the date and 0 for the time. An
    // IosMinutesDatePicker also ends in didDateSelected.
    DatePickerSheet::present(makeDatePicker(), this, 1, moment());
}

void IosMinutesForm::onSelectTimeTapClicked() {
    onDismissKeyBord();
    DatePickerSheet::present(makeDatePicker(), this, 0, moment());
}

void IosMinutesForm::didDateSelected(long long seconds) {
    if (!detailData.is_object()) detailData = Json::object();
    // Stored as a number; moment and showMoment read it back with integerValue.
    detailData["time"] = seconds;
    momentChanged();
}

// ---- publishing

bool IosMinutesForm::publishChecksPass() {
    std::string summary = summary_->text();
    std::string decision = decision_->text();
    // The look decides what counts as having recipients: the ids of checkSendId or the names on
    // screen.
    bool noRecipients = look_.recipientsByIdList ? checkSendId.empty() : recipients_->text().empty();
    const char* failure = nullptr;
    // The chain stops at the first failure, so one alert is shown at a time. The summary may be
    // empty and is only tested for length, while the decision is tested for both.
    if (noRecipients) failure = look_.noRecipients;
    else if (topic_->text().empty()) failure = "请填写会议主题！";
    else if (host_->text().empty()) failure = "会议主持不能为空";
    else if (participants_->text().empty()) failure = "参会人员不能为空";
    else if (summaryTooLong(summary)) failure = "会议提要字数不能超过500字";
    else if (decision.empty()) failure = "请填写会议决议！";
    else if (decisionTooLong(decision)) failure = "会议决议字数不能超过2000字";
    if (!failure) return true;
    showAlert_alertText(kNoticeTitle, failure);
    return false;
}

std::vector<PostField> IosMinutesForm::minutesFields(bool draft, const std::optional<std::string>& itemId) {
    MinutesFields m;
    // Ids and the moment come from the record, because the labels show only names and a formatted
    // date.
    m.toUserId = postText(objectForKey(detailData, "toUserId"));
    m.time = postText(objectForKey(detailData, "time"));
    m.title = topic_->text();
    m.address = address_->text();
    // Host and participants are posted as the text in their areas, typed or picked.
    m.compereId = host_->text();
    m.recorderId = postText(objectForKey(detailData, "recorderId"));
    m.participantsId = participants_->text();
    m.absentId = postText(objectForKey(detailData, "absentId"));
    // Read from the labels, so a text put into the record counts only once showTexts has drawn it.
    m.meetingSummary = summary_->text();
    m.meetingDecision = decision_->text();
    return publishFields(m, draft, sim::Os::Ios, itemId);
}

void IosMinutesForm::confirmRequestFinished_request(bool finished, FormRequest& request) {
    // The closing step runs only on success; after a failure the form stays open with its input
    // for another try.
    finishItemRequest(*this, finished, request, kSubmitFailed, [] { closeAndNotify(server::kMeeting); });
}

}  // namespace vm::common::meeting
