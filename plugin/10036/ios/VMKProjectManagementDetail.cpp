/*
 * Shows one project in one of two pages built up front, one for managing and one for reading. A
 * load ends in updateDataViews, which keeps the record in detailData, works out the members, and
 * has applyData and applyData1 fill both pages; applyData also picks the visible one and the
 * navigation button. The flags manages_ and deletes_ come from that same record and guard answers
 * that arrive later. Requests leave through send, and checkNumber, set just before, tells
 * confirmRequestFinished_request whether to reload or to close.
 */
#include "ios/VMKProjectManagementDetail.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/ios/ConfirmAlertView.h"
#include "common/ios/FormRows.h"
#include "common/ios/MemberPickers.h"
#include "common/ios/RequestCompletion.h"
#include "common/projects/IosMemberChange.h"
#include "common/projects/TaskStatus.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/FormRequest.h"
#include "host/ios/Record.h"
#include "host/ios/VMPlugin.h"
#include "ios/VMKScheduleEdit.h"
#include "ios/VMProjectDeleteAlertView.h"

using namespace vm::ios;
namespace common = vm::common;
namespace projects = vm::common::projects;
using vm::Json;

namespace plugin_10036 {

namespace {
constexpr double kRow = 44;
// The grey page background shows through this gap as the line between two rows.
constexpr double kGap = 1;
constexpr double kPreview = 50;

// A row is made at y 0 and gets its real position from relayout.
ViewPtr row(View& into, double width, double height = kRow) { return common::addRowPanel(into, Rect{0, 0, width, height}); }

LabelPtr label(View& into, Rect frame, const std::string& text = "", double size = 15) {
    return common::addLabel(into, frame, text, size);
}

void picture(View& into, Rect frame, const std::string& name) {
    auto p = ImageView::create(frame);
    p->setImage(VMPlugin::pluginImage(name));
    into.addSubview(p);
}

// A null or empty id loads no picture; the circle keeps its place, because the text beside it has
// a fixed frame.
ImageViewPtr portrait(View& into, const Json& userId) {
    auto p = ImageView::create(Rect{10, 10, 30, 30});
    p->setCornerRadius(15);
    std::string id = stringValue(userId);
    if (!isObjectNull(userId) && !id.empty()) p->setImageWithURL(common::userPortraitUrl(id));
    into.addSubview(p);
    return p;
}

// Moves the view to y, keeping its x and size, and advances y past it. From y 10 a row of 44
// leaves y at 55; an area of height 0 still moves it on by the gap of 1.
void place(View& v, double& y) {
    Rect f = v.frame();
    v.setFrame(Rect{f.x, y, f.width, f.height});
    y += f.height + kGap;
}

std::string count(const Json& record, const char* key) { return "(" + stringForKey(record, key) + ")"; }
}  // namespace

void VMKProjectManagementDetail::init() {
    FunctionDetailEmptyController::init();
    setFunctionName(common::server::kProject);
}

void VMKProjectManagementDetail::viewDidLoad() {
    FunctionDetailEmptyController::viewDidLoad();
    // Both pages have to exist before the load below, since its result is written into both.
    managing_ = buildView(true);
    readOnly_ = buildView(false);
    // The project forms close with a notification of this name, and the hub then loads its record
    // again.
    observeNotification(common::server::kProject, [this] { newProjectAdded(); });
    reloadData(true);
}

// The flag adds just what changing needs: the chevron and tap on the progress, and the add tile
// with its action. The remaining rows are the same for both pages.
VMKProjectManagementDetail::HubView VMKProjectManagementDetail::buildView(bool managing) {
    const double w = vmViewWidth();
    const Rect chevron{w - 20, 15, 8, 14};
    HubView v;
    v.scroll = ScrollView::create(Rect{0, topY(), w, vmViewHeight()});
    v.scroll->setBackgroundColor(colorWithHexString("EEEEEE"));
    // Stays hidden until a load has told which page this viewer gets.
    v.scroll->setHidden(true);
    view()->addSubview(v.scroll);

    auto nameRow = row(*v.scroll, w);
    v.name = common::addLabel(*nameRow, Rect{10, 0, w - 40, kRow}, "", boldSystemFontOfSize(17));
    v.name->setTextColor(colorWithHexString("45BDE4"));
    picture(*nameRow, chevron, "arrows.png");
    nameRow->addTapGesture([this] { onEditInformationClicked(); });

    auto personRow = row(*v.scroll, w);
    label(*personRow, Rect{10, 0, 80, kRow}, "负责人")->setTextColor(colors::gray());
    v.mainUser = label(*personRow, Rect{90, 0, w - 100, kRow});

    auto scheduleRow = row(*v.scroll, w);
    label(*scheduleRow, Rect{10, 0, 80, kRow}, "总进度")->setTextColor(colors::gray());
    v.schedule = label(*scheduleRow, Rect{90, 0, w - 120, kRow});
    if (managing) {
        picture(*scheduleRow, chevron, "arrows.png");
        // Here the tap is on the value label, while the name, task and event rows take it on the
        // whole row.
        v.schedule->addTapGesture([this] { onScheduleClicked(); });
    }

    v.taskRow = row(*v.scroll, w);
    label(*v.taskRow, Rect{10, 0, 60, kRow}, "任务板")->setTextColor(colors::gray());
    v.taskCount = label(*v.taskRow, Rect{70, 0, 80, kRow});
    picture(*v.taskRow, chevron, "arrows.png");
    v.taskRow->addTapGesture([this] { onPlanClicked(); });
    // Height 0 for now: drawTask makes the area taller by one preview at a time.
    v.tasks = row(*v.scroll, w, 0);
    v.tasks->addTapGesture([this] { onPlanClicked(); });

    v.eventRow = row(*v.scroll, w);
    label(*v.eventRow, Rect{10, 0, 60, kRow}, "动态墙")->setTextColor(colors::gray());
    v.eventCount = label(*v.eventRow, Rect{70, 0, 80, kRow});
    picture(*v.eventRow, chevron, "arrows.png");
    v.eventRow->addTapGesture([this] { onTraceClicked(); });
    v.events = row(*v.scroll, w, 0);
    v.events->addTapGesture([this] { onTraceClicked(); });

    v.memberRow = row(*v.scroll, w);
    label(*v.memberRow, Rect{10, 0, 60, kRow}, "干系人")->setTextColor(colors::gray());
    v.memberCount = label(*v.memberRow, Rect{70, 0, 80, kRow});
    picture(*v.memberRow, Rect{w - 30, 13, 18, 18}, "dialogue.png");
    v.members = projects::IosMemberStrip::create(Rect{0, 0, w, projects::IosMemberStrip::kHeight},
                                                 projects::IosMemberStripLook{true, VMPlugin::pluginImage("addMember.png"), "添加干系人"});
    v.members->setBackgroundColor(colors::white());
    v.members->setAddTileShown(managing);
    if (managing) v.members->onAddTile = [this] { onAddMemberClicked(); };
    v.scroll->addSubview(v.members);
    // Gives the empty page a valid layout already; fill repeats this once the previews have their
    // heights.
    relayout(v);
    return v;
}

void VMKProjectManagementDetail::relayout(HubView& v) {
    // Starts with a margin of 10 above the first row.
    double y = 10;
    // The rows in the order built; the preview areas are as tall as their previews.
    for (auto& child : v.scroll->children())
        if (auto* r = dynamic_cast<View*>(child.get())) place(*r, y);
    // After the loop y lies just below the last row and its gap, so it gives the content height,
    // with 20 more as the bottom margin.
    v.scroll->setContentSize(Size{v.scroll->frame().width, y + 20});
}

// ---- loading

void VMKProjectManagementDetail::newProjectAdded() { reloadData(true); }

void VMKProjectManagementDetail::updateDataViews() {
    detailData = getItemDetailData();
    // With an empty object the code below can look up its fields as missing ones instead of
    // handling a record of another type.
    if (!detailData.is_object()) detailData = Json::object();
    // Computed before the apply calls, since fill draws its tiles from members_ and the picker is
    // later opened with the same list.
    members_ = projects::iosRecordMembers(objectForKey(detailData, "member"), objectForKey(detailData, "memberName"));
    std::string self = stringForKey(CompanyModel::sharedModel().getLoginInfo(), "userid");
    // Starts again at "0" on each load, so a viewer who was taken off the member list loses the
    // reading right that applyData derives from it.
    decideMember = "0";
    for (auto& m : members_)
        if (m.id == self) decideMember = "1";
    // Both pages are filled whichever is shown, so a change of role needs only a change of
    // visibility.
    applyData();
    applyData1();
}

std::string VMKProjectManagementDetail::projectId() const {
    // Without an id in the record, as before the first load, the controller's own item id is used.
    Json id = objectForKey(detailData, "itemid");
    return isObjectNull(id) ? std::to_string(itemId()) : stringValue(id);
}

// The flag has to match the page: the add methods called below write to managing_ or readOnly_ by
// themselves, whatever v is. A mismatched call would clear one page and add to the other.
void VMKProjectManagementDetail::fill(HubView& v, bool managing) {
    v.name->setText(stringForKey(detailData, "eventName"));
    v.mainUser->setText(stringForKey(detailData, "mainUserName"));
    v.schedule->setText(stringForKey(detailData, "schedule") + "%");
    v.taskCount->setText(count(detailData, "projectTotal"));
    v.eventCount->setText(count(detailData, "evolveTotal"));
    v.memberCount->setText(count(detailData, "memberTotal"));
    // The height goes back to 0 along with the children, because it also serves as the position of
    // the next preview. Otherwise a reload would leave a blank stretch above the new previews.
    for (auto& area : {v.tasks, v.events}) {
        area->removeAllChildren();
        Rect f = area->frame();
        area->setFrame(Rect{f.x, f.y, f.width, 0});
    }
    Json tasks = objectForKey(detailData, "projectlist");
    Json events = objectForKey(detailData, "evolvelist");
    // A record without a task list leaves the area empty, and the same goes for the events.
    if (tasks.is_array())
        for (auto& t : tasks) managing ? addProject(t) : addProject1(t);
    if (events.is_array())
        for (auto& e : events) managing ? addEvolve(e) : addEvolve1(e);
    v.members->clearMembers();
    for (auto& m : members_) managing ? addMember(m) : addMember1(m);
    // The reading page hides an empty strip; the managing page keeps it, since the add tile is
    // needed there most of all when nobody has been added.
    if (!managing) v.members->setHidden(members_.empty());
    // Comes last because the heights of the preview areas are known only now.
    relayout(v);
}

void VMKProjectManagementDetail::applyData() {
    fill(managing_, true);
    std::string isEnd = stringForKey(detailData, "isEnd");
    std::string isMain = stringForKey(detailData, "isMain");
    std::string isProposer = stringForKey(detailData, "isproposer");
    // Any value other than "0" counts as archived, so such a record offers no changes.
    bool open = isEnd == "0";
    // Each load decides who may change the project: the progress editor, the member picker and
    // the delete question take an answer only while the record as it now stands allows it.
    manages_ = open && (isMain == "1" || (isMain == "0" && isProposer == "1"));
    // Only the person in charge and the proposer may delete an archived project.
    deletes_ = !open && (isMain == "1" || isProposer == "1");
    // An archived project can be read by whoever opens it, an open one here only by a listed
    // member who is neither in charge nor the proposer. A viewer with isMain "0", isproposer "0"
    // and decideMember "0" on an open project sees neither page.
    bool reads = !open || (isMain == "0" && isProposer == "0" && decideMember == "1");
    managing_.scroll->setHidden(!manages_);
    readOnly_.scroll->setHidden(manages_ || !reads);

    // The button of the last load goes first, so a viewer who lost the right, or a progress that
    // fell below 100, leaves none behind.
    navigationBar().setRightButton(nullptr);
    // The archive needs an open project and the deletion an archived one, so the two buttons
    // exclude each other.
    if (manages_ && stringForKey(detailData, "schedule") == "100") {
        auto archive = addRightBarButton(-1);
        archive->setTitle("归档");
        archive->addTarget([this] { onPigeonholeClick(); });
    } else if (deletes_) {
        auto remove = addRightBarButton(-1);
        remove->setTitle("删除");
        remove->addTarget([this] { onDeleteClick(); });
    }
}

void VMKProjectManagementDetail::applyData1() { fill(readOnly_, false); }

// ---- previews and tiles

void VMKProjectManagementDetail::checkStatus(Label& label, const Json& code) {
    // A code without a look gives an empty label and leaves the colour as it was.
    const projects::TaskStatusLook* look = projects::iosTaskStatusLook(code);
    label.setText(look ? look->label : "");
    if (look) label.setTextColor(colorWithHexString(look->iosColour));
}

void VMKProjectManagementDetail::drawTask(HubView& v, const Json& entry) {
    const double w = vmViewWidth();
    // The area's present height is the position of the next preview: with two drawn, the third
    // starts at 100.
    auto preview = View::create(Rect{0, v.tasks->frame().height, w, kPreview});
    portrait(*preview, objectForKey(entry, "projectuser"));
    std::string text = stringForKey(entry, "projectusername") + " , " +
                       common::formatTime(integerForKey(entry, "projectstart"), "%m/%d") + "-" +
                       common::formatTime(integerForKey(entry, "projectend"), "%m/%d") + " , " +
                       stringForKey(entry, "projectcontent");
    label(*preview, Rect{50, 0, w - 120, kPreview}, text, 12)->setTextColor(colors::gray());
    auto status = label(*preview, Rect{w - 65, 0, 55, kPreview}, "", 13);
    status->setTextAlignment(TextAlignment::Right);
    checkStatus(*status, objectForKey(entry, "projectstatus"));
    v.tasks->addSubview(preview);
    Rect f = v.tasks->frame();
    // Grows the area by the preview just added, which both sets the next position and lets
    // relayout push the rows below further down.
    v.tasks->setFrame(Rect{f.x, f.y, f.width, f.height + kPreview});
}

void VMKProjectManagementDetail::drawEvent(HubView& v, const Json& entry) {
    const double w = vmViewWidth();
    auto preview = View::create(Rect{0, v.events->frame().height, w, kPreview});
    portrait(*preview, objectForKey(entry, "evolveuser"));
    label(*preview, Rect{50, 0, w - 120, kPreview}, stringForKey(entry, "evolveusername") + "," + stringForKey(entry, "evolvename"), 12)
        ->setTextColor(colors::gray());
    // An event without a time keeps its preview, with the time left blank.
    Json time = objectForKey(entry, "evolvetime");
    std::string shown;
    if (!isObjectNull(time)) {
        long long t = integerValue(time);
        // The calendar days are compared, not the hours passed: an event from late last night
        // shows its date this morning, one from today its time.
        bool today = common::formatTime(t, "%Y%m%d") == common::formatNow("%Y%m%d");
        shown = common::formatTime(t, today ? "%H:%M" : "%m/%d");
    }
    auto when = label(*preview, Rect{w - 65, 0, 55, kPreview}, shown, 12);
    when->setTextAlignment(TextAlignment::Right);
    when->setTextColor(colors::gray());
    v.events->addSubview(preview);
    Rect f = v.events->frame();
    v.events->setFrame(Rect{f.x, f.y, f.width, f.height + kPreview});
}

// These pairs bind a drawing method to a fixed page, the plain name to the managing one and the
// name ending in 1 to the reading one.
void VMKProjectManagementDetail::addProject(const Json& entry) { drawTask(managing_, entry); }
void VMKProjectManagementDetail::addProject1(const Json& entry) { drawTask(readOnly_, entry); }
void VMKProjectManagementDetail::addEvolve(const Json& entry) { drawEvent(managing_, entry); }
void VMKProjectManagementDetail::addEvolve1(const Json& entry) { drawEvent(readOnly_, entry); }
void VMKProjectManagementDetail::addMember(const projects::Member& member) { managing_.members->addMember(member); }
void VMKProjectManagementDetail::addMember1(const projects::Member& member) { readOnly_.members->addMember(member); }

// ---- openings

void VMKProjectManagementDetail::onEditInformationClicked() {
    // The basic information gets the project as "contentId", while the task and event lists below
    // get it as "pcatid" together with "isEnd".
    doVelmorController_columnJSON_titleText(
        0, Json{{"functionExt", common::fn::kBasicInformation}, {"function", 0}, {"contentId", objectForKey(detailData, "itemid")}},
        "项目基本信息");
}

void VMKProjectManagementDetail::onPlanClicked() {
    doVelmorController_columnJSON_titleText(0,
                                            Json{{"functionExt", common::fn::kTaskPlanList},
                                                 {"function", 0},
                                                 {"pcatid", objectForKey(detailData, "itemid")},
                                                 {"isEnd", objectForKey(detailData, "isEnd")}},
                                            "项目任务");
}

void VMKProjectManagementDetail::onTraceClicked() {
    doVelmorController_columnJSON_titleText(0,
                                            Json{{"functionExt", common::fn::kProgressEventList},
                                                 {"function", 0},
                                                 {"pcatid", objectForKey(detailData, "itemid")},
                                                 {"isEnd", objectForKey(detailData, "isEnd")}},
                                            "项目动态");
}

// ---- actions

void VMKProjectManagementDetail::send(const std::string& action, std::vector<std::pair<std::string, std::string>> fields) {
    // The id goes first in each request, so callers list only the fields that change.
    std::vector<common::PostField> posted{{"itemid", projectId()}};
    for (auto& [k, v] : fields) posted.push_back({k, v});
    common::sendItemRequest(*this, action, common::functionQuery(common::server::kProject), posted);
}

void VMKProjectManagementDetail::onScheduleClicked() {
    auto editor = std::make_shared<VMKScheduleEdit>();
    editor->init();
    // The editor starts from the progress of the last record, and this screen is set as its owner
    // before it is presented.
    editor->contentText = stringForKey(detailData, "schedule");
    editor->setViewController(this);
    presentModalViewController_animated(editor, true);
}

void VMKProjectManagementDetail::onAddMemberClicked() {
    // Opens with the members of the last load, so the picker starts from the present list.
    common::openMemberPicker(*this, *this, true, Json(projects::idListOf(members_)));
}

void VMKProjectManagementDetail::memberCheckedSelected(const Json& userIds) {
    // manages_ is passed as it stands now, not as it was when the picker opened. Without a
    // resulting list nothing is sent and the record stays untouched.
    auto list = projects::iosMemberChange(*this, userIds, manages_);
    if (!list) return;
    // Set before sending, because the end of the request is told apart by this number alone.
    checkNumber = 1;
    // The record takes the new list ahead of the answer; the reload at the end of the request
    // replaces it with what the server holds.
    detailData["member"] = *list;
    send(common::action::kEdit, {{"opinion", common::opinion::kEdit}, {"member", *list}});
}

void VMKProjectManagementDetail::onPigeonholeClick() {
    // Marks a request whose end closes the hub, as a deletion does too.
    checkNumber = 2;
    send(common::action::kEdit, {{"opinion", common::opinion::kArchive}});
}

void VMKProjectManagementDetail::onDeleteClick() {
    common::askConfirmation<VMProjectDeleteAlertView>(this);
}

void VMKProjectManagementDetail::onDoDeleteClick() {
    // A load while the question was open may have withdrawn the right to delete, in which case the
    // confirmation has no effect.
    if (!deletes_) return;
    checkNumber = 2;
    send(common::action::kDelete, {});
}

void VMKProjectManagementDetail::confirmRequestFinished_request(bool finished, FormRequest& request) {
    if (checkNumber == 1) {
        // A member change: the hub shows what the server kept, whatever the answer.
        reloadData(true);
        // The hub itself stays open after a member change; the step passed here dismisses only the
        // modal screen.
        common::finishItemRequest(*this, finished, request, common::kNetworkError,
                                  [this] { dismissModalViewControllerAnimated(true); });
        return;
    }
    // An archive or a deletion ends here: the step passed closes the screen and notifies under the
    // project's name, which other open project screens can listen for.
    common::finishItemRequest(*this, finished, request, common::kSubmitFailed,
                              [] { common::closeAndNotify(common::server::kProject); });
}

}  // namespace plugin_10036
