#pragma once

#include "common/ios/ModalTextEditor.h"

namespace plugin_10036 {

// The progress editor of the hub: the progress in a number-pad text area, "返回" and "确定".
// "确定" keeps the typed text as the hub record's schedule, then posts it when it reads as a
// number from 0 to 100; the editor closes and the hub reloads once the server accepted it. A
// hub that no longer lets the viewer change the project closes the editor and sends nothing.
class VMKScheduleEdit : public vm::common::ModalTextEditor {
public:
    VMKScheduleEdit() : ModalTextEditor(Layout::Buttons, "") {}
    void viewDidLoad() override;
    void doConfirmClick() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;

protected:
    void store(const std::string& text) override;
};

}  // namespace plugin_10036
