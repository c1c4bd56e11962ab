/*
 * Shows one minutes record on iOS, either in a scrolling reading panel or, for the user's own
 * draft, in the form inherited from IosMinutesForm with a delete and a publish button. viewDidLoad
 * builds both hidden and then asks for the record; updateDataViews stores it in detailData and
 * runs the five redraws, of which applyData settles the tab in pcatid, picks the view and lays out
 * the reading panel. Archiving, deleting and publishing read the item id from detailData, so they
 * need a loaded record. Deleting and publishing go through an alert first, while archiving is sent
 * at the tap.
 */
#include "ios/VMKMineSendMeetingDetail.h"

#include <algorithm>

#include "common/DateFormat.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/WholeNumber.h"
#include "common/ios/FormRows.h"
#include "common/ios/RequestCompletion.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKAgainDecisionEdit.h"
#include "ios/VMKAgainSummaryEdit.h"
#include "ios/VMKMeetingDatePicker.h"
#include "ios/VMMeetingDeleteDraftsAlertView.h"
#include "plugin/10029/ios/VMMeetingSendAlertView.h"

using namespace vm::ios;
namespace common = vm::common;
namespace meeting = vm::common::meeting;
using meeting::Role;

namespace plugin_10030 {

namespace {
const meeting::IosMinutesFormLook kDraftLook{.hints = false, .valueSize = 15, .recipientsByIdList = true,
                                             .noRecipients = "发送到不能为空"};
constexpr double kRowHeight = 44;
constexpr double kGap = 10;
constexpr double kPanelHeight = 500;
constexpr double kValueX = 100;
constexpr double kButtonHeight = 44;
const Font kValueFont = systemFontOfSize(15);

// The reading panel's rows, top to bottom: caption and the record key of the value (none for
// the date row).
enum ReadingRowIndex { kTopic, kSummary, kDecision, kTime, kAddress, kHost, kRecorder, kParticipants, kAbsentees, kTo };
// A row's place in ReadingRowIndex, in kReadingRows and in rows_ is the same number, so a new row
// goes into enum and table at the same spot.
struct ReadingRowSpec {
    const char* caption;
    const char* key;
};
const ReadingRowSpec kReadingRows[] = {
    {meeting::kTopicCaption, "title"},     {meeting::kSummaryCaption, "meetingSummary"},
    {meeting::kDecisionCaption, "meetingDecision"}, {meeting::kTimeCaption, nullptr},
    {meeting::kAddressCaption, "address"}, {"会议主持", "compereId"},
    {"会议记录", "recorderName"},           {"参会人员", "participantsName"},
    {"缺席人员", "absentName"},             {"发送到", "toUserName"},
};

// The height of a growing row: one row up to 44 points of text, else the text and 20 points.
double grownHeight(const Label& value) {
    // A text of 44 points keeps the row at 44, one of 60 makes it 80.
    double text = heightForText(value.text(), value.font(), value.frame().width);
    return text > kRowHeight ? text + 20 : kRowHeight;
}
}  // namespace

void VMKMineSendMeetingDetail::init() {
    IosMinutesForm::init();
    setFunctionName(common::server::kMeeting);
}

// Holds until applyData sets the tab anew from the record.
void VMKMineSendMeetingDetail::setPcatid(const vm::Json& value) { pcatid = static_cast<int>(integerValue(value)); }

void VMKMineSendMeetingDetail::viewDidLoad() {
    IosMinutesForm::viewDidLoad();
    buildReadingPanel();
    draft_ = buildForm(kDraftLook, {VMPlugin::pluginImage("arrows.png"), VMPlugin::pluginImage("addHost.png")},
                       [this] { onAttendClicked(); });
    // Which of the two panels shows is known only with the record, so both start hidden.
    draft_->setHidden(true);
    double w = vmViewWidth();
    // With topY() at 64 and a height of 504 the buttons start at 524 and end at 568, the bottom of
    // the view.
    double y = topY() + vmViewHeight() - kButtonHeight;
    deleteButton_ = Button::create(Rect{0, y, w / 2, kButtonHeight});
    deleteButton_->setTitle("删除");
    deleteButton_->setTitleColor(colorWithHexString("E13C3C"));
    deleteButton_->addTarget([this] { onDeleteClick(); });
    sendButton_ = Button::create(Rect{w / 2, y, w / 2, kButtonHeight});
    sendButton_->setTitle("发布");
    sendButton_->setTitleColor(colorWithHexString("33B5E5"));
    sendButton_->addTarget([this] { onSendApproveClick(); });
    for (auto& b : {deleteButton_, sendButton_}) {
        b->setBackgroundColor(colors::white());
        b->setHidden(true);
        view()->addSubview(b);
    }
    // Last, as the redraws touch the panels and buttons made above.
    reloadData(true);
}

void VMKMineSendMeetingDetail::buildReadingPanel() {
    double w = vmViewWidth();
    reading_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight()});
    reading_->setBackgroundColor(colorWithHexString("EEEEEE"));
    reading_->setHidden(true);
    view()->addSubview(reading_);
    for (auto& spec : kReadingRows) {
        auto panel = common::addRowPanel(*reading_, Rect{0, 0, w, kRowHeight});
        auto caption = common::addLabel(*panel, Rect{10, 0, kValueX - 15, kRowHeight}, spec.caption, kValueFont);
        caption->setTextColor(colorWithHexString("999999"));
        LabelPtr value;
        // A row with a key gets one label that may wrap; the date row gets three side by side and
        // leaves value null.
        if (spec.key) {
            value = common::addLabel(*panel, Rect{kValueX, 0, w - kValueX - 10, kRowHeight}, "", kValueFont);
            value->setNumberOfLines(0);
        } else {
            date_ = common::addLabel(*panel, Rect{kValueX, 0, 90, kRowHeight}, "", kValueFont);
            weekday_ = common::addLabel(*panel, Rect{kValueX + 90, 0, 50, kRowHeight}, "", kValueFont);
            time_ = common::addLabel(*panel, Rect{kValueX + 140, 0, 50, kRowHeight}, "", kValueFont);
        }
        rows_.push_back({panel, value});
    }
    layoutReadingPanel();
}

