#pragma once

#include <optional>
#include <string>

#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMViewController.h"

namespace vm::common {

// A modal text editor's page and text area. The default is the forms' own: a white page, the
// text area 10 points in from either side and 180 points high.
struct TextEditorLook {
    std::optional<ios::Color> page;  // the page's background; none leaves the platform's white
    double inset = 10;               // the text area's distance from the left and the right edge
    double height = 180;             // the text area's height
};

// The modal text editor of the iOS forms: a text area pre-filled with contentText (thin
// light-grey border) that has the keyboard as soon as the editor opens, in one of three
// layouts. "返回" has the owner dismiss it and writes nothing; "确定" / "完成" writes the text
// unchanged through store() (the instance's key and owner methods), then the owner dismisses
// it. No limit or check on the text.
class ModalTextEditor : public ios::VMViewController {
public:
    enum class Layout {
        Buttons,     // no title; "返回" at the left and "确定" at the right under the text area
        DoneBar,     // back control (back.png and "返回") at the top left, the title, right bar button "完成"
        ConfirmBar,  // left bar button "返回" (with the back image where one is given), the title,
                     // right bar button "确定"
    };

    // backImage: the plugin's "back.png" (the back control of the done bar, the back arrow
    // on the confirm bar's "返回").
    ModalTextEditor(Layout layout, std::string title, ios::ImagePtr backImage = nullptr,
                    TextEditorLook look = {});

    std::string contentText;
    // The text area's font size.
    double textSize = 16;
    void setViewController(ios::VMViewController* owner) { owner_ = owner; }
    ios::VMViewController* viewController() const { return owner_; }
    // The owner as the screen class that opened it (null for another).
    template <class Screen>
    Screen* viewControllerAs() const {
        return dynamic_cast<Screen*>(owner_);
    }

    void viewDidLoad() override;
    virtual void doConfirmClick();
    virtual void doCancelClick();
    ios::TextViewPtr textView() const { return text_; }
    Layout layout() const { return layout_; }

protected:
    virtual void store(const std::string& text) = 0;

private:
    Layout layout_;
    std::string title_;
    TextEditorLook look_;
    ios::ImagePtr backImage_;
    ios::VMViewController* owner_ = nullptr;
    ios::TextViewPtr text_;
};

}  // namespace vm::common
