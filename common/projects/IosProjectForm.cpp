/*
 * Lays out an iOS project form and carries values between its rows and the record in detailData.
 * Moments, person in charge, members and description live in the record and the rows only display
 * them, while name, address and budget live in their text areas until projectFields() collects
 * both kinds. buildRows() comes before anything that touches the rows; the applyData methods
 * return early until then. A chosen person or moment is written to the record and shown in its
 * row. The handlers that open a picker, sheet or editor first check hasRecord().
 */
#include "common/projects/IosProjectForm.h"

#include "common/DateFormat.h"
#include "common/IdList.h"
#include "common/ServerFunctions.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/Sheets.h"
#include "host/ios/FormRequest.h"
#include "host/ios/ImageView.h"
#include "host/ios/Record.h"

namespace vm::common::projects {

using namespace vm::ios;

namespace {
// One more than the row height, so a one-point line of the background shows between rows.
constexpr double kStep = IosProjectForm::kRow + 1;
constexpr double kCaptionY = 12;
// The scrollable height of a form whose description needs more than one row, before the text.
constexpr double kGrownBase = 480;

LabelPtr label(View& into, Rect frame, const std::string& text = "") { return addLabel(into, frame, text, 15); }

LabelPtr caption(View& into, const std::string& text) {
    auto l = label(into, Rect{10, kCaptionY, 90, 20}, text);
    l->setTextColor(colors::gray());
    return l;
}

ViewPtr row(View& into, double y, double width) { return addRowPanel(into, Rect{0, y, width, IosProjectForm::kRow}); }

void picture(View& into, const ImagePtr& image, Rect frame) {
    auto p = ImageView::create(frame);
    p->setImage(image);
    into.addSubview(p);
}

TextViewPtr area(View& into, Rect frame) {
    auto a = TextView::create(frame);
    a->setFont(systemFontOfSize(15));
    into.addSubview(a);
    return a;
}

LabelPtr hint(View& into, double width) {
    auto h = label(into, Rect{width - 68, kCaptionY, 36, 20}, "必填");
    h->setTextColor(colors::lightGray());
    h->setTextAlignment(TextAlignment::Right);
    return h;
}
}  // namespace

void IosProjectForm::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(server::kProject);
}

void IosProjectForm::buildRows(const IosProjectFormLook& look) {
    // Kept because projectFields() needs membersRow again when the form is posted.
    look_ = look;
    const double w = vmViewWidth();
    const Rect chevronFrame{w - 20, 15, 8, 14};
    scroll_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight()});
    scroll_->setBackgroundColor(colorWithHexString("EEEEEE"));
    scroll_->setContentSize(Size{w, kContentHeight});
    scroll_->addTapGesture([this] { onDismissKeyBord(); });
    view()->addSubview(scroll_);

    double y = 10;
    auto nameRow = row(*scroll_, y, w);
    caption(*nameRow, "项目名称：");
    name_ = area(*nameRow, Rect{100, 5, w - 172, 34});
    name_->addTapGesture([this] { onAddProjectNameTapClicked(); });
    // Without hints nameHint_ and mainUserHint_ stay null, which is why later code tests them
    // before use.
    if (look.hints) {
        nameHint_ = hint(*nameRow, w);
        name_->didBeginEditing = [this] { nameHint_->setHidden(true); };
    }
    picture(*nameRow, look.nameEnd, look.hints ? Rect{w - 28, 12, 20, 20} : chevronFrame);

    struct MomentRow {
        const char* caption;
        MomentLabels* labels;
    } moments[] = {{"开始时间", &start_}, {"结束时间", &end_}};
    for (auto& m : moments) {
        y += kStep;
        auto r = row(*scroll_, y, w);
        caption(*r, m.caption);
        *m.labels = addMomentLabels(*r, 100, kCaptionY);
        picture(*r, look.chevron, chevronFrame);
    }
    // Both branches open a date or a time sheet for the same two values; which kind is decided
    // once here.
    if (usesHostSheet()) {
        start_.onTaps([this] { onSelectStartDateTapClickedIOS8(); }, [this] { onSelectStartTimeTapClickedIOS8(); });
        end_.onTaps([this] { onSelectEndDateTapClickedIOS8(); }, [this] { onSelectEndTimeTapClickedIOS8(); });
    } else {
        start_.onTaps([this] { onSelectStartDateTapClicked(); }, [this] { onSelectStartTimeTapClicked(); });
        end_.onTaps([this] { onSelectEndDateTapClicked(); }, [this] { onSelectEndTimeTapClicked(); });
    }

    y += kStep;
    auto addressRow = row(*scroll_, y, w);
    caption(*addressRow, "项目地址：");
    address_ = area(*addressRow, Rect{100, 5, w - 130, 34});
    address_->addTapGesture([this] { onAddAddressClicked(); });
    picture(*addressRow, look.chevron, chevronFrame);

    y += kStep;
    auto budgetRow = row(*scroll_, y, w);
    caption(*budgetRow, "项目预算：");
    label(*budgetRow, Rect{100, kCaptionY, 15, 20}, "￥");
    budget_ = area(*budgetRow, Rect{115, 5, w - 135, 34});
    budget_->setKeyboardType(1);
    budget_->addTapGesture([this] { onBudgetClicked(); });

    y += kStep;
    auto personRow = row(*scroll_, y, w);
    caption(*personRow, "负责人");
    mainUser_ = label(*personRow, Rect{100, kCaptionY, w - 172, 20});
    if (look.hints) mainUserHint_ = hint(*personRow, w);
    picture(*personRow, look.chevron, chevronFrame);
    // The tap belongs to the whole row, so the person can be picked while the name label is still
    // empty.
    personRow->addTapGesture([this] { onAddMainUserClicked(); });

    y += kStep;
    if (look.membersRow) {
        members_ = IosMemberStrip::create(Rect{0, y, w, IosMemberStrip::kHeight},
                                          IosMemberStripLook{false, look.addMember, "添加干系人"});
        members_->setBackgroundColor(colors::white());
        scroll_->addSubview(members_);
        // The strip has its own height, so y moves by 80 + 1, not by kStep; without the strip the
        // description row takes its place.
        y += IosMemberStrip::kHeight + 1;
    }

    // Placed last, since a long description can make this row higher and nothing below has to
    // move.
    remarksRow_ = row(*scroll_, y, w);
    remarksCaption_ = caption(*remarksRow_, "项目描述：");
    remarks_ = label(*remarksRow_, Rect{100, kCaptionY, w - 110, 20});
    remarks_->setNumberOfLines(0);
    remarksRow_->addTapGesture([this] { onAddRemarkClicked(); });
}

