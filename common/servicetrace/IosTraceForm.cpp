/*
 * Builds the fixed rows of a trace form and keeps their changing parts as members for the screen
 * to fill. build must run first, because the other instance methods use the views it creates. Taps
 * go out through the handlers, and the screen answers by calling back into the show methods,
 * startNameEditing or chooseDeadline. The form stores no trace data of its own beyond what its
 * views display.
 */
#include "common/servicetrace/IosTraceForm.h"

#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/Sheets.h"
#include "common/servicetrace/TraceTexts.h"

namespace vm::common::servicetrace {

namespace {
constexpr double kRow = 50;

ios::LabelPtr caption(ios::View& into, ios::Rect frame, const std::string& text) {
    auto l = addLabel(into, frame, text, 15);
    l->setTextColor(ios::colors::gray());
    return l;
}
}  // namespace

// Rows are 50 high and stacked by multiples of kRow, so inserting one means shifting the tops of
// those below it. The handlers are moved out one by one, each into a single view.
void IosTraceForm::build(ios::ScrollView& page, double w, Handlers h, ios::ImagePtr chevron) {
    auto nameRow = addRowPanel(page, ios::Rect{0, 0, w, kRow});
    caption(*nameRow, ios::Rect{10, 0, 90, kRow}, "服务名称：");
    name = ios::TextView::create(ios::Rect{100, 8, w - 160, kRow - 16});
    name->setFont(ios::systemFontOfSize(15));
    name->addTapGesture(std::move(h.onServiceNameTapClicked));
    nameRow->addSubview(name);
    nameHint = addRequiredHint(*nameRow);

    auto explainRow = addRowPanel(page, ios::Rect{0, kRow, w, kRow});
    caption(*explainRow, ios::Rect{10, 0, 90, kRow}, "服务说明：");
    explain = addLabel(*explainRow, ios::Rect{100, 0, w - 160, kRow}, "", 15);
    explain->addTapGesture(std::move(h.onServiceDescriptionTapClicked));
    explainHint = addRequiredHint(*explainRow);

    auto deadlineRow = addRowPanel(page, ios::Rect{0, 2 * kRow, w, kRow});
    caption(*deadlineRow, ios::Rect{10, 0, 80, kRow}, "截止时间");
    // Three labels share the row side by side, ending at 188, 235 and 292. Date and time have
    // separate taps because each opens its own chooser; the weekday merely follows the date and
    // has none.
    date = addLabel(*deadlineRow, ios::Rect{100, 0, 88, kRow}, "", 15);
    time = addLabel(*deadlineRow, ios::Rect{190, 0, 45, kRow}, "", 15);
    weekday = addLabel(*deadlineRow, ios::Rect{237, 0, 55, kRow}, "", 15);
    date->addTapGesture(std::move(h.onDateTapClicked));
    time->addTapGesture(std::move(h.onTimeTapClicked));
    addChevron(*deadlineRow, chevron);

    // The top is kept because the member row is placed separately, at the same spot as this add
    // row. Both take turns there, so the co-handler row below never moves.
    managerTop = 3 * kRow;
    addManagerRow = addRowPanel(page, ios::Rect{0, managerTop, w, kRow});
    caption(*addManagerRow, ios::Rect{10, 0, 90, kRow}, "负责人");
    addManagerHint = addRequiredHint(*addManagerRow);
    addChevron(*addManagerRow, chevron);
    addManagerRow->addTapGesture(std::move(h.onAddNewManagerTappClicked));

    auto coHandlerRow = addRowPanel(page, ios::Rect{0, 4 * kRow, w, kRow});
    caption(*coHandlerRow, ios::Rect{10, 0, 80, kRow}, "协办人");
    coHandlers = addLabel(*coHandlerRow, ios::Rect{90, 0, w - 120, kRow}, "", 15);
    addChevron(*coHandlerRow, chevron);
    coHandlerRow->addTapGesture(std::move(h.onAddAssistManTapClicked));
    // Five rows end at 250; the 10 points of gap put the pictures at 260.
    picturesTop = 5 * kRow + 10;
}

void IosTraceForm::showDeadline(long long seconds) {
    MomentTexts t = iosMoment(seconds);
    date->setText(t.date);
    time->setText(t.time);
    weekday->setText(t.weekday);
}

void IosTraceForm::showExplain(const std::string& text) {
    explain->setText(text);
    explainHint->setHidden(!text.empty());
}

// The hint is switched together with its row, so the two cannot disagree.
void IosTraceForm::showAddManager(bool shown) {
    addManagerRow->setHidden(!shown);
    addManagerHint->setHidden(!shown);
}

void IosTraceForm::startNameEditing(std::function<void()> dismissKeyBoard, const KeyboardBarLook& look) {
    nameHint->setHidden(true);
    // The toolbar is attached before the name takes the focus, so that the keyboard comes up with
    // it.
    name->setInputAccessoryView(makeKeyboardToolbar(std::move(dismissKeyBoard), look));
    name->becomeFirstResponder();
}

// The two ways report differently. With hostSheet the sheet is returned and picker is not called;
// otherwise picker supplies the sheet, chosen goes unused and the result is null, which is no
// failure.
ios::VMActionSheetPtr IosTraceForm::chooseDeadline(ios::VMViewController* screen, long long moment, int mode,
                                                   bool hostSheet, const Picker& picker,
                                                   std::function<void(long long)> chosen) {
    if (hostSheet) return presentDateSheet(screen, mode, moment, std::move(chosen));
    DatePickerSheet::present(picker(), screen, mode, moment);
    return nullptr;
}

// Stops at the first failure, so an empty name with no person in charge reports just the name. cc
// is the number of persons in charge; no value means the form may be submitted.
std::optional<std::string> IosTraceForm::firstProblem(const std::string& name, const std::string& explain, int cc) {
    if (name.empty()) return "请填写服务名称！";
    if (explain.empty()) return "请填写服务说明！";
    if (cc == 0) return "负责人不能为空";
    return std::nullopt;
}

}  // namespace vm::common::servicetrace
