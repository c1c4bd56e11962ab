/*
 * Configures and presents the host's action sheet, either as a list of choices or as a date
 * picker. Both functions finish the setup, handler included, before presenting, and return the
 * sheet to the caller.
 */
#include "common/ios/Sheets.h"

#include "common/ChoiceCode.h"
#include "host/ios/VelMorMessage.h"

namespace vm::common {

bool usesHostSheet() { return ios::VelMorMessage::systemVersion() >= 8.0; }

ios::VMActionSheetPtr presentChoiceSheet(ios::VMViewController* owner, const std::vector<std::string>& rows,
                                         const Json& storedCode, std::function<void(long long)> handler) {
    auto sheet = std::make_shared<ios::VMActionSheet>();
    sheet->init();
    sheet->setViewController(owner);
    for (auto& r : rows) sheet->addItem(r);
    // When choiceCode gives nothing for the stored code, no selection is set at all, rather than
    // falling back to row 0.
    if (auto code = choiceCode(storedCode, rows.size())) sheet->setSelectedIndex(*code);
    sheet->setDidActionSheetSelected(std::move(handler));
    sheet->presentActionSheet();
    return sheet;
}

ios::VMActionSheetPtr presentDateSheet(ios::VMViewController* owner, int mode, long long moment,
                                       std::function<void(long long)> handler) {
    auto sheet = std::make_shared<ios::VMActionSheet>();
    sheet->init();
    sheet->setViewController(owner);
    sheet->setUseDatePicker(true);
    sheet->setDatePickerMode(mode);
    // With the date picker on, the selected index carries the moment itself and not a row number.
    sheet->setSelectedIndex(moment);
    sheet->setDidActionSheetSelected(std::move(handler));
    sheet->presentActionSheet();
    return sheet;
}

}  // namespace vm::common
