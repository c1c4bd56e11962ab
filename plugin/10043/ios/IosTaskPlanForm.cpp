/*
 * Lays out the iOS task plan form and keeps it in step with the record in detailData. A choice is
 * written to the record first and then shown from it, so the record, not the labels, supplies the
 * current value to each chooser and to posted. The name is the exception: what is typed stays in
 * its text view. buildRows must run before any tap handler; the apply methods return early if it
 * hasn't. Choosers and the description editor stay closed until hasRecord holds.
 */
#include "plugin/10043/ios/IosTaskPlanForm.h"

#include "common/DateFormat.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/Sheets.h"
#include "common/projects/TaskStatus.h"
#include "common/taskplans/TaskStatusChooser.h"
#include "host/ios/FormRequest.h"
#include "host/ios/ImageView.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace common = vm::common;
namespace projects = vm::common::projects;
namespace taskplans = vm::common::taskplans;

namespace plugin_10043 {

namespace {
// The extra point leaves a line of the grey background visible between two rows.
constexpr double kStep = IosTaskPlanForm::kRow + 1;
constexpr double kCaptionY = 12;
constexpr double kBottomMargin = 20;

LabelPtr label(View& into, Rect frame, const std::string& text = "") { return common::addLabel(into, frame, text, 15); }

LabelPtr caption(View& into, const std::string& text) {
    auto l = label(into, Rect{10, kCaptionY, 90, 20}, text);
    l->setTextColor(colors::gray());
    return l;
}

ViewPtr row(View& into, double y, double width) { return common::addRowPanel(into, Rect{0, y, width, IosTaskPlanForm::kRow}); }

void chevron(View& row) { common::addChevron(row, VMPlugin::pluginImage("arrows.png")); }
}  // namespace

void IosTaskPlanForm::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(common::server::kTaskPlan);
}

// Places the rows from top to bottom with a running y. The look is kept because the status
// handlers and applyData need its statusKey later.
void IosTaskPlanForm::buildRows(const IosTaskPlanFormLook& look) {
    look_ = look;
    const double w = vmViewWidth();
    // The new form gives up kButtonHeight at the bottom, which keeps that strip free of the scroll
    // view.
    scroll_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight() - (look.newForm ? kButtonHeight : 0)});
    scroll_->setBackgroundColor(colorWithHexString("EEEEEE"));
    scroll_->addTapGesture([this] { onDismissKeyBord(); });
    view()->addSubview(scroll_);

    double y = 10;
    auto nameRow = row(*scroll_, y, w);
    caption(*nameRow, "任务名称：");
    // The new form also needs room for the required hint: at a width of 320 the field ends at 248
    // there and at 290 in the editor, short of the chevron.
    name_ = TextView::create(Rect{100, 5, w - (look.newForm ? 172 : 130), 34});
    name_->setFont(systemFontOfSize(15));
    name_->addTapGesture([this] { onAddTaskNameTapClicked(); });
    nameRow->addSubview(name_);
    if (look.newForm) nameHint_ = common::addRequiredHint(*nameRow);
    chevron(*nameRow);

    // Asked once, so the start, end and status rows all use the same kind of chooser.
    const bool hostSheet = common::usesHostSheet();
    using Handler = void (IosTaskPlanForm::*)();
    struct Moment {
        const char* caption;
        common::MomentLabels* labels;
        Handler date, time;
    } moments[] = {
        {"开始时间", &start_, hostSheet ? &IosTaskPlanForm::onSelectStartDateTapClickedIOS8 : &IosTaskPlanForm::onSelectStartDateTapClicked,
         hostSheet ? &IosTaskPlanForm::onSelectStartTimeTapClickedIOS8 : &IosTaskPlanForm::onSelectStartTimeTapClicked},
        {"结束时间", &end_, hostSheet ? &IosTaskPlanForm::onSelectEndDateTapClickedIOS8 : &IosTaskPlanForm::onSelectEndDateTapClicked,
         hostSheet ? &IosTaskPlanForm::onSelectEndTimeTapClickedIOS8 : &IosTaskPlanForm::onSelectEndTimeTapClicked},
    };
    for (auto& m : moments) {
        y += kStep;
        auto r = row(*scroll_, y, w);
        caption(*r, m.caption);
        *m.labels = common::addMomentLabels(*r, 100, kCaptionY);
        // Copied into locals so that the tap callbacks hold the handlers themselves; the moments
        // array is gone once this method returns.
        Handler date = m.date, time = m.time;
        m.labels->onTaps([this, date] { (this->*date)(); }, [this, time] { (this->*time)(); });
        chevron(*r);
    }

    y += kStep;
    auto statusRow = row(*scroll_, y, w);
    caption(*statusRow, "任务状态：");
    status_ = label(*statusRow, Rect{100, kCaptionY, w - 130, 20});
    if (hostSheet) status_->addTapGesture([this] { onAddTaskStatusClickedIOS8(); });
    else status_->addTapGesture([this] { onAddTaskStatusClicked(); });
    chevron(*statusRow);

    y += kStep;
    auto milestoneRow = row(*scroll_, y, w);
    caption(*milestoneRow, look.milestoneCaption);
    milestone_ = common::addMilestoneTick(*milestoneRow, Rect{100, 12, 20, 20},
                                          {VMPlugin::pluginImage("checked.png"), VMPlugin::pluginImage("unChecked.png")});
    // The whole row takes the tap, not just the 20-point tick.
    milestoneRow->addTapGesture([this] { onAddMilestoneClicked(); });

    y += kStep;
    auto personRow = row(*scroll_, y, w);
    caption(*personRow, "负责人");
    mainUser_ = label(*personRow, Rect{100, kCaptionY, w - 172, 20});
    if (look.newForm) mainUserHint_ = common::addRequiredHint(*personRow);
    chevron(*personRow);
    personRow->addTapGesture([this] { onAddMainUserClicked(); });

    y += kStep;
    // Without the strip y stays put and the description takes its place; with it, y moves on by
    // the strip's height and the one-point line.
    if (look.newForm) {
        members_ = projects::IosMemberStrip::create(
            Rect{0, y, w, projects::IosMemberStrip::kHeight},
            projects::IosMemberStripLook{false, VMPlugin::pluginImage("memberImage.png"), "添加小组成员"});
        members_->setBackgroundColor(colors::white());
        scroll_->addSubview(members_);
        y += projects::IosMemberStrip::kHeight + 1;
    }

    // Must stay the last row: it grows with its text, and nothing below it is moved down.
    remarksRow_ = row(*scroll_, y, w);
    remarksCaption_ = caption(*remarksRow_, "任务描述：");
    remarks_ = label(*remarksRow_, Rect{100, kCaptionY, w - 110, 20});
    // Zero lifts the line limit, so a long description can wrap.
    remarks_->setNumberOfLines(0);
    remarksRow_->addTapGesture([this] { onAddRemarkClicked(); });
    scroll_->setContentSize(Size{w, y + kRow + kBottomMargin});
}