// ---- showing the record

long long IosProjectForm::momentOf(const char* key) const { return storedMoment(objectForKey(detailData, key)).value_or(now()); }

std::vector<PostField> IosProjectForm::projectFields() const {
    // Typed text is read from its areas, as no method here writes it back to detailData; the rest
    // is taken from the record.
    std::vector<PostField> fields = {
        {"eventName", name_->text()},
        {"eventStart", postText(objectForKey(detailData, "eventStart"))},
        {"eventEnd", postText(objectForKey(detailData, "eventEnd"))},
        {"address", address_->text()},
        {"budget", budget_->text()},
        {"mainUser", postText(objectForKey(detailData, "mainUser"))},
    };
    if (look_.membersRow) fields.push_back({"member", postedIdList(postText(objectForKey(detailData, "member")))});
    fields.push_back({"remarks", postText(objectForKey(detailData, "remarks"))});
    return fields;
}

void IosProjectForm::applyData() {
    // start_.date is unset until buildRows() has run, so an early call changes nothing.
    if (!start_.date) return;
    start_.show(objectForKey(detailData, "eventStart"));
    end_.show(objectForKey(detailData, "eventEnd"));
    // The record's "mainUser" is an id, so the name to show is kept apart in shownMainUser.
    mainUser_->setText(shownMainUser);
}

// Separate from applyData(), which runs after each date choice: refilling these areas there would
// replace unsaved typing with the record's older text.
void IosProjectForm::applyData1() {
    if (!name_) return;
    name_->setText(stringForKey(detailData, "eventName"));
    address_->setText(stringForKey(detailData, "address"));
    budget_->setText(stringForKey(detailData, "budget"));
}

void IosProjectForm::applyData2() {
    if (!remarks_) return;
    // The result tells whether the text needed more than one row. If so the caption goes from 12
    // up to 2, and a text 100 high makes the content 480 + 100 = 580.
    bool grown = showWrappedValue(*remarksRow_, *remarks_, stringForKey(detailData, "remarks"), kRow, kCaptionY);
    remarksCaption_->setFrame(Rect{10, grown ? kCaptionY - 10 : kCaptionY, 90, 20});
    scroll_->setContentSize(Size{scroll_->contentSize().width, grown ? kGrownBase + remarks_->frame().height : kContentHeight});
}

// ---- the text areas and the keyboard

void IosProjectForm::onAddProjectNameTapClicked() {
    if (nameHint_) nameHint_->setHidden(true);
    name_->becomeFirstResponder();
}

