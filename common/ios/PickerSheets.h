#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/ios/AlertView.h"
#include "host/ios/DatePicker.h"
#include "host/ios/PickerView.h"
#include "host/ios/VMViewController.h"
#include "host/sim/Json.h"

namespace vm::common {

// Picker sheet below iOS 8, list kind: a wheel of one component that is its own data
// source and delegate (width 200, rows 40 high), shown in an action sheet titled with the
// instance's prompt, with a black toolbar holding Cancel and Done. Turning the wheel changes
// nothing; Done stores the selected row (the preselected one, or row 0, when not turned).
// An instance names its rows and writes its one key in store().
class ListPickerSheet : public ios::PickerView {
public:
    explicit ListPickerSheet(std::vector<std::string> rows);

    void setActionSheet(const ios::ActionSheetPtr& sheet) { sheet_ = sheet; }
    void setViewController(ios::VMViewController* owner) { owner_ = owner; }
    ios::VMViewController* viewController() const { return owner_; }
    // The owner as the screen class that opened it (null for another).
    template <class Screen>
    Screen* viewControllerAs() const {
        return dynamic_cast<Screen*>(owner_);
    }

    // Builds and shows the sheet over the owner's view.
    static void present(const std::shared_ptr<ListPickerSheet>& picker, ios::VMViewController* owner,
                        const std::string& title, const Json& storedCode);

    int numberOfComponentsInPickerView() override { return 1; }
    int numberOfRowsInComponent(int) override { return static_cast<int>(rows_.size()); }
    std::string titleForRow_forComponent(int row, int) override;
    double widthForComponent(int) override { return 200; }
    double rowHeightForComponent(int) override { return 40; }

    virtual void doPickDoneClick();
    virtual void doPickCancelClick();

protected:
    // Writes the chosen code into the owner's record and calls the owner's refresh.
    virtual void store(int code) = 0;
    void dismiss(int buttonIndex);

private:
    std::vector<std::string> rows_;
    std::weak_ptr<ios::ActionSheet> sheet_;
    ios::VMViewController* owner_ = nullptr;
};

// Date sheet below iOS 8: the plugin's date picker in an action sheet titled "选择日期"
// (for a time of day as well), with the same toolbar. Done stores the picker's moment.
class DatePickerSheet : public ios::DatePicker {
public:
    DatePickerSheet();

    void setActionSheet(const ios::ActionSheetPtr& sheet) { sheet_ = sheet; }
    void setViewController(ios::VMViewController* owner) { owner_ = owner; }
    ios::VMViewController* viewController() const { return owner_; }
    // The owner as the screen class that opened it (null for another).
    template <class Screen>
    Screen* viewControllerAs() const {
        return dynamic_cast<Screen*>(owner_);
    }

    static void present(const std::shared_ptr<DatePickerSheet>& picker, ios::VMViewController* owner, int mode,
                        long long moment);

    virtual void doPickDoneClick();
    virtual void doPickCancelClick();

protected:
    // Writes the moment, in whole seconds, into the owner's record and calls its refresh.
    virtual void store(long long seconds) = 0;
    void dismiss(int buttonIndex);

private:
    std::weak_ptr<ios::ActionSheet> sheet_;
    ios::VMViewController* owner_ = nullptr;
};

}  // namespace vm::common
