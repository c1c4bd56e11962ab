/*
 * Builds the dialog's children from its stored texts, items and content view, puts it up as a host
 * overlay and runs the listeners when the user answers. The builder writes straight into one
 * dialog and show() turns those fields into views, so items or buttons changed while it is up
 * appear at the next show(). A tapped button or item goes through pressPositive, pressNegative or
 * chooseItem, which close the dialog first and call the listener after.
 */
#include "host/android/AlertDialog.h"

#include <cstdio>

#include "host/sim/Services.h"
#include "host/ui/PrintedText.h"

namespace vm::android {

namespace {
// A button or item of a dialog.
class DialogButton : public Button {
public:
    std::function<void()> onPress;
    bool reactsToTaps() const override { return onPress != nullptr; }
    void tap() override {
        if (onPress) {
            // Runs a copy, so the handler stays alive even if a rebuild or clearHandlers drops the
            // button's own while it runs.
            auto f = onPress;
            f();
        }
    }
    void clearHandlers() override {
        Button::clearHandlers();
        onPress = nullptr;
    }
};
}  // namespace

// Starts from no children each time and adds message, content view, items, positive and negative
// button in that order; an empty text leaves its part out.
void AlertDialog::build() {
    removeAllChildren();
    if (!message_.empty()) {
        auto msg = std::make_shared<TextView>();
        msg->setText(message_);
        addView(msg);
    }
    if (content_) addView(content_);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto item = std::make_shared<DialogButton>();
        std::string text = items_[i];
        item->setText(text);
        if (singleChoice_ && static_cast<int>(i) == checked_) item->setTag(Json("checked"));
        int index = static_cast<int>(i);
        // The lambda holds a bare this: the dialog owns its buttons, and a shared pointer here
        // would form a cycle.
        item->onPress = [this, index] { chooseItem(index); };
        addView(item);
    }
    if (!positiveText_.empty()) {
        auto b = std::make_shared<DialogButton>();
        b->setText(positiveText_);
        b->onPress = [this] { pressPositive(); };
        addView(b);
    }
    if (!negativeText_.empty()) {
        auto b = std::make_shared<DialogButton>();
        b->setText(negativeText_);
        b->onPress = [this] { pressNegative(); };
        addView(b);
    }
}

void AlertDialog::show() {
    // A second call while the dialog is up must not add another overlay and event.
    if (showing_) return;
    build();
    showing_ = true;
    sim::Services& host = sim::Services::current();
    host.showOverlay(sim::OverlayKind::Dialog, shared_from_this());
    host.events().add(sim::Event::Kind::Alert, "alert " + ui::quoteText(title_) + " " + ui::quoteText(message_));
}

void AlertDialog::dismiss() {
    if (!showing_) return;
    // Cleared before the overlay goes, so that a nested dismiss returns at once.
    showing_ = false;
    auto keep = shared_from_this();
    sim::Services::current().removeOverlay(this);
}

// The listener is copied before dismiss() and run after it, so it may open another dialog or show
// this one again. keep spans the call, since closing may drop the last other owner.
void AlertDialog::pressPositive() {
    auto keep = shared_from_this();
    auto f = positive_;
    dismiss();
    if (f) f();
}

void AlertDialog::pressNegative() {
    auto keep = shared_from_this();
    auto f = negative_;
    dismiss();
    if (f) f();
}

void AlertDialog::chooseItem(int index) {
    // Items count from 0; an index outside the list is ignored and the dialog stays open.
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return;
    auto keep = shared_from_this();
    auto f = itemListener_;
    // Stored before the listener runs, so checkedItem() already gives the new row there.
    if (singleChoice_) checked_ = index;
    dismiss();
    if (f) f(index);
}

void AlertDialog::describe(std::vector<std::string>& props) const {
    View::describe(props);
    if (singleChoice_) props.push_back("single-choice=" + std::to_string(checked_));
}

// Also breaks the cycle of a listener that holds its own dialog. The button texts stay, so
// hasPositive() and hasNegative() answer as before.
void AlertDialog::clearHandlers() {
    View::clearHandlers();
    itemListener_ = nullptr;
    positive_ = nullptr;
    negative_ = nullptr;
}

AlertDialogBuilder& AlertDialogBuilder::setTitle(const std::string& title) {
    dialog_->title_ = title;
    return *this;
}
AlertDialogBuilder& AlertDialogBuilder::setMessage(const std::string& message) {
    dialog_->message_ = message;
    return *this;
}
AlertDialogBuilder& AlertDialogBuilder::setView(const ViewPtr& view) {
    dialog_->content_ = view;
    return *this;
}
AlertDialogBuilder& AlertDialogBuilder::setItems(const std::vector<std::string>& items, std::function<void(int)> listener) {
    dialog_->items_ = items;
    dialog_->singleChoice_ = false;
    dialog_->itemListener_ = std::move(listener);
    return *this;
}
AlertDialogBuilder& AlertDialogBuilder::setSingleChoiceItems(const std::vector<std::string>& items, int checked,
                                                             std::function<void(int)> listener) {
    dialog_->items_ = items;
    dialog_->singleChoice_ = true;
    // An index outside the list becomes -1, no row marked: with 3 items, 2 is kept and 3 becomes
    // -1.
    dialog_->checked_ = (checked >= 0 && static_cast<std::size_t>(checked) < items.size()) ? checked : -1;
    dialog_->itemListener_ = std::move(listener);
    return *this;
}
AlertDialogBuilder& AlertDialogBuilder::setPositiveButton(const std::string& text, std::function<void()> listener) {
    dialog_->positiveText_ = text;
    dialog_->positive_ = std::move(listener);
    return *this;
}
AlertDialogBuilder& AlertDialogBuilder::setNegativeButton(const std::string& text, std::function<void()> listener) {
    dialog_->negativeText_ = text;
    dialog_->negative_ = std::move(listener);
    return *this;
}
AlertDialogBuilder& AlertDialogBuilder::setCancelable(bool on) {
    dialog_->cancelable_ = on;
    return *this;
}
AlertDialogPtr AlertDialogBuilder::create() { return dialog_; }
AlertDialogPtr AlertDialogBuilder::show() {
    dialog_->show();
    return dialog_;
}

void DatePicker::describe(std::vector<std::string>& props) const {
    View::describe(props);
    char buf[32];
    // Months count from 0, hence the + 1: the initial fields print as value=1970-01-01.
    std::snprintf(buf, sizeof buf, "value=%04d-%02d-%02d", y_, m_ + 1, d_);
    props.emplace_back(buf);
}

void TimePicker::describe(std::vector<std::string>& props) const {
    View::describe(props);
    char buf[32];
    std::snprintf(buf, sizeof buf, "value=%02d:%02d", h_, min_);
    props.emplace_back(buf);
    if (is24_) props.emplace_back("24h");
}

}  // namespace vm::android
