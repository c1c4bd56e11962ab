/*
 * Shows a project's record in nine stacked rows and lets two of them, name and description, grow
 * with their text. viewDidLoad creates the rows and labels, lays them out empty and starts the
 * load; updateDataViews then takes the record and applyData writes it into the labels and lays the
 * rows out again. A notification under the project function's name repeats the load. The labels
 * have to exist before applyData runs, since it uses them unchecked.
 */
#include "ios/VMKProjectManagementBasicInformation.h"

#include <cstdlib>

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/ios/FormRows.h"
#include "host/ios/Record.h"

using namespace vm::ios;
namespace common = vm::common;

namespace plugin_10040 {

namespace {
constexpr double kRow = 44;
constexpr double kValueX = 90;
// The content height while no row grows. Nine rows of 44 with a gap of 1 each, starting at 10, end
// at 415, so 500 leaves some room below.
constexpr double kScrollHeight = 500;
const Font kFont = systemFontOfSize(15);

// The values index rows_ and follow the order of the captions in viewDidLoad; a change to one
// needs the same change in the other, and in the count of 9.
enum Row { kName, kStart, kEnd, kAddress, kBudget, kMainUser, kRemarks, kProposer, kSubmitTime };

LabelPtr label(View& into, Rect frame, const std::string& text = "") { return common::addLabel(into, frame, text, kFont); }

// The weekday of a moment's "%w" digit.
std::string weekday(long long s) { return common::weekdayName(std::atoi(common::formatTime(s, "%w").c_str()), vm::sim::Os::Ios); }

// Splits one moment over three labels, all from the same number of seconds, so the date, weekday
// and time cannot disagree.
void showMoment(const vm::Json& moment, Label& date, Label& week, Label& time) {
    long long s = integerValue(moment);
    date.setText(common::formatTime(s, "%Y-%m-%d"));
    week.setText(weekday(s));
    time.setText(common::formatTime(s, "%H:%M"));
}

// How much a wrapping value makes its row grow: nothing while it fits one row.
double growth(const Label& value) {
    double h = value.textHeight();
    // For a text height of 60 the growth is 60 + 20 - 44 = 36, which makes the row 80 high. The
    // label starts at 12, so its text ends at 72 and 8 remain below it.
    return h > kRow ? h + 20 - kRow : 0;
}
}  // namespace

void VMKProjectManagementBasicInformation::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(common::server::kProject);
}

void VMKProjectManagementBasicInformation::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    // The editor of plugin 10041 passes this same function name to closeAndNotify after a
    // successful save, which is how the changed values get here.
    observeNotification(common::server::kProject, [this] { newProjectBasic(); });
    const double w = vmViewWidth();
    const double valueWidth = w - kValueX - 10;
    scroll_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight()});
    scroll_->setBackgroundColor(colorWithHexString("EEEEEE"));
    scroll_->setContentSize(Size{w, kScrollHeight});
    view()->addSubview(scroll_);
    const char* captions[9] = {"项目名称：", "开始时间", "结束时间", "项目地址：", "项目预算：", "负责人", "项目描述：", "创建人:", "创建时间:"};
    for (int i = 0; i < 9; ++i) {
        // The rows all start at y 0; layoutRows gives them their real places.
        rows_[i] = common::addRowPanel(*scroll_, Rect{0, 0, w, kRow});
        label(*rows_[i], Rect{10, 12, 80, 20}, captions[i])->setTextColor(colors::gray());
    }
    // A width of 0 stands for the full value width, which ends 10 short of the right edge.
    auto value = [&](int row, double x = kValueX, double width = 0) {
        return label(*rows_[row], Rect{x, 12, width > 0 ? width : valueWidth, 20});
    };
    name_ = value(kName);
    name_->setNumberOfLines(0);
    // The three labels of a moment sit edge to edge: the date from 90 to 182, the weekday to 234
    // and the time to 280.
    for (auto [row, date, week, time] : {std::tuple{kStart, &startDate_, &startWeekday_, &startTime_},
                                         std::tuple{kEnd, &endDate_, &endWeekday_, &endTime_}}) {
        *date = value(row, kValueX, 92);
        *week = value(row, kValueX + 92, 52);
        *time = value(row, kValueX + 144, 46);
    }
    address_ = value(kAddress);
    label(*rows_[kBudget], Rect{kValueX, 12, 15, 20}, "￥");
    // Moved right by the 15 of the currency sign and narrowed by as much, so its right edge lines
    // up with the other values.
    budget_ = value(kBudget, kValueX + 15, valueWidth - 15);
    mainUser_ = value(kMainUser);
    remarks_ = value(kRemarks);
    remarks_->setNumberOfLines(0);
    proposer_ = value(kProposer);
    submitTime_ = value(kSubmitTime);
    // Places the rows before the load, so they are not piled on each other while it is under way.
    layoutRows();
    reloadData(true);
}

