#pragma once

#include <optional>
#include <string>

#include "plugin/10043/ios/IosTaskPlanForm.h"

namespace plugin_10043 {

// The new task plan form: name, start and end, status, milestone, person in charge, members
// and description, then "发布", an "item_add" of a task plan of the project it was opened for.
class VMKNewTaskPlan : public IosTaskPlanForm {
public:
    void setTransmitId(const vm::Json& value) override { pcatid = value; }
    void viewDidLoad() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;
    void onAddMemberClicked();
    void memberCheckedSelectedEx(const vm::Json& records) override;
    // Removes the member cells; the add control stays.
    void clearUserFrame();

    void onSendApproveClick();
    void onDoConfirmSendClick() override;

    // The project the task plan is added to.
    vm::Json pcatid;
    // The person in charge chosen in this form; unset until the first choice.
    std::optional<std::string> checkCompereId;

protected:
    std::shared_ptr<vm::common::ListPickerSheet> makeStatusPicker() override;
    std::shared_ptr<vm::common::DatePickerSheet> makeDatePicker(bool start) override;
    std::shared_ptr<vm::common::ModalTextEditor> makeRemarkEditor() override;

private:
    // The name as it was when "发布" was tapped.
    std::string sentName_;
};

}  // namespace plugin_10043
