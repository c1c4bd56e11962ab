/*
 * Shows the attendance list on iOS under three tabs and opens the sign views over it. A tab tap
 * sets userType, which goes into the request's parameters and decides which of a row's three
 * stacked item views is shown and filled. The sign button uncovers the chooser, whose four buttons
 * each hand a new sign view to openSignView. viewDidLoad has to measure the screen first, since
 * the header, the chooser, the rows and the sign views take their frames from those values.
 */
#include "ios/CompanyAttendanceRecord.h"

#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/attendance/AttendanceCodes.h"
#include "common/attendance/IosRecordRow.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/ImageView.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "host/ios/VelMorMessage.h"
#include "ios/VMKBusinessTripSign.h"
#include "ios/VMKEmployeeAttendanceRecordItem.h"
#include "ios/VMKEmployeeListRecordItem.h"
#include "ios/VMKGetOffWorkSign.h"
#include "ios/VMKMyAttendanceRecordItem.h"
#include "ios/VMKOtherWorkSign.h"
#include "ios/VMKStartWorkSign.h"
#include "ios/VMKWorkSignItem.h"

using namespace vm::ios;
namespace common = vm::common;
namespace attendance = vm::common::attendance;

namespace plugin_10004 {

namespace {

// The tag of the chooser's free area, by which a scenario reaches it.
constexpr int kOverlayTag = 400;

const char* const kSelected = "33B5E5";
const char* const kUnselected = "969696";

// Looks at direct children only and returns the first match, or nullptr if there is none. The
// parent keeps ownership of the view.
template <class T>
T* childOfKind(View& parent) {
    for (auto& child : parent.children())
        if (auto* found = dynamic_cast<T*>(child.get())) return found;
    return nullptr;
}

}  // namespace

void CompanyAttendanceRecord::init() {
    FunctionListController::init();
    setFunctionName(common::server::kAttendance);
    setFilterStyle(-1);
    setListMode(0);
    userType = "personal";
}

std::string CompanyAttendanceRecord::functionItemListMoreParams() {
    // An empty userType falls back to the first tab's type, so the request carries a type in every
    // case.
    return "&type=" + (userType.empty() ? std::string("personal") : userType);
}

void CompanyAttendanceRecord::viewDidLoad() {
    FunctionListController::viewDidLoad();
    systemVersion_ = VelMorMessage::systemVersion();
    width_ = vmViewWidth();
    height_ = vmViewHeight();
    topY_ = topY();

    signButton_ = std::make_shared<VMKWorkSignItem>();
    // The button is 60 wide and starts 70 from the right edge, which leaves a margin of 10: at a
    // width of 320 it spans 250 to 310.
    signButton_->initWithFrame(Rect{width_ - 70, topY_ + 56, 60, 60});
    signButton_->addTapGesture([this] { onSignClicked(); });
    view()->addSubview(signButton_);

    getTableView()->setAllowsSelection(true);
    buildHeader();
    grayImage_ = VMPlugin::pluginImage("gray.png");
    normalImage_ = VMPlugin::pluginImage("normal.png");
    buildChooser();
}

void CompanyAttendanceRecord::buildHeader() {
    auto header = View::create(Rect{0, 0, width_, 44});
    double w = width_ / 3;
    void (CompanyAttendanceRecord::*taps[])() = {&CompanyAttendanceRecord::onMyWorkClick,
                                                 &CompanyAttendanceRecord::onSfWorkClick,
                                                 &CompanyAttendanceRecord::onEmpWorkClick};
    for (int i = 0; i < 3; ++i) {
        auto caption = Label::create(Rect{w * i, 0, w, 41});
        caption->setText(attendance::kAttendanceTabs[i].caption);
        caption->setFont(boldSystemFontOfSize(18));
        caption->setTextAlignment(TextAlignment::Center);
        // taps is a local array that ends with this method, so each gesture captures its own copy
        // of the method pointer. The order of taps must match kAttendanceTabs.
        auto tap = taps[i];
        caption->addTapGesture([this, tap] { (this->*tap)(); });
        header->addSubview(caption);
        auto underline = View::create(Rect{w * i, 41, w, 3});
        header->addSubview(underline);
        captions_[i] = caption;
        underlines_[i] = underline;
    }
    getTableView()->setTableHeaderView(header);
    for (int i = 0; i < 3; ++i) {
        captions_[i]->setTextColor(colorWithHexString(i == 0 ? kSelected : kUnselected));
        underlines_[i]->setBackgroundColor(i == 0 ? colorWithHexString(kSelected) : colors::clear());
    }
}

void CompanyAttendanceRecord::buildChooser() {
    // The overlay starts at the view's top edge, so topY_ is added to the height to reach the
    // bottom.
    overlay_ = View::create(Rect{0, 0, width_, height_ + topY_});
    overlay_->setBackgroundColor(colors::clear());
    overlay_->setHidden(true);
    overlay_->setTag(kOverlayTag);
    overlay_->addTapGesture([this] { onBackClicked(); });

    auto panel = View::create(Rect{10, topY_ + 20, width_ - 20, 200});
    auto background = ImageView::create(Rect{0, 0, width_ - 20, 200});
    background->setImage(VMPlugin::pluginImage("registerImg.png"));
    panel->addSubview(background);
    void (CompanyAttendanceRecord::*actions[])() = {
        &CompanyAttendanceRecord::onStartWorkClicked, &CompanyAttendanceRecord::onGetOffWorkClicked,
        &CompanyAttendanceRecord::onOtherWorkClicked, &CompanyAttendanceRecord::onBusinessTripClicked};
    double cell = (width_ - 20) / 2;
    for (int i = 0; i < 4; ++i) {
        // i % 2 is the column and i / 2, an integer division, the row. At a width of 320 a cell is
        // 150 wide, so button 3 sits at x 160, y 120 and is 130 wide. actions must keep the order
        // of kSignTypeLooks.
        auto button = Button::create(Rect{cell * (i % 2) + 10, 100.0 * (i / 2) + 20, cell - 20, 60});
        button->setTitle(attendance::kSignTypeLooks[i].text);
        button->setFont(boldSystemFontOfSize(18));
        button->setTitleColor(colorWithHexString("EEEEEE"));
        button->setImage(VMPlugin::pluginImage(attendance::kSignTypeLooks[i].icon));
        auto action = actions[i];
        button->addTarget([this, action] { (this->*action)(); });
        panel->addSubview(button);
    }
    overlay_->addSubview(panel);
    auto glow = ImageView::create(Rect{10, topY_ + 220, width_ - 20, 20});
    glow->setImage(VMPlugin::pluginImage("gaoliang.png"));
    overlay_->addSubview(glow);
    // Added after the sign button, so the open chooser covers it.
    view()->addSubview(overlay_);
}

// Reloads on each appearance, so coming back from an opened page also fetches the list anew.
void CompanyAttendanceRecord::viewDidAppear() { reloadData(true); }

void CompanyAttendanceRecord::selectTab(int index) {
    userType = attendance::kAttendanceTabs[index].type;
    // Each tab has its own category, 0 to 2. commonListItemSelected looks the tapped row up under
    // the current one, so this must change together with userType and before the reload.
    setCategoryId(index);
    for (int i = 0; i < 3; ++i) {
        captions_[i]->setTextColor(colorWithHexString(i == index ? kSelected : kUnselected));
        underlines_[i]->setBackgroundColor(i == index ? colorWithHexString(kSelected) : colors::clear());
    }
    reloadData(true);
}

void CompanyAttendanceRecord::onMyWorkClick() { selectTab(0); }
void CompanyAttendanceRecord::onSfWorkClick() { selectTab(1); }
void CompanyAttendanceRecord::onEmpWorkClick() { selectTab(2); }

void CompanyAttendanceRecord::commonListSetContentAtIndex_itemIndex(const ViewPtr& rowView, int rowIndex) {
    const vm::Json& record = getDataAtIndex(rowIndex);
    // The id becomes the row's tag below, so a record without one leaves the row as it is.
    if (isObjectNull(objectForKey(record, "id"))) return;
    auto* mine = childOfKind<VMKMyAttendanceRecordItem>(*rowView);
    auto* employee = childOfKind<VMKEmployeeAttendanceRecordItem>(*rowView);
    auto* day = childOfKind<VMKEmployeeListRecordItem>(*rowView);
    // A row used for the first time has none of the three item views. They are created together
    // and stay in the row, so later calls find them and only switch and fill them.
    if (!mine || !employee || !day) {
        Rect frame{0, 0, width_, 65};
        auto a = std::make_shared<VMKMyAttendanceRecordItem>();
        a->initWithFrame(frame);
        attendance::buildIosTimeline(*a, grayImage_);
        auto b = std::make_shared<VMKEmployeeAttendanceRecordItem>();
        b->initWithFrame(frame);
        auto c = std::make_shared<VMKEmployeeListRecordItem>();
        c->initWithFrame(frame);
        rowView->addSubview(a);
        rowView->addSubview(b);
        rowView->addSubview(c);
        mine = a.get();
        employee = b.get();
        day = c.get();
    }
    // Set on every call, since a reused row may last have served another tab.
    mine->setHidden(userType != "personal");
    employee->setHidden(userType != "employee");
    day->setHidden(userType != "employeelist");
    if (userType == "employee") employee->applyData(record);
    else if (userType == "employeelist") day->applyData(record);
    else mine->applyData(record);
    rowView->setTag(static_cast<int>(integerForKey(record, "id")));
    attendance::setIosStatusImage(*mine, record, normalImage_);
}

void CompanyAttendanceRecord::commonListItemSelected(long long itemId) {
    auto& model = CompanyModel::sharedModel();
    vm::Json row = model.getFunctionItemForId_categoryId_itemId(functionName(), categoryId(), itemId);
    std::string me = stringForKey(model.getLoginInfo(), "userid");
    if (userType == "employeelist") {
        vm::Json column{{"functionExt", common::fn::kEmployeeRecords},
                        {"function", 0},
                        {"userid", integerForKey(row, "userid")},
                        {"type", "someone"}};
        // Ids are compared as texts: the user's own row gets the "我的" title, any other the name of
        // its employee.
        std::string title = stringForKey(row, "userid") == me ? "我的考勤" : stringForKey(row, "username") + "的考勤";
        doVelmorController_columnJSON_titleText(0, column, title);
        return;
    }
    vm::Json column{{"functionExt", common::fn::kAttendanceDetail}, {"function", 0}, {"contentId", itemId}};
    // Rows of these two tabs carry the key userId, while the employee list above has userid.
    std::string title = stringForKey(row, "userId") == me ? "我的考勤记录" : stringForKey(row, "username") + "的考勤记录";
    doVelmorController_columnJSON_titleText(0, column, title);
}

void CompanyAttendanceRecord::onSignClicked() { overlay_->setHidden(false); }

void CompanyAttendanceRecord::onBackClicked() {
    signButton_->setHidden(false);
    overlay_->setHidden(true);
}

void CompanyAttendanceRecord::openSignView(const std::shared_ptr<SignView>& view) {
    overlay_->setHidden(true);
    // A closed sign view is never shown again.
    if (signView_) {
        // Focus is cleared while the old view is still attached; only then is it taken out and its
        // pointer replaced.
        vm::ui::clearFocusWithin(signView_.get());
        signView_->removeFromParent();
    }
    // From system version 8 the view starts at the top edge and is 64 taller than height_, so 504
    // becomes 568; below that it starts at topY_.
    Rect frame = systemVersion_ >= 8.0 ? Rect{0, 0, width_, height_ + 64} : Rect{0, topY_, width_, height_};
    signView_ = view;
    this->view()->addSubview(view);
    view->initWithFrame(frame);
}

// Each tap creates a new view, so nothing typed in an earlier sign view carries over.
void CompanyAttendanceRecord::onStartWorkClicked() { openSignView(std::make_shared<VMKStartWorkSign>()); }
void CompanyAttendanceRecord::onGetOffWorkClicked() { openSignView(std::make_shared<VMKGetOffWorkSign>()); }
void CompanyAttendanceRecord::onOtherWorkClicked() { openSignView(std::make_shared<VMKOtherWorkSign>()); }
void CompanyAttendanceRecord::onBusinessTripClicked() { openSignView(std::make_shared<VMKBusinessTripSign>()); }

}  // namespace plugin_10004
