/*
 * Lists the task plans of one project in reused table rows and opens the detail and new task
 * screens from them. viewDidLoad reads the opener's pcatid and isEnd, so both must be set before
 * it runs: one gives the category, the other decides on the add button. A row view gets its parts
 * once from buildRow and is then only refilled, the parts being found by their tags. A
 * notification reloads the whole list.
 */
#include "ios/CompanyTaskPlanListView.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/ios/FormRows.h"
#include "common/projects/TaskStatus.h"
#include "host/ios/Label.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"

using namespace vm::ios;
namespace common = vm::common;
namespace projects = vm::common::projects;

namespace plugin_10042 {

namespace {
// Includes the gap: the white card takes 75 of the 80 points, and the other 5 show the grey row
// background as a strip between cards.
constexpr double kRowHeight = 80;
constexpr double kGap = 5;
constexpr double kMark = 14;

// Tags of the parts of a reusable row view (the row view itself carries the row's id).
enum Part { kCard = 401, kMarkTag, kName, kStatus, kDates, kMainUser, kCorner };

// Gives null when no part has the tag or the part is of another type, so callers test the result
// before using it.
template <class T>
T* part(View& rowView, int tag) {
    return dynamic_cast<T*>(rowView.subviewWithTag(tag));
}

// A two-digit year keeps both ends of the period on one line: 5 March 2024 gives "24/03/05".
std::string day(const vm::Json& row, const char* key) { return common::formatTime(integerForKey(row, key), "%y/%m/%d"); }

// The start: its time of day when it falls on today's date, else its date.
std::string corner(const vm::Json& row) {
    long long start = integerForKey(row, "projectStart");
    // Compares calendar dates, not elapsed seconds: at 00:10 a start at 23:50 the evening before
    // already shows as a date, while one at 09:30 today shows "09:30".
    bool today = common::formatTime(start, "%Y%m%d") == common::formatNow("%Y%m%d");
    return common::formatTime(start, today ? "%H:%M" : "%Y年%m月%d日");
}

// Creates the parts without text; the fill step supplies it for each record. The clock image has
// no tag because it is the same in every row and is never looked up again.
void buildRow(View& rowView, double w, const ImagePtr& milestone, const ImagePtr& clock) {
    rowView.setBackgroundColor(colorWithHexString("EEEEEE"));
    auto card = View::create(Rect{0, 0, w, kRowHeight - kGap});
    card->setTag(kCard);
    card->setBackgroundColor(colors::white());
    rowView.addSubview(card);
    auto mark = ImageView::create(Rect{10, 11, kMark, kMark});
    mark->setImage(milestone);
    mark->setTag(kMarkTag);
    card->addSubview(mark);
    common::addLabel(*card, Rect{10, 8, w - 90, 20}, "", boldSystemFontOfSize(16))->setTag(kName);
    auto status = common::addLabel(*card, Rect{w - 75, 8, 65, 20}, "", 14);
    status->setTextAlignment(TextAlignment::Right);
    status->setTag(kStatus);
    auto time = ImageView::create(Rect{10, 33, 14, 14});
    time->setImage(clock);
    card->addSubview(time);
    auto dates = common::addLabel(*card, Rect{30, 30, w - 40, 20}, "", 13);
    dates->setTextColor(colors::gray());
    dates->setTag(kDates);
    // Starts at 10 and is w - 150 wide, so it ends at w - 140, exactly where the corner label
    // begins.
    auto mainUser = common::addLabel(*card, Rect{10, 52, w - 150, 20}, "", 13);
    mainUser->setTextColor(colors::gray());
    mainUser->setTag(kMainUser);
    auto when = common::addLabel(*card, Rect{w - 140, 52, 130, 20}, "", 13);
    when->setTextColor(colors::gray());
    when->setTextAlignment(TextAlignment::Right);
    when->setTag(kCorner);
}
}  // namespace

void CompanyTaskPlanListView::init() {
    FunctionListController::init();
    setFunctionName(common::server::kTaskPlan);
    setFilterStyle(-1);
    setListMode(0);
}

void CompanyTaskPlanListView::viewDidLoad() {
    FunctionListController::viewDidLoad();
    reloadData(true);
    setCategoryId(integerValue(pcatid));
    getTableView()->setAllowsSelection(true);
    milestone_ = VMPlugin::pluginImage("milestone.png");
    clock_ = VMPlugin::pluginImage("TimeImage.png");
    // The notification has the same name as the list's server function, so whoever posts it under
    // that constant makes this list load again.
    observeNotification(common::server::kTaskPlan, [this] { newTaskAdded(); });
    // Only an open project (the value 0) takes new task plans; the button is made once.
    if (stringValue(isEnd) == "0") {
        auto add = addRightBarButton(0);
        add->addTarget([this] { onAddProject(); });
    }
}

void CompanyTaskPlanListView::newTaskAdded() { reloadData(true); }

double CompanyTaskPlanListView::commonListHeightForRow(int) { return kRowHeight; }

// Must set every part that depends on the record, since a reused view still shows the values of
// the row it served before.
void CompanyTaskPlanListView::commonListSetContentAtIndex_itemIndex(const ViewPtr& rowView, int rowIndex) {
    const vm::Json& row = getDataAtIndex(rowIndex);
    // The card's tag tells a fresh view from a reused one. Without this test each reuse would
    // stack another card on the old one.
    if (!rowView->subviewWithTag(kCard)) buildRow(*rowView, vmViewWidth(), milestone_, clock_);
    bool milestone = integerForKey(row, "isMilestone") == 1;
    auto* mark = part<ImageView>(*rowView, kMarkTag);
    auto* name = part<Label>(*rowView, kName);
    auto* status = part<Label>(*rowView, kStatus);
    // Mark, name and status are required together; when one is missing the row is left as it was,
    // its id tag included. The parts further down are each optional.
    if (!mark || !name || !status) return;
    mark->setHidden(!milestone);
    Rect f = name->frame();
    // Set in both cases, because a reused row may still be shifted: the name starts at 10 + 14 + 4
    // = 28 beside a mark and at 10 without one.
    name->setFrame(Rect{milestone ? 10 + kMark + 4 : 10, f.y, f.width, f.height});
    name->setText(stringForKey(row, "projectName"));
    // Null for a status without a known look. The label is then emptied, so the colour left over
    // from an earlier record can't be seen.
    const projects::TaskStatusLook* look = projects::iosTaskStatusLook(objectForKey(row, "status"));
    status->setText(look ? look->label : "");
    if (look) status->setTextColor(colorWithHexString(look->iosColour));
    if (auto* dates = part<Label>(*rowView, kDates)) dates->setText(day(row, "projectStart") + "-" + day(row, "projectEnd"));
    if (auto* mainUser = part<Label>(*rowView, kMainUser)) mainUser->setText("负责人：" + stringForKey(row, "mainUserName"));
    if (auto* when = part<Label>(*rowView, kCorner)) when->setText(corner(row));
    rowView->setTag(static_cast<int>(integerForKey(row, "id")));
}

void CompanyTaskPlanListView::commonListItemSelected(long long itemId) {
    vm::Json column{{"functionExt", common::fn::kTaskPlanDetail}, {"function", 0}, {"contentId", itemId}};
    // With no flag from the opener the key is left out altogether, so the detail gets no isEnd
    // instead of a null one.
    if (!isObjectNull(isEnd)) column["isEnd"] = isEnd;
    doVelmorController_columnJSON_titleText(0, column, "任务详情");
}

// Passes pcatid on just as the opener gave it, not in the integer form used for the category.
void CompanyTaskPlanListView::onAddProject() {
    doVelmorController_columnJSON_titleText(
        0, vm::Json{{"functionExt", common::fn::kNewTaskPlan}, {"function", 0}, {"pcatid", pcatid}}, "新建任务");
}

}  // namespace plugin_10042
