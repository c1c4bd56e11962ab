/*
 * Lays out the rows of an iOS event form and keeps them in step with one JSON record, detailData.
 * The choosers, the locate control and the content editor write their keys into the record and
 * then redraw from it. Typed subject and place text stays in the fields and is read from there
 * when the event is sent. buildRows has to run before any applyData method, because those write to
 * the controls it creates. Actions that work on an existing record ask hasRecord() first, which a
 * subclass may override.
 */
#include "plugin/10048/ios/IosEventForm.h"

#include "common/DateFormat.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/PlaceText.h"
#include "common/ios/Sheets.h"
#include "host/ios/AppDelegate.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/FormRequest.h"
#include "host/ios/ImageView.h"
#include "host/ios/NotificationCenter.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace common = vm::common;
namespace events = vm::common::progressevents;

namespace plugin_10048 {

namespace {
// One point more than the row height, so a thin line of background shows between rows: they start
// at 10, 55, 100, 145, 190 and 235.
constexpr double kStep = IosEventForm::kRow + 1;
constexpr double kCaptionY = 12;
constexpr double kBottomMargin = 20;
constexpr double kGrownScrollBase = 480;
constexpr const char* kLocationChanged = "user_location_changed";

LabelPtr caption(View& into, const std::string& text) {
    auto l = common::addLabel(into, Rect{10, kCaptionY, 80, 20}, text, 15);
    l->setTextColor(colors::gray());
    return l;
}

ViewPtr row(View& into, double y, double width) { return common::addRowPanel(into, Rect{0, y, width, IosEventForm::kRow}); }

void chevron(View& row) { common::addChevron(row, VMPlugin::pluginImage("arrows.png")); }
}  // namespace

void IosEventForm::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(common::server::kProgressEvent);
}

void IosEventForm::buildRows(const IosEventFormLook& look) {
    look_ = look;
    const double w = vmViewWidth();
    // The new form gives up one row height at the bottom, where its send button stands.
    scroll_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight() - (look.newForm ? kRow : 0)});
    scroll_->setBackgroundColor(colorWithHexString("EEEEEE"));
    scroll_->addTapGesture([this] { onDismissKeyBord(); });
    view()->addSubview(scroll_);

    double y = 10;
    auto subjectRow = row(*scroll_, y, w);
    caption(*subjectRow, "主题：");
    // The new form's field is 42 points narrower to leave space for the required hint: 158 instead
    // of 200 points on a 320-point screen.
    subject_ = TextView::create(Rect{90, 5, w - (look.newForm ? 162 : 120), 34});
    subject_->setFont(systemFontOfSize(15));
    subject_->addTapGesture([this] { onAddSubjectTapClicked(); });
    subjectRow->addSubview(subject_);
    // The hint exists only in the new form; elsewhere the pointer stays null, so each use tests it
    // first.
    if (look.newForm) subjectHint_ = common::addRequiredHint(*subjectRow);
    chevron(*subjectRow);

    y += kStep;
    auto timeRow = row(*scroll_, y, w);
    caption(*timeRow, "时间");
    time_ = common::addMomentLabels(*timeRow, 90, kCaptionY);
    if (common::usesHostSheet())
        time_.onTaps([this] { onSelectStartDateTapClickedIOS8(); }, [this] { onSelectStartTimeTapClickedIOS8(); });
    else
        time_.onTaps([this] { onSelectStartDateTapClicked(); }, [this] { onSelectStartTimeTapClicked(); });
    chevron(*timeRow);

    y += kStep;
    auto placeRow = row(*scroll_, y, w);
    caption(*placeRow, "地点");
    place_ = TextField::create(Rect{90, 7, w - 140, 30});
    place_->setFont(systemFontOfSize(15));
    place_->addTapGesture([this] { onAddAddressClicked(); });
    placeRow->addSubview(place_);
    auto locate = ImageView::create(Rect{w - 40, 9, 26, 26});
    locate->setImage(VMPlugin::pluginImage("addressImage.png"));
    locate->addTapGesture([this] { onAddAddressImageClicked(); });
    placeRow->addSubview(locate);

    y += kStep;
    auto milestoneRow = row(*scroll_, y, w);
    caption(*milestoneRow, "里程碑：");
    milestone_ = common::addMilestoneTick(*milestoneRow, Rect{90, 12, 20, 20},
                                          {VMPlugin::pluginImage("checked.png"), VMPlugin::pluginImage("unChecked.png")});
    milestoneRow->addTapGesture([this] { onAddMilestoneClicked(); });

    y += kStep;
    auto personRow = row(*scroll_, y, w);
    caption(*personRow, "负责人");
    person_ = common::addLabel(*personRow, Rect{90, kCaptionY, w - 162, 20}, "", 15);
    if (look.newForm) personHint_ = common::addRequiredHint(*personRow);
    chevron(*personRow);
    personRow->addTapGesture([this] { onAddMainUserClicked(); });

    y += kStep;
    remarksRow_ = row(*scroll_, y, w);
    remarksCaption_ = caption(*remarksRow_, look.contentCaption);
    remarks_ = common::addLabel(*remarksRow_, Rect{90, kCaptionY, w - 100, 20}, "", 15);
    remarks_->setNumberOfLines(0);
    remarksRow_->addTapGesture([this] { onAddContentClicked(); });
    // With y at 235 this gives 235 + 44 + 20 = 299 points; applyData3 sets the height again once
    // the content is known.
    scroll_->setContentSize(Size{w, y + kRow + kBottomMargin});
}

