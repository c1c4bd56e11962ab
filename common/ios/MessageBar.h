#pragma once

#include <functional>
#include <string>

#include "host/ios/Button.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/TextInput.h"
#include "host/ios/View.h"

namespace vm::common {

// The feature's texts of a message bar. The attendance record detail's:
//     {.hint = "我来说两句", .caption = "评论", .send = "发表"}
struct MessageBarTexts {
    std::string hint;      // the grey label over the empty input
    std::string caption;   // the word beside the icon, before the count
    std::string send;      // the button that takes the icon's place while the user writes
};

// The message bar of an iOS detail: a one-line text area with the hint label over it, the
// feature's icon, the caption and the count in brackets. A tap on the input starts writing:
// the input widens and takes the keyboard, the hint, icon, caption and count are hidden and the
// send button is shown. endWriting() goes back: the input is emptied (an unsent text is
// discarded) and loses the keyboard, and the idle look comes back.
//
// A detail makes one in viewDidLoad into its scroll container, moves its content up in
// onBegin and back in its own keyboard dismissal, which calls endWriting(); the send button
// calls onSend, which reads text().
class IosMessageBar {
public:
    IosMessageBar(ios::View& into, ios::Rect frame, const MessageBarTexts& texts, const ios::ImagePtr& icon,
                  std::function<void()> onBegin, std::function<void()> onSend);

    ios::ViewPtr view() const { return bar_; }
    ios::TextViewPtr input() const { return input_; }
    std::string text() const { return input_->text(); }
    // The count between "(" and ")".
    void setCount(const std::string& count);
    void endWriting();

private:
    void beginWriting();

    ios::ViewPtr bar_;
    ios::TextViewPtr input_;
    ios::LabelPtr hint_, caption_, count_;
    ios::ImageViewPtr icon_;
    ios::ButtonPtr send_;
    std::function<void()> onBegin_;
};

}  // namespace vm::common
