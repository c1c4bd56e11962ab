/*
 * Turns the shared event form into the screen that creates an event, with a send button under the
 * rows and a blank record to start from. Sending takes two steps: onSendApproveClick checks the
 * input, keeps the subject and asks for confirmation, and onDoConfirmSendClick builds the request
 * from that kept subject.
 */
#include "ios/VMKNewProjectEvent.h"

#include "common/DateFormat.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/ios/ConfirmAlertView.h"
#include "common/ios/RequestCompletion.h"
#include "host/ios/Button.h"
#include "host/ios/FormRequest.h"
#include "ios/VMKProjectStartDatePicker.h"
#include "ios/VMKRemarkEdit.h"
#include "plugin/10035/ios/VMProjectSendAlertView.h"

using namespace vm::ios;
namespace common = vm::common;
namespace events = vm::common::progressevents;

namespace plugin_10048 {

void VMKNewProjectEvent::viewDidLoad() {
    IosEventForm::viewDidLoad();
    buildRows(IosEventFormLook{true, "动态详情："});

    const double w = vmViewWidth();
    // The button fills the 44 points that buildRows left free: in a view 500 points high the rows
    // get 456 and the button starts right below them.
    auto send = Button::create(Rect{0, topY() + vmViewHeight() - kRow, w, kRow});
    send->setTitle("发布");
    send->setBackgroundColor(colorWithHexString("45BDE4"));
    send->addTarget([this] { onSendApproveClick(); });
    view()->addSubview(send);

    // The form never loads an event: it starts from the new record at the present.
    detailData = vm::Json{{"evolveName", ""}, {"mainUser", ""},  {"evolveTime", common::now()},
                          {"address", ""},    {"remarks", ""},   {"isMilestone", 1}};
    applyData();
    applyData1();
    applyData2();
    applyData3();
}

std::shared_ptr<common::DatePickerSheet> VMKNewProjectEvent::makeDatePicker() { return std::make_shared<VMKProjectStartDatePicker>(); }

std::shared_ptr<common::ModalTextEditor> VMKNewProjectEvent::makeRemarkEditor() { return std::make_shared<VMKRemarkEdit>(); }

void VMKNewProjectEvent::memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                                          const std::string& nickName) {
    IosEventForm::memberSelected_userName_nickName(userId, userName, nickName);
    // Kept apart from the record as an optional, so the check before sending can tell that nobody
    // has been picked yet.
    checkCompereId = userId;
}

void VMKNewProjectEvent::onSendApproveClick() {
    sentSubject_ = subject_->text();
    const char* failure = nullptr;
    // The subject is checked first, so when both values are missing only the message about the
    // subject appears.
    if (common::byteLength(sentSubject_) == 0) failure = "主题不能为空";
    else if (!checkCompereId) failure = "负责人不能为空";
    if (failure) {
        showAlert_alertText(common::kNoticeTitle, failure);
        return;
    }
    common::askConfirmation<plugin_10035::VMProjectSendAlertView>(this);
}

void VMKNewProjectEvent::onDoConfirmSendClick() {
    events::EventValues v = values(sentSubject_);
    // The pick made in this form takes the place of the record's mainUser; onSendApproveClick has
    // already refused to go on without one.
    v.mainUser = checkCompereId.value_or("");
    common::sendItemRequest(*this, common::action::kAdd, common::functionQuery(common::server::kProgressEvent),
                            events::iosNewEventFields(v, postText(pcatid)));
}

void VMKNewProjectEvent::confirmRequestFinished_request(bool finished, FormRequest& request) {
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed,
                              [] { common::closeAndNotify(common::server::kProgressEvent); });
}

}  // namespace plugin_10048
