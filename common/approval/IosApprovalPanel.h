#pragma once

#include <functional>

#include "host/ios/Button.h"
#include "host/ios/Label.h"
#include "host/ios/TextInput.h"
#include "host/ios/View.h"

namespace vm::common::approval {

// The approval panel of an iOS approval detail: an overlay above the pages with the opinion
// text area and its hint "输入批复意见", two "确定" in one place (agree, and disagree above
// it) of which only the one of the decision that opened the panel shows, and "取消".
class IosApprovalPanel : public ios::View {
public:
    explicit IosApprovalPanel(double width);

    // Shows the panel for agreeing or disagreeing, 103 points from the top of a view lower
    // than 504 points and 195 otherwise; the opinion starts empty and has the keyboard.
    void open(bool agree, double viewHeight);
    // Hides the panel and takes the keyboard from the opinion.
    void close();
    // The hint shows exactly while the opinion is empty.
    void updateHint();

    const std::string& opinion() const { return text_->text(); }
    ios::TextViewPtr textView() const { return text_; }

    std::function<void()> onAgree;      // the agree "确定"
    std::function<void()> onDisagree;   // the disagree "确定"
    std::function<void()> onCancel;     // "取消"

private:
    ios::TextViewPtr text_;
    ios::LabelPtr hint_;
    ios::ButtonPtr agree_, disagree_;
};

}  // namespace vm::common::approval
