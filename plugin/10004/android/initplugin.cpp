/*
 * Builds the Android attendance screen and drives it from taps and commands. doColumnView creates
 * one function list, gives it the tab row as header and lays the sign button and the overlay over
 * it. Each row holds three layouts, and the current tab in boo picks the visible one. A sign-in
 * goes from the button to the chooser and on to the form, which gets its place and time from a
 * later location command; btnOnClick sends it and onSignInDone ends it.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/ScreenFilter.h"
#include "common/android/FormRows.h"
#include "common/approval/AndroidTabRow.h"
#include "common/attendance/AndroidRecordRow.h"
#include "common/attendance/AndroidSignIn.h"
#include "common/attendance/AttendanceCodes.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace attendance = vm::common::attendance;

namespace plugin_10004 {

namespace {

// Tabs count from 1 while kAttendanceTabs starts at 0, so tab 2 takes the type of entry 1. Callers
// must pass 1 to 3.
std::string moreParamsOf(int tab) { return std::string("&type=") + attendance::kAttendanceTabs[tab - 1].type; }

// Tags of the overlay's free area and of the four choice cells (401 to 404), by which a
// scenario reaches widgets that show no text of their own.
constexpr int kOverlayTag = 400;
// The sign type is added to this base. Types start at 1, so no cell takes the overlay's own 400.
constexpr int kChoiceTag = 400;

// The tab row: the captions and, beneath them, their underlines; the sign overlay starts
// below it, so that the tabs stay uncovered.
constexpr int kTabRowDp = 50;
// The captions get 50 - 3 = 47 dp, which together with the underline fills the 50 dp that the
// overlay leaves free.
constexpr int kUnderlineDp = 3;

// Positions in a row holder's objects: the record row's widgets, the three layouts, then the
// widgets of the "员工考勤" row and of the "员工列表" row.
enum Slot {
    // These positions must follow the order in which bindItemView adds to the holder's objects. A
    // widget inserted in one place only shifts all later slots, and the binding would then fetch
    // the wrong view.
    kRecordFirst = 0,
    kRecordLayout = 5,
    kEmployeeLayout,
    kDayLayout,
    kEmployeePortrait,
    kEmployeeName,
    kEmployeeAddress,
    kEmployeeSignType,
    kEmployeeWhen,
    kDayPortrait,
    kDayName,
    kDayStart,
    kDayClose,
    kDayWeekday,
    kDayDate,
};

Color hex(const char* six) { return Color::fromHex(six); }

// setCompoundDrawables draws an image at the bounds it already has, so they are set here; without
// them the icon would not show. A null image is passed on as null.
DrawablePtr icon(const char* name, int size) {
    auto d = VMPlugin::pluginImage(name);
    if (d) d->setBounds(0, 0, size, size);
    return d;
}

// Unchanged makes no call at all, so the view keeps the colour it already has.
void applyTint(attendance::Tint tint, TextView& view) {
    if (tint != attendance::Tint::Unchanged) view.setTextColor(Color::fromHex(attendance::tintHex(tint)));
}

}  // namespace

int InitPlugin::dp(double value) const { return common::getDpValue(act_, value); }

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    // dp reads act_, so it has to be set before any layout is sized.
    act_ = act;

    auto view = VMPlugin::createFunctionList();
    view->setFunctionName(common::server::kAttendance);
    view->setCategoryId(0);
    view->getListView()->setListMode(0);
    view->setMoreParams(moreParamsOf(1));
    // A plain pointer without ownership: the returned view holds the list. buildHeader and
    // buildOverlay already read cvvv, so it is set before they run.
    cvvv = view.get();
    buildHeader();
    view->getListView()->setDelegate(delegateUtil::createFunctionListDelegate({
        [this](JSONObject& js, RowHolder& holder) { bindItemView(js, holder); },
        [this](RowHolder& holder) { onItemSelected(holder); },
    }));
    buildOverlay();
    view->getTitleBar()->title()->setText("考勤打卡");
    // All three tabs load under the same function name and category 0, so stored rows of one tab
    // could pass for those of another. The store is therefore emptied before the first load, and
    // again in selectTab.
    VMPlugin::createDBUtil()->clearFunctionItemList(common::server::kAttendance, 0);
    createFilter(view.get());
    return view;
}

void InitPlugin::buildHeader() {
    approval::TabTexts texts{{}, "45BDE4", "969696"};
    for (std::size_t i = 0; i < 3; ++i) texts.captions[i] = attendance::kAttendanceTabs[i].caption;
    approval::AndroidTabRowLook look{20, dp(kTabRowDp - kUnderlineDp), false, dp(kUnderlineDp), true};
    // The tab row reports positions from 0, while boo and selectTab count from 1: the third
    // caption arrives here as 2 and opens tab 3.
    tabRow_.build(texts, look, [this](int tab) {
        if (tab == 0) textMyOnClick();
        else if (tab == 1) textOtherOnClick();
        else textOtherOnClick_1();
    });
    // Header views stack in the order they are added, so the captions go in before the bar that
    // underlines them.
    cvvv->getListView()->addHeaderView(tabRow_.captions());
    cvvv->getListView()->addHeaderView(tabRow_.bar());
}

void InitPlugin::buildOverlay() {
    View* frame = cvvv->getChildAt(0);

    // The sign button, 110 dp below the top at the right edge.
    signButton_ = common::linearLayout(LinearLayout::VERTICAL, dp(60), dp(60));
    signButton_->getLayoutParams()->topMargin = dp(110);
    signButton_->getLayoutParams()->gravity = gravity::RIGHT | gravity::TOP;
    signButton_->setGravity(gravity::CENTER);
    signButton_->setBackgroundDrawable(VMPlugin::pluginImage("backColor.png"));
    auto sign = common::sizedText(18);
    sign->setText("打卡");
    sign->setTextColor(hex("FFFFFF"));
    sign->setGravity(gravity::CENTER);
    sign->setCompoundDrawables(nullptr, icon("sign.png", dp(24)), nullptr, nullptr);
    signButton_->addView(sign);
    signButton_->setOnClickListener(delegateUtil::createOnClick({[this] { ct5OnClick(); }}));
    frame->addView(signButton_);

    // The sign overlay leaves the tab row uncovered.
    overlay_ = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, MATCH_PARENT);
    overlay_->getLayoutParams()->topMargin = dp(kTabRowDp);
    overlay_->setVisibility(GONE);
    overlay_->tag = kOverlayTag;
    // Being clickable, the visible overlay also keeps taps from the list beneath it, even while
    // the form is open and listViewOnClick does nothing.
    overlay_->setOnClickListener(delegateUtil::createOnClick({[this] { listViewOnClick(); }}));

    chooser_ = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, dp(200));
    chooser_->setBackgroundDrawable(VMPlugin::pluginImage("registerImg.png"));
    chooser_->setVisibility(GONE);
    for (int row = 0; row < 2; ++row) {
        // Height 0 with weight 1 lets the two rows share the chooser's 200 dp evenly, 100 dp each.
        auto cells = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, 0);
        VMPlugin::setValue(cells->getLayoutParams(), "weight", 1);
        for (int col = 0; col < 2; ++col) {
            // Types run row by row from 1 to 4. The left cell of the second row gets 1 * 2 + 0 + 1
            // = 3, so it shows look 2 of the table, carries tag 403 and opens the form for type 3.
            int type = row * 2 + col + 1;
            const attendance::SignTypeLook& look = attendance::kSignTypeLooks[type - 1];
            auto cell = VMPlugin::createLinearLayout();
            cell->setGravity(gravity::CENTER);
            auto caption = common::sizedText(22);
            caption->setText(std::string("  ") + look.text);
            caption->setTextColor(hex("FFFFFF"));
            caption->setCompoundDrawables(icon(look.icon, dp(30)), nullptr, nullptr, nullptr);
            cell->addView(caption);
            cell->setOnClickListener(delegateUtil::createOnClick({[this, type] { chooseSignType(type); }}));
            cell->tag = kChoiceTag + type;
            cells->addView(cell, common::weighted(MATCH_PARENT));
        }
        chooser_->addView(cells);
    }
    overlay_->addView(chooser_);

    // The form is a sibling of the chooser inside the overlay, and both start hidden.
    // chooseSignType swaps one for the other and closeOverlay hides both.
    signForm_ = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    signForm_->setVisibility(GONE);
    signForm_->setPadding(dp(20), dp(20), dp(20), dp(20));
    formTitle_ = common::sizedText(20);
    formTitle_->setTextColor(hex("FFFFFF"));
    formTitle_->setCompoundDrawables(icon("work.png", dp(20)), nullptr, nullptr, nullptr);
    signForm_->addView(formTitle_);
    dateLine_ = common::sizedText(16);
    dateLine_->setTextColor(hex("FFFFFF"));
    dateLine_->setCompoundDrawables(icon("clock.png", dp(16)), nullptr, nullptr, nullptr);
    signForm_->addView(dateLine_);
    addressLine_ = common::sizedText(16);
    addressLine_->setTextColor(hex("FFFFFF"));
    addressLine_->setCompoundDrawables(icon("map.png", dp(16)), nullptr, nullptr, nullptr);
    signForm_->addView(addressLine_);
    auto remarkBox = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, dp(80));
    remarkBox->setBackgroundDrawable(VMPlugin::pluginImage("roundrectangle.jpg"));
    remark_ = VMPlugin::createEditText();
    remark_->setHint("备注:");
    remark_->setImeOptions(ime::ACTION_DONE);
    remarkBox->addView(remark_, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    signForm_->addView(remarkBox);
    auto buttons = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, WRAP_CONTENT);
    auto ok = VMPlugin::createButton();
    ok->setText("确定");
    ok->setOnClickListener(delegateUtil::createOnClick({[this] { btnOnClick(); }}));
    buttons->addView(ok, common::weighted(MATCH_PARENT));
    auto cancel = VMPlugin::createButton();
    cancel->setText("取消");
    cancel->setOnClickListener(delegateUtil::createOnClick({[this] { btnOnClick1(); }}));
    buttons->addView(cancel, common::weighted(MATCH_PARENT));
    signForm_->addView(buttons);
    overlay_->addView(signForm_);
    // Added after the sign button, so the overlay lies above it when shown.
    frame->addView(overlay_);
}

void InitPlugin::createFilter(FunctionListView* cv) {
    cvvv = cv;
    cv->setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this](int cmdId, const CommandParam& param1, const Intent*) {
            if (cmdId == common::cmd::kRefresh) {
                closeOverlay();
                cvvv->reloadData(true);
            } else if (cmdId == common::cmd::kLocationResult) {
                onLocationResult(param1);
            } else {
                signIn_.complete(cmdId, param1);
            }
            return 0;
        },
        [this](JSONObject& js) {
            // The three counts belong to tabs 1, 2 and 3 in this order. They stay 0 until this
            // handler has run, and selectTab reads them to decide about the loading row.
            total1 = js.getInt("setTotal");
            total2 = js.getInt("getTotal");
            total3 = js.getInt("endTotal");
            return 0;
        },
    }));
}

// ---- tabs and the list loading row

void InitPlugin::selectTab(int tab, bool always) {
    // The loading row goes away even if the tap changes nothing. A tap on the tab already open
    // then ends here; onSignInDone passes always as true, so that its tab reloads even when it is
    // the current one.
    hideLoadingRow();
    if (tab == boo && !always) return;
    tabRow_.select(tab - 1);
    // boo and the type parameter change before the reload, because bindItemView chooses the layout
    // of arriving rows by boo.
    boo = tab;
    cvvv->setMoreParams(moreParamsOf(tab));
    VMPlugin::createDBUtil()->clearFunctionItemList(common::server::kAttendance, 0);
    cvvv->reloadData(true);
    // This is the count last received for the tab, not that of the load just started. Binding a
    // row is what takes the loading row away, so with a count of 0, where no row may come, it is
    // not put up.
    int count = tab == 1 ? total1 : tab == 2 ? total2 : total3;
    if (count != 0) showProgress();
}

void InitPlugin::showProgress() {
    // Removes an earlier loading row first. Overwriting loadingRow_ alone would leave the old view
    // in the frame with nothing here able to take it out.
    hideLoadingRow();
    loadingRow_ = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, MATCH_PARENT);
    loadingRow_->setGravity(gravity::CENTER);
    loadingRow_->addView(std::make_shared<ProgressBar>());
    auto label = common::sizedText(16);
    label->setText(" 加载数据...");
    label->setGravity(gravity::CENTER);
    loadingRow_->addView(label);
    cvvv->getChildAt(0)->addView(loadingRow_);
}

void InitPlugin::hideLoadingRow() {
    // Callers need not check whether a loading row is up. The pointer doubles as that mark, so it
    // is reset together with the removal.
    if (!loadingRow_) return;
    loadingRow_->removeFromParent();
    loadingRow_.reset();
}

// ---- rows

void InitPlugin::bindItemView(JSONObject& js, RowHolder& holder) {
    holder.setItemData(js);
    hideLoadingRow();
    RowObjects& objects = holder.getObjects();
    // An empty list of objects means a new holder. All three layouts are built at once and kept,
    // because a reused holder may have to show a row of another tab later.
    if (objects.isEmpty()) {
        attendance::RecordRowImages images{VMPlugin::pluginImage("gray.png"), VMPlugin::pluginImage("normal_1.png"),
                                           VMPlugin::pluginImage("message.png")};
        int first = 0;
        auto record = attendance::buildAndroidRecordRow(act_, images, objects, first);
        auto employee = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, dp(65));
        auto day = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, dp(65));
        // These three follow the record row's widgets and must land on slots 5, 6 and 7. The loop
        // for the employee widgets continues with 8 to 12, the one for the day widgets with 13 to
        // 18.
        objects.add(record);
        objects.add(employee);
        objects.add(day);

        auto employeePortrait = VMPlugin::createImageView();
        employeePortrait->setScaleType(2);
        employee->addView(employeePortrait, VMPlugin::createLinearLP(dp(50), dp(50)));
        // Width 0 with weight 1 gives the middle column whatever the portrait and the right column
        // leave.
        auto middle = common::linearLayout(LinearLayout::VERTICAL, 0, MATCH_PARENT);
        VMPlugin::setValue(middle->getLayoutParams(), "weight", 1);
        auto name = common::sizedText(15), address = common::sizedText(13);
        middle->addView(name);
        middle->addView(address);
        employee->addView(middle);
        auto right = common::linearLayout(LinearLayout::VERTICAL, WRAP_CONTENT, MATCH_PARENT);
        auto signType = common::sizedText(13), when = common::sizedText(12);
        signType->setTextColor(hex(attendance::kGreen));
        right->addView(signType);
        right->addView(when);
        employee->addView(right);
        for (const ViewPtr& v : std::initializer_list<ViewPtr>{employeePortrait, name, address, signType, when}) objects.add(v);

        auto dayPortrait = VMPlugin::createImageView();
        dayPortrait->setScaleType(2);
        day->addView(dayPortrait, VMPlugin::createLinearLP(dp(50), dp(50)));
        auto dayMiddle = common::linearLayout(LinearLayout::VERTICAL, 0, MATCH_PARENT);
        VMPlugin::setValue(dayMiddle->getLayoutParams(), "weight", 1);
        auto dayName = common::sizedText(15);
        dayMiddle->addView(dayName);
        auto times = common::linearLayout(LinearLayout::HORIZONTAL, MATCH_PARENT, WRAP_CONTENT);
        auto start = common::sizedText(13), close = common::sizedText(13);
        times->addView(start, common::weighted(MATCH_PARENT));
        times->addView(close, common::weighted(MATCH_PARENT));
        dayMiddle->addView(times);
        day->addView(dayMiddle);
        auto dayRight = common::linearLayout(LinearLayout::VERTICAL, WRAP_CONTENT, MATCH_PARENT);
        auto weekday = common::sizedText(13), date = common::sizedText(13);
        dayRight->addView(weekday);
        dayRight->addView(date);
        day->addView(dayRight);
        for (const ViewPtr& v : std::initializer_list<ViewPtr>{dayPortrait, dayName, start, close, weekday, date}) objects.add(v);

        holder.getLayout()->addView(record);
        holder.getLayout()->addView(employee);
        holder.getLayout()->addView(day);
    }
    auto at = [&](int slot) { return objects.getAs<TextView>(slot); };
    // Visibility is set on every binding, since a reused holder may last have shown another tab.
    // The layouts that are not shown keep their old contents.
    objects.get(kRecordLayout)->setVisibility(boo == 1 ? VISIBLE : GONE);
    objects.get(kEmployeeLayout)->setVisibility(boo == 2 ? VISIBLE : GONE);
    objects.get(kDayLayout)->setVisibility(boo == 3 ? VISIBLE : GONE);
    if (boo == 1) {
        attendance::fillAndroidRecordRow(objects, kRecordFirst, js,
                                         js.getInt("isToday") == 0 ? attendance::kLightGrey : attendance::kDark);
    } else if (boo == 2) {
        SmartImageView::loadImageUrl(objects.getAs<ImageView>(kEmployeePortrait), common::userPortraitUrl(js.getString("userId")));
        VMPlugin::setViewText(at(kEmployeeName), js.getString("username"));
        VMPlugin::setViewText(at(kEmployeeAddress), js.getString("address"));
        auto type = attendance::signTypeText(js.json().value("workType", vm::Json()));
        at(kEmployeeSignType)->setText(type ? *type : "work2");
        at(kEmployeeWhen)->setText(common::formatTime(js.getLong("Time"), "MM月dd日 HH:mm"));
    } else {
        // Records of this tab use the keys userid and time, where those of tab 2 have userId and
        // Time. The difference in case matters when lines are moved between the branches.
        SmartImageView::loadImageUrl(objects.getAs<ImageView>(kDayPortrait), common::userPortraitUrl(js.getString("userid")));
        VMPlugin::setViewText(at(kDayName), js.getString("username"));
        // A value that gives no moment yields an empty text, so the row then shows just the
        // caption, such as "上班 ".
        auto timeOf = [&](const char* key) {
            auto moment = attendance::momentOf(js.json().value(key, vm::Json()));
            return moment ? common::formatTime(*moment, "HH:mm") : std::string();
        };
        at(kDayStart)->setText("上班 " + timeOf("start"));
        at(kDayClose)->setText("下班 " + timeOf("close"));
        applyTint(attendance::startTint(vm::sim::Os::Android, attendance::statusCode(js.json().value("startStatus", vm::Json()))),
                  *at(kDayStart));
        applyTint(attendance::endTint(vm::sim::Os::Android, attendance::statusCode(js.json().value("closeStatus", vm::Json()))),
                  *at(kDayClose));
        long long day = js.getLong("time");
        at(kDayWeekday)->setText(attendance::shortWeekdayName(common::weekdayOf(day)));
        at(kDayDate)->setText(common::formatTime(day, "MM月dd日"));
    }
}

void InitPlugin::onItemSelected(RowHolder& holder) {
    long long id = holder.getItemData().getLong("id");
    // The two targets take the row's id in different places: the third argument for
    // kEmployeeRecords, the fourth for kAttendanceDetail. The place not used is 0.
    if (boo == 3) act_->startFunctionActivity(0, common::fn::kEmployeeRecords, id, 0);
    else act_->startFunctionActivity(0, common::fn::kAttendanceDetail, 0, id);
}

// ---- the sign overlay

void InitPlugin::ct5OnClick() {
    chooser_->setVisibility(VISIBLE);
    overlay_->setVisibility(VISIBLE);
    overlay_->setBackgroundColor(Color::rgb(0, 0, 0, 80));
    // While this is 0, a tap on the free area closes the overlay. chooseSignType sets it to 1,
    // after which such a tap is ignored and a typed remark survives a stray touch.
    layout0_VISIBLE = 0;
}

void InitPlugin::chooseSignType(int type) {
    chooser_->setVisibility(GONE);
    signForm_->setVisibility(VISIBLE);
    signButton_->setVisibility(GONE);
    overlay_->setBackgroundColor(Color::rgb(0x2D, 0x2D, 0x2D, 200));
    formTitle_->setText(std::string(" ") + attendance::kSignTypeLooks[type - 1].text);
    remark_->setText("");
    clockID = type;
    layout0_VISIBLE = 1;
    // Each opening starts with empty values: only a result that arrives while this form is
    // open fills them.
    latitude.clear();
    longitude.clear();
    clock_initdateNum.clear();
    sentAddress_.clear();
    dateLine_->setText("");
    addressLine_->setText("");
    // Asked for last, with the form visible and the old values cleared: onLocationResult drops
    // what arrives while the form is hidden, and clearing afterwards could wipe a fresh answer.
    // The result comes back through the command filter as kLocationResult.
    common::requestLocation(cvvv);
}

void InitPlugin::listViewOnClick() {
    if (layout0_VISIBLE == 0) closeOverlay();
}

// Returns to the plain list from either step, since it hides the chooser and the form whichever
// was open. The collected values stay in their fields until the next chooseSignType clears them.
void InitPlugin::closeOverlay() {
    remark_->clearFocus();
    overlay_->setVisibility(GONE);
    chooser_->setVisibility(GONE);
    signForm_->setVisibility(GONE);
    signButton_->setVisibility(VISIBLE);
}

void InitPlugin::onLocationResult(const CommandParam& address) {
    if (signForm_->getVisibility() != VISIBLE || overlay_->getVisibility() != VISIBLE) return;
    auto fix = attendance::readLocationResult(address, act_->getApplication());
    latitude = fix.latitude;
    longitude = fix.longitude;
    // The sign-in's time is the moment the location arrived, not that of the tap on "确定". The date
    // line and the submitted time share this one value, so what is sent matches what is shown.
    long long now = common::now();
    clock_initdateNum = std::to_string(now);
    dateLine_->setText("  " + common::formatTime(now, "yyyy-MM-dd HH:mm:ss"));
    // The address on screen and the one sent are separate texts of the location result; btnOnClick
    // uses sentAddress_, never the line's text.
    addressLine_->setText(fix.shownAddress);
    sentAddress_ = fix.sentAddress;
}

// The end of the sign-in (its task has taken the progress away): once it went through the form
// hides and the list returns to "我的考勤" (then the screen closes); after a failure or a refusal the
// form stays with its remark and place, and "确定" sends the same sign-in again.
void InitPlugin::onSignInDone(bool succeeded) {
    if (!succeeded) return;
    closeOverlay();
    selectTab(1, true);
}

void InitPlugin::btnOnClick() {
    attendance::SignIn signIn;
    signIn.type = clockID;
    signIn.address = sentAddress_;
    // The remark is read at the tap. The other values were fixed earlier, the type by
    // chooseSignType and the place and time by onLocationResult, and place and time are still
    // empty texts if no result has come.
    signIn.remark = remark_->getText();
    signIn.latitude = latitude;
    signIn.longitude = longitude;
    signIn.submitTime = clock_initdateNum;
    // The sender is the member signIn_, not a local object, because the answer comes later through
    // the command filter, which passes it to signIn_.complete.
    attendance::sendSignIn(signIn_, cvvv, signIn, common::cmd::kSignInDone, common::AtEnd::CloseOnSuccess,
                           [this](bool succeeded) { onSignInDone(succeeded); });
}

}  // namespace plugin_10004
