#pragma once

#include "plugin/10048/ios/IosEventForm.h"

namespace plugin_10050 {

// The progress event editor: the new event form's rows filled from the loaded event, and
// "完成", an "item_edit" "edit" with every field.
class VMKProjectEventEdit : public plugin_10048::IosEventForm {
public:
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

    void onSendApproveClick();
    void onDoConfirmSendClick() override;

protected:
    std::shared_ptr<vm::common::DatePickerSheet> makeDatePicker() override;
    std::shared_ptr<vm::common::ModalTextEditor> makeRemarkEditor() override;
    // The choices wait for the event's record.
    bool hasRecord() const override { return loaded_; }

private:
    bool loaded_ = false;
};

}  // namespace plugin_10050
