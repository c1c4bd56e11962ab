#pragma once

#include <optional>
#include <string>

#include "common/projects/IosProjectForm.h"

namespace plugin_10035 {

// The new project form: name, start and end, address, budget, person in charge, members and
// description, then "发布项目" or "保存草稿", each an "item_add" of a new project.
class VMKNewProjectManagement : public vm::common::projects::IosProjectForm,
                                public vm::common::projects::ConfirmSendOwner {
public:
    void viewDidLoad() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;
    void onAddMemberClicked();
    void memberCheckedSelectedEx(const vm::Json& records) override;
    // Removes the member tiles; the add tile stays.
    void clearUserFrame();

    void onSendApproveClick();
    void onDoConfirmSendClick() override;
    void onSaveDraftsClick();
    void onDoConfirmSaveDraftsClick();

    // The person in charge chosen in this form; unset until the first choice.
    std::optional<std::string> checkCompereId;

protected:
    std::shared_ptr<vm::common::DatePickerSheet> makeDatePicker(bool start) override;
    std::shared_ptr<vm::common::ModalTextEditor> makeRemarkEditor() override;

private:
    void send(bool draft);
};

}  // namespace plugin_10035