void VMKProjectManagementBasicInformation::newProjectBasic() { reloadData(true); }

void VMKProjectManagementBasicInformation::updateDataViews() {
    detailData = getItemDetailData();
    applyData();
}

void VMKProjectManagementBasicInformation::applyData() {
    // Each load sets the button afresh: a viewer who may no longer change the open project
    // loses the "编辑" of an earlier load.
    std::string isEnd = stringForKey(detailData, "isEnd");
    bool mine = stringForKey(detailData, "isMain") == "1" || stringForKey(detailData, "isproposer") == "1";
    // An open project of someone else loses the button. Otherwise it is set, but hidden unless
    // isEnd is "0"; a record without isEnd therefore gives a hidden button.
    if (isEnd == "0" && !mine) {
        navigationBar().setRightButton(nullptr);
    } else {
        auto edit = addRightBarButton(-1);
        edit->setTitle("编辑");
        edit->addTarget([this] { onEditClick(); });
        edit->setHidden(isEnd != "0");
    }

    name_->setText(stringForKey(detailData, "eventName"));
    address_->setText(stringForKey(detailData, "address"));
    budget_->setText(stringForKey(detailData, "budget"));
    showMoment(objectForKey(detailData, "eventStart"), *startDate_, *startWeekday_, *startTime_);
    showMoment(objectForKey(detailData, "eventEnd"), *endDate_, *endWeekday_, *endTime_);
    submitTime_->setText(common::formatTime(integerForKey(detailData, "submitTime"), "%Y-%m-%d   %H:%M"));
    mainUser_->setText(stringForKey(detailData, "mainUserName"));
    remarks_->setText(stringForKey(detailData, "remarks"));
    proposer_->setText(stringForKey(detailData, "proposerName"));
    // Comes after the texts, because the row heights are measured from them.
    layoutRows();
}

void VMKProjectManagementBasicInformation::layoutRows() {
    // Both growths are measured before the label frames change below, and serve the row heights as
    // well as the scroll height.
    double nameGrowth = growth(*name_);
    double remarksGrowth = growth(*remarks_);
    double y = 10;
    for (int i = 0; i < 9; ++i) {
        double h = kRow + (i == kName ? nameGrowth : i == kRemarks ? remarksGrowth : 0);
        Rect r = rows_[i]->frame();
        rows_[i]->setFrame(Rect{r.x, y, r.width, h});
        // The extra 1 leaves a thin line between rows. With a name row of 80 the second row starts
        // at 10 + 80 + 1 = 91 instead of 55.
        y += h + 1;
    }
    for (auto* value : {name_.get(), remarks_.get()}) {
        Rect f = value->frame();
        // An empty or one-line value keeps at least the 20 it was created with.
        value->setFrame(Rect{f.x, f.y, f.width, std::max(20.0, value->textHeight())});
    }
    scroll_->setContentSize(Size{scroll_->contentSize().width, kScrollHeight + nameGrowth + remarksGrowth});
}

void VMKProjectManagementBasicInformation::onEditClick() {
    vm::Json itemid = objectForKey(detailData, "itemid");
    // The editor is opened with the record's own id; where the record has none, the id this screen
    // was opened with takes its place.
    doVelmorController_columnJSON_titleText(
        0, vm::Json{{"functionExt", common::fn::kBasicInformationEditor}, {"function", 0}, {"contentId", isObjectNull(itemid) ? vm::Json(itemId()) : itemid}},
        "编辑项目基本信息");
}

}  // namespace plugin_10040
