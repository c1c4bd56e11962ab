/*
 * Builds the rows of a task plan once, fills them from each loaded record and sends status and
 * member changes as edit requests. doColumnView connects the loaded record to showResult and
 * incoming commands to preCommand; showResult keeps the ids the requests need and lets
 * allowChanges decide what is offered. Status and member changes share change_, which preCommand
 * completes when the answer arrives. A chosen status shows at once, with storedStatus_ and its tag
 * kept as the way back.
 */
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "common/android/RecordText.h"
#include "common/projects/TaskStatus.h"
#include "common/taskplans/TaskStatusChooser.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace projects = vm::common::projects;

namespace plugin_10044 {

namespace {
// The weight gives the value the width its caption leaves, which pushes a view added after it,
// such as the status arrow, to the right edge.
TextViewPtr value(LinearLayout& into) {
    auto t = common::sizedText(16);
    into.addView(t, common::weighted());
    return t;
}

// The strip has no background of its own, so the grey of the rows container shows between the
// groups.
void gap(Activity* act, LinearLayout& into) {
    into.addView(common::linearLayout(LinearLayout::HORIZONTAL), VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act, 10)));
}

// The end of a status or member change.
constexpr int kChangeDone = common::cmd::kPublishDone;

std::string moment(const JSONObject& r, const char* key) { return common::formatTime(r.getLong(key), "yyyy-MM-dd HH:mm"); }
}  // namespace

// Returns the row with only its caption in it, for the caller to add the value. The line below is
// a separate view in the column, not part of the row, and its height of 1 is not scaled by
// getDpValue as the padding is. act_ must be set before the first call, because the padding is
// worked out from it.
LinearLayoutPtr InitPlugin::row(LinearLayout& into, const char* caption, bool lineBelow) {
    auto r = common::linearLayout(LinearLayout::HORIZONTAL);
    r->setGravity(gravity::CENTER_VERTICAL);
    int pad = common::getDpValue(act_, 10);
    r->setPadding(pad, pad, pad, pad);
    r->setBackgroundColor(0xFFFFFFFFu);
    into.addView(r, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    auto c = common::sizedText(16);
    c->setText(caption);
    c->setTextColor(0xFF888888u);
    r->addView(c, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    if (lineBelow) {
        auto line = common::linearLayout(LinearLayout::HORIZONTAL);
        line->setBackgroundColor(0xFFDDDDDDu);
        into.addView(line, VMPlugin::createLinearLP(MATCH_PARENT, 1));
    }
    return r;
}

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    act_ = act;
    auto view = VMPlugin::createFunctionEmpty();
    // A plain pointer to the view returned at the end; it does not keep that view alive.
    view_ = view.get();
    view->setFunctionName(common::server::kTaskPlan);

    auto scroll = VMPlugin::createScrollView();
    view->getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto rows = common::linearLayout(LinearLayout::VERTICAL);
    rows->setBackgroundColor(0xFFEEEEEEu);
    scroll->addView(rows, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    gap(act, *rows);
    name_ = value(*row(*rows, "任务名称：  ", false));
    gap(act, *rows);
    start_ = value(*row(*rows, "开始时间      ", true));
    end_ = value(*row(*rows, "结束时间      ", false));
    gap(act, *rows);
    auto statusRow = row(*rows, "任务状态      ", true);
    status_ = value(*statusRow);
    arrow_ = VMPlugin::createImageView();
    arrow_->setImageDrawable(VMPlugin::pluginImage("arrow.png"));
    // Hidden until a load allows changes, as is the edit button in the title bar.
    arrow_->setVisibility(GONE);
    statusRow->addView(arrow_, VMPlugin::createLinearLP(common::getDpValue(act, 8), common::getDpValue(act, 14)));
    auto milestoneRow = row(*rows, "里程碑  ", true);
    auto tick = VMPlugin::createImageView();
    int side = common::getDpValue(act, 20);
    milestoneRow->addView(tick, VMPlugin::createLinearLP(side, side));
    milestone_ = common::AndroidMilestoneRow{tick, VMPlugin::pluginImage("checked.png"), VMPlugin::pluginImage("unChecked.png")};
    mainUser_ = value(*row(*rows, "负责人          ", false));
    gap(act, *rows);
    remarks_ = value(*row(*rows, "任务描述：  ", false));
    gap(act, *rows);
    auto membersRow = row(*rows, "小组成员  ", true);
    auto talk = VMPlugin::createImageView();
    talk->setImageDrawable(VMPlugin::pluginImage("dialogue.png"));
    membersRow->addView(talk, VMPlugin::createLinearLP(common::getDpValue(act, 18), common::getDpValue(act, 18)));
    // The strip gets the same change_ and the same end command as the status, so the two kinds of
    // change cannot run side by side. The request is built only when members are sent: itemid_ is
    // still empty here, and the function reads the value of the record loaded by then.
    auto strip = members_.build(act, projects::AndroidMemberStripLook{false, VMPlugin::pluginImage("addMember.png"), "添加干系人"},
                                &change_, view_, kChangeDone, [this](const std::string& ids) {
                                    auto task = common::newItemTask(common::server::kTaskPlan, common::action::kEdit);
                                    task->addPostParam("itemid", itemid_);
                                    task->addPostParam("member", ids);
                                    return task;
                                });
    strip->setBackgroundColor(0xFFFFFFFFu);
    rows->addView(strip, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    view->setDelegate(delegateUtil::createFunctionDetailDelegate({[this](JSONObject& r) { showResult(r); }}));
    createFilter(*view);
    auto bar = view->getTitleBar();
    bar->title()->setText("任务详情");
    bar->right()->setText("编辑");
    bar->right()->setVisibility(GONE);
    bar->right()->setOnClickListener(delegateUtil::createOnClick({[this] { onEditClick(); }}));
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView& view) {
    view.setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this](int cmdId, const CommandParam& p1, const Intent* p2) { return preCommand(cmdId, p1, p2); },
        nullptr,
    }));
}

