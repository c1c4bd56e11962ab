/*
 * Shows a list wheel or a date picker in an action sheet with a toolbar, and stores the choice on
 * Done. Both kinds run alike: present() sets up the picker, makeSheet() wraps it, and the toolbar
 * buttons call back into the picker, which stores if needed and dismisses the sheet. The sheet
 * takes the picker as a subview while the picker refers back to it weakly, so the two do not keep
 * each other alive.
 */
#include "common/ios/PickerSheets.h"

#include "common/ChoiceCode.h"
#include "host/ios/Toolbar.h"

namespace vm::common {

namespace {
// The sheet with its toolbar: Cancel at the left, a flexible space, Done at the right.
ios::ActionSheetPtr makeSheet(const std::string& title, const std::shared_ptr<ios::View>& picker,
                              std::function<void()> cancel, std::function<void()> done, ios::VMViewController* owner) {
    auto sheet = std::make_shared<ios::ActionSheet>(title);
    // The picker starts at y 44, right under the toolbar, and ends at 260.
    picker->setFrame(ios::Rect{0, 44, 320, 216});
    sheet->addSubview(picker);
    // The sheet is shown first and sized afterwards, so the bounds below replace the ones it took
    // when shown. Without an owner it gets a null view.
    sheet->showInView(owner ? owner->view().get() : nullptr);
    sheet->setBounds(ios::Rect{0, 0, 320, 400});
    auto toolbar = ios::Toolbar::create(ios::Rect{0, 0, 320, 44});
    toolbar->setBarStyle(ios::Toolbar::BarStyle::BlackOpaque);
    toolbar->setItems({ios::BarButtonItem::system(ios::BarButtonItem::System::Cancel, std::move(cancel)),
                       ios::BarButtonItem::system(ios::BarButtonItem::System::FlexibleSpace),
                       ios::BarButtonItem::system(ios::BarButtonItem::System::Done, std::move(done))});
    sheet->addSubview(toolbar);
    return sheet;
}
}  // namespace

ListPickerSheet::ListPickerSheet(std::vector<std::string> rows) : rows_(std::move(rows)) {}

std::string ListPickerSheet::titleForRow_forComponent(int row, int) {
    // A row outside the list gives an empty title instead of reading past the end.
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return {};
    return rows_[static_cast<std::size_t>(row)];
}

void ListPickerSheet::present(const std::shared_ptr<ListPickerSheet>& picker, ios::VMViewController* owner,
                              const std::string& title, const Json& storedCode) {
    picker->setShowsSelectionIndicator(true);
    // The toolbar callbacks hold a plain pointer, so the picker must live as long as its sheet can
    // be tapped.
    ListPickerSheet* raw = picker.get();
    auto sheet = makeSheet(title, picker, [raw] { raw->doPickCancelClick(); }, [raw] { raw->doPickDoneClick(); }, owner);
    picker->setActionSheet(sheet);
    picker->setViewController(owner);
    // When the stored value yields no code for these rows, the wheel is left where it stands.
    // Otherwise it moves there without animation.
    if (auto code = choiceCode(storedCode, picker->rows_.size())) picker->selectRow_inComponent_animated(*code, 0, false);
}

// The row index itself is the code: Done on the third row stores 2. The value is stored before the
// sheet goes, and `keep` holds the picker until then, as the sheet may own the last other
// reference.
void ListPickerSheet::doPickDoneClick() {
    auto keep = shared_from_this();
    store(selectedRowInComponent(0));
    dismiss(1);
}

void ListPickerSheet::doPickCancelClick() {
    auto keep = shared_from_this();
    dismiss(0);
}

// Done passes 1 and Cancel 0. If the sheet is already gone, the weak reference is empty and
// nothing happens.
void ListPickerSheet::dismiss(int buttonIndex) {
    if (auto sheet = sheet_.lock()) sheet->dismissWithClickedButtonIndex_animated(buttonIndex, true);
}

DatePickerSheet::DatePickerSheet() = default;

// The mode and the starting moment are set before the sheet is shown. Unlike the list kind, this
// one needs a real moment, so the caller supplies a default when none is stored.
void DatePickerSheet::present(const std::shared_ptr<DatePickerSheet>& picker, ios::VMViewController* owner, int mode,
                              long long moment) {
    picker->setDatePickerMode(mode);
    picker->setDate(moment);
    DatePickerSheet* raw = picker.get();
    auto sheet = makeSheet("选择日期", picker, [raw] { raw->doPickCancelClick(); }, [raw] { raw->doPickDoneClick(); }, owner);
    picker->setActionSheet(sheet);
    picker->setViewController(owner);
}

// Stores whatever the picker shows, so Done without turning it stores the starting moment. The
// order and `keep` matter as in the list kind.
void DatePickerSheet::doPickDoneClick() {
    auto keep = shared_from_this();
    store(date());
    dismiss(1);
}

void DatePickerSheet::doPickCancelClick() {
    auto keep = shared_from_this();
    dismiss(0);
}

void DatePickerSheet::dismiss(int buttonIndex) {
    if (auto sheet = sheet_.lock()) sheet->dismissWithClickedButtonIndex_animated(buttonIndex, true);
}

}  // namespace vm::common
