#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/ios/DatePicker.h"
#include "host/ios/View.h"

namespace vm::ios {

class VMViewController;

// The host's sheet (iOS 8 and later): a choice of rows, or a date or time chooser. The handler
// gets the chosen row index, or the chosen moment in whole seconds with only the shown part
// changed. A cancelled sheet calls nothing. The host keeps the sheet while it is shown.
class VMActionSheet : public View {
public:
    VMActionSheet();
    void init() {}

    void setViewController(VMViewController* owner) { owner_ = owner; }
    void addItem(const std::string& text);
    void setUseDatePicker(bool on) { useDatePicker_ = on; }
    void setDatePickerMode(int mode) { mode_ = mode; }
    // A row index, or (date mode) the starting moment in seconds.
    void setSelectedIndex(long long value) { selected_ = value; hasSelected_ = true; }
    void setDidActionSheetSelected(std::function<void(long long)> handler) { handler_ = std::move(handler); }
    void presentActionSheet();

    // What the user does.
    void chooseRow(int row);
    void confirm();   // Done in date mode
    void cancel();

    bool isDateMode() const { return useDatePicker_; }
    int datePickerMode() const { return mode_; }
    const std::vector<std::string>& items() const { return items_; }
    long long selectedIndex() const { return hasSelected_ ? selected_ : -1; }
    DatePicker* datePicker() const { return picker_.get(); }
    bool isVisible() const { return visible_; }
    VMViewController* viewController() const { return owner_; }

    void describe(std::vector<std::string>& props) const override;
    void clearHandlers() override {
        View::clearHandlers();
        handler_ = nullptr;
    }

private:
    void close();
    VMViewController* owner_ = nullptr;
    std::vector<std::string> items_;
    bool useDatePicker_ = false;
    int mode_ = 1;
    long long selected_ = 0;
    bool hasSelected_ = false;
    std::function<void(long long)> handler_;
    std::shared_ptr<DatePicker> picker_;
    bool visible_ = false;
};

using VMActionSheetPtr = std::shared_ptr<VMActionSheet>;

}  // namespace vm::ios