void InitPlugin::showResult(JSONObject& r) {
    // The text ids go into the edit requests, while the numeric one below serves the local store
    // and the editor.
    itemid_ = common::textOrEmpty(r, "itemid");
    pcatid_ = common::textOrEmpty(r, "pcatid");
    itemId_ = r.getLong("itemid");
    // Changes are the person in charge's while the project is open; each load decides afresh,
    // so that a task handed over or a project archived takes them away.
    bool allowed = r.getInt("isEnd") == 0 && r.getInt("isMain") == 1;
    allowChanges(allowed);
    name_->setText(r.getString("projectName"));
    start_->setText(moment(r, "projectStart"));
    end_->setText(moment(r, "projectEnd"));
    const projects::TaskStatusLook* look = projects::taskStatusLook(r.getLong("projectStatus"));
    // A status without an entry in the table shows as empty text.
    status_->setText(look ? look->label : "");
    // From here on a failed change falls back to what this load has shown, not to an older status.
    storedStatus_ = status_->getText();
    storedStatusTag_ = status_->getTag();
    milestone_.show(r.getInt("isMilestone"));
    std::string mainUser = r.getString("mainUserName");
    // A JSON null read as a string comes out as the text "null", which must not appear as a
    // person's name.
    mainUser_->setText(mainUser == "null" ? std::string() : mainUser);
    remarks_->setText(r.getString("remarks"));
    // The same decision goes to the members, so that status and member changes are offered or
    // withdrawn together.
    members_.load(r, allowed);
}

void InitPlugin::allowChanges(bool allowed) {
    allowed_ = allowed;
    view_->getTitleBar()->right()->setVisibility(allowed ? VISIBLE : GONE);
    arrow_->setVisibility(allowed ? VISIBLE : GONE);
    // A choice answers for the task as last loaded: one made after a load that took the change
    // away, or while a member change is under way, sends nothing.
    if (allowed)
        common::onClick(*status_, [this] {
            // Tested at the tap so that the chooser does not even open during a change; the
            // condition handed to the chooser covers a change that begins while it is open.
            if (change_.underWay()) return;
            common::taskplans::chooseTaskStatus(
                status_, [this](int code) { onStatusChosen(code); }, [this] { return allowed_ && !change_.underWay(); });
        });
    else
        status_->setOnClickListener(nullptr);
}

void InitPlugin::onStatusChosen(int code) {
    // The new code goes into the request directly, while the label is left to the chooser, which
    // works on status_ itself.
    auto task = common::newItemTask(common::server::kTaskPlan, common::action::kEdit);
    task->addPostParam("pcatid", pcatid_);
    task->addPostParam("itemid", itemid_);
    task->addPostParam("type", 1);
    task->addPostParam("status", code);
    // The chosen status shows already; it stays only once the change went through.
    change_.startChange(*task, view_, kChangeDone, [this](bool succeeded) {
        // Text and tag move as a pair, so that the label and the value behind it stay in step.
        // With status A stored and B chosen, a failure puts A back, while a success makes B the
        // fallback for the next change.
        if (succeeded) {
            storedStatus_ = status_->getText();
            storedStatusTag_ = status_->getTag();
        } else {
            status_->setText(storedStatus_);
            status_->setTag(storedStatusTag_);
        }
    });
}

int InitPlugin::preCommand(int cmdId, const CommandParam& param1, const Intent* param2) {
    // Commands other than a refresh or a member picker result go to change_ together with their
    // id, since status and member changes both end through kChangeDone.
    if (cmdId == common::cmd::kRefresh) {
        if (view_) view_->reloadData(true);
    } else if (cmdId == common::cmd::kMemberPickerResult) {
        members_.onPickerResult(param1, param2);
    } else {
        change_.complete(cmdId, param1);
    }
    return 0;
}

void InitPlugin::onEditClick() {
    // The stored copy is removed before the editor starts, so that the editor does not find the
    // old detail there. itemId_ is 0 until the first load, but the button leading here stays
    // hidden until then.
    VMPlugin::createDBUtil()->deleteFunctionItemDetail(common::server::kTaskPlan, itemId_);
    act_->startFunctionActivity(0, common::fn::kTaskPlanEditor, 0, itemId_);
}

}  // namespace plugin_10044
