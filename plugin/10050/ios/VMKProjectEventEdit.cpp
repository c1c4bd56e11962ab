/*
 * Takes an event from loading to sending. viewDidLoad builds the rows and then asks for the
 * record, which updateDataViews copies into detailData before refreshing the rows from it. Sending
 * has two steps, the subject check and the confirmed request, and sentSubject_ carries the checked
 * text from one to the other.
 */
#include "ios/VMKProjectEventEdit.h"

#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/ios/ConfirmAlertView.h"
#include "common/ios/RequestCompletion.h"
#include "host/ios/Button.h"
#include "host/ios/FormRequest.h"
#include "host/ios/Record.h"
#include "ios/VMEventSendAlertView.h"
#include "ios/VMKProjectRemarkEdit.h"
#include "plugin/10048/ios/VMKProjectStartDatePicker.h"

using namespace vm::ios;
namespace common = vm::common;
namespace events = vm::common::progressevents;

namespace plugin_10050 {

void VMKProjectEventEdit::viewDidLoad() {
    IosEventForm::viewDidLoad();
    buildRows(plugin_10048::IosEventFormLook{false, "内容详情："});
    auto done = addRightBarButton(-1);
    done->setTitle("完成");
    done->addTarget([this] { onSendApproveClick(); });
    reloadData(true);
}

void VMKProjectEventEdit::updateDataViews() {
    const vm::Json& record = getItemDetailData();
    // A record that is not an object, such as null, leaves loaded_ false and detailData an empty
    // object, so the apply steps have an object to read and hasRecord keeps the choices back.
    loaded_ = record.is_object();
    detailData = loaded_ ? record : vm::Json::object();
    applyData();
    applyData1();
    applyData2();
    applyData3();
}

std::shared_ptr<common::DatePickerSheet> VMKProjectEventEdit::makeDatePicker() {
    return std::make_shared<plugin_10048::VMKProjectStartDatePicker>();
}

std::shared_ptr<common::ModalTextEditor> VMKProjectEventEdit::makeRemarkEditor() { return std::make_shared<VMKProjectRemarkEdit>(); }

void VMKProjectEventEdit::onSendApproveClick() {
    // Kept in a member because the request is built later, in onDoConfirmSendClick, and has to
    // carry the subject that was checked here.
    sentSubject_ = subject_->text();
    if (common::byteLength(sentSubject_) == 0) {
        showAlert_alertText(common::kNoticeTitle, "主题不能为空");
        return;
    }
    // Nothing is sent at this point; the alert calls onDoConfirmSendClick once the user agrees.
    common::askConfirmation<VMEventSendAlertView>(this);
}

void VMKProjectEventEdit::onDoConfirmSendClick() {
    common::sendItemRequest(*this, common::action::kEdit, common::functionQuery(common::server::kProgressEvent),
                            events::iosEditFields(postText(objectForKey(detailData, "itemid")), values(sentSubject_)));
}

void VMKProjectEventEdit::confirmRequestFinished_request(bool finished, FormRequest& request) {
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed,
                              [] { common::closeAndNotify(common::server::kProgressEvent); });
}

}  // namespace plugin_10050
