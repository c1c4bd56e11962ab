/*
 * Runs the screen for a new project application: it hosts the form in a scrolling page, adds the
 * send and draft buttons and posts the result. detailData is the record the form edits, filled
 * with blanks for a new item or from the loaded item otherwise. A send passes the form's checks
 * and then a confirmation, a draft goes straight to its confirmation, and both end in send(). The
 * request's answer comes back to confirmRequestFinished_request().
 */
#include "plugin/10039/ios/VMKNewCompanyProjectOfApproveView.h"

#include "common/DateFormat.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/ios/FormRows.h"
#include "common/ios/RequestCompletion.h"
#include "common/projectapply/BudgetLists.h"
#include "common/projectapply/ProjectApplyTexts.h"
#include "host/ios/FormRequest.h"
#include "host/ios/VMPlugin.h"
#include "plugin/10039/ios/VMKNewProjectFinishDatePicker.h"
#include "plugin/10039/ios/VMKNewProjectInstructionEdit.h"
#include "plugin/10039/ios/VMKNewProjectStartDatePicker.h"
#include "plugin/10039/ios/VMNewProjectSaveDraftsAlertView.h"
#include "plugin/10039/ios/VMNewProjectSendAlertView.h"

using namespace vm::ios;
namespace common = vm::common;
namespace projectapply = vm::common::projectapply;

namespace plugin_10039 {

namespace {
constexpr double kButtonHeight = 50;
// The plain panel over the lower part of the screen while a date sheet below iOS 8 is up.
constexpr double kCoverHeight = 260;
}  // namespace

void VMKNewCompanyProjectOfApproveView::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(common::server::kProjectApplication);
}

void VMKNewCompanyProjectOfApproveView::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    double w = vmViewWidth();
    // Leaves 50 points below the page for the button bar.
    scroll_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight() - kButtonHeight});
    scroll_->setBackgroundColor(colorWithHexString("EEEEEE"));
    view()->addSubview(scroll_);
    // The screen is both owner and picker delegate. The form keeps the address of detailData, so
    // later assignments to it reach the form without another build.
    form.build(this, this, scroll_.get(), &detailData,
               ProjectFormLook{
                   .deleteImage = VMPlugin::pluginImage("img_delete.png"),
                   .chevron = VMPlugin::pluginImage("rightImg.png"),
                   .olderPicker = [](bool start) -> std::shared_ptr<common::DatePickerSheet> {
                       // The two branches return different classes, which is why the lambda spells
                       // out the base type as its result.
                       if (start) return std::make_shared<VMKNewProjectStartDatePicker>();
                       return std::make_shared<VMKNewProjectFinishDatePicker>();
                   },
                   .descriptionEditor = [] { return std::make_shared<VMKNewProjectInstructionEdit>(); },
                   .chainRules = projectapply::kIosChainRules,
                   .copyToRules = projectapply::kIosCopyToRules,
               });
    // Runs on a later tap, when the buttons and the cover below have been created.
    // showDoneButton() is the way back.
    form.onOlderSheetShown = [this] {
        send_->setHidden(true);
        draft_->setHidden(true);
        cover_->setHidden(false);
    };

    auto bar = common::addSendDraftBar(*this, kButtonHeight, "提交申请", [this] { onSendApproveClick(); },
                                       [this] { onSaveDraftsClick(); });
    send_ = bar.send;
    draft_ = bar.draft;
    // Ends at the lower edge of the view: with a height of 504 it starts 244 points below topY().
    // It is added last, so it lies over the page and the bar.
    cover_ = View::create(Rect{0, topY() + vmViewHeight() - kCoverHeight, w, kCoverHeight});
    cover_->setBackgroundColor(colors::white());
    cover_->setHidden(true);
    view()->addSubview(cover_);

    // Item 0 has nothing to load and is filled at once. The chain is still empty from build(), so
    // the approver rows need no rebuild here.
    if (itemId() == 0) {
        // Read once, so that start and end begin as the same second.
        long long now = common::now();
        detailData = vm::Json{{"eventName", ""}, {"eventStart", now}, {"eventEnd", now}, {"address", ""},
                              {"budget", ""},    {"remarks", ""},     {"approverID", ""}, {"CC", ""}};
        applyData();
        applyData2();
        applyData3();
    } else {
        reloadData(true);
    }
}

