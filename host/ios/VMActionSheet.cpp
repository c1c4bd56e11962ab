/*
 * Builds a sheet as either a list of buttons or a date picker with a toolbar, and reports the
 * user's choice once through the handler. Presenting creates the children and hands the sheet to
 * the host as an overlay. Choosing or confirming closes the sheet before calling the handler,
 * while cancelling only closes it.
 */
#include "host/ios/VMActionSheet.h"

#include "host/ios/Button.h"
#include "host/ios/Toolbar.h"
#include "host/sim/Services.h"

namespace vm::ios {

VMActionSheet::VMActionSheet() : View("VMActionSheet", Rect{0, 200, 320, 280}) {}

void VMActionSheet::addItem(const std::string& text) { items_.push_back(text); }

void VMActionSheet::presentActionSheet() {
    if (visible_) return;
    // Children are rebuilt at each presentation, so rows from an earlier one must go first or they
    // would appear twice.
    removeAllChildren();
    if (useDatePicker_) {
        auto toolbar = Toolbar::create(Rect{0, 0, 320, 44});
        // The buttons belong to this sheet, so they capture a plain this; a shared pointer would
        // form an ownership cycle.
        toolbar->setItems({BarButtonItem::titled("取消", BarButtonItem::Style::Plain, [this] { cancel(); }),
                           BarButtonItem::system(BarButtonItem::System::FlexibleSpace),
                           BarButtonItem::titled("确定", BarButtonItem::Style::Done, [this] { confirm(); })});
        addSubview(toolbar);
        picker_ = std::make_shared<DatePicker>(Rect{0, 44, 320, 216});
        picker_->setDatePickerMode(mode_);
        picker_->setDate(hasSelected_ ? selected_ : sim::Services::current().clock().now());
        addSubview(picker_);
    } else {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            auto row = Button::create(Rect{0, 44.0 * static_cast<double>(i), 320, 44});
            row->setTitle(items_[i]);
            // In row mode selected_ is an index; in date mode the same field holds a moment in
            // seconds.
            if (hasSelected_ && selected_ == static_cast<long long>(i)) row->setSelected(true);
            int index = static_cast<int>(i);
            row->addTarget([this, index] { chooseRow(index); });
            addSubview(row);
        }
        // The cancel row sits 8 below the last choice: with 3 items the rows start at 0, 44 and
        // 88, and this one at 140.
        auto cancelRow = Button::create(Rect{0, 44.0 * static_cast<double>(items_.size()) + 8, 320, 44});
        cancelRow->setTitle("取消");
        cancelRow->addTarget([this] { cancel(); });
        addSubview(cancelRow);
    }
    visible_ = true;
    // Needs the sheet to be owned by a shared_ptr already.
    sim::Services::current().showOverlay(sim::OverlayKind::Sheet, shared_from_this());
}

void VMActionSheet::close() {
    if (!visible_) return;
    visible_ = false;
    sim::Services::current().removeOverlay(this);
}

void VMActionSheet::chooseRow(int row) {
    if (useDatePicker_ || row < 0 || static_cast<std::size_t>(row) >= items_.size()) return;
    // Closing may release the host's reference, so this one keeps the sheet alive until the
    // handler returns. The handler is copied for a similar reason: clearHandlers would empty
    // handler_.
    auto keep = shared_from_this();
    auto handler = handler_;
    close();
    if (handler) handler(row);
}

void VMActionSheet::confirm() {
    if (!useDatePicker_) return;
    auto keep = shared_from_this();
    auto handler = handler_;
    long long moment = picker_ ? picker_->date() : selected_;
    close();
    if (handler) handler(moment);
}

void VMActionSheet::cancel() {
    auto keep = shared_from_this();
    close();
}

void VMActionSheet::describe(std::vector<std::string>& props) const {
    View::describe(props);
    if (useDatePicker_) props.push_back(std::string("mode=") + (mode_ == 1 ? "date" : "time"));
    else if (hasSelected_) props.push_back("selected=" + std::to_string(selected_));
}

}  // namespace vm::ios