// Takes effect only up to a view height of 416; a negative y shifts the form up, and
// onDismissKeyBord() undoes it.
void IosProjectForm::moveForm(double y) {
    // On a short screen the focused row stays above the keyboard.
    if (vmViewHeight() <= 416) scroll_->setFrame(Rect{0, y, vmViewWidth(), 480});
}

void IosProjectForm::onAddAddressClicked() {
    moveForm(-8);
    address_->becomeFirstResponder();
}

void IosProjectForm::onBudgetClicked() {
    moveForm(-5);
    budget_->becomeFirstResponder();
}

void IosProjectForm::onDismissKeyBord() {
    if (nameHint_) nameHint_->setHidden(!name_->text().empty());
    scroll_->setFrame(Rect{0, topY(), vmViewWidth(), vmViewHeight()});
    for (auto& a : {address_, name_, budget_}) a->resignFirstResponder();
}

// ---- the description

void IosProjectForm::onAddRemarkClicked() {
    if (!hasRecord()) return;
    // The description is edited on a screen of its own, which starts from the record's text, as
    // the label here is for display.
    auto editor = makeRemarkEditor();
    editor->init();
    editor->contentText = stringForKey(detailData, "remarks");
    editor->setViewController(this);
    presentModalViewController_animated(editor, true);
}

// ---- the person in charge

void IosProjectForm::onAddMainUserClicked() {
    // Runs even without a record, so the keyboard goes and a shifted form returns before the
    // check.
    onDismissKeyBord();
    if (!hasRecord()) return;
    openMemberPicker(*this, *this, false);
}

void IosProjectForm::memberSelected_userName_nickName(const std::string& userId, const std::string&,
                                                      const std::string& nickName) {
    dismissModalViewControllerAnimated(true);
    // Writing by key needs an object, and detailData may still be something else, such as null, at
    // this point.
    if (!detailData.is_object()) detailData = Json::object();
    // Remembered so that the applyData() call after a later date choice shows this name again.
    shownMainUser = nickName;
    mainUser_->setText(nickName);
    detailData["mainUser"] = userId;
    if (mainUserHint_) mainUserHint_->setHidden(!nickName.empty());
}

// ---- start and end

void IosProjectForm::onSelectStartDateTapClickedIOS8() {
    onDismissKeyBord();
    if (!hasRecord()) return;
    // Mode 1 picks the date and 0 the time; both answer with a whole moment, so one callback
    // serves them. momentOf() starts the sheet at the present time when the record has none.
    presentDateSheet(this, 1, momentOf("eventStart"), [this](long long s) { didStartDateSelected(s); });
}
void IosProjectForm::onSelectStartTimeTapClickedIOS8() {
    onDismissKeyBord();
    if (!hasRecord()) return;
    presentDateSheet(this, 0, momentOf("eventStart"), [this](long long s) { didStartDateSelected(s); });
}
void IosProjectForm::onSelectEndDateTapClickedIOS8() {
    onDismissKeyBord();
    if (!hasRecord()) return;
    presentDateSheet(this, 1, momentOf("eventEnd"), [this](long long s) { didFinishDateSelected(s); });
}
void IosProjectForm::onSelectEndTimeTapClickedIOS8() {
    onDismissKeyBord();
    if (!hasRecord()) return;
    presentDateSheet(this, 0, momentOf("eventEnd"), [this](long long s) { didFinishDateSelected(s); });
}

// One body for the four handlers below: start selects the key and the picker, mode is 1 for the
// date and 0 for the time.
void IosProjectForm::presentOldSheet(bool start, int mode) {
    onDismissKeyBord();
    if (!hasRecord()) return;
    DatePickerSheet::present(makeDatePicker(start), this, mode, momentOf(start ? "eventStart" : "eventEnd"));
}

void IosProjectForm::onSelectStartDateTapClicked() { presentOldSheet(true, 1); }
void IosProjectForm::onSelectStartTimeTapClicked() { presentOldSheet(true, 0); }
void IosProjectForm::onSelectEndDateTapClicked() { presentOldSheet(false, 1); }
void IosProjectForm::onSelectEndTimeTapClicked() { presentOldSheet(false, 0); }

// The moment goes into the record first, because applyData() redraws the row from there.
void IosProjectForm::didStartDateSelected(long long seconds) {
    if (!detailData.is_object()) detailData = Json::object();
    detailData["eventStart"] = seconds;
    applyData();
}

void IosProjectForm::didFinishDateSelected(long long seconds) {
    if (!detailData.is_object()) detailData = Json::object();
    detailData["eventEnd"] = seconds;
    applyData();
}

}  // namespace vm::common::projects
