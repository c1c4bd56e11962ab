#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ItemRequests.h"
#include "common/approval/ApproverRows.h"
#include "common/approval/PickRules.h"
#include "common/ios/ModalTextEditor.h"
#include "common/ios/PickerSheets.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"

namespace plugin_10039 {

// What the screens that show the form differ in: the new application form (this plugin) and
// the draft page of the application detail (10038, which compiles this class in).
struct ProjectFormLook {
    vm::ios::ImagePtr deleteImage;    // the member rows' delete mark: "img_delete.png" / "delete.png"
    vm::ios::ImagePtr chevron;        // "rightImg.png"
    // The screen's own classes: the date picker of the start (true) or end below iOS 8, and
    // the description editor. Each stores through its screen.
    std::function<std::shared_ptr<vm::common::DatePickerSheet>(bool start)> olderPicker;
    std::function<std::shared_ptr<vm::common::ModalTextEditor>()> descriptionEditor;
    // The refusals of an approver pick (of the user; of a member already in the chain, where
    // its text is given) and of a copy-to pick that includes the user.
    vm::common::approval::ChainRuleTexts chainRules;
    vm::common::approval::CopyToRuleTexts copyToRules;
    // The copy-to names of a record show only when its "CC" is a non-empty text.
    bool copyToNamesNeedIds = false;
    // A tap anywhere on the description row opens the editor (else only on its text).
    bool descriptionRowTaps = false;
};

// The rows of a project application being written on iOS and their input: name, persons in
// charge, start, end, address, budget, the approver chain added one member at a time, the
// copy-to people and the description. The screen owns the record the form edits (eventStart,
// eventEnd, mainUser, CC and remarks, and the names it was loaded with), builds its buttons
// itself and reads the values through the accessors below.
class IosProjectForm {
public:
    // Builds the rows into the page (their tops from 0) for the owner, whose record the form
    // edits and whose member-picker answers it forwards here.
    void build(vm::ios::FunctionDetailEmptyController* owner, vm::ios::SelectCompanyMemberDelegate* pickerDelegate,
               vm::ios::ScrollView* page, vm::Json* record, ProjectFormLook look);

    // The fills from the record: the persons in charge and copy-to names, the name, address and
    // budget, the description, the start and end; the approver chain from its two lists.
    void showPeople();
    void showTexts();
    void showDescription();
    void showMoments();
    void loadApprovers();
    // Member rows of the chain, the add row's caption and hint, the rows below moved down.
    void rebuildApproverListView();
    // A moment of the record (seconds; null or empty: none) as its date "%Y-%m-%d", time
    // "%H:%M" and weekday name, or three empty texts.
    static void showMoment(const vm::Json& seconds, vm::ios::Label& date, vm::ios::Label& time,
                           vm::ios::Label& weekday);

    // The taps.
    void onAddPjtNameTapClicked();
    void onAddNewPjtAdrsLabelClicked();
    void onNewProjectBudgetDetailTapClicked();
    void dismissKeyBoard();
    void onAddNewManagerTappClicked();
    void onNewAddCopyManTapClicked();
    void onAddApproverTapClicked();
    void onDeleteApproverTapClicked(int position);
    void onAddInstructionTapClicked();
    void onNewSelectStartDtTapClickedIOS8();
    void onNewSelectStartTmTapClickedIOS8();
    void onNewSelectFinishDtTapClickedIOS8();
    void onNewSelectFinishTmTapClickedIOS8();
    void onNewSelectStartDtTapClicked();
    void onNewSelectStartTmTapClicked();
    void onNewSelectFinishDtTapClicked();
    void onNewSelectFinishTmTapClicked();

    // The choosers' answers.
    void didStartDateSelected(long long seconds);
    void didFinishDateSelected(long long seconds);
    void memberCheckedSelectedEx(const vm::Json& records);
    void memberSelected_userName_nickName(const std::string& userId, const std::string& nickName);

    // The checks of a submission, in order: the name, the persons in charge, the approvers;
    // the first that fails gives its message.
    std::optional<std::string> firstProblem() const;
    // "eventName", "eventStart", "eventEnd", "address", "budget", "remarks", "mainUser",
    // "approverID" and "CC" in this order; the loaded lists without their empty entries.
    std::vector<vm::common::PostField> fields() const;

    // What the requests read.
    std::string name() const { return name_->text(); }
    std::string address() const { return address_->text(); }
    std::string budget() const { return budget_->text(); }
    std::string description() const { return description_->text(); }
    std::string personsInCharge() const { return persons_->text(); }
    // The y below the last row.
    double bottom() const;

    // The approver chain (approverIdTab, approverNameTab, cc) and its member rows.
    vm::common::approval::ApproverRows approvers;
    // Which list the multiple-choice member picker serves: 2 persons in charge, 1 copy-to.
    int selectMan = 1;
    // When a date sheet below iOS 8 comes up.
    std::function<void()> onOlderSheetShown;

private:
    void bindDateTaps(bool hostSheet);
    void olderSheet(bool start, int mode);
    void hostSheet(bool start, int mode);
    long long momentOf(const char* key) const;
    void moveRow(vm::ios::View* row, double y);
    void movePage(double top);
    std::optional<std::string> copyToRefusal(const std::string& ids) const;

    vm::ios::FunctionDetailEmptyController* owner_ = nullptr;
    vm::ios::SelectCompanyMemberDelegate* pickerDelegate_ = nullptr;
    vm::ios::ScrollView* page_ = nullptr;
    vm::Json* record_ = nullptr;
    ProjectFormLook look_;
    vm::ios::TextViewPtr name_, address_, budget_;
    vm::ios::LabelPtr nameHint_, persons_, personsHint_, description_, copyTo_;
    vm::ios::LabelPtr startDate_, startTime_, startWeekday_, finishDate_, finishTime_, finishWeekday_;
    vm::ios::ViewPtr addApproverRow_, copyToRow_, descriptionRow_;
    vm::ios::LabelPtr addApproverCaption_, addApproverHint_;
};

}  // namespace plugin_10039
