#pragma once

#include <string>

#include "common/ios/ModalTextEditor.h"

namespace vm::common::meeting {

// The modal editor of a minutes form's summary or decision: the title in the navigation bar,
// "返回" with the back arrow at its left and "确定" at its right; "确定" writes the text,
// unchanged and without a limit, under the editor's key of the form's record and has the
// form redraw its summary and decision.
class IosMinutesTextEditor : public ModalTextEditor {
public:
    // backImage: the plugin's "back.png".
    IosMinutesTextEditor(std::string title, std::string key, ios::ImagePtr backImage);

protected:
    void store(const std::string& text) override;

private:
    std::string key_;
};

}  // namespace vm::common::meeting
