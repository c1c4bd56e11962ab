#pragma once

#include <functional>
#include <string>

#include "host/ios/Button.h"
#include "host/ios/Label.h"
#include "host/ios/TextInput.h"
#include "host/ios/View.h"

namespace vm::common::approval {

// The feature's texts of the approval panel; the leave detail's: {"输入批复意见", "取消", "确定"}.
struct ApprovalPanelTexts {
    std::string hint;      // shown in the empty opinion
    std::string cancel;
    std::string confirm;
};

// The approval panel of an iOS approval detail: an overlay above the pages with the opinion
// text area and its hint, two confirm buttons in one place (agree, and disagree above it) of
// which only the one of the decision that opened the panel shows, and the cancel button.
//
// A sibling detail adds one to its view in viewDidLoad, with its texts and the three
// handlers; its agree and disagree buttons call open(agree, vmViewHeight()), its handlers
// send the decision with opinion() and its cancel handler calls close(); the text view's
// didChange calls updateHint().
class IosApprovalPanel : public ios::View {
public:
    IosApprovalPanel(double width, const ApprovalPanelTexts& texts);

    // Shows the panel for agreeing or disagreeing, 103 points from the top of a view lower
    // than 504 points and 195 otherwise; the opinion starts empty and has the keyboard.
    void open(bool agree, double viewHeight);
    // Hides the panel and takes the keyboard from the opinion.
    void close();
    // The hint shows exactly while the opinion is empty.
    void updateHint();
    // Another hint than the texts' (a feature whose hint follows the viewer).
    void setHint(const std::string& text) { hint_->setText(text); }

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
