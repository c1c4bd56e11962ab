/*
 * Shows one task plan as stacked rows and sends each status or member change at once as an edit of
 * a single field. The rows are built before the record is asked for; updateDataViews then takes
 * the loaded record into detailData and members_, and applyData fills the rows, settles
 * changesAllowed_ and ends with relayout. A choice is written into detailData first and sent
 * afterwards. When the request ends, confirmRequestFinished_request loads again, so what stays on
 * screen comes from the server and not from the choice.
 */
#include "ios/VMKTaskPlanDetail.h"

#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/RequestCompletion.h"
#include "common/ios/Sheets.h"
#include "common/projects/IosMemberChange.h"
#include "common/projects/TaskStatus.h"
#include "common/taskplans/TaskStatusChooser.h"
#include "host/ios/FormRequest.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKTaskPlanPicker.h"

using namespace vm::ios;
namespace common = vm::common;
namespace projects = vm::common::projects;
namespace taskplans = vm::common::taskplans;

namespace plugin_10044 {

namespace {
constexpr double kRow = 44;
// Centres a one-line label in its row: 12 above, 20 of text and 12 below make the 44 of kRow.
constexpr double kCaptionY = 12;
constexpr double kGroupGap = 10;
constexpr double kLine = 1;

LabelPtr label(View& into, Rect frame, const std::string& text = "") { return common::addLabel(into, frame, text, 15); }

LabelPtr caption(View& into, const std::string& text) {
    auto l = label(into, Rect{10, kCaptionY, 90, 20}, text);
    l->setTextColor(colors::gray());
    return l;
}
}  // namespace

void VMKTaskPlanDetail::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(common::server::kTaskPlan);
}

void VMKTaskPlanDetail::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    // Comes before the reload, because showing a record writes into labels and rows that must
    // exist by then.
    buildRows();
    observeNotification(common::server::kTaskPlan, [this] { newTaskProjectBasice(); });
    reloadData(true);
}

void VMKTaskPlanDetail::buildRows() {
    const double w = vmViewWidth();
    scroll_ = ScrollView::create(Rect{0, topY(), w, vmViewHeight()});
    scroll_->setBackgroundColor(colorWithHexString("EEEEEE"));
    view()->addSubview(scroll_);
    // Rows are created at y 0 and listed in placed_ with the gap above them; relayout gives them
    // their real position. The order of these calls is therefore the order on screen.
    auto row = [&](double gap, double height = kRow) {
        auto r = common::addRowPanel(*scroll_, Rect{0, 0, w, height});
        placed_.push_back({r, gap});
        return r;
    };

    nameRow_ = row(kGroupGap);
    caption(*nameRow_, "任务名称：");
    name_ = label(*nameRow_, Rect{100, kCaptionY, w - 110, 20});
    // Zero means no limit on lines, so a long name wraps and its row grows when the record is
    // shown.
    name_->setNumberOfLines(0);

    auto startRow = row(kGroupGap);
    caption(*startRow, "开始时间");
    start_ = common::addMomentLabels(*startRow, 100, kCaptionY);
    auto endRow = row(kLine);
    caption(*endRow, "结束时间");
    end_ = common::addMomentLabels(*endRow, 100, kCaptionY);

    auto statusRow = row(kGroupGap);
    caption(*statusRow, "任务状态");
    status_ = label(*statusRow, Rect{100, kCaptionY, w - 130, 20});
    arrow_ = ImageView::create(Rect{w - 20, 15, 8, 14});
    arrow_->setImage(VMPlugin::pluginImage("arrow.png"));
    arrow_->setHidden(true);
    statusRow->addSubview(arrow_);

    auto milestoneRow = row(kLine);
    caption(*milestoneRow, "里程碑");
    milestone_ = common::addMilestoneTick(*milestoneRow, Rect{100, 12, 20, 20},
                                          {VMPlugin::pluginImage("checked.png"), VMPlugin::pluginImage("unChecked.png")});

    auto personRow = row(kLine);
    caption(*personRow, "负责人");
    mainUser_ = label(*personRow, Rect{100, kCaptionY, w - 110, 20});

    remarksRow_ = row(kGroupGap);
    caption(*remarksRow_, "任务描述：");
    remarks_ = label(*remarksRow_, Rect{100, kCaptionY, w - 110, 20});
    remarks_->setNumberOfLines(0);

    auto membersRow = row(kGroupGap);
    caption(*membersRow, "小组成员");
    auto talk = ImageView::create(Rect{80, 13, 18, 18});
    talk->setImage(VMPlugin::pluginImage("dialogue.png"));
    membersRow->addSubview(talk);
    membersLine_ = View::create(Rect{0, 0, w, kLine});
    membersLine_->setBackgroundColor(colorWithHexString("DDDDDD"));
    scroll_->addSubview(membersLine_);
    // The gap of 0 puts the line directly under the members row, and the strip directly under the
    // line.
    placed_.push_back({membersLine_, 0});
    strip_ = projects::IosMemberStrip::create(Rect{0, 0, w, projects::IosMemberStrip::kHeight},
                                              projects::IosMemberStripLook{false, VMPlugin::pluginImage("addMember.png"), "添加小组成员"});
    strip_->setBackgroundColor(colors::white());
    // No record has been loaded yet, so nothing may be added until applyData has decided.
    strip_->setAddTileShown(false);
    strip_->onAddTile = [this] { onAddMemberClicked(); };
    scroll_->addSubview(strip_);
    placed_.push_back({strip_, 0});

    // The status chooser's form is settled now, by the OS version; the value takes taps once the
    // changes are allowed.
    hostSheet_ = common::usesHostSheet();
    // Spreads the still empty rows, which would otherwise lie on top of one another until the
    // record arrives.
    relayout();
}