// Every row one row high but the summary and decision, which grow with their text; an empty
// summary is taken out and the rows below move up into its place. The panel scrolls over 500
// points and the growth, and at least down to the last row ("发送到"), which the 500 points alone
// fall short of.
void VMKMineSendMeetingDetail::layoutReadingPanel() {
    double w = vmViewWidth();
    double y = kGap;
    double extra = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        auto& row = rows_[i];
        bool grows = i == kSummary || i == kDecision;
        // The index is tested first, as value is null in the date row.
        bool out = i == kSummary && row.value->text().empty();
        row.panel->setHidden(out);
        if (out) {
            // Takes one row and its gap, 54 points, off the content height.
            extra -= kRowHeight + kGap;
            continue;
        }
        double height = grows ? grownHeight(*row.value) : kRowHeight;
        if (grows) {
            extra += height - kRowHeight;
            auto f = row.value->frame();
            bool tall = height > kRowHeight;
            // A text of 60 in a row of 80 sits at 10 with 10 points free below; the width stays,
            // since grownHeight measures with it.
            row.value->setFrame(Rect{f.x, tall ? 10.0 : 0.0, f.width, tall ? height - 20 : kRowHeight});
        }
        row.panel->setFrame(Rect{0, y, w, height});
        y += height + kGap;
    }
    // y stands one gap beyond the last row. Ten plain rows end at 540, more than the 500, so 540
    // is taken; without the summary they end at 486 against 446.
    double lastRowBottom = y - kGap;
    reading_->setContentSize(Size{w, std::max(kPanelHeight + extra, lastRowBottom)});
}

// The draft form is filled even when applyData hides it. A record that is not an object redraws
// nothing.
void VMKMineSendMeetingDetail::updateDataViews() {
    detailData = getItemDetailData();
    if (!detailData.is_object()) return;
    applyData();
    applyData1();
    applyData2();
    applyData3();
    applyData4();
}

// ---- view choice and reading panel

void VMKMineSendMeetingDetail::applyData() {
    if (!detailData.is_object()) return;
    // The tab and the state are compared as numbers: a text matches nothing.
    auto tab = common::wholeJsonNumber(objectForKey(detailData, "pcatid"));
    // A tab that is missing, not whole or outside the range from kPublishedByMe to kArchived
    // counts as kPublishedByMe.
    pcatid = tab && *tab >= meeting::kPublishedByMe && *tab <= meeting::kArchived ? static_cast<int>(*tab)
                                                                                   : meeting::kPublishedByMe;
    auto state = common::wholeJsonNumber(objectForKey(detailData, "meetingstatus"));
    // On the user's own tab a state that is neither kDraft nor kPublished leaves both panels
    // hidden; on the other tabs the state does not matter.
    bool draft = pcatid == meeting::kPublishedByMe && state == meeting::kDraft;
    bool reading = pcatid != meeting::kPublishedByMe || state == meeting::kPublished;
    draft_->setHidden(!draft);
    deleteButton_->setHidden(!draft);
    sendButton_->setHidden(!draft);
    reading_->setHidden(!reading);
    // One bar button at the most, also when the record is drawn again.
    navigationBar().setRightButton(nullptr);
    if (reading && pcatid != meeting::kArchived) {
        auto archive = addRightBarButton(-1);
        archive->setTitle("归档");
        if (pcatid == meeting::kPublishedByMe) archive->addTarget([this] { onPigeonholeClick(); });
        else archive->addTarget([this] { onPigeonhole1Click(); });
    }

    // The date row has no key and no value label; its three labels are filled below.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (kReadingRows[i].key) rows_[i].value->setText(stringForKey(detailData, kReadingRows[i].key));
    vm::Json t = objectForKey(detailData, "time");
    // s is used only where the record holds a time; a null or empty one clears all three labels
    // instead of showing a date.
    bool moment = !isObjectNull(t) && !stringValue(t).empty();
    long long s = integerValue(t);
    date_->setText(moment ? common::formatTime(s, "%Y-%m-%d") : "");
    weekday_->setText(moment ? common::weekdayName(common::weekdayOf(s), vm::sim::Os::Ios) : "");
    time_->setText(moment ? common::formatTime(s, "%H:%M") : "");
    // Comes after the texts, because the heights are measured from them.
    layoutReadingPanel();
}