// Reads the record, so a value shown only in a label would not be posted.
std::string IosTaskPlanForm::posted(const char* key) const { return postText(objectForKey(detailData, key)); }

// ---- showing the record

void IosTaskPlanForm::applyData() {
    // start_.date is empty until buildRows has run, so it stands for all the labels used below.
    if (!start_.date || !hasRecord()) return;
    start_.show(objectForKey(detailData, "projectStart"));
    end_.show(objectForKey(detailData, "projectEnd"));
    // A status without a known look leaves the label as it was.
    if (const projects::TaskStatusLook* look = projects::iosTaskStatusLook(objectForKey(detailData, look_.statusKey)))
        status_->setText(look->label);
    milestone_.show(objectForKey(detailData, "isMilestone"));
    mainUser_->setText(stringForKey(detailData, "mainUserName"));
}

// Kept apart from applyData, which runs after every moment or status choice and would otherwise
// replace a name being typed with the one in the record.
void IosTaskPlanForm::applyData1() {
    if (!name_) return;
    name_->setText(stringForKey(detailData, "projectName"));
}

void IosTaskPlanForm::applyData2() {
    if (!remarks_) return;
    bool grown = common::showWrappedValue(*remarksRow_, *remarks_, stringForKey(detailData, "remarks"), kRow, kCaptionY);
    // The caption moves up from 12 to 5 when the row has grown, and back again when a shorter text
    // is shown.
    remarksCaption_->setFrame(Rect{10, grown ? 5 : kCaptionY, 90, 20});
    const Rect r = remarksRow_->frame();
    // Measured from the row's new frame: a row at 300 that has grown to 90 gives a content height
    // of 300 + 90 + 20 = 410.
    scroll_->setContentSize(Size{scroll_->contentSize().width, r.y + r.height + kBottomMargin});
}

// ---- the name and the keyboard

void IosTaskPlanForm::onAddTaskNameTapClicked() {
    // The hint exists only in the new form, hence the test; it makes way as soon as editing
    // starts.
    if (nameHint_) nameHint_->setHidden(true);
    name_->becomeFirstResponder();
}