void VMKTaskPlanDetail::relayout() {
    double y = 0;
    // Stacks the views by adding each one's gap and height. The name row lands at 10 and ends at
    // 54, the start row begins at 64 and ends at 108, and the end row, with its gap of 1, begins
    // at 109. If the name grows its row by 20, the rows below move down by 20.
    for (auto& p : placed_) {
        // A hidden view gives up its gap as well as its height, so the content ends at the last
        // visible one.
        if (p.view->isHidden()) continue;
        y += p.gap;
        Rect f = p.view->frame();
        p.view->setFrame(Rect{f.x, y, f.width, f.height});
        y += f.height;
    }
    scroll_->setContentSize(Size{vmViewWidth(), y + kGroupGap});
}

// ---- showing the record

void VMKTaskPlanDetail::updateDataViews() {
    detailData = getItemDetailData();
    // Later choices write into the record by key, so anything but an object is replaced by an
    // empty one.
    if (!detailData.is_object()) detailData = vm::Json::object();
    members_ = projects::iosRecordMembers(objectForKey(detailData, "member"), objectForKey(detailData, "memberName"));
    // applyData only adds members to the strip, so it has to be emptied first; otherwise a second
    // load would show the same people twice.
    strip_->clearMembers();
    applyData();
}

void VMKTaskPlanDetail::applyData() {
    // Changes are the person in charge's while the project is open (only the value 0 counts as
    // open); each load decides afresh, so that a task handed over takes them away.
    changesAllowed_ = stringValue(isEnd) == "0" && stringForKey(detailData, "isMain") == "1";
    if (changesAllowed_) {
        auto edit = addRightBarButton(-1);
        edit->setTitle("编辑");
        edit->setFont(boldSystemFontOfSize(15));
        edit->addTarget([this] { onEditClick(); });
        // hostSheet_ was settled when the rows were built and picks which form of the chooser the
        // tap opens.
        if (hostSheet_) status_->addTapGesture([this] { onAddTaskStatusClickedIOS8(); });
        else status_->addTapGesture([this] { onAddTaskStatusClicked(); });
    } else {
        // Undoes what an earlier load may have offered, for the case that the right to change has
        // gone since.
        navigationBar().setRightButton(nullptr);
        status_->removeTapGesture();
    }
    arrow_->setHidden(!changesAllowed_);
    strip_->setAddTileShown(changesAllowed_);
    common::showWrappedValue(*nameRow_, *name_, stringForKey(detailData, "projectName"), kRow, kCaptionY);
    start_.show(objectForKey(detailData, "projectStart"));
    end_.show(objectForKey(detailData, "projectEnd"));
    showStatus();
    milestone_.show(objectForKey(detailData, "isMilestone"));
    mainUser_->setText(stringForKey(detailData, "mainUserName"));
    common::showWrappedValue(*remarksRow_, *remarks_, stringForKey(detailData, "remarks"), kRow, kCaptionY);
    for (int i = 0; i < static_cast<int>(members_.size()); ++i) addMember(i);
    // Without members the strip is worth its space only for the add tile, so a viewer who may not
    // change anything sees neither strip nor line.
    bool stripShown = changesAllowed_ || !members_.empty();
    strip_->setHidden(!stripShown);
    membersLine_->setHidden(!stripShown);
    // Has to come last: the wrapped name and description may have changed the height of their
    // rows, and the strip may just have been shown or hidden.
    relayout();
}

