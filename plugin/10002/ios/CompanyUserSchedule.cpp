/*
 * Shows one day's schedule in a table, with currentTime as the one value that names the day.
 * viewDidLoad sets it to now, builds the header and loads the images that the rows share. The step
 * buttons move it by a day, renew the label and reload, and functionItemListMoreParams turns it
 * into the request's date. Row views are built once, then found by tag and refilled. A tap on a
 * row or on the add button hands the editor a JSON column.
 */
#include "ios/CompanyUserSchedule.h"

#include "DayList.h"
#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "host/ios/Button.h"
#include "host/ios/ImageView.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace common = vm::common;

namespace plugin_10002 {

namespace {
// The parts of a row, found again by these tags when the host reuses the row view.
enum RowTag {
    // The tags run on from here, 9001 to 9007. A part that is refilled needs one; the caption and
    // the reminder icon stay the same and have none.
    kPanelTag = 9001,
    kBackgroundTag,
    kDateTag,
    kTimeTag,
    kContentTag,
    kPriorityTag,
    kRemindTextTag,
};

// The row view itself carries the row's id as its tag, so the parts are looked up below it only.
template <class T>
T* part(View& rowView, int tag) {
    // Starting at the children matters because a row id may equal a part's tag: in a row with id
    // 9003, a search from the row view would meet the row itself instead of the date label.
    // viewWithTag also tests the view it starts from, which is how the panel is found.
    for (auto& child : rowView.children()) {
        if (auto* v = dynamic_cast<View*>(child.get()))
            if (auto* found = dynamic_cast<T*>(v->viewWithTag(tag))) return found;
    }
    return nullptr;
}

Color pastDateColor() { return colorWithHexString("a8a8a8"); }
Color comingRemindColor() { return colorWithHexString("FF7F00"); }
}  // namespace

void CompanyUserSchedule::init() {
    FunctionListController::init();
    setFunctionName(common::server::kSchedule);
    setFilterStyle(-1);
    setListMode(0);
    setLoadMore(false);
}

void CompanyUserSchedule::viewDidLoad() {
    FunctionListController::viewDidLoad();
    // Must be set before showDay below, which writes the label from it.
    currentTime = common::now();

    getTableView()->setAllowsSelection(true);
    auto header = View::create(Rect{0, 0, vmViewWidth(), 60});
    header->setBackgroundColor(colors::lightGray());
    auto prev = Button::create(Rect{5, 10, 90, 40});
    prev->setTitle("前一天");
    prev->setTitleColor(colors::darkGray());
    prev->setImage(VMPlugin::pluginImage("prev.png"));
    prev->addTarget([this] { onPrevDayClick(); });
    header->addSubview(prev);
    // The panel leaves 100 on each side for the buttons. At a width of 320 it spans 100 to 220 and
    // the next button 225 to 315, mirroring the previous button's 5 to 95.
    auto panel = View::create(Rect{100, 5, vmViewWidth() - 200, 50});
    panel->setBackgroundColor(colorWithHexString("EEEEEE"));
    dayLabel_ = Label::create(Rect{0, 0, vmViewWidth() - 200, 50});
    // The day label is two lines: the date and, after a line break, the weekday.
    dayLabel_->setNumberOfLines(2);
    dayLabel_->setTextAlignment(TextAlignment::Center);
    dayLabel_->setTextColor(colors::darkGray());
    dayLabel_->setFont(systemFontOfSize(15));
    panel->addSubview(dayLabel_);
    header->addSubview(panel);
    auto next = Button::create(Rect{vmViewWidth() - 95, 10, 90, 40});
    next->setTitle("后一天");
    next->setTitleColor(colors::darkGray());
    next->setImage(VMPlugin::pluginImage("after.png"));
    next->addTarget([this] { onNextDayClick(); });
    header->addSubview(next);
    getTableView()->setTableHeaderView(header);

    auto add = addRightBarButton(0);
    add->addTarget([this] { onAddClick(); });

    // The images are loaded once here; buildRow and the row filling only hand them out, so they
    // must be in place before the first row is made.
    comingImage_ = VMPlugin::stretchableImage("background.png", 10, 10);
    pastImage_ = VMPlugin::stretchableImage("background2.png", 10, 10);
    remindImage_ = VMPlugin::pluginImage("remindTime.png");
    for (int i = 0; i < 3; ++i) priorityImages_[i] = VMPlugin::pluginImage(kPriorityImages[i]);
    showDay();
}

void CompanyUserSchedule::showDay() { dayLabel_->setText(dayLabel(currentTime, vm::sim::Os::Ios)); }

// The date is formatted from currentTime at each call, so a handler has to move currentTime before
// it reloads.
std::string CompanyUserSchedule::functionItemListMoreParams() {
    return "&date=" + common::formatTime(currentTime, "%Y-%m-%d");
}

// Must agree with the height of the panel that buildRow makes.
double CompanyUserSchedule::commonListHeightForRow(int) { return 100; }

void CompanyUserSchedule::onPrevDayClick() {
    // Moves by 86400 seconds and keeps the time of day, which a new item takes as its default
    // start. The label and the reload both read the new value, so this comes first.
    currentTime -= kDaySeconds;
    showDay();
    reloadData(true);
}

void CompanyUserSchedule::onNextDayClick() {
    currentTime += kDaySeconds;
    showDay();
    reloadData(true);
}

// Makes the fixed parts of a row: frames, fonts and the texts and colours that don't depend on the
// item. At a width of 320 the background spans 105 to 315 and the content 115 to 305, so the text
// stays inside it.
void CompanyUserSchedule::buildRow(View& rowView) {
    double w = vmViewWidth();
    auto panel = View::create(Rect{0, 0, w, 100});
    panel->setTag(kPanelTag);
    panel->setBackgroundColor(colorWithHexString("EEEEEE"));
    auto background = ImageView::create(Rect{105, 5, w - 110, 90});
    background->setTag(kBackgroundTag);
    panel->addSubview(background);
    auto date = Label::create(Rect{0, 15, 100, 25});
    date->setTag(kDateTag);
    date->setFont(boldSystemFontOfSize(18));
    date->setTextAlignment(TextAlignment::Right);
    panel->addSubview(date);
    auto time = Label::create(Rect{0, 45, 100, 35});
    time->setTag(kTimeTag);
    time->setFont(boldSystemFontOfSize(28));
    time->setTextAlignment(TextAlignment::Right);
    panel->addSubview(time);
    auto content = Label::create(Rect{115, 10, w - 130, 50});
    content->setTag(kContentTag);
    content->setFont(systemFontOfSize(16));
    content->setTextColor(colors::darkGray());
    // Zero lifts the limit on lines, so a long content wraps within its frame.
    content->setNumberOfLines(0);
    panel->addSubview(content);
    auto caption = Label::create(Rect{115, 65, 65, 25});
    caption->setText("优先级：");
    caption->setFont(systemFontOfSize(15));
    panel->addSubview(caption);
    auto priority = ImageView::create(Rect{180, 68, 40, 20});
    priority->setTag(kPriorityTag);
    panel->addSubview(priority);
    auto remindText = Label::create(Rect{225, 65, w - 230, 25});
    remindText->setTag(kRemindTextTag);
    remindText->setFont(systemFontOfSize(15));
    panel->addSubview(remindText);
    // The icon starts at the same 225 as the reminder text and is added after it, so it lies on
    // top; the blanks that lead the iOS texts keep the words clear of it.
    auto remindIcon = ImageView::create(Rect{225, 68, 20, 20});
    remindIcon->setImage(remindImage_);
    panel->addSubview(remindIcon);
    rowView.addSubview(panel);
}

void CompanyUserSchedule::commonListSetContentAtIndex_itemIndex(const ViewPtr& rowView, int rowIndex) {
    // The panel's tag tells whether this row view was built before. The lookups below are used
    // without a null check, so each tag they ask for must be set in buildRow.
    if (!part<View>(*rowView, kPanelTag)) buildRow(*rowView);
    const vm::Json& row = getDataAtIndex(rowIndex);
    long long begin = integerForKey(row, "beginTime");
    // Judged by the start time at the moment of filling; an item that starts right now still
    // counts as coming. Both colours are set below in either case, since a reused row may carry
    // the other.
    bool past = begin < common::now();

    auto* date = part<Label>(*rowView, kDateTag);
    auto* time = part<Label>(*rowView, kTimeTag);
    date->setText(common::formatTime(begin, "%Y-%m-%d"));
    time->setText(common::formatTime(begin, "%H:%M"));
    date->setTextColor(past ? pastDateColor() : colors::black());
    time->setTextColor(past ? pastDateColor() : colors::black());
    part<Label>(*rowView, kContentTag)->setText(stringForKey(row, "content"));

    long long priority = integerForKey(row, "priority");
    // A priority outside 0 to 2 shows the first image.
    part<ImageView>(*rowView, kPriorityTag)->setImage(priority >= 0 && priority <= 2 ? priorityImages_[priority]
                                                                                     : priorityImages_[0]);
    auto* remind = part<Label>(*rowView, kRemindTextTag);
    // A code outside 0 to 3 gives an empty text, which also wipes what a reused row showed before.
    remind->setText(reminderText(integerForKey(row, "remindTime"), vm::sim::Os::Ios));
    remind->setTextColor(past ? colors::darkGray() : comingRemindColor());
    part<ImageView>(*rowView, kBackgroundTag)->setImage(past ? pastImage_ : comingImage_);

    // The row carries its item's id as its tag; part() looks only below the row view, so the id
    // can't disturb the next filling.
    rowView->setTag(static_cast<int>(integerForKey(row, "id")));
}

void CompanyUserSchedule::commonListItemSelected(long long itemId) {
    // The row's id goes along as contentId, which is 0 for a new item.
    vm::Json column{{"functionExt", common::fn::kScheduleEditor}, {"function", 0}, {"contentId", itemId}};
    doVelmorController_columnJSON_titleText(0, column, "编辑日程");
}

void CompanyUserSchedule::onAddClick() {
    // currentTime is read at the tap, so the new item starts on the day shown, at the time of day
    // when the screen was loaded.
    vm::Json column{{"functionExt", common::fn::kScheduleEditor},
                    {"function", 0},
                    {"contentId", 0},
                    {"action", "add"},
                    {"currentTime", currentTime}};
    doVelmorController_columnJSON_titleText(0, column, "增加日程");
}

}  // namespace plugin_10002