void VMKNewCompanyProjectOfApproveView::updateDataViews() {
    detailData = getItemDetailData();
    // An answer that is not an object becomes an empty one, so that the form can look up and store
    // values by key.
    if (!detailData.is_object()) detailData = vm::Json::object();
    form.loadApprovers();
    applyData();
    applyData2();
    applyData3();
    // Comes after loadApprovers(), whose chain it lays out.
    rebuildApproverListView();
}

void VMKNewCompanyProjectOfApproveView::applyData() {
    form.showPeople();
    form.showTexts();
}

// Kept apart from applyData(), which would reset the typed name, address and budget to the
// record's values when just the description or a date has changed.
void VMKNewCompanyProjectOfApproveView::applyData2() { form.showDescription(); }
void VMKNewCompanyProjectOfApproveView::applyData3() { form.showMoments(); }

// Undoes what onOlderSheetShown did, once the older date sheet is gone.
void VMKNewCompanyProjectOfApproveView::showDoneButton() {
    send_->setHidden(false);
    draft_->setHidden(false);
    cover_->setHidden(true);
}

void VMKNewCompanyProjectOfApproveView::memberSelected_userName_nickName(const std::string& userId,
                                                                         const std::string&,
                                                                         const std::string& nickName) {
    // The middle argument is dropped; the chain keeps the id and the nickname.
    form.memberSelected_userName_nickName(userId, nickName);
}

// ---- submission

void VMKNewCompanyProjectOfApproveView::onSendApproveClick() {
    // Checked before the confirmation is shown, so the user is not asked to confirm a form that
    // would be refused.
    if (auto failure = form.firstProblem()) {
        showAlert_alertText(common::kNoticeTitle, *failure);
        return;
    }
    auto alert = std::make_shared<VMNewProjectSendAlertView>();
    alert->setViewController(this);
    alert->show();
}

// Skips firstProblem(), so an application can be saved while its name, persons in charge or
// approvers are still empty.
void VMKNewCompanyProjectOfApproveView::onSaveDraftsClick() {
    auto alert = std::make_shared<VMNewProjectSaveDraftsAlertView>();
    alert->setViewController(this);
    alert->show();
}

// The confirmations lead here; the flag is the one difference between the two paths.
void VMKNewCompanyProjectOfApproveView::onDoConfirmSendClick() { send(false); }
void VMKNewCompanyProjectOfApproveView::onDoConfirmSaveDraftsClick() { send(true); }

void VMKNewCompanyProjectOfApproveView::send(bool draft) {
    // A re-application posts the loaded lists without their empty entries.
    std::vector<common::PostField> fields = form.fields();
    if (draft) {
        // Marks the request as a draft. A real submission carries no "status" field.
        fields.push_back({"status", "0"});
    } else {
        // The form gathers no budget items: its budget row holds one amount.
        std::string none = projectapply::writeBudgetList({});
        // The three budget lists are posted in their written empty form rather than left out.
        for (const char* key : {"budgetName", "prices", "explains"}) fields.push_back({key, none});
    }
    // Drafts and submissions use the same add request and differ just in the fields appended
    // above.
    common::sendItemRequest(*this, common::action::kAdd, common::functionQuery(common::server::kProjectApplication),
                            fields);
}

void VMKNewCompanyProjectOfApproveView::confirmRequestFinished_request(bool finished, FormRequest& request) {
    // The closing step is handed over as a callback, so that it depends on the outcome;
    // kSubmitFailed is the text for a failure.
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed,
                              [] { common::closeAndNotify(common::server::kProjectApplication); });
}

}  // namespace plugin_10039
