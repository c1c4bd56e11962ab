#pragma once

#include "plugin/10043/ios/IosTaskPlanForm.h"

namespace plugin_10046 {

// The task plan editor: the task plan's name, start and end, status, milestone, person in
// charge and description, pre-filled from its record, then "完成", one "item_edit" with every
// field (the members are the detail's).
class VMKTaskPlanEdit : public plugin_10043::IosTaskPlanForm {
public:
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

    void onSendApproveClick();
    void onDoConfirmSendClick() override;

protected:
    std::shared_ptr<vm::common::ListPickerSheet> makeStatusPicker() override;
    std::shared_ptr<vm::common::DatePickerSheet> makeDatePicker(bool start) override;
    std::shared_ptr<vm::common::ModalTextEditor> makeRemarkEditor() override;
    bool hasRecord() const override { return loaded_; }

private:
    bool loaded_ = false;
};

}  // namespace plugin_10046
