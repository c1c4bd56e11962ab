/*
 * Builds a hidden box with an opinion text area, a cancel button and two confirm buttons stacked
 * in one place. Opening it clears the opinion and picks which confirm button shows, and a tap runs
 * the handler the owner has assigned. No tap closes the panel by itself, so that is left to the
 * handlers. The typed opinion stays readable after closing, until the next opening.
 */
#include "common/approval/IosApprovalPanel.h"

#include "common/Text.h"

namespace vm::common::approval {

IosApprovalPanel::IosApprovalPanel(double width, const ApprovalPanelTexts& texts)
    : ios::View(ios::Rect{10, 195, width - 20, 190}) {
    setBackgroundColor(ios::colors::white());
    setBorder(1, ios::colors::lightGray());
    setCornerRadius(6);
    setHidden(true);
    // On a screen 320 wide the panel is 300, the text area 280 and each button 135: 10 + 135 + 10
    // + 135 + 10 = 300.
    const double w = width - 20;
    text_ = ios::TextView::create(ios::Rect{10, 10, w - 20, 120});
    text_->setBorder(1, ios::colors::lightGray());
    text_->setFont(ios::systemFontOfSize(15));
    addSubview(text_);
    hint_ = ios::Label::create(ios::Rect{15, 15, w - 40, 20});
    hint_->setText(texts.hint);
    hint_->setTextColor(ios::colors::lightGray());
    // The hint lies over the text area, so it must let touches through to it.
    hint_->setUserInteractionEnabled(false);
    addSubview(hint_);
    // The two places of the button row, left and right.
    const double half = (w - 30) / 2;
    const double cancelX = texts.confirmLeft ? 20 + half : 10;
    const double confirmX = texts.confirmLeft ? 10 : 20 + half;
    auto cancel = ios::Button::create(ios::Rect{cancelX, 140, half, 40});
    cancel->setTitle(texts.cancel);
    cancel->setBackgroundColor(ios::colors::gray());
    cancel->addTarget([this] {
        if (onCancel) onCancel();
    });
    addSubview(cancel);
    // The two confirm buttons in one place, the disagree one above.
    for (auto [button, action] : {std::pair{&agree_, &onAgree}, std::pair{&disagree_, &onDisagree}}) {
        *button = ios::Button::create(ios::Rect{confirmX, 140, half, 40});
        (*button)->setTitle(texts.confirm);
        (*button)->setBackgroundColor(ios::colorWithHexString("44A0E5"));
        (*button)->addTarget([handler = action] {
            // The handler is read through a pointer to the member at the tap, so it may be
            // assigned after construction; an unset one does nothing.
            if (*handler) (*handler)();
        });
        addSubview(*button);
    }
}

void IosApprovalPanel::open(bool agree, double viewHeight) {
    ios::Rect f = frame();
    f.y = viewHeight < 504 ? 103 : 195;
    setFrame(f);
    setHidden(false);
    text_->setText("");
    text_->becomeFirstResponder();
    // UIKit does not report text set from code as an edit, so the hint is refreshed by hand here.
    updateHint();
    agree_->setHidden(!agree);
    disagree_->setHidden(agree);
}

void IosApprovalPanel::close() {
    setHidden(true);
    text_->resignFirstResponder();
}

void IosApprovalPanel::updateHint() { hint_->setHidden(byteLength(text_->text()) != 0); }

}  // namespace vm::common::approval
