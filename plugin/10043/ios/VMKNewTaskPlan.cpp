/*
 * Starts a new task plan from a fresh record and posts it as an add request once the user has
 * confirmed. viewDidLoad builds the rows, then the record, then shows it; member picks are written
 * back into detailData, and the request reads most of its fields from there. The name, person in
 * charge, project and description are taken from sentName_, checkCompereId, pcatid and the
 * description label instead. A send passes through onSendApproveClick, the confirmation alert,
 * onDoConfirmSendClick and confirmRequestFinished_request, in that order.
 */
#include "ios/VMKNewTaskPlan.h"

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/ios/ConfirmAlertView.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/RequestCompletion.h"
#include "host/ios/Button.h"
#include "host/ios/FormRequest.h"
#include "host/ios/Record.h"
#include "ios/VMKProjectFinishDatePicker.h"
#include "ios/VMKProjectStartDatePicker.h"
#include "ios/VMKRemarkEdit.h"
#include "ios/VMKTaskPlanPicker.h"
#include "plugin/10035/ios/VMProjectSendAlertView.h"

using namespace vm::ios;
namespace common = vm::common;
namespace projects = vm::common::projects;

namespace plugin_10043 {

void VMKNewTaskPlan::viewDidLoad() {
    IosTaskPlanForm::viewDidLoad();
    // The status key named here must match the key in the record below and the one read when
    // sending, or a chosen status would land where the request does not look.
    buildRows(IosTaskPlanFormLook{true, "status", "里程碑："});
    // The strip is made by buildRows for the new form, so its handler can be attached only
    // afterwards.
    members_->onAddTile = [this] { onAddMemberClicked(); };

    const double w = vmViewWidth();
    // The button takes the bottom 44 points of the view: with topY() 64 and a height of 504 it
    // starts at 64 + 504 - 44 = 524.
    auto send = Button::create(Rect{0, topY() + vmViewHeight() - kButtonHeight, w, kButtonHeight});
    send->setTitle("发布");
    send->setBackgroundColor(colorWithHexString("45BDE4"));
    send->addTarget([this] { onSendApproveClick(); });
    view()->addSubview(send);

    // The form never loads a task plan: it starts from the new record at the present.
    long long now = common::now();
    detailData = vm::Json{{"projectName", ""}, {"projectStart", now}, {"projectEnd", now}, {"status", 0},
                          {"isMilestone", 1},  {"mainUser", ""},      {"member", ""},      {"remarks", ""}};
    applyData();
    applyData1();
    applyData2();
}

std::shared_ptr<common::ListPickerSheet> VMKNewTaskPlan::makeStatusPicker() { return std::make_shared<VMKTaskPlanPicker>(); }

std::shared_ptr<common::DatePickerSheet> VMKNewTaskPlan::makeDatePicker(bool start) {
    if (start) return std::make_shared<VMKProjectStartDatePicker>();
    return std::make_shared<VMKProjectFinishDatePicker>();
}

std::shared_ptr<common::ModalTextEditor> VMKNewTaskPlan::makeRemarkEditor() { return std::make_shared<VMKRemarkEdit>(); }

// ---- people

void VMKNewTaskPlan::memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                                      const std::string& nickName) {
    IosTaskPlanForm::memberSelected_userName_nickName(userId, userName, nickName);
    // The check before sending and the request both read this copy, not the record's mainUser.
    checkCompereId = userId;
}

void VMKNewTaskPlan::onAddMemberClicked() {
    onDismissKeyBord();
    common::openMemberPicker(*this, *this, true, objectForKey(detailData, "member"));
}

void VMKNewTaskPlan::clearUserFrame() { members_->clearMembers(); }

void VMKNewTaskPlan::memberCheckedSelectedEx(const vm::Json& records) {
    // A new pick replaces the earlier members instead of joining them, so the strip is emptied
    // before addPicked fills it.
    clearUserFrame();
    dismissModalViewControllerAnimated(true);
    detailData["member"] = members_->addPicked(records);
}

// ---- publishing

void VMKNewTaskPlan::onSendApproveClick() {
    // Kept at the tap, so that the name posted after the confirmation is the one that was checked
    // here.
    sentName_ = name_->text();
    const char* failure = nullptr;
    // The name is checked first: with both values missing only the name is reported.
    if (common::byteLength(sentName_) == 0) failure = "任务名称不能为空";
    else if (!checkCompereId) failure = "负责人不能为空";
    if (failure) {
        showAlert_alertText(common::kNoticeTitle, failure);
        return;
    }
    common::askConfirmation<plugin_10035::VMProjectSendAlertView>(this);
}

void VMKNewTaskPlan::onDoConfirmSendClick() {
    // The check before the alert demands a chosen person, so the empty fallback for mainUser
    // matters only if this is called directly.
    common::sendItemRequest(*this, common::action::kAdd, common::functionQuery(common::server::kTaskPlan),
                            {{"projectName", sentName_},
                             {"projectStart", posted("projectStart")},
                             {"projectEnd", posted("projectEnd")},
                             {"status", posted("status")},
                             {"isMilestone", posted("isMilestone")},
                             {"mainUser", checkCompereId.value_or("")},
                             {"member", common::postedIdList(posted("member"))},
                             {"pcatid", postText(pcatid)},
                             {"remarks", remarks_->text()}});
}

void VMKNewTaskPlan::confirmRequestFinished_request(bool finished, FormRequest& request) {
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed,
                              [] { common::closeAndNotify(common::server::kTaskPlan); });
}

}  // namespace plugin_10043