void IosTaskPlanForm::onDismissKeyBord() {
    name_->resignFirstResponder();
    // The hint comes back only if the name was left empty.
    if (nameHint_) nameHint_->setHidden(common::byteLength(name_->text()) != 0);
    Rect f = scroll_->frame();
    // Puts the scroll view back at topY and full width, keeping its height, in case it was moved.
    scroll_->setFrame(Rect{0, topY(), vmViewWidth(), f.height});
}

// ---- start and end

void IosTaskPlanForm::chooseMoment(bool start, int mode, bool hostSheet) {
    // The keyboard goes away even when there is no record and no chooser follows. Mode 1 asks for
    // the date and mode 0 for the time of day.
    onDismissKeyBord();
    if (!hasRecord()) return;
    common::chooseMoment(
        this, mode, objectForKey(detailData, start ? "projectStart" : "projectEnd"), hostSheet,
        [this, start](long long s) { start ? didStartDateSelected(s) : didFinishDateSelected(s); },
        [this, start] { return makeDatePicker(start); });
}

// These eight handlers differ only in their arguments: start or end, date or time, host sheet or
// own picker. buildRows attaches four of them.
void IosTaskPlanForm::onSelectStartDateTapClickedIOS8() { chooseMoment(true, 1, true); }
void IosTaskPlanForm::onSelectStartTimeTapClickedIOS8() { chooseMoment(true, 0, true); }
void IosTaskPlanForm::onSelectEndDateTapClickedIOS8() { chooseMoment(false, 1, true); }
void IosTaskPlanForm::onSelectEndTimeTapClickedIOS8() { chooseMoment(false, 0, true); }
void IosTaskPlanForm::onSelectStartDateTapClicked() { chooseMoment(true, 1, false); }
void IosTaskPlanForm::onSelectStartTimeTapClicked() { chooseMoment(true, 0, false); }
void IosTaskPlanForm::onSelectEndDateTapClicked() { chooseMoment(false, 1, false); }
void IosTaskPlanForm::onSelectEndTimeTapClicked() { chooseMoment(false, 0, false); }

// Stores one value for date and time together, then has applyData redraw both labels from it.
void IosTaskPlanForm::didStartDateSelected(long long seconds) {
    detailData["projectStart"] = seconds;
    applyData();
}

void IosTaskPlanForm::didFinishDateSelected(long long seconds) {
    detailData["projectEnd"] = seconds;
    applyData();
}

// ---- status and milestone

void IosTaskPlanForm::onAddTaskStatusClickedIOS8() {
    onDismissKeyBord();
    if (!hasRecord()) return;
    // The host sheet reports through the callback and needs no picker, hence the null; the other
    // handler passes a picker factory and no callback.
    taskplans::chooseTaskStatus(this, objectForKey(detailData, look_.statusKey), true, nullptr,
                                [this](long long index) { onTaskStatusSelected(index); });
}

void IosTaskPlanForm::onAddTaskStatusClicked() {
    onDismissKeyBord();
    if (!hasRecord()) return;
    taskplans::chooseTaskStatus(this, objectForKey(detailData, look_.statusKey), false, [this] { return makeStatusPicker(); },
                                nullptr);
}

void IosTaskPlanForm::onTaskStatusSelected(long long index) {
    // The chosen index is itself the status code. It goes under the look's key, the same one
    // applyData reads.
    detailData[look_.statusKey] = index;
    applyData();
}

void IosTaskPlanForm::onAddMilestoneClicked() {
    if (!hasRecord()) return;
    // No applyData follows, so showing the new tick is left to flip.
    detailData["isMilestone"] = milestone_.flip(objectForKey(detailData, "isMilestone"));
}

// ---- the person in charge

void IosTaskPlanForm::onAddMainUserClicked() {
    onDismissKeyBord();
    if (!hasRecord()) return;
    common::openMemberPicker(*this, *this, false);
}

// Takes the picked person: the id for the request, the nickname for display. The nickname must go
// into the record too, or the next applyData would put the former name back on the label.
void IosTaskPlanForm::memberSelected_userName_nickName(const std::string& userId, const std::string&,
                                                       const std::string& nickName) {
    dismissModalViewControllerAnimated(true);
    mainUser_->setText(nickName);
    detailData["mainUser"] = userId;
    detailData["mainUserName"] = nickName;
    // Only the new form has this hint; with a person chosen it is no longer needed.
    if (mainUserHint_) mainUserHint_->setHidden(true);
}

// ---- the description

void IosTaskPlanForm::onAddRemarkClicked() {
    if (!hasRecord()) return;
    auto editor = makeRemarkEditor();
    editor->init();
    // The editor starts from the record's text, set after its init and before it is presented.
    editor->contentText = stringForKey(detailData, "remarks");
    editor->setViewController(this);
    presentModalViewController_animated(editor, true);
}

}  // namespace plugin_10043
