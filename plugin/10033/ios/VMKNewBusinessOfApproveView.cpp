/*
 * Runs the new request screen around the shared trip form: it fills the record, supplies the
 * editors and pickers, and sends the result. A tap in the bottom bar shows an alert, whose
 * confirmation calls back into onDoConfirmSendClick or onDoConfirmSaveDraftsClick, and both lead
 * to send. The page is built before any fill, since the fills need its rows.
 */
#include "ios/VMKNewBusinessOfApproveView.h"

#include "common/DateFormat.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/ios/FormRows.h"
#include "common/ios/RequestCompletion.h"
#include "ios/VMBusinessSaveDraftsAlertView.h"
#include "ios/VMBusinessSendAlertView.h"
#include "ios/VMKBusinessFinishDatePicker.h"
#include "ios/VMKBusinessStartDatePicker.h"
#include "ios/VMKNewBusinessReasonEdit.h"
#include "ios/VMKNewBusinessWorkCotetEdit.h"

using namespace vm::ios;
namespace common = vm::common;

namespace plugin_10033 {

namespace {
constexpr double kButtonHeight = 50;
}  // namespace

void VMKNewBusinessOfApproveView::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(common::server::kTrip);
}

void VMKNewBusinessOfApproveView::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    buildForm();
    common::addSendDraftBar(*this, kButtonHeight, "提交申请", [this] { onSendApproveClick(); }, [this] { onSaveDraftsClick(); });

    // An existing item is loaded instead of starting from the blank record; its data is put into
    // the rows by updateDataViews.
    if (itemId() != 0) {
        reloadData(true);
        return;
    }
    // Read once, so start and back begin at exactly the same second. The duration and handover
    // have no entry here, and a missing key shows as an empty row.
    long long now = common::now();
    detailData = vm::Json{{"startTime", now},   {"backTime", now},    {"starting", ""}, {"destination", ""},
                          {"reason", ""},       {"prices", ""},       {"travelUser", ""}, {"approverID", ""},
                          {"CC", ""}};
    applyData();
    applyData2();
    applyData3();
}

void VMKNewBusinessOfApproveView::updateDataViews() {
    detailData = getItemDetailData();
    // The fills and later edits work on named keys, so a reply that is not an object becomes an
    // empty record and the form shows blank rows.
    if (!detailData.is_object()) detailData = vm::Json::object();
    applyData();
    applyData2();
    applyData3();
    loadChain();
}

std::shared_ptr<common::ModalTextEditor> VMKNewBusinessOfApproveView::makeReasonEditor() {
    return std::make_shared<VMKNewBusinessReasonEdit>();
}
std::shared_ptr<common::ModalTextEditor> VMKNewBusinessOfApproveView::makeWorkCotetEditor() {
    return std::make_shared<VMKNewBusinessWorkCotetEdit>();
}
std::shared_ptr<common::DatePickerSheet> VMKNewBusinessOfApproveView::makeStartDatePicker() {
    return std::make_shared<VMKBusinessStartDatePicker>();
}
std::shared_ptr<common::DatePickerSheet> VMKNewBusinessOfApproveView::makeFinishDatePicker() {
    return std::make_shared<VMKBusinessFinishDatePicker>();
}

void VMKNewBusinessOfApproveView::onSendApproveClick() {
    // Checked before the question is asked, so the user is not made to confirm a form that cannot
    // go out. Saving a draft has no such check and may leave rows empty.
    if (const char* failure = firstFailedCheck()) {
        showAlert_alertText(common::kNoticeTitle, failure);
        return;
    }
    auto alert = std::make_shared<VMBusinessSendAlertView>();
    // Must precede show: the alert reaches this screen through its view controller, and without
    // one the confirmation would do nothing.
    alert->setViewController(this);
    alert->show();
}

void VMKNewBusinessOfApproveView::onSaveDraftsClick() {
    auto alert = std::make_shared<VMBusinessSaveDraftsAlertView>();
    alert->setViewController(this);
    alert->show();
}

void VMKNewBusinessOfApproveView::onDoConfirmSendClick() { send(false); }
void VMKNewBusinessOfApproveView::onDoConfirmSaveDraftsClick() { send(true); }

void VMKNewBusinessOfApproveView::send(bool draft) {
    // Draft and submission use the same action and query; the flag alters the posted fields alone.
    common::sendItemRequest(*this, common::action::kAdd, common::functionQuery(common::server::kTrip), postFields(draft));
}

void VMKNewBusinessOfApproveView::confirmRequestFinished_request(bool finished, FormRequest& request) {
    // Nothing here tells a draft from a submission: both share the failure text and the closing
    // step.
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed,
                              [] { common::closeAndNotify(common::server::kTrip); });
}

}  // namespace plugin_10033
