/*
 * Builds the input rows of a project application in a scrolling page, fills them from the screen's
 * JSON record and gathers the values a submission posts. build() has to run first, since the fills
 * and taps use the views it creates. Dates, people and copy-to picks are written into the record
 * and shown from it, while name, address and budget live in their text views until fields() reads
 * them. The approver chain is held apart, in approvers, and its length decides where the rows
 * below it stand. Picker answers arrive through the screen, which forwards them here.
 */
#include "plugin/10039/ios/IosProjectForm.h"

#include <cstdlib>

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/Sheets.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/FormRequest.h"
#include "host/ios/ImageView.h"
#include "host/ios/Record.h"

using namespace vm::ios;
namespace common = vm::common;
namespace approval = vm::common::approval;

namespace plugin_10039 {

namespace {
// Rows are 50 points high and 49 apart; the member rows begin where the add row stands
// without them, below the six field rows.
constexpr double kRowHeight = 50;
constexpr double kStep = 49;
// 49 * 6 = 294. The factor counts the name, persons, start, end, address and budget rows, so a
// further field row needs this and the tops in build() changed together.
constexpr double kMemberTop = kStep * 6;
// How far above the top of the screen the page moves while the address or the budget has the
// keyboard, on screens lower than 504 points and on the others.
constexpr double kShortScreen = 504;
// Index 0 is the lift for screens under kShortScreen, index 1 for the others. The values are
// positive here and negated where the page is moved.
constexpr double kAddressLift[2] = {95, 30};
constexpr double kBudgetLift[2] = {115, 15};

std::string loginUserId() { return stringForKey(CompanyModel::sharedModel().getLoginInfo(), "userid"); }

ViewPtr rowPanel(View& page, double y) { return common::addRowPanel(page, Rect{0, y, page.frame().width, kRowHeight}); }

LabelPtr label(View& into, Rect frame, const std::string& text = "", double size = 15) {
    return common::addLabel(into, frame, text, size);
}

// The area starts at x 100, where the 90 points wide caption at x 10 ends, and keeps 5 points free
// above and below, so it is 40 high in a 50 point row.
TextViewPtr textArea(View& into, double width, int keyboard = 0) {
    auto t = TextView::create(Rect{100, 5, width, kRowHeight - 10});
    t->setFont(systemFontOfSize(15));
    t->setKeyboardType(keyboard);
    into.addSubview(t);
    return t;
}
}  // namespace

// The owner, delegate, page and record are kept as plain pointers and must outlive the form. The
// tap handlers capture this, so the form must stay at its address after the call. The rows start
// out without values; the show functions fill them.
void IosProjectForm::build(FunctionDetailEmptyController* owner, SelectCompanyMemberDelegate* pickerDelegate,
                        ScrollView* page, vm::Json* record, ProjectFormLook look) {
    owner_ = owner;
    pickerDelegate_ = pickerDelegate;
    page_ = page;
    record_ = record;
    // Has to be stored before the rows are made: the chevron helper and the description tap read
    // look_, and the parameter is empty after the move.
    look_ = std::move(look);
    selectMan = 1;
    double w = page->frame().width;
    auto chevron = [this](View& row) { common::addChevron(row, look_.chevron); };

    auto nameRow = rowPanel(*page, 0);
    label(*nameRow, Rect{10, 0, 90, kRowHeight}, "项目名称：");
    name_ = textArea(*nameRow, w - 170);
    name_->addTapGesture([this] { onAddPjtNameTapClicked(); });
    // Hides the hint also when editing starts without the tap handler. showTexts() decides again
    // from the text whether it shows.
    name_->didBeginEditing = [this] { nameHint_->setHidden(true); };
    nameHint_ = common::addRequiredHint(*nameRow);

    auto personsRow = rowPanel(*page, kStep);
    label(*personsRow, Rect{10, 0, 90, kRowHeight}, "负责人员");
    persons_ = label(*personsRow, Rect{100, 0, w - 170, kRowHeight});
    personsHint_ = common::addRequiredHint(*personsRow);
    chevron(*personsRow);
    personsRow->addTapGesture([this] { onAddNewManagerTappClicked(); });

    // Holds the addresses of the label members, so that one loop creates both rows and stores
    // their labels in the form.
    struct MomentRow {
        const char* caption;
        LabelPtr* date;
        LabelPtr* time;
        LabelPtr* weekday;
    } moments[] = {{"开始时间", &startDate_, &startTime_, &startWeekday_},
                   {"结束时间", &finishDate_, &finishTime_, &finishWeekday_}};
    // The loop puts the start row at 98 and the end row at 147 and leaves y at 196, which is the
    // top of the address row.
    double y = kStep * 2;
    for (auto& m : moments) {
        auto row = rowPanel(*page, y);
        label(*row, Rect{10, 0, 90, kRowHeight}, m.caption);
        *m.date = label(*row, Rect{100, 0, 88, kRowHeight});
        *m.time = label(*row, Rect{190, 0, 45, kRowHeight});
        *m.weekday = label(*row, Rect{237, 0, 55, kRowHeight});
        chevron(*row);
        y += kStep;
    }
    // Must come after the loop, because the date and time labels it binds do not exist before.
    bindDateTaps(common::usesHostSheet());

    auto addressRow = rowPanel(*page, kStep * 4);
    label(*addressRow, Rect{10, 0, 90, kRowHeight}, "项目地址：");
    address_ = textArea(*addressRow, w - 130);
    address_->addTapGesture([this] { onAddNewPjtAdrsLabelClicked(); });

    auto budgetRow = rowPanel(*page, kStep * 5);
    label(*budgetRow, Rect{10, 0, 90, kRowHeight}, "项目预算：");
    budget_ = textArea(*budgetRow, w - 130, 1);
    budget_->addTapGesture([this] { onNewProjectBudgetDetailTapClicked(); });

    // This row and the two after it start at 294, 343 and 392. They are kept as members because
    // rebuildApproverListView() moves them when the chain changes.
    addApproverRow_ = rowPanel(*page, kMemberTop);
    addApproverCaption_ = label(*addApproverRow_, Rect{10, 0, 90, kRowHeight}, "审 批 人");
    addApproverHint_ = common::addRequiredHint(*addApproverRow_);
    chevron(*addApproverRow_);
    addApproverRow_->addTapGesture([this] { onAddApproverTapClicked(); });

    copyToRow_ = rowPanel(*page, kMemberTop + kStep);
    label(*copyToRow_, Rect{10, 0, 90, kRowHeight}, "抄 送 人");
    copyTo_ = label(*copyToRow_, Rect{100, 0, w - 130, kRowHeight});
    chevron(*copyToRow_);
    copyToRow_->addTapGesture([this] { onNewAddCopyManTapClicked(); });

    descriptionRow_ = rowPanel(*page, kMemberTop + kStep * 2);
    label(*descriptionRow_, Rect{10, 0, 90, kRowHeight}, "项目描述：");
    description_ = label(*descriptionRow_, Rect{100, 0, w - 130, kRowHeight});
    if (look_.descriptionRowTaps) descriptionRow_->addTapGesture([this] { onAddInstructionTapClicked(); });
    else description_->addTapGesture([this] { onAddInstructionTapClicked(); });

    // Starts with an empty chain even if build() runs again. The assignment replaces the whole
    // object, so the look, the place and the delete handler have to be set after it.
    approvers = approval::ApproverRows{};
    approvers.setLook(approval::ApproverRowLook{"审 批 人  ", look_.deleteImage, 0, w, kRowHeight, kStep});
    approvers.place(page, kMemberTop);
    approvers.onDeleteApproverTapClicked = [this](int position) { onDeleteApproverTapClicked(position); };
    // Needs the placed approver rows, as bottom() is measured from them. With the chain ending at
    // 294 the content is 294 + 147 + 20 = 461 high.
    page->setContentSize(Size{w, bottom() + 20});
}

// Binds one of two handler sets: the host's sheet, which answers through a callback, or the
// screen's own picker classes. The weekday labels take no tap.
void IosProjectForm::bindDateTaps(bool hostSheet) {
    if (hostSheet) {
        startDate_->addTapGesture([this] { onNewSelectStartDtTapClickedIOS8(); });
        startTime_->addTapGesture([this] { onNewSelectStartTmTapClickedIOS8(); });
        finishDate_->addTapGesture([this] { onNewSelectFinishDtTapClickedIOS8(); });
        finishTime_->addTapGesture([this] { onNewSelectFinishTmTapClickedIOS8(); });
    } else {
        startDate_->addTapGesture([this] { onNewSelectStartDtTapClicked(); });
        startTime_->addTapGesture([this] { onNewSelectStartTmTapClicked(); });
        finishDate_->addTapGesture([this] { onNewSelectFinishDtTapClicked(); });
        finishTime_->addTapGesture([this] { onNewSelectFinishTmTapClicked(); });
    }
}

// Three steps for the add row, the copy-to row and the description row, which follow the chain in
// this order.
double IosProjectForm::bottom() const { return approvers.bottom() + kStep * 3; }

// ---- the fills

void IosProjectForm::showPeople() {
    persons_->setText(stringForKey(*record_, "mainUserName"));
    // With copyToNamesNeedIds set, names without ids stay hidden; otherwise they show whatever
    // "CC" holds.
    bool withIds = !look_.copyToNamesNeedIds || !stringForKey(*record_, "CC").empty();
    copyTo_->setText(withIds ? stringForKey(*record_, "CCName") : std::string());
    personsHint_->setHidden(!persons_->text().empty());
}

// Overwrites the three text views from the record. Typed text is not written back to the record by
// this form, so a call while the user is writing replaces the input with the record's older
// values.
void IosProjectForm::showTexts() {
    name_->setText(stringForKey(*record_, "eventName"));
    nameHint_->setHidden(!name_->text().empty());
    address_->setText(stringForKey(*record_, "address"));
    budget_->setText(stringForKey(*record_, "budget"));
}

// The label is also what fields() posts as "remarks", so a changed description counts in a
// submission once this has run.
void IosProjectForm::showDescription() { description_->setText(stringForKey(*record_, "remarks")); }

void IosProjectForm::showMoments() {
    struct Shown {
        const char* key;
        Label* date;
        Label* time;
        Label* weekday;
    } shown[] = {{"eventStart", startDate_.get(), startTime_.get(), startWeekday_.get()},
                 {"eventEnd", finishDate_.get(), finishTime_.get(), finishWeekday_.get()}};
    for (auto& m : shown) showMoment(objectForKey(*record_, m.key), *m.date, *m.time, *m.weekday);
}

void IosProjectForm::showMoment(const vm::Json& t, Label& date, Label& time, Label& weekday) {
    // A moment may be a number, as the date choosers store it, or a text. Null and empty text both
    // mean no date, so that they do not appear as second 0 of the epoch.
    bool none = isObjectNull(t) || stringValue(t).empty();
    long long s = none ? 0 : integerValue(t);
    date.setText(none ? "" : common::formatTime(s, "%Y-%m-%d"));
    time.setText(none ? "" : common::formatTime(s, "%H:%M"));
    // The weekday is taken as a number from the formatted text and then turned into its name.
    weekday.setText(none ? "" : common::weekdayName(std::atoi(common::formatTime(s, "%w").c_str()), vm::sim::Os::Ios));
}

void IosProjectForm::loadApprovers() {
    // Fills the chain without laying anything out; rebuildApproverListView() has to follow to
    // place the member rows and the rows below them.
    approvers.load(objectForKey(*record_, "approverID"), objectForKey(*record_, "approverName"));
    approvers.cc = 0;
}

void IosProjectForm::moveRow(View* row, double y) {
    Rect r = row->frame();
    row->setFrame(Rect{r.x, y, r.width, r.height});
}

// The chain is rebuilt first because the other tops depend on its new bottom. If two member rows
// bring that bottom to 392, the add row goes to 392, copy-to to 441 and the description to 490,
// and the content becomes 392 + 147 + 20 = 559 high.
void IosProjectForm::rebuildApproverListView() {
    approvers.rebuildApproverListView();
    double below = approvers.bottom();
    moveRow(addApproverRow_.get(), below);
    moveRow(copyToRow_.get(), below + kStep);
    moveRow(descriptionRow_.get(), below + kStep * 2);
    page_->setContentSize(Size{page_->frame().width, bottom() + 20});
    // With a member in the chain the row offers to add another and the required hint goes;
    // removing the last member brings both back.
    addApproverCaption_->setText(approvers.cc > 0 ? "继续添加" : "审 批 人");
    addApproverHint_->setHidden(approvers.cc > 0);
}

// ---- what a submission checks and sends

std::optional<std::string> IosProjectForm::firstProblem() const {
    // Stops at the first failure, so one message is given at a time. The persons in charge are
    // judged by the names shown in their label, the approvers by their count.
    if (name().empty()) return "请填写项目名称！";
    if (personsInCharge().empty()) return "请添加负责人！";
    if (approvers.cc == 0) return "请添加审批人！";
    return std::nullopt;
}

std::vector<common::PostField> IosProjectForm::fields() const {
    // Draws on three sources: typed values and the description from the views, the moments and the
    // "mainUser" and "CC" ids from the record, and the approvers from the chain.
    return {
        {"eventName", name()},
        {"eventStart", postText(objectForKey(*record_, "eventStart"))},
        {"eventEnd", postText(objectForKey(*record_, "eventEnd"))},
        {"address", address()},
        {"budget", budget()},
        {"remarks", description()},
        {"mainUser", common::postedIdList(stringForKey(*record_, "mainUser"), common::LastComma::Added)},
        {"approverID", approvers.approverIds()},
        {"CC", common::postedIdList(stringForKey(*record_, "CC"), common::LastComma::Added)},
    };
}

// ---- typed fields

void IosProjectForm::movePage(double top) {
    // Changes the top and leaves the size alone, so the page slides as a whole. A negative top
    // lifts it above the screen's edge.
    Rect r = page_->frame();
    page_->setFrame(Rect{r.x, top, r.width, r.height});
}

// The name row is the first on the page, so the page stays where it is, unlike for the address and
// the budget.
void IosProjectForm::onAddPjtNameTapClicked() {
    nameHint_->setHidden(true);
    name_->setInputAccessoryView(common::makeKeyboardToolbar([this] { dismissKeyBoard(); }));
    name_->becomeFirstResponder();
}

void IosProjectForm::onAddNewPjtAdrsLabelClicked() {
    // A view height of 480 is below 504 and gives a top of -95; 568 gives -30. dismissKeyBoard()
    // puts the page back.
    movePage(-kAddressLift[owner_->vmViewHeight() < kShortScreen ? 0 : 1]);
    address_->setInputAccessoryView(common::makeKeyboardToolbar([this] { dismissKeyBoard(); }));
    address_->becomeFirstResponder();
}

void IosProjectForm::onNewProjectBudgetDetailTapClicked() {
    movePage(-kBudgetLift[owner_->vmViewHeight() < kShortScreen ? 0 : 1]);
    budget_->setInputAccessoryView(common::makeKeyboardToolbar([this] { dismissKeyBoard(); }));
    budget_->becomeFirstResponder();
}

// Serves the toolbars of all three text views. It does not know which one has the keyboard, so it
// asks each to give it up, and returns the page to its normal top in every case.
void IosProjectForm::dismissKeyBoard() {
    movePage(owner_->topY());
    for (auto* t : {name_.get(), address_.get(), budget_.get()}) t->resignFirstResponder();
}

void IosProjectForm::onAddInstructionTapClicked() {
    // A screen that gives no editor leaves the description read-only.
    if (!look_.descriptionEditor) return;
    auto editor = look_.descriptionEditor();
    editor->init();
    // The editor starts from the record's text. It gets no callback from the form, only the owner
    // to reach the screen through.
    editor->contentText = stringForKey(*record_, "remarks");
    editor->setViewController(owner_);
    owner_->presentModalViewController_animated(editor, true);
}

// ---- start and end

long long IosProjectForm::momentOf(const char* key) const {
    vm::Json t = objectForKey(*record_, key);
    // Without a stored moment the chooser opens at the current time. The record stays as it is
    // until the user picks.
    if (isObjectNull(t) || stringValue(t).empty()) return common::now();
    return integerValue(t);
}

// The callback keeps start, so the answer reaches the moment whose label was tapped. It also
// captures the form, which must still exist when the answer comes.
void IosProjectForm::hostSheet(bool start, int mode) {
    common::presentDateSheet(owner_, mode, momentOf(start ? "eventStart" : "eventEnd"), [this, start](long long s) {
        if (start) didStartDateSelected(s);
        else didFinishDateSelected(s);
    });
}

// The flag selects the picker class here, as no callback is passed along: the picker reports
// through the owner. The notice follows the presentation so that the screen can adapt its buttons
// to the sheet.
void IosProjectForm::olderSheet(bool start, int mode) {
    if (!look_.olderPicker) return;
    common::DatePickerSheet::present(look_.olderPicker(start), owner_, mode, momentOf(start ? "eventStart" : "eventEnd"));
    if (onOlderSheetShown) onOlderSheetShown();
}

// A tap on a date label passes mode 1, on a time label mode 0. The mode changes the sheet, not the
// storage: either way a full moment in seconds comes back.
void IosProjectForm::onNewSelectStartDtTapClickedIOS8() { hostSheet(true, 1); }
void IosProjectForm::onNewSelectStartTmTapClickedIOS8() { hostSheet(true, 0); }
void IosProjectForm::onNewSelectFinishDtTapClickedIOS8() { hostSheet(false, 1); }
void IosProjectForm::onNewSelectFinishTmTapClickedIOS8() { hostSheet(false, 0); }
void IosProjectForm::onNewSelectStartDtTapClicked() { olderSheet(true, 1); }
void IosProjectForm::onNewSelectStartTmTapClicked() { olderSheet(true, 0); }
void IosProjectForm::onNewSelectFinishDtTapClicked() { olderSheet(false, 1); }
void IosProjectForm::onNewSelectFinishTmTapClicked() { olderSheet(false, 0); }

void IosProjectForm::didStartDateSelected(long long seconds) {
    (*record_)["eventStart"] = seconds;
    // Redraws from the record, so that the labels and the value posted later cannot differ.
    showMoments();
}

void IosProjectForm::didFinishDateSelected(long long seconds) {
    (*record_)["eventEnd"] = seconds;
    showMoments();
}

// ---- members

void IosProjectForm::onAddNewManagerTappClicked() {
    // Must be set before the picker opens: persons in charge and copy-to share one answer method,
    // and this is all that tells it which list to change.
    selectMan = 2;
    common::openMemberPicker(*owner_, *pickerDelegate_, true, objectForKey(*record_, "mainUser"));
}

void IosProjectForm::onNewAddCopyManTapClicked() {
    selectMan = 1;
    common::openMemberPicker(*owner_, *pickerDelegate_, true, objectForKey(*record_, "CC"));
}

// Stores a multiple choice in the list selectMan names. An empty choice clears ids and names, a
// refused one leaves both as they were, and an accepted one replaces both together so that they
// stay in step.
void IosProjectForm::memberCheckedSelectedEx(const vm::Json& records) {
    owner_->dismissModalViewControllerAnimated(true);
    const char* ids = selectMan == 2 ? "mainUser" : "CC";
    const char* names = selectMan == 2 ? "mainUserName" : "CCName";
    Label* shown = selectMan == 2 ? persons_.get() : copyTo_.get();
    auto selection = common::memberSelection(records);
    if (selection.ids.empty()) {
        (*record_)[ids] = "";
        (*record_)[names] = "";
        shown->setText("");
    } else if (auto refusal = selectMan == 2 ? std::nullopt : copyToRefusal(selection.ids)) {
        // Only copy-to picks can be refused, and then as a whole: if the user is 7 and the rules
        // refuse that, picking 4 and 7 stores neither.
        owner_->showAlert_alertText(common::kNoticeTitle, *refusal);
    } else {
        (*record_)[ids] = selection.ids;
        (*record_)[names] = selection.names;
        shown->setText(selection.names);
    }
    // Follows the persons label, so after a copy-to pick it simply keeps its state.
    personsHint_->setHidden(!persons_->text().empty());
}

// Gives the refusal text or nothing. The rule refers to the local self, which works because the
// rules are used up within this call.
std::optional<std::string> IosProjectForm::copyToRefusal(const std::string& ids) const {
    std::string self = loginUserId();
    return approval::firstRefusalByMember(
        common::split_strName_strChar(ids, ","),
        approval::copyToRules(look_.copyToRules, {.isSelf = [&](const std::string& id) { return id == self; }}));
}

// Opens the single-choice picker, whose answer goes to memberSelected_userName_nickName(), so
// selectMan is not involved.
void IosProjectForm::onAddApproverTapClicked() { common::openMemberPicker(*owner_, *pickerDelegate_, false); }

void IosProjectForm::memberSelected_userName_nickName(const std::string& userId, const std::string& nickName) {
    owner_->dismissModalViewControllerAnimated(true);
    if (userId.empty()) return;  // a member without an id would leave an empty entry in the chain
    std::string self = loginUserId();
    auto rules = approval::chainRules(look_.chainRules,
                                      {.isSelf = [&](const std::string& id) { return id == self; },
                                       .inChain = [this](const std::string& id) { return approvers.holds(id); }});
    // The rules are checked inside add(), which returns a text when it refuses. The layout is
    // rebuilt only after a member was added.
    if (auto refusal = approvers.add(userId, nickName, rules)) {
        owner_->showAlert_alertText(common::kNoticeTitle, *refusal);
        return;
    }
    rebuildApproverListView();
}

// Without the rebuild the rows below would keep their old tops and the add row its old caption.
void IosProjectForm::onDeleteApproverTapClicked(int position) {
    approvers.removeAt(position);
    rebuildApproverListView();
}

}  // namespace plugin_10039
