/*
 * Shows alerts and sheets as overlays of the simulator's services and reports which button closed
 * an alert. The alert builds its own message label and buttons as child views, and builds them
 * again whenever the message, title or button list changes. A button's tap runs press(), which
 * closes the alert and then calls the overridable handler. visible_ guards showing and closing, so
 * repeating either does nothing.
 */
#include "host/ios/AlertView.h"

#include "host/ios/Button.h"
#include "host/ios/Label.h"
#include "host/sim/Services.h"
#include "host/ui/PrintedText.h"

namespace vm::ios {

AlertView::AlertView() : View("AlertView", Rect{20, 150, 280, 160}) {}

AlertView::AlertView(std::string title, std::string message, std::vector<std::string> buttons)
    : View("AlertView", Rect{20, 150, 280, 160}), title_(std::move(title)), message_(std::move(message)),
      buttons_(std::move(buttons)) {
    rebuild();
}

void AlertView::setTitle(std::string t) {
    title_ = std::move(t);
    rebuild();
}

void AlertView::setMessage(std::string m) {
    message_ = std::move(m);
    rebuild();
}

int AlertView::addButtonWithTitle(const std::string& title) {
    buttons_.push_back(title);
    rebuild();
    // The new button is last, so its index is the count less one: the first button added returns
    // 0.
    return static_cast<int>(buttons_.size()) - 1;
}

std::string AlertView::buttonTitleAtIndex(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= buttons_.size()) return {};
    return buttons_[static_cast<std::size_t>(i)];
}

void AlertView::rebuild() {
    removeAllChildren();
    if (!message_.empty()) {
        auto msg = Label::create(Rect{10, 40, 260, 60});
        msg->setText(message_);
        msg->setNumberOfLines(0);
        addSubview(msg);
    }
    // The buttons share a row 260 wide that starts at x 10: two buttons are 130 wide each, at x 10
    // and 140.
    double w = buttons_.empty() ? 0 : 260.0 / static_cast<double>(buttons_.size());
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto b = Button::create(Rect{10 + w * static_cast<double>(i), 110, w, 40});
        b->setTitle(buttons_[i]);
        // Each action needs its own copy of the index, because it runs long after the loop
        // variable is gone.
        int index = static_cast<int>(i);
        b->addTarget([this, index] { press(index); });
        addSubview(b);
    }
}

void AlertView::show() {
    if (visible_) return;
    visible_ = true;
    // The overlay shares ownership, so the alert must already be held by a shared_ptr.
    auto self = std::static_pointer_cast<AlertView>(shared_from_this());
    sim::Services::current().showOverlay(sim::OverlayKind::Alert, self);
    sim::Services::current().events().add(sim::Event::Kind::Alert,
                                      "alert " + ui::quoteText(title_) + " " + ui::quoteText(message_));
}

void AlertView::dismissWithClickedButtonIndex(int, bool) {
    if (!visible_) return;
    visible_ = false;
    sim::Services::current().removeOverlay(this);
}

void AlertView::press(int index) {
    auto keep = shared_from_this();  // the delegate may drop the last reference
    // Closing first means the handler finds isVisible() false and can show this alert again.
    dismissWithClickedButtonIndex(index, true);
    alertView_clickedButtonAtIndex(index);
}

void AlertView::alertView_clickedButtonAtIndex(int index) {
    if (onButton) {
        // Runs a copy, so the handler may replace or clear onButton.
        auto handler = onButton;
        handler(index);
    }
}

void AlertView::describe(std::vector<std::string>& props) const {
    ui::Widget::describe(props);
    if (!message_.empty()) props.push_back("message=" + ui::quoteText(message_));
}

void AlertView::clearHandlers() {
    View::clearHandlers();
    onButton = nullptr;
}

void ActionSheet::showInView(View*) {
    if (visible_) return;
    visible_ = true;
    sim::Services::current().showOverlay(sim::OverlayKind::Sheet, shared_from_this());
}

void ActionSheet::dismissWithClickedButtonIndex_animated(int index, bool) {
    // Recorded even when the sheet is not showing, so dismissedWith() gives the index of the
    // latest call.
    dismissedWith_ = index;
    if (!visible_) return;
    visible_ = false;
    // Keeps the sheet alive during the removal, in case the overlay held the last reference.
    auto keep = shared_from_this();
    sim::Services::current().removeOverlay(this);
}

}  // namespace vm::ios
