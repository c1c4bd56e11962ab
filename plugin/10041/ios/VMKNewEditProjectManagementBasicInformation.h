#pragma once

#include "common/projects/IosProjectForm.h"

namespace plugin_10041 {

// The basic information editor: the project's rows of the new project form, without members,
// filled from the loaded project and saved with "完成" as an "item_edit" with opinion "edit".
class VMKNewEditProjectManagementBasicInformation : public vm::common::projects::IosProjectForm {
public:
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

    void onSaveApproveClick();
    void onDoConfirmSaveClick();

protected:
    std::shared_ptr<vm::common::DatePickerSheet> makeDatePicker(bool start) override;
    std::shared_ptr<vm::common::ModalTextEditor> makeRemarkEditor() override;
    // The dates, the person in charge and the description wait for the project.
    bool hasRecord() const override { return loaded_; }

private:
    bool loaded_ = false;
};

}  // namespace plugin_10041
