#pragma once

#include <memory>
#include <string>

#include "common/ios/MilestoneRow.h"
#include "common/ios/ModalTextEditor.h"
#include "common/ios/MomentRow.h"
#include "common/ios/PickerSheets.h"
#include "common/progressevents/EventRecord.h"
#include "common/projects/IosProjectOwners.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"

namespace plugin_10048 {

// What differs between the iOS progress event forms: the new event (10048) and the event
// editor (10050, which compiles this class in).
struct IosEventFormLook {
    bool newForm = false;  // "必填" hints on the subject and the person in charge
    const char* contentCaption = "";
};

// The rows both forms share, top to bottom in a scroll container: subject (a text area edited
// in place), time (date, weekday and time of day; the date and the time open their choosers),
// place (a text field and the locate control), milestone (the whole row turns the flag over),
// person in charge (the whole row opens the member picker for one member) and the content
// (opening the plugin's content editor). The form's record is detailData: the choosers, the
// locate control, the picker and the editor write into it.
class IosEventForm : public vm::ios::FunctionDetailEmptyController,
                     public vm::ios::SelectCompanyMemberDelegate,
                     public vm::common::projects::ConfirmSendOwner {
public:
    void init() override;

    // The time row, the milestone tick and the person in charge's name (mainUserName).
    void applyData();
    // The subject field from evolveName.
    void applyData1();
    // The place field from address.
    void applyData2();
    // The content from remarks, its row grown to the text where it needs more than one row.
    void applyData3();

    void onAddSubjectTapClicked();
    void onAddAddressClicked();
    void onDismissKeyBord();
    void onSelectStartDateTapClickedIOS8();
    void onSelectStartTimeTapClickedIOS8();
    void onSelectStartDateTapClicked();
    void onSelectStartTimeTapClicked();
    void didStartDateSelected(long long seconds);
    // The locate control: the host's last location at once, then a fresh one while the tap is
    // handled; nothing else fills the place.
    void onAddAddressImageClicked();
    void onLocation();
    void Appear();
    void Disappear();
    void onAddMilestoneClicked();
    void onAddMainUserClicked();
    // Shows the picked person and keeps them as mainUser (the bare id) and mainUserName.
    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;
    void onAddContentClicked();
    // The content editor's "确定".
    void storeRemarks(const std::string& text);

    vm::Json detailData = vm::Json::object();

    static constexpr double kRow = 44;

protected:
    // Builds the rows; the date and the time get the handlers of the OS version's choosers.
    void buildRows(const IosEventFormLook& look);
    // The plugin's own classes: the date picker below iOS 8 and the content editor.
    virtual std::shared_ptr<vm::common::DatePickerSheet> makeDatePicker() = 0;
    virtual std::shared_ptr<vm::common::ModalTextEditor> makeRemarkEditor() = 0;
    // Whether the record that the time, milestone, place and content choices work on is there
    // (the person in charge does without it).
    virtual bool hasRecord() const { return true; }
    // The values as sent: the subject given, the place and the content as shown, the rest from
    // the record.
    vm::common::progressevents::EventValues values(const std::string& subject) const;

    vm::ios::ScrollViewPtr scroll_;
    vm::ios::TextViewPtr subject_;
    vm::ios::TextFieldPtr place_;
    vm::ios::LabelPtr subjectHint_, person_, personHint_, remarks_;
    // The subject as it was when sending was asked for.
    std::string sentSubject_;

private:
    void chooseMoment(int mode, bool hostSheet);

    IosEventFormLook look_;
    vm::common::MomentLabels time_;
    vm::common::MilestoneRow milestone_;
    vm::ios::ViewPtr remarksRow_;
    vm::ios::LabelPtr remarksCaption_;
};

}  // namespace plugin_10048
