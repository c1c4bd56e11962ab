/*
 * Builds the stand-alone sign-in form and sends it. doColumnView takes the sign type from the
 * opening data, installs the command filter and then asks for the location. The answer comes back
 * as a command, from which onLocationResult keeps the address and coordinates; onConfirmClick
 * joins them with the type and the remark and starts the send. Commands other than the location
 * result go to send_, which uses them to finish that send.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/ScreenFilter.h"
#include "common/attendance/AndroidSignIn.h"
#include "common/attendance/AttendanceCodes.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace attendance = vm::common::attendance;

namespace plugin_10006 {

namespace {

// The title bar of the sign types 1 to 4.
const char* const kTitles[] = {"上班打卡", "下班打卡", "其他", "出差"};

// Returns the view because the caption and the address line get their final texts later. The icon
// needs its bounds before setCompoundDrawables, which draws it at the size already set.
TextViewPtr line(const LinearLayoutPtr& into, const char* iconName, int iconSize, const std::string& text) {
    auto t = VMPlugin::createTextView();
    t->setText(text);
    t->setTextSize(16);
    auto icon = VMPlugin::pluginImage(iconName);
    if (icon) icon->setBounds(0, 0, iconSize, iconSize);
    t->setCompoundDrawables(icon, nullptr, nullptr, nullptr);
    into->addView(t, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    return t;
}

}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject& json) {
    // Taken once on entry and shown as plain text, so the line keeps the time of opening however
    // long the form stays open.
    std::string opened = common::formatNow("yyyy-MM-dd HH:mm:ss");
    act_ = act;
    auto view = VMPlugin::createFunctionEmpty();
    view->setFunctionName(common::server::kAttendance);
    view_ = view.get();
    int icon = common::getDpValue(act, 20);

    auto scroll = VMPlugin::createScrollView();
    scroll->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto column = VMPlugin::createLinearLayout();
    column->setOrientation(LinearLayout::VERTICAL);
    column->setGravity(gravity::CENTER_HORIZONTAL);
    auto caption = line(column, "work.png", icon, " 上班");
    line(column, "clock.png", icon, "  " + opened);
    // Blank until a location result arrives; onLocationResult writes the address behind the same
    // two spaces, which keep it off the icon.
    addressLine_ = line(column, "map.png", icon, "  ");
    auto frame = VMPlugin::createLinearLayout();
    frame->setBackgroundDrawable(VMPlugin::pluginImage("roundrectangle.9.png"));
    remark_ = VMPlugin::createEditText();
    remark_->setHint("备注:");
    remark_->setImeOptions(ime::ACTION_DONE);
    frame->addView(remark_, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    column->addView(frame, VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act, 80)));
    auto ok = VMPlugin::createButton();
    ok->setText("确定");
    ok->setOnClickListener(delegateUtil::createOnClick({[this] { onConfirmClick(); }}));
    column->addView(ok, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    map_ = VMPlugin::createImageView();
    map_->setVisibility(GONE);
    column->addView(map_);
    scroll->addView(column);
    view->getContentView()->addView(scroll);

    type_ = json.getLong("contentId");
    // The type counts from 1 and the tables from 0, so type 3 takes index 2, "其他". The range check
    // protects both lookups. Any other type leaves the caption at " 上班" and the title untouched,
    // and onConfirmClick sends nothing for it.
    if (type_ >= 1 && type_ <= 4) {
        caption->setText(std::string(" ") + attendance::kSignTypeLooks[type_ - 1].text);
        view->getTitleBar()->title()->setText(kTitles[type_ - 1]);
    }

    createFilter(view_);
    // Asked for only after the filter is in place, since the answer arrives as a command and needs
    // its handler.
    common::requestLocation(view_);
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView* cv) {
    cv->setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this](int cmdId, const CommandParam& param1, const Intent*) {
            // The screen closes once the sign-in went through; after a failure or a refusal it
            // stays with its remark and place.
            if (cmdId == common::cmd::kLocationResult) onLocationResult(param1);
            else send_.complete(cmdId, param1);
            return 0;
        },
        nullptr,
    }));
}

void InitPlugin::onLocationResult(const CommandParam& address) {
    // One result gives two addresses: the first is for the screen, the second is kept for the
    // server. A later result replaces them together with the coordinates.
    auto fix = attendance::readLocationResult(address, act_->getApplication());
    addressLine_->setText("  " + fix.shownAddress);
    sentAddress_ = fix.sentAddress;
    latitude_ = fix.latitude;
    longitude_ = fix.longitude;
    // The map service takes the longitude first: longitude "120.1" and latitude "30.2" give
    // "center=120.1,30.2".
    SmartImageView::loadImageUrl(map_, act_->getApplication().getStaticMapBase() + "staticimage?center=" + longitude_ +
                                           "," + latitude_ + "&width=200&height=120&zoom=14");
}

void InitPlugin::onConfirmClick() {
    // Only the four sign types are sent.
    if (type_ < 1 || type_ > 4) return;
    attendance::SignIn signIn;
    // The check above leaves only 1 to 4, so the narrowing cannot lose anything.
    signIn.type = static_cast<int>(type_);
    signIn.address = sentAddress_;
    signIn.remark = remark_->getText();
    signIn.latitude = latitude_;
    signIn.longitude = longitude_;
    // The coordinates travel as the texts they came in, without conversion. CloseOnSuccess ties
    // the closing of the screen to the outcome, which send_ learns through the filter.
    attendance::sendSignIn(send_, view_, signIn, common::cmd::kMessageDone, common::AtEnd::CloseOnSuccess);
}

}  // namespace plugin_10006