events::EventValues IosEventForm::values(const std::string& subject) const {
    // Typing in the place field does not change detailData, so the place is read from the field,
    // while time, milestone and person come from the record.
    auto text = [this](const char* key) { return postText(objectForKey(detailData, key)); };
    return events::EventValues{subject,          text("evolveTime"), place_->text(), text("isMilestone"),
                               text("mainUser"), remarks_->text()};
}

// ---- showing the record

void IosEventForm::applyData() {
    // Without a record the labels keep what they show.
    if (!hasRecord()) return;
    time_.show(objectForKey(detailData, "evolveTime"));
    milestone_.show(objectForKey(detailData, "isMilestone"));
    person_->setText(stringForKey(detailData, "mainUserName"));
}

// The record's subject replaces whatever was typed, and typing is never copied into evolveName
// here, so a call after the user has typed would undo it.
void IosEventForm::applyData1() { subject_->setText(stringForKey(detailData, "evolveName")); }

void IosEventForm::applyData2() { place_->setText(stringForKey(detailData, "address")); }

void IosEventForm::applyData3() {
    bool grown = common::showWrappedValue(*remarksRow_, *remarks_, stringForKey(detailData, "remarks"), kRow, kCaptionY);
    // Beside a grown text the caption moves up from 12 to 5 points.
    remarksCaption_->setFrame(Rect{10, grown ? 5 : kCaptionY, 80, 20});
    const Rect r = remarksRow_->frame();
    // A grown content lets the new form scroll over 480 points plus the text; the editor, and
    // the new form with a one-row content, scroll down to the content row.
    double height = look_.newForm && grown ? kGrownScrollBase + remarks_->textHeight() : r.y + r.height + kBottomMargin;
    // A content text 100 points high makes the new form scroll over 580 points. The width is kept
    // as it was.
    scroll_->setContentSize(Size{scroll_->contentSize().width, height});
}

// ---- typing and the keyboard

void IosEventForm::onAddSubjectTapClicked() {
    // The hint goes as soon as the field is tapped; onDismissKeyBord brings it back if the subject
    // is still empty.
    if (subjectHint_) subjectHint_->setHidden(true);
    subject_->becomeFirstResponder();
}

void IosEventForm::onAddAddressClicked() { place_->becomeFirstResponder(); }

void IosEventForm::onDismissKeyBord() {
    subject_->resignFirstResponder();
    place_->resignFirstResponder();
    if (subjectHint_) subjectHint_->setHidden(common::byteLength(subject_->text()) != 0);
    Rect f = scroll_->frame();
    // The frame returns to its place at the top with its height unchanged, so the space left for
    // the new form's send button survives.
    scroll_->setFrame(Rect{0, topY(), vmViewWidth(), f.height});
}

