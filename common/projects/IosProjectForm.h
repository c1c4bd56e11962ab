#pragma once

#include <memory>
#include <string>

#include "common/ios/ModalTextEditor.h"
#include "common/ios/MomentRow.h"
#include "common/ios/PickerSheets.h"
#include "common/ios/RequestCompletion.h"
#include "common/projects/IosMemberStrip.h"
#include "common/projects/IosProjectOwners.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"

namespace vm::common::projects {

// What differs between the iOS project forms (the new project and the basic information
// editor): the hints, the members row and the pictures.
struct IosProjectFormLook {
    bool hints = false;         // "必填" at the right of the name and person-in-charge rows
    bool membersRow = false;    // the member strip between the person in charge and the description
    ios::ImagePtr nameEnd;      // the picture at the name row's right end
    ios::ImagePtr chevron;      // "arrows.png"
    ios::ImagePtr addMember;    // the add tile of the members row
};

// The rows the iOS project forms share, top to bottom in a scroll container: name (a text
// area), start and end (date, weekday and time labels, each date and time opening its sheet),
// address (a text area), budget ("￥" before a number-pad text area), person in charge (the
// whole row opens the member picker), the members row where the form has one, and the
// description (opening the plugin's description editor). The screen record is detailData: the
// sheets, the person in charge and the description editor write into it.
class IosProjectForm : public ios::FunctionDetailEmptyController,
                       public ios::SelectCompanyMemberDelegate,
                       public ProjectRecordScreen {
public:
    void init() override;

    // The start and the end (date "%Y-%m-%d", weekday, time "%H:%M") and the shown person in
    // charge; a moment the record lacks shows nothing.
    void applyData() override;
    // The name, address and budget areas from the record.
    void applyData1();
    // The description, its row grown to the text where it needs more than one row.
    void applyData2() override;

    void onAddProjectNameTapClicked();
    void onAddAddressClicked();
    void onBudgetClicked();
    void onAddRemarkClicked();
    void onDismissKeyBord();
    void onAddMainUserClicked();
    void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                          const std::string& nickName) override;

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

    // The name shown in the person-in-charge row.
    std::string shownMainUser;

    static constexpr double kRow = 44;
    static constexpr double kContentHeight = 534;

protected:
    // Builds the rows; the date and time labels get the handlers of the OS version's sheets.
    void buildRows(const IosProjectFormLook& look);
    // The plugin's own classes: the date picker of the start or end below iOS 8, the
    // description editor.
    virtual std::shared_ptr<DatePickerSheet> makeDatePicker(bool start) = 0;
    virtual std::shared_ptr<ModalTextEditor> makeRemarkEditor() = 0;
    // Whether the record that the choices work on is there.
    virtual bool hasRecord() const { return true; }
    // The stored moment of a key; the present where the record has none.
    long long momentOf(const char* key) const;
    // The project's fields as posted, in order: eventName, eventStart, eventEnd, address,
    // budget, mainUser, the members where the form has them, remarks.
    std::vector<PostField> projectFields() const;

    ios::ScrollViewPtr scroll_;
    ios::TextViewPtr name_, address_, budget_;
    ios::LabelPtr nameHint_, mainUser_, mainUserHint_, remarks_, remarksCaption_;
    ios::ViewPtr remarksRow_;
    IosMemberStripPtr members_;

private:
    void presentOldSheet(bool start, int mode);
    void moveForm(double y);

    IosProjectFormLook look_;
    MomentLabels start_, end_;
};

}  // namespace vm::common::projects