void VMKTaskPlanDetail::addMember(int index) {
    // An index outside members_ is ignored, and the lower bound is tested before the cast to an
    // unsigned type.
    if (index >= 0 && index < static_cast<int>(members_.size())) strip_->addMember(members_[static_cast<std::size_t>(index)]);
}

void VMKTaskPlanDetail::showStatus() {
    const projects::TaskStatusLook* look = projects::iosTaskStatusLook(objectForKey(detailData, "projectStatus"));
    // A missing or unknown status clears the label, so that no earlier text is left standing.
    status_->setText(look ? look->label : "");
}

void VMKTaskPlanDetail::newTaskProjectBasice() { reloadData(true); }

// ---- the status

void VMKTaskPlanDetail::onAddTaskStatusClickedIOS8() {
    // The host sheet needs no wheel, so that argument is null and the choice comes back through
    // the callback. The variant below is the reverse: it passes a maker for the wheel and no
    // callback.
    taskplans::chooseTaskStatus(this, objectForKey(detailData, "projectStatus"), true, nullptr,
                                [this](long long index) { onTaskStatusSelected(index); });
}

void VMKTaskPlanDetail::onAddTaskStatusClicked() {
    taskplans::chooseTaskStatus(this, objectForKey(detailData, "projectStatus"), false,
                                [] { return std::make_shared<VMKTaskPlanPicker>(); }, nullptr);
}

void VMKTaskPlanDetail::onTaskStatusSelected(long long index) {
    // A chooser opened before a load that took the changes away changes nothing.
    if (!changesAllowed_) return;
    // Written before sending, because onDoConfirmSendClick takes the status from the record and
    // not from an argument.
    detailData["projectStatus"] = index;
    showStatus();
    onDoConfirmSendClick();
}

void VMKTaskPlanDetail::onDoConfirmSendClick() {
    // The record keeps the status as "projectStatus", but the request names it "status". The right
    // to change is tested here too, since this method can be called without a choice before it.
    if (changesAllowed_) send("status", postText(objectForKey(detailData, "projectStatus")));
}

// ---- the members

void VMKTaskPlanDetail::onAddMemberClicked() {
    // The picker is given the ids of the members from the last load, the same people the strip
    // shows.
    common::openMemberPicker(*this, *this, true, vm::Json(projects::idListOf(members_)));
}

void VMKTaskPlanDetail::memberCheckedSelected(const vm::Json& userIds) {
    auto list = projects::iosMemberChange(*this, userIds, changesAllowed_);
    // No list means there is no change to send.
    if (!list) return;
    // The strip is not touched here; it shows the new members after the reload that follows the
    // request.
    detailData["member"] = *list;
    send("member", *list);
}

// ---- the changes

void VMKTaskPlanDetail::send(const std::string& key, const std::string& value) {
    // Only the task's id and the one changed field go out: choosing status 3 posts itemid and
    // status=3, without the name, the dates or the members.
    common::sendItemRequest(*this, common::action::kEdit, common::functionQuery(common::server::kTaskPlan),
                            {{"itemid", postText(objectForKey(detailData, "itemid"))}, {key, value}});
}

void VMKTaskPlanDetail::confirmRequestFinished_request(bool finished, FormRequest& request) {
    // The rows show what the server holds, whatever the answer; a refusal shows the server's
    // message and leaves the member picker open, as a failed transfer does.
    reloadData(true);
    // Status and member changes both end here; the function passed along closes the member picker.
    common::finishItemRequest(*this, finished, request, common::kNetworkError, [this] { dismissModalViewControllerAnimated(true); });
}

// ---- the editor

void VMKTaskPlanDetail::onEditClick() {
    // The editor is named under "functionExt", while "function" stays 0; the record's itemid tells
    // it which task plan to open.
    doVelmorController_columnJSON_titleText(
        0, vm::Json{{"functionExt", common::fn::kTaskPlanEditor}, {"function", 0}, {"contentId", objectForKey(detailData, "itemid")}},
        "编辑任务信息");
}

}  // namespace plugin_10044
