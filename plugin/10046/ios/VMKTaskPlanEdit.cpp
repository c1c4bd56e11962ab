/*
 * Lets a user change an existing task plan on iOS. viewDidLoad builds the rows and asks for the
 * record, updateDataViews copies the record into the form, and the three make methods supply the
 * sheets for status, dates and description. The button in the bar only opens a confirmation;
 * onDoConfirmSendClick gathers the values and sends them, and confirmRequestFinished_request
 * handles the answer.
 */
#include "ios/VMKTaskPlanEdit.h"

#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/ios/ConfirmAlertView.h"
#include "common/ios/RequestCompletion.h"
#include "host/ios/FormRequest.h"
#include "ios/VMKTaskPlanPicker.h"
#include "plugin/10035/ios/VMProjectSendAlertView.h"
#include "plugin/10043/ios/VMKProjectFinishDatePicker.h"
#include "plugin/10043/ios/VMKProjectStartDatePicker.h"
#include "plugin/10043/ios/VMKRemarkEdit.h"

using namespace vm::ios;
namespace common = vm::common;

namespace plugin_10046 {

void VMKTaskPlanEdit::viewDidLoad() {
    IosTaskPlanForm::viewDidLoad();
    buildRows(plugin_10043::IosTaskPlanFormLook{false, "projectStatus", "里程碑"});
    auto done = addRightBarButton(-1);
    done->setTitle("完成");
    done->addTarget([this] { onSendApproveClick(); });
    reloadData(true);
}

void VMKTaskPlanEdit::updateDataViews() {
    detailData = getItemDetailData();
    // A detail that is not an object, such as null, becomes an empty object, so the apply steps
    // below can look up keys in it.
    if (!detailData.is_object()) detailData = vm::Json::object();
    // Set before the apply steps, so hasRecord() already answers true while they run, even for an
    // empty detail.
    loaded_ = true;
    applyData();
    applyData1();
    applyData2();
}

std::shared_ptr<common::ListPickerSheet> VMKTaskPlanEdit::makeStatusPicker() { return std::make_shared<VMKTaskPlanPicker>(); }

std::shared_ptr<common::DatePickerSheet> VMKTaskPlanEdit::makeDatePicker(bool start) {
    if (start) return std::make_shared<plugin_10043::VMKProjectStartDatePicker>();
    return std::make_shared<plugin_10043::VMKProjectFinishDatePicker>();
}

std::shared_ptr<common::ModalTextEditor> VMKTaskPlanEdit::makeRemarkEditor() {
    return std::make_shared<plugin_10043::VMKRemarkEdit>();
}

void VMKTaskPlanEdit::onSendApproveClick() {
    common::askConfirmation<plugin_10035::VMProjectSendAlertView>(this);
}

void VMKTaskPlanEdit::onDoConfirmSendClick() {
    // Name and remarks are read from their fields at this moment, the rest through posted() by
    // record key. The status changes its key on the way: "projectStatus" in the record, "status"
    // in the request.
    common::sendItemRequest(*this, common::action::kEdit, common::functionQuery(common::server::kTaskPlan),
                            {{"itemid", posted("itemid")},
                             {"projectName", name_->text()},
                             {"projectStart", posted("projectStart")},
                             {"projectEnd", posted("projectEnd")},
                             {"status", posted("projectStatus")},
                             {"isMilestone", posted("isMilestone")},
                             {"mainUser", posted("mainUser")},
                             {"remarks", remarks_->text()}});
}

void VMKTaskPlanEdit::confirmRequestFinished_request(bool finished, FormRequest& request) {
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed,
                              [] { common::closeAndNotify(common::server::kTaskPlan); });
}

}  // namespace plugin_10046
