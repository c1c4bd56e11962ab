#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/ios/MemberPickers.h"
#include "common/ios/ModalTextEditor.h"
#include "common/ios/PickerSheets.h"
#include "host/ios/Label.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"
#include "host/ios/VMActionSheet.h"
#include "host/ios/View.h"

namespace vm::common::servicetrace {

using common::DatePickerSheet;

// The description editor of both forms ("服务说明"): a light grey page, the text area the full
// width and 150 points high.
inline const TextEditorLook kDescriptionEditorLook{.page = ios::colorWithHexString("EEEEEE"), .inset = 0, .height = 150};

// The rows of an iOS trace form (the new form and the draft form of the detail), in a scroll
// view, top to bottom: the name ("服务名称：", a text area, the hint "必填"), the description
// ("服务说明：", a one-line label, "必填"), the deadline ("截止时间", date, time and weekday,
// the chevron), the add row of the person in charge ("负责人", "必填", the chevron) and the
// co-handlers ("协办人", the names, the chevron); the picture strips go below them, at
// picturesTop. The screen's handlers get the taps.
struct IosTraceForm {
    struct Handlers {
        std::function<void()> onServiceNameTapClicked;
        std::function<void()> onServiceDescriptionTapClicked;
        std::function<void()> onDateTapClicked;
        std::function<void()> onTimeTapClicked;
        std::function<void()> onAddNewManagerTappClicked;
        std::function<void()> onAddAssistManTapClicked;
    };
    void build(ios::ScrollView& page, double width, Handlers handlers, ios::ImagePtr chevron);

    ios::TextViewPtr name;
    ios::LabelPtr nameHint, explain, explainHint, date, time, weekday, addManagerHint, coHandlers;
    ios::ViewPtr addManagerRow;
    // Where the member row of the person in charge and the picture strips stand.
    double managerTop = 0;
    double picturesTop = 0;

    // The deadline of seconds in its three labels.
    void showDeadline(long long seconds);
    // The description and its hint, which shows exactly while it is empty.
    void showExplain(const std::string& text);
    // The add row and its hint show exactly while there is no person in charge.
    void showAddManager(bool shown);

    // A tap on the name: its hint goes for good, and it takes the keyboard with the toolbar
    // "收起" (in the form's look), whose tap calls dismissKeyBoard.
    void startNameEditing(std::function<void()> dismissKeyBoard, const KeyboardBarLook& look = {});
    // The deadline's chooser of the date (mode 1) or the time of day (mode 0), starting at the
    // moment: the host's date sheet from iOS 8, below it the screen's own picker in an action
    // sheet. `chosen` gets the date sheet's moment; the picker stores its own.
    using Picker = std::function<std::shared_ptr<DatePickerSheet>()>;
    static ios::VMActionSheetPtr chooseDeadline(ios::VMViewController* screen, long long moment, int mode,
                                                bool hostSheet, const Picker& picker,
                                                std::function<void(long long)> chosen);

    // The checks of a submission, in order: the alert text of the first that fails.
    static std::optional<std::string> firstProblem(const std::string& name, const std::string& explain, int cc);
};

}  // namespace vm::common::servicetrace
