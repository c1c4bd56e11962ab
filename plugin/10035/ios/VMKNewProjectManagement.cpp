/*
 * Fills an empty project record and sends it as a new project, either published or as a draft.
 * viewDidLoad builds the rows, sets detailData and lets the applyData methods show it; the date
 * pickers and the remark editor write their values back into that same record. Both buttons first
 * raise a confirmation alert, whose answer comes back through an onDoConfirm method to send.
 * Publishing is checked for a name and a person in charge before the question appears, while a
 * draft goes without these checks.
 */
#include "ios/VMKNewProjectManagement.h"

#include "common/DateFormat.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/RequestCompletion.h"
#include "host/ios/FormRequest.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKProjectFinishDatePicker.h"
#include "ios/VMKProjectStartDatePicker.h"
#include "ios/VMKRemarkEdit.h"
#include "ios/VMProjectSaveDraftsAlertView.h"
#include "ios/VMProjectSendAlertView.h"

using namespace vm::ios;
namespace common = vm::common;
namespace projects = vm::common::projects;

namespace plugin_10035 {

namespace {
constexpr double kButtonHeight = 44;
}  // namespace

void VMKNewProjectManagement::viewDidLoad() {
    IosProjectForm::viewDidLoad();
    buildRows(projects::IosProjectFormLook{true, true, VMPlugin::pluginImage("addHost.png"),
                                           VMPlugin::pluginImage("arrows.png"), VMPlugin::pluginImage("memberImage.png")});
    members_->onAddTile = [this] { onAddMemberClicked(); };

    common::addSendDraftBar(*this, kButtonHeight, "发布项目", [this] { onSendApproveClick(); },
                            [this] { onSaveDraftsClick(); });

    // The form never loads a project: it starts from the empty record at the present.
    long long now = common::now();
    // Start and end share one reading of the clock, so the untouched form begins with both at the
    // same moment.
    detailData = vm::Json{{"eventName", ""}, {"eventStart", now}, {"eventEnd", now}, {"address", ""},
                          {"budget", ""},    {"mainUser", ""},    {"member", ""},    {"remarks", ""}};
    // The apply calls read detailData, so the record has to be complete before they run.
    applyData();
    applyData1();
    applyData2();
}

std::shared_ptr<common::DatePickerSheet> VMKNewProjectManagement::makeDatePicker(bool start) {
    if (start) return std::make_shared<VMKProjectStartDatePicker>();
    return std::make_shared<VMKProjectFinishDatePicker>();
}

std::shared_ptr<common::ModalTextEditor> VMKNewProjectManagement::makeRemarkEditor() {
    return std::make_shared<VMKRemarkEdit>();
}

// ---- people

void VMKNewProjectManagement::memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                                               const std::string& nickName) {
    IosProjectForm::memberSelected_userName_nickName(userId, userName, nickName);
    // The publish check reads this optional and not the record. Without this line publishing would
    // keep stopping at the message about the missing person in charge.
    checkCompereId = userId;
}

void VMKNewProjectManagement::onAddMemberClicked() {
    onDismissKeyBord();
    // The picker opens with the record's present member value, so an earlier choice is known to
    // it.
    common::openMemberPicker(*this, *this, true, objectForKey(detailData, "member"));
}

void VMKNewProjectManagement::clearUserFrame() { members_->clearMembers(); }

void VMKNewProjectManagement::memberCheckedSelectedEx(const vm::Json& records) {
    // The old tiles go first because the new pick replaces the former one; the record then takes
    // the value addPicked returns for the new tiles.
    clearUserFrame();
    dismissModalViewControllerAnimated(true);
    detailData["member"] = members_->addPicked(records);
}

// ---- publishing and the draft

void VMKNewProjectManagement::onSendApproveClick() {
    const char* failure = nullptr;
    // The first failed check wins: with neither a name nor a person in charge, only the name
    // message appears.
    if (name_->text().empty()) failure = "项目名称不能为空";
    else if (!checkCompereId) failure = "负责人不能为空";
    if (failure) {
        showAlert_alertText(common::kNoticeTitle, failure);
        return;
    }
    // The alert gets this form as its owner and answers through onDoConfirmSendClick, so nothing
    // is posted yet.
    common::askConfirmation<VMProjectSendAlertView>(this);
}

void VMKNewProjectManagement::onSaveDraftsClick() { common::askConfirmation<VMProjectSaveDraftsAlertView>(this); }

void VMKNewProjectManagement::onDoConfirmSendClick() { send(false); }
void VMKNewProjectManagement::onDoConfirmSaveDraftsClick() { send(true); }

void VMKNewProjectManagement::send(bool draft) {
    std::vector<common::PostField> fields = projectFields();
    // Only a draft carries a "status" field; a published project is posted without one.
    if (draft) fields.push_back({"status", "0"});
    common::sendItemRequest(*this, common::action::kAdd, common::functionQuery(common::server::kProject), fields);
}

void VMKNewProjectManagement::confirmRequestFinished_request(bool finished, FormRequest& request) {
    // Publishing and saving a draft end the same way. The closing step passes kProject, the name
    // under which the project hub listens in order to reload.
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed,
                              [] { common::closeAndNotify(common::server::kProject); });
}

}  // namespace plugin_10035
