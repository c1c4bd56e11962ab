#pragma once

#include <memory>
#include <string>

#include "common/ios/MilestoneRow.h"
#include "common/ios/ModalTextEditor.h"
#include "common/ios/MomentRow.h"
#include "common/ios/PickerSheets.h"
#include "common/projects/IosMemberStrip.h"
#include "common/projects/IosProjectOwners.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"

namespace plugin_10043 {

// What differs between the iOS task plan forms: the new task plan (10043) and the task plan
// editor (10046, which compiles this class in).
struct IosTaskPlanFormLook {
    bool newForm = false;            // "必填" hints, the member strip and the "发布" button below the rows
    const char* statusKey = "";      // where the record keeps the status: "status" or "projectStatus"
    const char* milestoneCaption = "";
};

// The rows both forms share, top to bottom in a scroll container: name (a text area edited in
// place), start and end (date, weekday and time, each date and time opening its chooser),
// status (the status chooser), milestone (the whole row turns the flag over), person in charge
// (the whole row opens the member picker for one member), the member strip of the new form,
// and the description (opening the plugin's description editor). The form's record is
// detailData: the choosers, the picker and the editor write into it.
class IosTaskPlanForm : public vm::ios::FunctionDetailEmptyController,
                        public vm::ios::SelectCompanyMemberDelegate,
                        public vm::common::projects::ProjectRecordScreen,
                        public vm::common::projects::ConfirmSendOwner {
public:
    void init() override;

    // Start and end, the status label, the milestone tick and the person in charge's name
    // (mainUserName) from the record; a status outside 0 to 4 leaves the label as it was.
    void applyData() override;
    // The name field from projectName.
    void applyData1();
    // The description from remarks, its row grown to the text where it needs more than one row.
    void applyData2() override;

    void onAddTaskNameTapClicked();
    void onDismissKeyBord();
    void onSelectStartDateTapClickedIOS8();
    void onSelectStartTimeTapClickedIOS8();
    void onSelectEndDateTapClickedIOS8();
    void onSelectEndTimeTapClickedIOS8();
    void onSelectStartDateTapClicked();
    void onSelectStartTimeTapClicked();
    void onSelectEndDateTapClicked();
    void onSelectEndTimeTapClicked();
    void didStartDateSelected(long long seconds);
    void didFinishDateSelected(long long seconds);
    void onAddTaskStatusClickedIOS8();
    void onAddTaskStatusClicked();
    void onTaskStatusSelected(long long index);
    void onAddMilestoneClicked();
    void onAddMainUserClicked();
    // Shows the picked person and keeps them as mainUser and mainUserName.
    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;
    void onAddRemarkClicked();

    static constexpr double kRow = 44;
    // The height of the new form's send button along the bottom, which the rows leave free.
    static constexpr double kButtonHeight = 44;

protected:
    // Builds the rows; the dates, times and status get the handlers of the OS version's choosers.
    void buildRows(const IosTaskPlanFormLook& look);
    // The plugin's own classes: the status wheel and the date pickers below iOS 8, and the
    // description editor.
    virtual std::shared_ptr<vm::common::ListPickerSheet> makeStatusPicker() = 0;
    virtual std::shared_ptr<vm::common::DatePickerSheet> makeDatePicker(bool start) = 0;
    virtual std::shared_ptr<vm::common::ModalTextEditor> makeRemarkEditor() = 0;
    // Whether the record that the choices work on is there.
    virtual bool hasRecord() const { return true; }
    // A value of the record as posted.
    std::string posted(const char* key) const;

    vm::ios::ScrollViewPtr scroll_;
    vm::ios::TextViewPtr name_;
    vm::ios::LabelPtr nameHint_, status_, mainUser_, mainUserHint_, remarks_;
    vm::common::projects::IosMemberStripPtr members_;

private:
    void chooseMoment(bool start, int mode, bool hostSheet);

    IosTaskPlanFormLook look_;
    vm::common::MomentLabels start_, end_;
    vm::common::MilestoneRow milestone_;
    vm::ios::ViewPtr remarksRow_;
    vm::ios::LabelPtr remarksCaption_;
};

}  // namespace plugin_10043
