/*
 * Shows one project as a scrolling page and lets its managers change it in place. doColumnView
 * builds empty rows once; each load then arrives in showResult, which refills them and works out
 * what the viewer may do. Progress and member changes share the sender change_, so that only one
 * runs at a time, while archiving and deleting go through stepSend_. The ends of these requests,
 * refreshes and the member picker's result come back as commands to preCommand. Dialog answers
 * test the permissions again, since a load may have arrived while the dialog was open.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/Portrait.h"
#include "common/ServerFunctions.h"
#include "common/Text.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "common/projects/TaskStatus.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace projects = vm::common::projects;

namespace plugin_10036 {

namespace {
// The end of an archive or a deletion.
constexpr int kDone = common::cmd::kArchiveDone;
// The end of a progress or member change.
constexpr int kChangeDone = common::cmd::kPublishDone;
const char* kBlanks = "      ";

void onClick(View& view, std::function<void()> f) { view.setOnClickListener(delegateUtil::createOnClick({std::move(f)})); }

using common::weighted;

TextViewPtr text(LinearLayout& into, const std::string& t, double size, LayoutParamsPtr lp) {
    auto v = common::sizedText(size);
    v->setText(t);
    into.addView(v, std::move(lp));
    return v;
}

// An id that is empty or the text "null" loads no picture, but the view still takes its 30 dp, so
// the texts of the previews stay aligned.
ImageViewPtr portrait(Activity* act, LinearLayout& into, const std::string& userId) {
    auto p = VMPlugin::createImageView();
    p->setCircular(true);
    if (!userId.empty() && userId != "null") CircularImage::loadImageUrl(p, common::userPortraitUrl(userId));
    int side = common::getDpValue(act, 30);
    into.addView(p, VMPlugin::createLinearLP(side, side));
    return p;
}

// A total of 3 reads "( 3 )".
std::string count(const JSONObject& r, const char* key) { return "( " + r.getString(key) + " )"; }
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    act_ = act;
    auto view = VMPlugin::createFunctionEmpty();
    // The member strip below is handed this pointer, so it has to be set before the strip is
    // built; showStep and the requests use it afterwards.
    view_ = view.get();
    view->setFunctionName(common::server::kProject);

    auto page = VMPlugin::createScrollView();
    page->setVerticalScrollBarEnabled(false);
    view->getContentView()->addView(page, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto rows = common::linearLayout(LinearLayout::VERTICAL);
    page->addView(rows, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    int pad = common::getDpValue(act, 10);
    // Adds a white row to the page and returns it for its value view. An empty caption adds no
    // label, which lets the project name start at the left edge.
    auto row = [&](const std::string& caption) {
        auto r = common::linearLayout(LinearLayout::HORIZONTAL);
        r->setGravity(gravity::CENTER_VERTICAL);
        r->setPadding(pad, pad, pad, pad);
        r->setBackgroundColor(0xFFFFFFFFu);
        rows->addView(r, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
        if (!caption.empty()) text(*r, caption + kBlanks, 16, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT))->setTextColor(0xFF888888u);
        return r;
    };
    // An area stays empty until showResult draws previews into it.
    auto area = [&] {
        auto a = common::linearLayout(LinearLayout::VERTICAL);
        a->setBackgroundColor(0xFFFFFFFFu);
        rows->addView(a, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
        return a;
    };
    auto chevron = VMPlugin::pluginImage("arrows.png");

    name_ = text(*row(""), "", 17, weighted());
    name_->setBold(true);
    name_->setTextColor(0xFF45BDE4u);
    name_->setCompoundDrawables(nullptr, nullptr, chevron, nullptr);
    onClick(*name_, [this] { open(common::fn::kBasicInformation, false); });
    mainUser_ = text(*row("负责人"), "", 16, weighted());
    // No chevron yet: showResult adds it once the loaded roles allow a change. The tap is attached
    // regardless, and onScheduleClick turns it away when no change is allowed.
    schedule_ = text(*row("总进度"), "0%", 16, weighted());
    onClick(*schedule_, [this] { onScheduleClick(); });
    taskCount_ = text(*row("任务板"), "( 0 )", 16, weighted());
    taskCount_->setCompoundDrawables(nullptr, nullptr, chevron, nullptr);
    onClick(*taskCount_, [this] { open(common::fn::kTaskPlanList, true); });
    tasks_ = area();
    onClick(*tasks_, [this] { open(common::fn::kTaskPlanList, true); });
    eventCount_ = text(*row("动态墙"), "( 0 )", 16, weighted());
    eventCount_->setCompoundDrawables(nullptr, nullptr, chevron, nullptr);
    onClick(*eventCount_, [this] { open(common::fn::kProgressEventList, true); });
    events_ = area();
    onClick(*events_, [this] { open(common::fn::kProgressEventList, true); });
    auto memberRow = row("干系人");
    memberCount_ = text(*memberRow, "( 0 )", 16, weighted());
    auto dialogue = VMPlugin::createImageView();
    dialogue->setImageDrawable(VMPlugin::pluginImage("dialogue.png"));
    int side = common::getDpValue(act, 18);
    memberRow->addView(dialogue, VMPlugin::createLinearLP(side, side));
    // The strip gets the same change_ as the progress editor, so a member change and a progress
    // change exclude each other. The callback builds the edit request for the ids the strip hands
    // it.
    auto strip = members_.build(act, projects::AndroidMemberStripLook{true, VMPlugin::pluginImage("addMember.png"), "添加干系人"},
                                &change_, view_, kChangeDone, [this](const std::string& ids) {
                                    return task(common::action::kEdit, {{"opinion", common::opinion::kEdit}, {"member", ids}});
                                });
    rows->addView(strip, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { showResult(r); }}));
    createFilter(*view);
    view->getTitleBar()->title()->setText("项目详情");
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView& view) {
    // Commands reach the page through this filter; without it the end of a request, a refresh and
    // the picker's result would not get to preCommand.
    view.setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this](int cmdId, const CommandParam& p1, const Intent* p2) { return preCommand(cmdId, p1, p2); },
        nullptr,
    }));
}

// ---- the record

void InitPlugin::showResult(JSONObject& r) {
    // From here on open() has a project to pass on, and taps on the name and the lists take
    // effect.
    hasRecord_ = true;
    // The id is kept twice: as a number for opening other plugins and as text for the "itemid" of
    // posted requests.
    projectId_ = r.getLong("itemid");
    postedId_ = common::textOrEmpty(r, "itemid");
    name_->setText(r.getString("eventName"));
    std::string person = r.getString("mainUserName");
    // A missing person can arrive as the text "null", which is shown as blank.
    mainUser_->setText(person == "null" ? std::string() : person);
    // This is the value the progress row falls back to when a later change does not go through.
    storedSchedule_ = r.getString("schedule");
    schedule_->setText(storedSchedule_ + "%");
    taskCount_->setText(count(r, "projectTotal"));
    eventCount_->setText(count(r, "evolveTotal"));
    memberCount_->setText(count(r, "memberTotal"));
    // The roles have to be read before mayChange is asked below. With isEnd 0, isMain 0 and
    // isproposer 1 the viewer may change the project, and a progress of "100" offers the archive;
    // with isEnd 1 the same viewer is offered the deletion instead.
    isMain = r.getInt("isMain");
    isproposer = r.getInt("isproposer");
    isEnd = r.getInt("isEnd");

    // A reload draws the previews again from the start, so without clearing, the old ones would
    // stay above the new.
    tasks_->removeAllViews();
    events_->removeAllViews();
    JSONArray tasks = r.getJSONArray("projectlist");
    for (int i = 0; i < tasks.length(); ++i) drawTask(tasks.getJSONObject(i));
    JSONArray events = r.getJSONArray("evolvelist");
    for (int i = 0; i < events.length(); ++i) drawEvent(events.getJSONObject(i));

    // Each load decides afresh who may change the project: a viewer who no longer may (the
    // project handed over or archived) loses the chevron, the add tile and "归档".
    members_.load(r, mayChange());
    schedule_->setCompoundDrawables(nullptr, nullptr, mayChange() ? VMPlugin::pluginImage("arrows.png") : nullptr, nullptr);
    // Only the person in charge and the proposer may delete an archived project.
    if (mayChange() && r.getString("schedule") == "100") showStep(Step::Archive);
    else if (isEnd == 1 && (isMain == 1 || isproposer == 1)) showStep(Step::Delete);
    else showStep(Step::None);
}

// Builds the part that task and event previews share. The text takes the width left over and is
// cut with an ellipsis, so the status or time the caller appends keeps its place at the right.
LinearLayoutPtr InitPlugin::previewRow(const std::string& userId, const std::string& line) {
    auto preview = common::linearLayout(LinearLayout::HORIZONTAL);
    preview->setGravity(gravity::CENTER_VERTICAL);
    int pad = common::getDpValue(act_, 5);
    preview->setPadding(pad * 2, pad, pad * 2, pad);
    portrait(act_, *preview, userId);
    auto t = text(*preview, line, 12, weighted());
    t->setTextColor(0xFF999999u);
    t->setSingleLine(true);
    t->setEllipsize(TruncateAt::End);
    return preview;
}

void InitPlugin::drawTask(JSONObject entry) {
    // The line reads name, period and content, for example "name , 03/01-03/15 , content".
    auto preview = previewRow(entry.getString("projectuser"),
                              entry.getString("projectusername") + " , " +
                                  common::formatTime(entry.getLong("projectstart"), "MM/dd") + "-" +
                                  common::formatTime(entry.getLong("projectend"), "MM/dd") + " , " +
                                  entry.getString("projectcontent"));
    auto status = text(*preview, "", 13, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    // A status code without a look leaves the label empty, and the preview is still drawn.
    if (const projects::TaskStatusLook* look = projects::taskStatusLook(entry.getInt("projectstatus"))) {
        status->setText(look->label);
        status->setTextColor(vm::ui::Color::fromHex(look->androidColour));
    }
    tasks_->addView(preview, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    // A line one pixel high closes each task preview; event previews have none.
    auto separator = common::linearLayout(LinearLayout::HORIZONTAL);
    separator->setBackgroundColor(0xFFDDDDDDu);
    tasks_->addView(separator, VMPlugin::createLinearLP(MATCH_PARENT, 1));
}

void InitPlugin::drawEvent(JSONObject entry) {
    auto preview = previewRow(entry.getString("evolveuser"), entry.getString("evolveusername") + " , " + entry.getString("evolvename"));
    // An "istoday" of 0 shows the date; other values show the time of day.
    std::string when = common::formatTime(entry.getLong("evolvetime"), entry.getInt("istoday") == 0 ? "MM/dd" : "HH:mm");
    text(*preview, when, 12, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT))->setTextColor(0xFF999999u);
    events_->addView(preview, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
}

// ---- openings

void InitPlugin::open(int plugin, bool asCategory) {
    // Before the first record the hub knows no project to open.
    if (!hasRecord_) return;
    // The two forms differ in where the project id goes: the task and event lists take it as the
    // third argument, the basic information as the fourth, and the unused one is 0.
    if (asCategory) act_->startFunctionActivity(0, plugin, projectId_, 0);
    else act_->startFunctionActivity(0, plugin, 0, projectId_);
}

// ---- actions

APITaskPtr InitPlugin::task(const std::string& action, std::initializer_list<std::pair<const char*, std::string>> fields) {
    auto task = common::newItemTask(common::server::kProject, action);
    // The id comes from the last record, so a request always names the project now shown.
    task->addPostParam("itemid", postedId_);
    for (auto& [k, v] : fields) task->addPostParam(k, v);
    return task;
}

void InitPlugin::showSchedule(const std::string& schedule) {
    // Changes only what is shown. storedSchedule_ stays as it is, which is what lets a failed
    // change be undone.
    schedule_->setText(schedule + "%");
    // A progress below 100 also takes away an archive button that an earlier value brought up.
    showStep(schedule == "100" ? Step::Archive : Step::None);
}

void InitPlugin::onScheduleClick() {
    // The tap is dropped without a message when the viewer may not change the project or another
    // change is still running.
    if (!mayChange() || change_.underWay()) return;
    auto field = VMPlugin::createEditText();
    field->setInputType(inputType::NUMBER);
    EditText* raw = field.get();
    auto b = VMPlugin::createAlertDialogBuilder();
    b->setTitle("请估测本项目当前进度");
    b->setView(field);
    b->setPositiveButton("确定", [this, raw] {
        // A load since the editor opened may have taken the change away (the project handed
        // over or archived), and a member change may be under way.
        if (!mayChange() || change_.underWay()) return;
        std::string typed = raw->getText();
        std::optional<double> value = common::decimalNumber(typed);
        if (!value) {
            common::toast("输入格式错误！");
            return;
        }
        // The limit is inclusive: 100 passes and leads to the archive step, 100.5 is refused.
        if (*value > 100) {
            common::toast("进度不能大于100！");
            return;
        }
        // The typed progress shows already; it stays only once the change went through.
        showSchedule(typed);
        // The text is posted as typed, not as the parsed number, so the server gets the same value
        // the row shows.
        auto t = task(common::action::kEdit, {{"opinion", common::opinion::kEdit}, {"schedule", typed}});
        // The callback runs after this dialog is done, so it holds its own copy of the typed text.
        // With 60 stored and 80 typed, the row shows 80% at once; success makes 80 the stored
        // value, failure brings back 60%.
        change_.startChange(*t, view_, kChangeDone, [this, typed](bool succeeded) {
            if (succeeded) storedSchedule_ = typed;
            else showSchedule(storedSchedule_);
        });
    });
    b->setNegativeButton("取消");
    b->show();
    field->requestFocus();
}

void InitPlugin::showStep(Step step) {
    // Recorded even for None, because ask compares against it to notice that its question is out
    // of date.
    step_ = step;
    auto right = view_->getTitleBar()->right();
    right->setVisibility(step == Step::None ? GONE : VISIBLE);
    if (step == Step::None) return;
    right->setText(step == Step::Archive ? "归档" : "删除");
    // Replaces the former listener, so the button runs the step it currently names.
    onClick(*right, [this, step] { ask(step); });
}

// The end of an archive or a deletion closes the hub whatever the outcome; one that went through
// says so first (the host has toasted a failure).
void InitPlugin::ask(Step step) {
    bool archive = step == Step::Archive;
    common::showConfirmDialog(archive ? "确定归档吗？" : "确定删除吗？", [this, step, archive] {
        // A load or a progress change may have replaced the step while the question was open. If
        // the archive was asked and the progress has since dropped to 80, nothing is sent.
        if (step_ != step) return;
        auto t = archive ? task(common::action::kEdit, {{"opinion", common::opinion::kArchive}})
                         : task(common::action::kDelete, {});
        stepSend_.start(*t, view_, kDone, common::AtEnd::CloseAlways,
                        {.successToast = archive ? "归档成功！" : "删除成功！", .busy = false});
    });
}

int InitPlugin::preCommand(int cmdId, const CommandParam& param1, const Intent* param2) {
    // Both senders see the command first, and the one whose request it ends consumes it; the
    // second is not asked once the first has taken it. Only what is left is tried as a refresh or
    // a picker result.
    if (change_.complete(cmdId, param1) || stepSend_.complete(cmdId, param1)) return 0;
    if (cmdId == common::cmd::kRefresh) view_->reloadData(true);
    else if (cmdId == common::cmd::kMemberPickerResult) members_.onPickerResult(param1, param2);
    return 0;
}

}  // namespace plugin_10036
