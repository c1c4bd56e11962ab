/*
 * Builds and runs the form that confirms one sign-in. initWithFrame lays out the widgets and
 * starts the location watch; each new fix goes through onLocationChanged into record_, and
 * addViewData redraws from it. record_ is the shared state: what the refreshes put there is what
 * doConfirmClick posts, together with the remark text. Focusing the remark field switches to a
 * second layout with its own pair of buttons. Confirm and cancel both end the watch, and the
 * answer to the request decides whether the view hides or stays open.
 */
#include "ios/SignView.h"

#include "common/DateFormat.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/attendance/AttendanceCodes.h"
#include "common/ios/FormRows.h"
#include "common/ios/RequestCompletion.h"
#include "host/ios/AppDelegate.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/FunctionListController.h"
#include "host/ios/NotificationCenter.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "host/ios/VelMorMessage.h"

using namespace vm::ios;
namespace common = vm::common;
namespace attendance = vm::common::attendance;

namespace plugin_10004 {

namespace {
// startWatch and stopWatch must use the same name, or the observer would stay registered.
constexpr const char* kLocationChanged = "user_location_changed";

LabelPtr addWhiteLabel(View& into, Rect frame, double size) {
    auto label = vm::common::addLabel(into, frame, "", size);
    label->setTextColor(colors::white());
    return label;
}

ImageViewPtr addImage(View& into, Rect frame, const char* name) {
    auto image = ImageView::create(frame);
    image->setImage(VMPlugin::pluginImage(name));
    into.addSubview(image);
    return image;
}

ButtonPtr addButton(View& into, Rect frame, const char* title, std::function<void()> action) {
    auto button = Button::create(frame);
    button->setTitle(title);
    button->setBackgroundColor(colorWithHexString("33B5E5"));
    button->addTarget(std::move(action));
    into.addSubview(button);
    return button;
}
}  // namespace

void SignView::initWithFrame(Rect frame) {
    setFrame(frame);
    addImage(*this, Rect{0, 0, frame.width, frame.height}, "alpha.png");
    // Sign types count from 1 and the table from 0, so type 4 reads entry 3. A code outside 1 to 4
    // would read past the table.
    const attendance::SignTypeLook& look = attendance::kSignTypeLooks[kind_.code - 1];
    addImage(*this, Rect{40, 100, 30, 30}, look.icon);
    auto title = addWhiteLabel(*this, Rect{80, 100, 200, 30}, 20);
    title->setFont(boldSystemFontOfSize(20));
    title->setText(look.text);
    addImage(*this, Rect{40, 150, 16, 16}, "clock.png");
    date_ = addWhiteLabel(*this, Rect{64, 146, 110, 24}, 16);
    time_ = addWhiteLabel(*this, Rect{180, 146, 100, 24}, 16);
    mapIcon_ = addImage(*this, Rect{40, 186, 16, 16}, "map.png");
    address_ = addWhiteLabel(*this, Rect{64, 182, 220, 44}, 14);
    // Zero lifts the line limit, so a long address wraps inside the 44-point height instead of
    // being cut to one line.
    address_->setNumberOfLines(0);

    // The remark area: a bordered text area with the caption "备注：" in its corner.
    auto remarkArea = View::create(Rect{40, 236, 240, 90});
    remarkArea->setBorder(1, colors::lightGray());
    remarkArea->setBackgroundColor(colors::white());
    remarkCaption_ = Label::create(Rect{4, 4, 60, 20});
    remarkCaption_->setText("备注：");
    remarkCaption_->setFont(systemFontOfSize(14));
    remarkCaption_->setTextColor(colors::gray());
    remarkArea->addSubview(remarkCaption_);
    remark_ = TextView::create(Rect{0, 0, 240, 90});
    remark_->setFont(systemFontOfSize(15));
    remark_->didBeginEditing = [this] { onRemarkContentClicked(); };
    remarkArea->addSubview(remark_);
    addSubview(remarkArea);

    confirm_ = addButton(*this, Rect{40, 340, 110, 40}, "确认打卡", [this] { doConfirmClick(); });
    cancel_ = addButton(*this, Rect{170, 340, 110, 40}, "取消", [this] { doCancelClick(); });
    // The editing pair lies on the same frames as confirm_ and cancel_, so one pair has to be
    // hidden whenever the other is visible.
    editConfirm_ = addButton(*this, Rect{40, 340, 110, 40}, "确定", [this] { dismissKeyBoard(); });
    editCancel_ = addButton(*this, Rect{170, 340, 110, 40}, "取消", [this] { doCheckCancel(); });
    editConfirm_->setHidden(true);
    editCancel_->setHidden(true);

    record_ = vm::Json::object();
    // Set before either branch, because addViewData reads "date" when the kind shows the opening
    // moment.
    record_["date"] = common::now();
    if (kind_.watchBeforeRefresh) {
        startLocationWatch();
        addViewData();
    } else {
        addViewData();
        startLocationWatch();
    }
}

void SignView::addViewData() {
    long long now = common::now();
    // The time shown and the time sent can differ. Opened at 08:59:50 with a fix at 09:00:05, type
    // 1 still shows 08:59:50 while "subTime" becomes 09:00:05; type 2 shows 09:00:05 as well.
    long long shown = kind_.showsOpeningMoment ? integerForKey(record_, "date") : now;
    date_->setText(common::formatTime(shown, "%Y-%m-%d"));
    record_["subTime"] = now;
    time_->setText(common::formatTime(shown, "%H:%M:%S"));
    address_->setText(stringForKey(record_, "address"));
}

void SignView::startWatch() {
    // Observing comes before the request, so a fix announced at once is not missed.
    NotificationCenter::defaultCenter().addObserver(this, kLocationChanged, [this] { onLocationChanged(); });
    AppDelegate::shared().requestLocationAddress();
}

void SignView::stopWatch() { NotificationCenter::defaultCenter().removeObserver(this, kLocationChanged); }

void SignView::onLocationChanged() {
    vm::Json fix = CompanyModel::sharedModel().getCurrentLocation();
    if (isObjectNull(fix) || !fix.is_object()) return;
    // Every value of the new fix replaces that of the previous one, also when it is absent.
    for (const char* key : {"subaddress", "latitude", "longitude"}) {
        // The fix's "subaddress" is stored as "address", the key that addViewData draws and
        // doConfirmClick posts; the coordinates keep their names.
        std::string into = std::string(key) == "subaddress" ? "address" : key;
        vm::Json value = objectForKey(fix, key);
        if (isObjectNull(value)) record_.erase(into);
        else record_[into] = value;
    }
    addViewData();
}

// Looks the controller up from the view itself at each use. The kept viewController_ serves
// updateDataViews alone, and callers must handle null here.
VMViewController* SignView::screen() const { return VelMorMessage::viewController(this); }

void SignView::doConfirmClick() {
    // Ending the watch first keeps a late fix from changing record_ after the user has confirmed.
    // It also ends when no controller is found and nothing is sent.
    stopLocationWatch();
    VMViewController* vc = screen();
    if (!vc) return;
    auto request = FormRequest::requestWithURL(
        VMPlugin::pluginUrl_params(common::action::kAdd, common::functionQuery(common::server::kAttendance)), this);
    // Held weakly on purpose: a strong copy in the callbacks would keep the token from expiring,
    // and the raw `this` could then be used after the view is destroyed.
    std::weak_ptr<int> alive = alive_;
    request->didFinish = [this, alive](FormRequest& r) {
        if (!alive.expired()) confirmRequestFinished(r);
    };
    request->didFail = [this, alive](FormRequest& r) {
        if (!alive.expired()) confirmRequestFailed(r);
    };
    request->addPostValue_forKey(kind_.code, "type");
    request->addPostValue_forKey(objectForKey(record_, "address"), "address");
    request->addPostValue_forKey(objectForKey(record_, "latitude"), "latitude");
    request->addPostValue_forKey(objectForKey(record_, "longitude"), "longitude");
    // The time posted is that of the last refresh, not of the tap on the button.
    request->addPostValue_forKey(integerForKey(record_, "subTime"), "submitTime");
    request->addPostValue_forKey(remark_->text(), "remark");
    request->startAsynchronous();
    vc->showProgress();
}

void SignView::confirmRequestFinished(FormRequest& request) {
    VMViewController* vc = screen();
    if (!vc) return;
    common::finishItemRequest(*vc, true, request, common::kNetworkError, [this, vc] {
        setHidden(true);
        // The reload applies only under a list controller; for any other the cast gives null and
        // the step is skipped.
        if (auto* list = dynamic_cast<FunctionListController*>(vc)) list->reloadData(true);
        remark_->resignFirstResponder();
    });
}

void SignView::confirmRequestFailed(FormRequest& request) {
    // The view stays open with its values; confirming again sends them again.
    if (VMViewController* vc = screen()) common::finishItemRequest(*vc, false, request, common::kNetworkError, nullptr);
}

// Moves the whole view up to make room for the keyboard. With y at -200 the remark area, laid out
// at 236, lands at 36 and the buttons at 140; with -140 they land at 96 and 200.
void SignView::onRemarkContentClicked() {
    Rect f = frame();
    f.y = VelMorMessage::systemVersion() >= 8.0 ? -200 : -140;
    setFrame(f);
    remark_->becomeFirstResponder();
    remarkCaption_->setHidden(true);
    mapIcon_->setHidden(true);
    address_->setHidden(true);
    confirm_->setHidden(true);
    cancel_->setHidden(true);
    editConfirm_->setHidden(false);
    editCancel_->setHidden(false);
}

// The "确定" button of the editing layout sends the sign-in straight away; it does not merely close
// the keyboard.
void SignView::dismissKeyBoard() { doConfirmClick(); }

void SignView::leaveRemarkEditing() {
    Rect f = frame();
    f.y = VelMorMessage::systemVersion() >= 8.0 ? -2 : 0;
    setFrame(f);
    mapIcon_->setHidden(false);
    address_->setHidden(false);
    confirm_->setHidden(false);
    cancel_->setHidden(false);
    editConfirm_->setHidden(true);
    editCancel_->setHidden(true);
}

// Leaves editing without sending. The typed remark stays in the field and goes out with a later
// confirm.
void SignView::doCheckCancel() {
    remark_->resignFirstResponder();
    leaveRemarkEditing();
}

// The view is hidden, not removed from its parent, so the watch has to be stopped here or new
// fixes would go on refreshing it.
void SignView::doCancelClick() {
    stopLocationWatch();
    remark_->resignFirstResponder();
    setHidden(true);
}

void SignView::updateDataViews() {
    auto* detail = dynamic_cast<FunctionDetailEmptyController*>(viewController_);
    if (!detail || !detail->getItemDetailData().is_object()) return;
    // Replaces the whole record, including the opening moment and any address from a fix;
    // addViewData then sets a new "subTime".
    record_ = detail->getItemDetailData();
    addViewData();
}

}  // namespace plugin_10004
