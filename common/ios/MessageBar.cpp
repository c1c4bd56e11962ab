/*
 * Lays out the message bar and switches it between an idle and a writing look. The constructor
 * builds every piece once, and the switches then only hide, show and resize them. Editing the
 * input triggers beginWriting(), while the way back is left to the owner, who calls endWriting().
 */
#include "common/ios/MessageBar.h"

#include "common/ios/FormRows.h"

namespace vm::common {

namespace {
// The idle input ends at x 195, just before the icon at 200; the writing input ends at 235, just
// before the send button at 240.
constexpr double kIdleInputWidth = 190;
constexpr double kWritingInputWidth = 230;
const ios::Font kFont{15, false};

ios::LabelPtr addGreyLabel(ios::View& into, ios::Rect frame, const std::string& text, const ios::Color& colour) {
    auto label = addLabel(into, frame, text, kFont);
    label->setTextColor(colour);
    return label;
}
}  // namespace

IosMessageBar::IosMessageBar(ios::View& into, ios::Rect frame, const MessageBarTexts& texts, const ios::ImagePtr& icon,
                             std::function<void()> onBegin, std::function<void()> onSend)
    : onBegin_(std::move(onBegin)) {
    bar_ = ios::View::create(frame);
    input_ = ios::TextView::create(ios::Rect{5, 5, kIdleInputWidth, 40});
    input_->setBorder(1, ios::colors::lightGray());
    input_->setFont(kFont);
    // The look changes before editing is allowed to start. The callback holds `this`, so the bar
    // object must stay at its address and outlive any editing of the input.
    input_->shouldBeginEditing = [this] {
        beginWriting();
        return true;
    };
    // The hint is a subview of the input, so its frame counts from the input's corner and it moves
    // along with it.
    hint_ = addGreyLabel(*input_, ios::Rect{5, 10, 150, 20}, texts.hint, ios::colors::lightGray());
    bar_->addSubview(input_);
    icon_ = ios::ImageView::create(ios::Rect{200, 18, 16, 14});
    icon_->setImage(icon);
    bar_->addSubview(icon_);
    caption_ = addGreyLabel(*bar_, ios::Rect{218, 15, 30, 20}, texts.caption, ios::colors::gray());
    count_ = addGreyLabel(*bar_, ios::Rect{248, 15, 50, 20}, "", ios::colors::gray());
    send_ = ios::Button::create(ios::Rect{240, 10, 55, 30});
    send_->setTitle(texts.send);
    send_->setBackgroundColor(ios::colorWithHexString("33B5E5"));
    send_->addTarget(std::move(onSend));
    // The send button covers the same area as the caption and count, so it starts hidden and is
    // shown only while they are hidden.
    send_->setHidden(true);
    bar_->addSubview(send_);
    into.addSubview(bar_);
}

void IosMessageBar::setCount(const std::string& count) { count_->setText("(" + count + ")"); }

// onBegin_ runs last, when the writing look is already in place; it may be empty.
void IosMessageBar::beginWriting() {
    for (auto* v : {static_cast<ios::View*>(icon_.get()), static_cast<ios::View*>(caption_.get()),
                    static_cast<ios::View*>(count_.get()), static_cast<ios::View*>(hint_.get())})
        v->setHidden(true);
    send_->setHidden(false);
    ios::Rect f = input_->frame();
    f.width = kWritingInputWidth;
    input_->setFrame(f);
    if (onBegin_) onBegin_();
}

// Undoes each change of beginWriting() and clears the text, so a sender must read text() before
// calling this. No callback tells the owner; its own layout is its own task.
void IosMessageBar::endWriting() {
    input_->setText("");
    for (auto* v : {static_cast<ios::View*>(icon_.get()), static_cast<ios::View*>(caption_.get()),
                    static_cast<ios::View*>(count_.get()), static_cast<ios::View*>(hint_.get())})
        v->setHidden(false);
    send_->setHidden(true);
    ios::Rect f = input_->frame();
    f.width = kIdleInputWidth;
    input_->setFrame(f);
    input_->resignFirstResponder();
}

}  // namespace vm::common
