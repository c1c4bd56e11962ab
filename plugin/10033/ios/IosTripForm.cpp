/*
 * Builds the trip form's page and moves values between its rows, the screen record and the posted
 * fields. Reason, handover, moments and people go to the record and are shown from it, while
 * place, duration and money stay in their text fields until postFields reads them. The approver
 * chain lives in approvers; a change to it ends in rebuildApproverListView, which copies the ids
 * to the record and shifts the rows below. buildForm has to come first: before it, the show
 * functions return without effect and the typing handlers have no fields to work on.
 */
#include "plugin/10033/ios/IosTripForm.h"

#include <cstdlib>

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/approval/PickRules.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/Sheets.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/FormRequest.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace common = vm::common;
namespace approval = vm::common::approval;

namespace plugin_10033 {

namespace {
// Rows are 50 points high and 49 apart within a section; sections stand 10 points apart.
constexpr double kRowHeight = 50;
// One less than the row height, so neighbouring rows of a section overlap by a point: the start
// place covers 130 to 180 and the destination begins at 179. A new section adds the full height
// and the gap, as in 179 + 50 + 10 = 239 for the duration.
constexpr double kStep = 49;
constexpr double kTravellersTop = 10;
constexpr double kReasonTop = 70;
constexpr double kStartingTop = 130;
constexpr double kDestinationTop = kStartingTop + kStep;
constexpr double kDaysTop = 239;
constexpr double kStartTop = kDaysTop + kStep;
constexpr double kBackTop = kStartTop + kStep;
constexpr double kPricesTop = 397;
constexpr double kWorkTop = 457;
// Where the approver chain begins. The add and copy-to rows are created from here too, but
// placePeopleRows moves them as the chain grows, so nothing below this top is fixed.
constexpr double kPeopleTop = 517;
// The bottom bar of the screen lies over the page's foot.
constexpr double kBarHeight = 50;
// Below this height the keyboard covers every field typed in place.
constexpr double kShortScreen = 504;
// The keyboard with its toolbar.
constexpr double kKeyboardHeight = 260;
// Tags of the reason and work handover values.
constexpr int kReasonTag = 701;
constexpr int kWorkTag = 702;

std::string loginUserId() { return stringForKey(CompanyModel::sharedModel().getLoginInfo(), "userid"); }

ViewPtr rowPanel(View& page, double y, double width) { return common::addRowPanel(page, Rect{0, y, width, kRowHeight}); }

LabelPtr label(View& into, Rect frame, const std::string& text = "") { return common::addLabel(into, frame, text, 15); }

LabelPtr caption(View& row, const std::string& text) { return label(row, Rect{10, 0, 90, kRowHeight}, text); }

void chevron(View& row) { common::addChevron(row, VMPlugin::pluginImage("rightImg.png")); }

TextFieldPtr field(View& row, double width) {
    // Starts after the caption and leaves 70 points free at the right: in a row 320 wide the field
    // runs from 100 to 250. The handover and copy-to labels, which have no required hint beside
    // them, leave 30.
    auto f = TextField::create(Rect{100, 5, width - 170, kRowHeight - 10});
    f->setFont(systemFontOfSize(15));
    row.addSubview(f);
    return f;
}

// The hint stands in for a missing required value, so it is visible exactly while the shown text
// is empty. A null hint is accepted.
void showHint(Label* hint, const std::string& shown) {
    if (hint) hint->setHidden(!shown.empty());
}
}  // namespace

// ---- the page

ScrollViewPtr IosTripForm::buildForm() {
    FunctionDetailEmptyController& screen = formScreen();
    double w = screen.vmViewWidth();
    scroll_ = ScrollView::create(Rect{0, screen.topY(), w, screen.vmViewHeight()});
    scroll_->setBackgroundColor(colorWithHexString("EEEEEE"));
    screen.view()->addSubview(scroll_);
    View& page = *scroll_;

    auto travellersRow = rowPanel(page, kTravellersTop, w);
    caption(*travellersRow, "出差人员");
    travellers_ = label(*travellersRow, Rect{100, 0, w - 170, kRowHeight});
    travellersHint_ = common::addRequiredHint(*travellersRow);
    chevron(*travellersRow);
    travellersRow->addTapGesture([this] { onAddBusinessManTapClicked(); });

    auto reasonRow = rowPanel(page, kReasonTop, w);
    caption(*reasonRow, "出差事由：");
    reason_ = label(*reasonRow, Rect{100, 0, w - 170, kRowHeight});
    reason_->setTag(kReasonTag);
    reason_->addTapGesture([this] { onReasonContentTapClicked(); });
    reasonHint_ = common::addRequiredHint(*reasonRow);

    // A field typed in place, with its hint where it has one.
    auto typedRow = [&](double top, const char* text, TextFieldPtr& f, LabelPtr* h, void (IosTripForm::*onTap)()) {
        auto row = rowPanel(page, top, w);
        caption(*row, text);
        f = field(*row, w);
        if (h) *h = common::addRequiredHint(*row);
        // The handler outlives buildForm, so it takes onTap by value; typedRow itself captures by
        // reference and may be used only inside this function.
        f->addTapGesture([this, onTap] { (this->*onTap)(); });
        // Typing starts only from a tap: however the field takes the keyboard, it is made ready
        // as a tap makes it.
        f->didBeginEditing = [this, onTap] { (this->*onTap)(); };
    };
    auto momentRow = [&](double top, const std::string& text, Moment& labels) {
        auto row = rowPanel(page, top, w);
        caption(*row, text);
        // No tap is attached here, because the handlers of the date and time labels depend on the
        // kind of chooser; bindChoosers adds them once both rows exist.
        labels.date = label(*row, Rect{100, 0, 88, kRowHeight});
        labels.time = label(*row, Rect{190, 0, 45, kRowHeight});
        labels.weekday = label(*row, Rect{237, 0, 55, kRowHeight});
        chevron(*row);
    };
    typedRow(kStartingTop, "出发地点：", starting_, &startingHint_, &IosTripForm::onAddStartAdrsTapClicked);
    typedRow(kDestinationTop, "到达地点：", destination_, &destinationHint_, &IosTripForm::onAddDestinationTapClicked);
    typedRow(kDaysTop, "出差时长：", days_, &daysHint_, &IosTripForm::onDaysTextTapClicked);
    momentRow(kStartTop, look_.startCaption, start_);
    momentRow(kBackTop, look_.backCaption, back_);
    typedRow(kPricesTop, "借款金额：", prices_, nullptr, &IosTripForm::onBorrowMoneyTapClicked);
    prices_->setKeyboardType(1);

    auto workRow = rowPanel(page, kWorkTop, w);
    caption(*workRow, "工作交接：");
    work_ = label(*workRow, Rect{100, 0, w - 130, kRowHeight});
    work_->setTag(kWorkTag);
    work_->addTapGesture([this] { onWorkCotetTapClicked(); });

    addApproverRow_ = rowPanel(page, kPeopleTop, w);
    addApproverCaption_ = caption(*addApproverRow_, "审 批 人");
    addApproverHint_ = common::addRequiredHint(*addApproverRow_);
    chevron(*addApproverRow_);
    addApproverRow_->addTapGesture([this] { onAddApproverTapClicked(); });

    copyToRow_ = rowPanel(page, kPeopleTop + kStep, w);
    caption(*copyToRow_, "抄 送 人");
    copyToNames_ = label(*copyToRow_, Rect{100, 0, w - 130, kRowHeight});
    chevron(*copyToRow_);
    copyToRow_->addTapGesture([this] { onAddCopyManTapClicked(); });

    approvers.setLook(approval::ApproverRowLook{"审  批  人  ", VMPlugin::pluginImage("img_delete.png"), 0, w,
                                                kRowHeight, kStep});
    // The chain needs its page and top before placePeopleRows asks it for bottom(), and the add
    // and copy-to rows must already exist to be moved. Keep this block after them and the placing
    // last.
    approvers.place(scroll_.get(), kPeopleTop);
    approvers.onDeleteApproverTapClicked = [this](int position) { onDeleteApproverTapClicked(position); };
    placePeopleRows();

    bindChoosers(common::usesHostSheet());
    return scroll_;
}

void IosTripForm::bindChoosers(bool hostSheet) {
    // Both branches bind the same four labels and lead to the same two record keys. They differ in
    // the way back: the host sheet calls a lambda, while the older picker is an object of the
    // screen's own class that stores the moment itself. The weekday label gets no handler, being
    // derived from the date.
    if (hostSheet) {
        start_.date->addTapGesture([this] { onSelectStartDateTapClickedIOS8(); });
        start_.time->addTapGesture([this] { onSelectStartTimeTapClickedIOS8(); });
        back_.date->addTapGesture([this] { onSelectFinishDateTapClickedIOS8(); });
        back_.time->addTapGesture([this] { onSelectFinishTimeTapClickedIOS8(); });
    } else {
        start_.date->addTapGesture([this] { onSelectStartDateTapClicked(); });
        start_.time->addTapGesture([this] { onSelectStartTimeTapClicked(); });
        back_.date->addTapGesture([this] { onSelectFinishDateTapClicked(); });
        back_.time->addTapGesture([this] { onSelectFinishTimeTapClicked(); });
    }
}

// ---- the fills

void IosTripForm::showTexts() {
    // Before buildForm there are no labels, so the fill does nothing. storeText can therefore run
    // early: the text stays in the record and shows at the first fill after the page is built.
    if (!reason_) return;
    const vm::Json& record = screenRecord();
    reason_->setText(stringForKey(record, "reason"));
    showHint(reasonHint_.get(), reason_->text());
    work_->setText(stringForKey(record, "workConnect"));
}

void IosTripForm::showMoments() {
    if (!start_.date) return;
    showMoment("startTime", start_);
    showMoment("backTime", back_);
}

void IosTripForm::showMoment(const char* key, const Moment& row) {
    vm::Json t = objectForKey(screenRecord(), key);
    // A null or empty value blanks all three labels, so that no date, time or weekday of an
    // earlier moment is left standing.
    if (isObjectNull(t) || stringValue(t).empty()) {
        for (auto& l : {row.date, row.time, row.weekday}) l->setText("");
        return;
    }
    long long s = integerValue(t);
    row.date->setText(common::formatTime(s, "%Y-%m-%d"));
    row.time->setText(common::formatTime(s, "%H:%M"));
    // The format gives the weekday as a digit, 0 for Sunday as in strftime, which atoi turns into
    // the index that weekdayName takes.
    row.weekday->setText(common::weekdayName(std::atoi(common::formatTime(s, "%w").c_str()), vm::sim::Os::Ios));
}

void IosTripForm::showFields() {
    if (!travellers_) return;
    // The typed fields are overwritten from the record, and typing does not write to the record.
    // Calling this after the user has begun to type would lose that text, so it belongs to the
    // loading of a record and not to single edits.
    const vm::Json& record = screenRecord();
    auto names = [&](const char* ids, const char* names) {
        // With the look's flag set, names without ids count as nobody chosen: travelUser "" with
        // travelUserName "A,B" shows an empty row, where the default look shows "A,B".
        if (look_.namesOnlyWithIds && stringForKey(record, ids).empty()) return std::string();
        return stringForKey(record, names);
    };
    travellers_->setText(names("travelUser", "travelUserName"));
    copyToNames_->setText(names("CC", "CCName"));
    starting_->setText(stringForKey(record, "starting"));
    destination_->setText(stringForKey(record, "destination"));
    std::string days = stringForKey(record, "days");
    // Under the default look a stored "0" becomes an empty field, so its hint appears and
    // firstFailedCheck asks for a duration. With zeroDaysEmpty false the "0" stays and passes that
    // check.
    days_->setText(look_.zeroDaysEmpty && days == "0" ? std::string() : days);
    prices_->setText(stringForKey(record, "prices"));
    showHint(travellersHint_.get(), travellers_->text());
    showHint(startingHint_.get(), starting_->text());
    showHint(destinationHint_.get(), destination_->text());
    showHint(daysHint_.get(), days_->text());
}

void IosTripForm::loadChain() {
    const vm::Json& record = screenRecord();
    // Ids and names are handed over together as two lists of the record. The rebuild that follows
    // writes the ids back under "approverID" and makes room for the loaded rows.
    approvers.load(objectForKey(record, "approverID"), objectForKey(record, "approverName"));
    rebuildApproverListView();
}

void IosTripForm::storeText(const std::string& key, const std::string& text) {
    vm::Json& record = screenRecord();
    // A record that is not an object cannot take a named value, so it is replaced by an empty one;
    // whatever it held before is dropped.
    if (!record.is_object()) record = vm::Json::object();
    record[key] = text;
    // Refreshes the reason and handover labels alone. A refresh through showFields would put the
    // record's older values over text typed in the other rows.
    showTexts();
}

void IosTripForm::storeMoment(const std::string& key, long long seconds) {
    vm::Json& record = screenRecord();
    if (!record.is_object()) record = vm::Json::object();
    record[key] = seconds;
    showMoments();
}

// ---- start and back

long long IosTripForm::momentOf(const char* key) {
    vm::Json t = objectForKey(screenRecord(), key);
    // A chooser needs some moment to open on, so an unset one opens at the present time. The
    // record stays unset until the user's choice is stored.
    if (isObjectNull(t) || stringValue(t).empty()) return common::now();
    return integerValue(t);
}

void IosTripForm::onSelectStartDateTapClickedIOS8() {
    // The number is 1 from a date label and 0 from a time label, here and in the seven handlers
    // that follow. Either way the result replaces the whole "startTime", so the chooser is given
    // the full current moment, and what it returns must hold both the day and the time.
    common::presentDateSheet(&formScreen(), 1, momentOf("startTime"), [this](long long s) { didStartDateSelected(s); });
}
void IosTripForm::onSelectStartTimeTapClickedIOS8() {
    common::presentDateSheet(&formScreen(), 0, momentOf("startTime"), [this](long long s) { didStartDateSelected(s); });
}
void IosTripForm::onSelectFinishDateTapClickedIOS8() {
    common::presentDateSheet(&formScreen(), 1, momentOf("backTime"), [this](long long s) { didFinishDateSelected(s); });
}
void IosTripForm::onSelectFinishTimeTapClickedIOS8() {
    common::presentDateSheet(&formScreen(), 0, momentOf("backTime"), [this](long long s) { didFinishDateSelected(s); });
}

void IosTripForm::onSelectStartDateTapClicked() {
    // No callback is passed: the picker made by the screen finds the form through its view
    // controller and calls storeMoment. That is why the screen is handed over along with it.
    common::DatePickerSheet::present(makeStartDatePicker(), &formScreen(), 1, momentOf("startTime"));
}
void IosTripForm::onSelectStartTimeTapClicked() {
    common::DatePickerSheet::present(makeStartDatePicker(), &formScreen(), 0, momentOf("startTime"));
}
void IosTripForm::onSelectFinishDateTapClicked() {
    common::DatePickerSheet::present(makeFinishDatePicker(), &formScreen(), 1, momentOf("backTime"));
}
void IosTripForm::onSelectFinishTimeTapClicked() {
    common::DatePickerSheet::present(makeFinishDatePicker(), &formScreen(), 0, momentOf("backTime"));
}

void IosTripForm::didStartDateSelected(long long seconds) { storeMoment("startTime", seconds); }
void IosTripForm::didFinishDateSelected(long long seconds) { storeMoment("backTime", seconds); }

// ---- texts

void IosTripForm::openEditor(const std::shared_ptr<common::ModalTextEditor>& editor, const char* key) {
    if (!editor) return;
    editor->init();
    // The text comes from the record and is set before the editor is presented, so it opens on the
    // stored value. A screen that makes no editor leaves the tap without effect.
    editor->contentText = stringForKey(screenRecord(), key);
    editor->setViewController(&formScreen());
    formScreen().presentModalViewController_animated(editor, true);
}

void IosTripForm::onReasonContentTapClicked() { openEditor(makeReasonEditor(), "reason"); }
void IosTripForm::onWorkCotetTapClicked() { openEditor(makeWorkCotetEditor(), "workConnect"); }

// Readies a field for typing and, where needed, lifts the whole page. On a screen 480 high the
// keyboard leaves 220 points: the start place ends at 180 and stays, the destination ends at 229
// and moves up 9, the money row ends at 447 and moves up 227. At 568 high, duration and money are
// still considered, but only money moves, by 447 - 308 = 139.
void IosTripForm::beginTyping(TextField& field, Label* hint, double rowTop, bool movesOnTallScreens) {
    if (hint) hint->setHidden(true);
    FunctionDetailEmptyController& screen = formScreen();
    double height = screen.vmViewHeight();
    if (height < kShortScreen || movesOnTallScreens) {
        // The field's row just above the keyboard: the lower the row, the further up.
        double up = rowTop + kRowHeight - (height - kKeyboardHeight);
        // Counted from topY and not from the present frame, so the second call through
        // didBeginEditing, or a change straight to another field, does not add to an earlier lift.
        if (up > 0) scroll_->setFrame(Rect{0, screen.topY() - up, screen.vmViewWidth(), height});
    }
    // Set before the field takes the keyboard, so that the toolbar comes up with it; its button
    // leads to dismissKeyBoard, which brings the page back down.
    field.setInputAccessoryView(common::makeKeyboardToolbar([this] { dismissKeyBoard(); }));
    field.becomeFirstResponder();
}

void IosTripForm::onAddStartAdrsTapClicked() { beginTyping(*starting_, startingHint_.get(), kStartingTop, false); }
void IosTripForm::onAddDestinationTapClicked() {
    beginTyping(*destination_, destinationHint_.get(), kDestinationTop, false);
}
void IosTripForm::onDaysTextTapClicked() { beginTyping(*days_, daysHint_.get(), kDaysTop, true); }
void IosTripForm::onBorrowMoneyTapClicked() { beginTyping(*prices_, nullptr, kPricesTop, true); }

void IosTripForm::dismissKeyBoard() {
    FunctionDetailEmptyController& screen = formScreen();
    scroll_->setFrame(Rect{0, screen.topY(), screen.vmViewWidth(), screen.vmViewHeight()});
    // All four fields give up the keyboard, since nothing records which of them has it.
    for (auto& f : {starting_, destination_, days_, prices_}) f->resignFirstResponder();
}

// ---- people

std::vector<std::string> IosTripForm::split_strName_strChar(const vm::Json& value,
                                                                const std::string& separator) const {
    return common::split_strName_strChar(value, separator);
}

void IosTripForm::onAddBusinessManTapClicked() {
    // Travellers and copy-to people come back through the same memberCheckedSelectedEx, so the
    // target has to be noted before the picker opens. The ids already in the record go along as
    // the present selection.
    picking_ = Picking::Travellers;
    common::openMemberPicker(formScreen(), *this, true, objectForKey(screenRecord(), "travelUser"));
}

void IosTripForm::onAddCopyManTapClicked() {
    picking_ = Picking::CopyTo;
    common::openMemberPicker(formScreen(), *this, true, objectForKey(screenRecord(), "CC"));
}

// picking_ is left alone, because an approver comes back through memberSelected_userName_nickName,
// which serves the chain and nothing else.
void IosTripForm::onAddApproverTapClicked() { common::openMemberPicker(formScreen(), *this, false); }

void IosTripForm::memberSelected_userName_nickName(const std::string& userId, const std::string&,
                                                        const std::string& nickName) {
    // The picker goes away first, so that a refusal's alert appears over the form.
    formScreen().dismissModalViewControllerAnimated(true);
    std::string self = loginUserId();
    // The rules ask about the signed-in user and the present chain through these lambdas. They
    // refer to the local self, so the rules must not be kept beyond this call.
    auto rules = approval::chainRules(look_.chainRules, {.isSelf = [&](const std::string& id) { return id == self; },
                                                        .inChain = [this](const std::string& id) { return approvers.holds(id); }});
    // add gives back a text when a rule refuses the member; the rows and the record are then left
    // as they were. The nickname goes into the chain, and the user name is not used.
    if (auto refusal = approvers.add(userId, nickName, rules)) {
        formScreen().showAlert_alertText(common::kNoticeTitle, *refusal);
        return;
    }
    rebuildApproverListView();
}

void IosTripForm::memberCheckedSelectedEx(const vm::Json& records) {
    formScreen().dismissModalViewControllerAnimated(true);
    vm::Json& record = screenRecord();
    if (!record.is_object()) record = vm::Json::object();
    auto selection = common::memberSelection(records);
    if (picking_ == Picking::Travellers) {
        // Label and record are set together: the check reads the label's names, while the request
        // posts the record's ids.
        travellers_->setText(selection.names);
        record["travelUser"] = selection.ids;
        record["travelUserName"] = selection.names;
    } else {
        // Whoever of the picked members is the signed-in user, the choice is refused whole.
        std::string self = loginUserId();
        // The test runs before anything is written. If the signed-in user is 12 and the picks are
        // "7,12", the alert shows and the earlier copy-to people stay in both the label and the
        // record. Travellers have no such rule, so one may travel oneself.
        if (auto refusal = approval::firstRefusalByMember(
                common::split_strName_strChar(selection.ids, ","),
                approval::copyToRules(look_.copyToRules, {.isSelf = [&](const std::string& id) { return id == self; }}))) {
            formScreen().showAlert_alertText(common::kNoticeTitle, *refusal);
            return;
        }
        copyToNames_->setText(selection.names);
        record["CC"] = selection.ids;
        record["CCName"] = selection.names;
    }
    showHint(travellersHint_.get(), travellers_->text());
}

void IosTripForm::rebuildApproverListView() {
    // The rows come first, because placePeopleRows measures the chain by its new bottom. The
    // record's ids are renewed on this path too, so a change to approvers that skips this method
    // leaves "approverID" stale.
    approvers.rebuildApproverListView();
    vm::Json& record = screenRecord();
    if (!record.is_object()) record = vm::Json::object();
    record["approverID"] = approvers.approverIds();
    placePeopleRows();
}

void IosTripForm::placePeopleRows() {
    // The chain can be loaded before the page exists; there are then no rows to move yet.
    if (!addApproverRow_) return;
    double below = approvers.bottom();
    Rect f = addApproverRow_->frame();
    addApproverRow_->setFrame(Rect{f.x, below, f.width, f.height});
    f = copyToRow_->frame();
    copyToRow_->setFrame(Rect{f.x, below + kStep, f.width, f.height});
    // The content ends 10 points under the copy-to row, plus the height of the bar, so the last
    // row can be scrolled clear of it. With the chain's bottom at 517 that is 517 + 49 + 50 + 10 +
    // 50 = 676.
    scroll_->setContentSize(Size{scroll_->frame().width, below + kStep + kRowHeight + 10 + kBarHeight});
    addApproverCaption_->setText(approvers.cc > 0 ? "继续添加" : "审 批 人");
    addApproverHint_->setHidden(approvers.cc > 0);
}

void IosTripForm::onDeleteApproverTapClicked(int position) {
    // The position refers to the chain before the removal. The rebuild must follow at once, since
    // the rows after the removed one change their places.
    approvers.removeAt(position);
    rebuildApproverListView();
}

// ---- checks and fields

const char* IosTripForm::firstFailedCheck() const {
    // The checks follow the page from top to bottom, so the alert names the highest gap. They read
    // what the rows show rather than the record, as typed text is found only there. Before
    // buildForm there is nothing to read and null comes back, the same answer as for a complete
    // form.
    if (!travellers_) return nullptr;
    if (travellers_->text().empty()) return "请添加出差人员！";
    if (reason_->text().empty()) return "请填写出差事由！";
    if (starting_->text().empty()) return "请填写出发地点！";
    if (destination_->text().empty()) return "请填写到达地点！";
    if (days_->text().empty()) return "请填写出差时长！";
    if (approvers.cc == 0) return "审批人不能为空";
    return nullptr;
}

std::vector<common::PostField> IosTripForm::postFields(bool draft) {
    const vm::Json& record = screenRecord();
    // Typed values come from their fields, people and moments from the record, and the approvers
    // from the chain itself. A row that was not built posts an empty text, so the list of keys
    // stays the same in either case.
    auto text = [](const TextFieldPtr& f) { return f ? f->text() : std::string(); };
    std::vector<common::PostField> fields = {
        {"starting", text(starting_)},
        {"destination", text(destination_)},
        {"reason", reason_ ? reason_->text() : std::string()},
        {"workConnect", work_ ? work_->text() : std::string()},
        // A re-application posts the loaded lists without their empty entries.
        {"travelUser", common::postedIdList(stringForKey(record, "travelUser"), common::LastComma::Added)},
        {"days", text(days_)},
        {"startTime", postText(objectForKey(record, "startTime"))},
        {"backTime", postText(objectForKey(record, "backTime"))},
        {"prices", text(prices_)},
        {"approverID", approvers.approverIds()},
        {"CC", common::postedIdList(stringForKey(record, "CC"), common::LastComma::Added)},
    };
    // The one difference between a draft and a submission in this list; a submission carries no
    // "status" at all.
    if (draft) fields.push_back({"status", "0"});
    return fields;
}

}  // namespace plugin_10033
