#pragma once

#include <optional>
#include <string>

#include "plugin/10048/ios/IosEventForm.h"

namespace plugin_10048 {

// The new progress event form: subject, time, place, milestone, person in charge and content,
// then "发布", an "item_add" of an event of the project it was opened for.
class VMKNewProjectEvent : public IosEventForm {
public:
    void setTransmitId(const vm::Json& value) override { pcatid = value; }
    void viewDidLoad() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;
    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;

    void onSendApproveClick();
    void onDoConfirmSendClick() override;

    // The project the event is added to.
    vm::Json pcatid;
    // The person in charge picked in this form; unset until the first pick.
    std::optional<std::string> checkCompereId;

protected:
    std::shared_ptr<vm::common::DatePickerSheet> makeDatePicker() override;
    std::shared_ptr<vm::common::ModalTextEditor> makeRemarkEditor() override;
};

}  // namespace plugin_10048