// ---- draft form

void VMKMineSendMeetingDetail::applyData1() {
    if (!detailData.is_object()) return;
    showNames(Role::Recipients, stringForKey(detailData, "toUserName"));
    checkSendId = stringForKey(detailData, "toUserId");
    setTopic(stringForKey(detailData, "title"));
    setAddress(stringForKey(detailData, "address"));
}

void VMKMineSendMeetingDetail::applyData2() { showTexts(); }

void VMKMineSendMeetingDetail::applyData3() {
    if (!detailData.is_object()) return;
    setTypedText(Role::Host, stringForKey(detailData, "compereId"));
    showNames(Role::Recorder, stringForKey(detailData, "recorderName"));
    setTypedText(Role::Participants, stringForKey(detailData, "participantsName"));
    showNames(Role::Absentees, stringForKey(detailData, "absentName"));
}

void VMKMineSendMeetingDetail::applyData4() { showMoment(); }

void VMKMineSendMeetingDetail::onAttendClicked() { participantsTapped(); }

std::shared_ptr<common::ModalTextEditor> VMKMineSendMeetingDetail::makeSummaryEditor() {
    return std::make_shared<VMKAgainSummaryEdit>();
}
std::shared_ptr<common::ModalTextEditor> VMKMineSendMeetingDetail::makeDecisionEditor() {
    return std::make_shared<VMKAgainDecisionEdit>();
}
std::shared_ptr<common::DatePickerSheet> VMKMineSendMeetingDetail::makeDatePicker() {
    return std::make_shared<VMKMeetingDatePicker>();
}

// ---- requests

std::string VMKMineSendMeetingDetail::itemIdText() const { return postText(objectForKey(detailData, "itemid")); }

// Sends the tab as settled by applyData, not as the record wrote it: a record without one is
// archived under kPublishedByMe.
void VMKMineSendMeetingDetail::archive() {
    common::sendItemRequest(*this, common::action::kEdit, common::functionQuery(common::server::kMeeting),
                            meeting::archiveFields(itemIdText(), std::to_string(pcatid), vm::sim::Os::Ios));
}

void VMKMineSendMeetingDetail::onPigeonholeClick() { archive(); }
void VMKMineSendMeetingDetail::onPigeonhole1Click() { archive(); }

void VMKMineSendMeetingDetail::onDeleteClick() {
    auto alert = std::make_shared<VMMeetingDeleteDraftsAlertView>();
    alert->setViewController(this);
    alert->show();
}

// Deletes the minutes draft, whatever the name says. The id goes in the query as a number and the
// fields stay empty, while archiving and publishing hand it over as text for the fields.
void VMKMineSendMeetingDetail::doneDeleteVacationDraft() {
    common::sendItemRequest(*this, common::action::kDelete,
                            common::functionQuery(common::server::kMeeting, integerForKey(detailData, "itemid")), {});
}

void VMKMineSendMeetingDetail::onSendApproveClick() {
    if (!publishChecksPass()) return;
    // The alert class belongs to the new minutes plugin; it calls back through IosMinutesForm,
    // which this view also derives from.
    auto alert = std::make_shared<plugin_10029::VMMeetingSendAlertView>();
    alert->setViewController(this);
    alert->show();
}

void VMKMineSendMeetingDetail::onDoConfirmSendClick() {
    // The item id tells this from new minutes, which plugin 10029 sends with the same action and
    // no id.
    common::sendItemRequest(*this, common::action::kAdd, common::functionQuery(common::server::kMeeting),
                            minutesFields(false, itemIdText()));
}

}  // namespace plugin_10030