// ---- the time

void IosEventForm::chooseMoment(int mode, bool hostSheet) {
    onDismissKeyBord();
    if (!hasRecord()) return;
    // The plugin's own date picker also ends in didStartDateSelected, by calling it on its owner,
    // so the record changes in one place whichever chooser is used.
    common::chooseMoment(this, mode, objectForKey(detailData, "evolveTime"), hostSheet,
                         [this](long long s) { didStartDateSelected(s); }, [this] { return makeDatePicker(); });
}

// The four handlers differ in two switches: mode 1 for the date or 0 for the time of day, and
// whether the host's sheet is used.
void IosEventForm::onSelectStartDateTapClickedIOS8() { chooseMoment(1, true); }
void IosEventForm::onSelectStartTimeTapClickedIOS8() { chooseMoment(0, true); }
void IosEventForm::onSelectStartDateTapClicked() { chooseMoment(1, false); }
void IosEventForm::onSelectStartTimeTapClicked() { chooseMoment(0, false); }

void IosEventForm::didStartDateSelected(long long seconds) {
    detailData["evolveTime"] = seconds;
    // applyData redraws date and time together and leaves the subject and place fields alone, so
    // choosing a moment does not lose typed text.
    applyData();
}

// ---- the place

void IosEventForm::onAddAddressImageClicked() {
    onLocation();
    Appear();
    Disappear();
}

void IosEventForm::onLocation() {
    if (!hasRecord()) return;
    vm::Json location = CompanyModel::sharedModel().getCurrentLocation();
    // Without a location object the place stays as it is.
    if (!location.is_object()) return;
    // The location goes through the record, and applyData2 then replaces any place typed before.
    detailData["address"] = common::placeText(location);
    applyData2();
}

void IosEventForm::Appear() {
    // The observer is added before the geocoder is asked, so a notice posted during that call is
    // already heard. Disappear has to follow, because the observer holds a pointer to this form.
    NotificationCenter::defaultCenter().addObserver(this, kLocationChanged, [this] { onLocation(); });
    AppDelegate::shared().getReverseGeocoder();
}

void IosEventForm::Disappear() { NotificationCenter::defaultCenter().removeObserver(this, kLocationChanged); }

// ---- milestone, person in charge and content

void IosEventForm::onAddMilestoneClicked() {
    if (!hasRecord()) return;
    // The record has to take the turned flag, because values() sends isMilestone from the record
    // and not from the tick on screen.
    detailData["isMilestone"] = milestone_.flip(objectForKey(detailData, "isMilestone"));
}

// The person in charge needs no loaded record: a pick starts the working record itself.
void IosEventForm::onAddMainUserClicked() {
    onDismissKeyBord();
    // The form passes itself both as the presenting controller and as the delegate, so the pick
    // comes back in memberSelected_userName_nickName.
    common::openMemberPicker(*this, *this, false);
}

void IosEventForm::memberSelected_userName_nickName(const std::string& userId, const std::string&,
                                                    const std::string& nickName) {
    dismissModalViewControllerAnimated(true);
    if (!detailData.is_object()) detailData = vm::Json::object();
    // The name is set directly, since applyData would do nothing while hasRecord() is false.
    person_->setText(nickName);
    detailData["mainUser"] = userId;
    detailData["mainUserName"] = nickName;
    if (personHint_) personHint_->setHidden(true);
}

void IosEventForm::onAddContentClicked() {
    if (!hasRecord()) return;
    auto editor = makeRemarkEditor();
    editor->init();
    editor->contentText = stringForKey(detailData, "remarks");
    // The editor finds its way back through this controller: its store looks up the form there and
    // calls storeRemarks, so it is set before the editor is presented.
    editor->setViewController(this);
    presentModalViewController_animated(editor, true);
}

void IosEventForm::storeRemarks(const std::string& text) {
    detailData["remarks"] = text;
    applyData3();
}

}  // namespace plugin_10048
