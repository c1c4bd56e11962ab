/*
 * Runs the iOS form for new minutes on top of IosMinutesForm, which holds the rows. viewDidLoad
 * builds the form, fills detailData with an empty record and draws it through the three applyData
 * methods; the textsChanged and momentChanged hooks draw their parts again later. A button tap
 * opens an alert that knows this view, and the alert's confirmation comes back to one of the
 * onDoConfirm methods, which sends the request.
 */
#include "ios/VMKNewMeetingView.h"

#include "common/DateFormat.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/ios/FormRows.h"
#include "common/ios/RequestCompletion.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKDecisionEdit.h"
#include "ios/VMKMeetingDatePicker.h"
#include "ios/VMKSummaryEdit.h"
#include "ios/VMMeetingSaveDraftsAlertView.h"
#include "ios/VMMeetingSendAlertView.h"

using namespace vm::ios;
namespace common = vm::common;
namespace meeting = vm::common::meeting;

namespace plugin_10029 {

namespace {
const meeting::IosMinutesFormLook kLook{.hints = true, .valueSize = 14, .recipientsByIdList = false,
                                        .noRecipients = "发送到不能为空！"};
constexpr double kButtonHeight = 44;
}  // namespace

void VMKNewMeetingView::init() {
    IosMinutesForm::init();
    setFunctionName(common::server::kMeeting);
}

void VMKNewMeetingView::viewDidLoad() {
    IosMinutesForm::viewDidLoad();
    buildForm(kLook, {VMPlugin::pluginImage("arrows.png"), VMPlugin::pluginImage("addHost.png")},
              [this] { onAttendNameClicked(); });
    common::addSendDraftBar(*this, kButtonHeight, "发布", [this] { onSendApproveClick(); }, [this] { onSaveDraftsClick(); });

    // The record has to stand before the redraws below read it. Its time starts at the present
    // moment and everything else as empty text, so the keys read in applyData1 exist.
    detailData = vm::Json{{"title", ""},     {"address", ""},   {"meetingSummary", ""}, {"meetingDecision", ""},
                          {"time", common::now()}, {"toUserId", ""}, {"compereId", ""},       {"recorderId", ""},
                          {"participantsId", ""},  {"absentId", ""}};
    applyData();
    applyData1();
    applyData2();
}

void VMKNewMeetingView::applyData() { showTexts(); }

void VMKNewMeetingView::applyData1() {
    setTopic(stringForKey(detailData, "title"));
    setAddress(stringForKey(detailData, "address"));
    setTypedText(meeting::Role::Participants, stringForKey(detailData, "participantsId"));
}

void VMKNewMeetingView::applyData2() { showMoment(); }

void VMKNewMeetingView::onAttendNameClicked() { participantsTapped(); }

// The three factories hand the base form this plugin's own editors and picker.
std::shared_ptr<common::ModalTextEditor> VMKNewMeetingView::makeSummaryEditor() {
    return std::make_shared<VMKSummaryEdit>();
}
std::shared_ptr<common::ModalTextEditor> VMKNewMeetingView::makeDecisionEditor() {
    return std::make_shared<VMKDecisionEdit>();
}
std::shared_ptr<common::DatePickerSheet> VMKNewMeetingView::makeDatePicker() {
    return std::make_shared<VMKMeetingDatePicker>();
}

void VMKNewMeetingView::onSendApproveClick() {
    // A failed check ends here without an alert; the draft button has no such step.
    if (!publishChecksPass()) return;
    auto alert = std::make_shared<VMMeetingSendAlertView>();
    // The alert's confirm finds its way back through this controller, so it is set before the
    // alert is shown.
    alert->setViewController(this);
    alert->show();
}

void VMKNewMeetingView::onSaveDraftsClick() {
    auto alert = std::make_shared<VMMeetingSaveDraftsAlertView>();
    alert->setViewController(this);
    alert->show();
}

void VMKNewMeetingView::onDoConfirmSendClick() {
    // The same request as for a draft but for the flag: false publishes, true keeps a draft.
    common::sendItemRequest(*this, common::action::kAdd, common::functionQuery(common::server::kMeeting),
                            minutesFields(false));
}

void VMKNewMeetingView::onDoConfirmSaveDraftsClick() {
    common::sendItemRequest(*this, common::action::kAdd, common::functionQuery(common::server::kMeeting),
                            minutesFields(true));
}

}  // namespace plugin_10029
