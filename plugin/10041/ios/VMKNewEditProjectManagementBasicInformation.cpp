/*
 * Lets the user change a loaded project's basic information and posts it as an edit. The rows and
 * their input come from the base form; this class supplies the record, the pickers and the editor,
 * and the save. "完成" leads to onSaveApproveClick, then to the confirmation alert, whose "确定" calls
 * onDoConfirmSaveClick to send the request. Its end arrives in confirmRequestFinished_request,
 * which closes the screen after a success.
 */
#include "ios/VMKNewEditProjectManagementBasicInformation.h"

#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/ios/RequestCompletion.h"
#include "host/ios/FormRequest.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMProjectSaveAlertView.h"
#include "plugin/10035/ios/VMKProjectFinishDatePicker.h"
#include "plugin/10035/ios/VMKProjectStartDatePicker.h"
#include "plugin/10035/ios/VMKRemarkEdit.h"

using namespace vm::ios;
namespace common = vm::common;
namespace projects = vm::common::projects;

namespace plugin_10041 {

void VMKNewEditProjectManagementBasicInformation::viewDidLoad() {
    IosProjectForm::viewDidLoad();
    auto chevron = VMPlugin::pluginImage("arrows.png");
    buildRows(projects::IosProjectFormLook{false, false, chevron, chevron, nullptr});
    auto done = addRightBarButton(-1);
    done->setTitle("完成");
    done->addTarget([this] { onSaveApproveClick(); });
    // Started after buildRows, since the arriving record is written into those rows.
    reloadData(true);
}

void VMKNewEditProjectManagementBasicInformation::updateDataViews() {
    detailData = getItemDetailData();
    // The lookups by key and the later edits need an object, so a load that yields something else
    // counts as an empty record.
    if (!detailData.is_object()) detailData = vm::Json::object();
    // From here on hasRecord answers true, which opens the rows that wait for the project.
    loaded_ = true;
    shownMainUser = stringForKey(detailData, "mainUserName");
    applyData();
    applyData1();
    applyData2();
}

// The base form asks for a picker by flag: true gives the one for the start, false the one for the
// end. Both are the pickers of plugin 10035.
std::shared_ptr<common::DatePickerSheet> VMKNewEditProjectManagementBasicInformation::makeDatePicker(bool start) {
    if (start) return std::make_shared<plugin_10035::VMKProjectStartDatePicker>();
    return std::make_shared<plugin_10035::VMKProjectFinishDatePicker>();
}

std::shared_ptr<common::ModalTextEditor> VMKNewEditProjectManagementBasicInformation::makeRemarkEditor() {
    return std::make_shared<plugin_10035::VMKRemarkEdit>();
}

void VMKNewEditProjectManagementBasicInformation::onSaveApproveClick() {
    // An empty name stops the save here, before the user is asked to confirm it.
    if (name_->text().empty()) {
        showAlert_alertText(common::kNoticeTitle, "项目名称不能为空");
        return;
    }
    common::askConfirmation<VMProjectSaveAlertView>(this);
}

void VMKNewEditProjectManagementBasicInformation::onDoConfirmSaveClick() {
    // The project of the record; the opening's item id where the record names none.
    vm::Json itemid = objectForKey(detailData, "itemid");
    // An opening id of 57 is posted as "57" when the record's itemid is null.
    std::string id = isObjectNull(itemid) ? std::to_string(itemId()) : postText(itemid);
    std::vector<common::PostField> fields = {{"itemid", id}, {"opinion", common::opinion::kEdit}};
    // The form's fields follow the two that mark the request as an edit of this project.
    for (auto& f : projectFields()) fields.push_back(f);
    common::sendItemRequest(*this, common::action::kEdit, common::functionQuery(common::server::kProject), fields);
}

void VMKNewEditProjectManagementBasicInformation::confirmRequestFinished_request(bool finished, FormRequest& request) {
    // The closing step passes on the project function's name, which the basic information screen
    // of plugin 10040 observes in order to reload.
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed,
                              [] { common::closeAndNotify(common::server::kProject); });
}

}  // namespace plugin_10041
