/*
 * Builds the Android task plan form, fills it and sends it, for both adding and editing. build
 * must run first, since it creates the widgets the other methods use without a test. Most of the
 * state sits in those widgets: the text is what the user reads and the tag is what gets posted, so
 * the two must be changed together. The milestone flag and the picked member ids are kept in
 * fields instead. Publishing runs from publish through refusal and a confirmation to send, which
 * reads the widgets at that moment.
 */
#include "plugin/10043/android/AndroidTaskPlanForm.h"

#include <algorithm>

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/IdList.h"
#include "common/android/FormRows.h"
#include "common/android/ScreenFilter.h"
#include "common/projects/Members.h"
#include "common/projects/TaskStatus.h"
#include "common/taskplans/TaskStatusChooser.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace projects = vm::common::projects;

namespace plugin_10043 {

namespace {
// A tag that was never set is posted as an empty string, not as the word "null".
std::string posted(const vm::Json& kept) { return kept.is_null() ? std::string() : jsonText(kept); }
}  // namespace

LinearLayoutPtr AndroidTaskPlanForm::row(LinearLayout& into, const std::string& caption) {
    auto r = common::addFormRow(act_, into);
    if (!caption.empty()) common::addRowCaption(*r, caption);
    return r;
}

// A row as high as its content (the description, the member strip).
LinearLayoutPtr AndroidTaskPlanForm::tallRow(LinearLayout& into, const std::string& caption) {
    // Starts from an ordinary form row and replaces its height; the padding of 10 dp at the sides
    // and half that above and below then keeps the content off the edges.
    auto r = row(into, caption);
    r->getLayoutParams()->height = WRAP_CONTENT;
    int pad = common::getDpValue(act_, 10);
    r->setPadding(pad, pad / 2, pad, pad / 2);
    return r;
}

// Fills target, which must be the start or end member: the tap handler compares the tapped view
// with start and takes anything else for end. One dialog serves both rows.
void AndroidTaskPlanForm::momentRow(LinearLayout& into, const char* caption, TextViewPtr& target) {
    target = common::addChooserValue(*row(into, caption), chevron_);
    TextView* raw = target.get();
    common::onClick(*raw, [this, raw] { dateTime_->open(raw == start.get() ? start : end); });
}

void AndroidTaskPlanForm::statusRow(LinearLayout& into, const char* caption) {
    status = common::addChooserValue(*row(into, caption), chevron_);
    common::onClick(*status, [this] { common::taskplans::chooseTaskStatus(status); });
}

void AndroidTaskPlanForm::build(Activity* act, FunctionEmptyView& view, const AndroidTaskPlanFormLook& look,
                                LeadFields leadFields) {
    // Set before any row is made, because the row helpers use act_. Both act_ and view_ are plain
    // pointers, so the activity and the view must outlive their use by this form.
    act_ = act;
    view_ = &view;
    leadFields_ = std::move(leadFields);
    auto bar = view.getTitleBar();
    bar->title()->setText(look.title);
    bar->right()->setText("发布");
    bar->right()->setVisibility(VISIBLE);
    common::onClick(*bar->right(), [this] { publish(); });
    auto scroll = VMPlugin::createScrollView();
    view.getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto container = common::linearLayout(LinearLayout::VERTICAL);
    container->setFocusable(true);
    container->setFocusableInTouchMode(true);
    scroll->addView(container, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    LinearLayout& into = *container;
    newForm_ = look.newForm;
    dateTime_ = std::make_unique<common::DateTimeDialog>(common::DateTimeDialog::Seeding::Field, common::now());

    // Loaded before the rows, since the moment, status and person rows below all draw it.
    chevron_ = VMPlugin::pluginImage("arrows.png");
    name = common::addRowInput(*row(into, "任务名称：  "), "");
    if (!look.newForm) name->setCompoundDrawables(nullptr, nullptr, chevron_, nullptr);
    // Exactly one of the two statusRow calls runs, so the look only moves the row: before the
    // moments in the new form, after them in the editor.
    if (look.newForm) statusRow(into, look.statusCaption);
    momentRow(into, "开始时间  ", start);
    momentRow(into, "结束时间  ", end);
    if (!look.newForm) statusRow(into, look.statusCaption);

    auto milestoneRow = row(into, "里程碑  ");
    auto tick = VMPlugin::createImageView();
    int side = common::getDpValue(act, 20);
    milestoneRow->addView(tick, VMPlugin::createLinearLP(side, side));
    milestone = common::AndroidMilestoneRow{tick, VMPlugin::pluginImage("checked.png"), VMPlugin::pluginImage("unChecked.png")};
    milestone.show(isMilestone);
    // The tick has no tag to post from, so the flag that flip returns is kept in the field
    // addTaskFields reads.
    common::onClick(*tick, [this] { isMilestone = milestone.flip(isMilestone); });

    mainUser = common::addChooserValue(*row(into, "负责人    "), chevron_);
    common::onClick(*mainUser, [this] {
        // Noted before the picker opens: both kinds of pick come back through onPickerResult,
        // which has only this number to tell them apart.
        pickUnderWay = 2;
        pick_.open(act_, false);
    });

    if (look.newForm) {
        auto membersRow = tallRow(into, "");
        membersRow->addView(members.build(act, projects::AndroidMemberStripLook{false, VMPlugin::pluginImage("memberImage.png"), "添加干系人"},
                                          [this] {
                                              pickUnderWay = 1;
                                              pick_.open(act_, true);
                                          }),
                            VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    }

    remarks = common::addRowInput(*tallRow(into, "任务描述：  "), "");
    remarks->setLines(3);
}

// Null and an empty string both clear the text and the tag, so the moment is posted as empty. A
// number 0 still counts as a moment. The tag keeps the value in the type it came in.
void AndroidTaskPlanForm::showMoment(TextView& value, const vm::Json& seconds) {
    bool none = seconds.is_null() || (seconds.is_string() && seconds.get<std::string>().empty());
    value.setText(none ? std::string() : common::formatTime(jsonInteger(seconds), "yyyy-MM-dd HH:mm"));
    value.setTag(none ? vm::Json() : seconds);
}

void AndroidTaskPlanForm::showMoment(TextView& value, const JSONObject& record, const char* key) {
    const vm::Json& r = record.json();
    // A record that is no object or lacks the key counts as having no moment; testing first keeps
    // at from throwing.
    showMoment(value, r.is_object() && r.contains(key) ? r.at(key) : vm::Json());
}

// An unknown code shows an empty label but stays in the tag, so publishing sends back the same
// code, not a blank.
void AndroidTaskPlanForm::showStatus(long long code) {
    const projects::TaskStatusLook* look = projects::taskStatusLook(code);
    status->setText(look ? look->label : "");
    status->setTag(vm::Json(code));
}

void AndroidTaskPlanForm::showMilestone(int flag) {
    isMilestone = flag;
    milestone.show(flag);
}

void AndroidTaskPlanForm::onPickerResult(const CommandParam& param1, const Intent* param2) {
    common::PickerResult result = pick_.take(param1, param2);
    // A cancelled pick, or one without an intent, leaves the fields as they were.
    if (!result.confirmed || !param2) return;
    std::string userlist = param2->getStringExtra("userlist");
    if (pickUnderWay == 1 && newForm_) {
        // The ids are kept for the request and the names go to the strip; the person in charge
        // isn't touched.
        memberIds = result.ids;
        members.setMembers(projects::androidPickedMembers(userlist, result.names));
        return;
    }
    // Commas become blanks for display, and underscores are dropped from the id text: "_12_" would
    // be stored as "12".
    std::string names = result.names;
    std::replace(names.begin(), names.end(), ',', ' ');
    userlist.erase(std::remove(userlist.begin(), userlist.end(), '_'), userlist.end());
    mainUser->setText(names);
    mainUser->setTag(vm::Json(userlist));
}

// Tests the visible text, not the tags, and reports only the first failure. Empty moments, status,
// members or description don't stop a publish.
const char* AndroidTaskPlanForm::refusal() const {
    if (name->getText().empty()) return "项目名称不能为空！";
    if (mainUser->getText().empty()) return "负责人不能为空！";
    return nullptr;
}

void AndroidTaskPlanForm::publish() {
    // Ignores further taps while a request is under way, so the same form isn't sent twice at
    // once.
    if (send_.underWay()) return;
    if (const char* failure = refusal()) {
        common::toast(failure);
        return;
    }
    common::showConfirmDialog("确定发布吗？", [this] { send(); });
}

// Runs after the confirmation. The leading fields go in before the task fields, and an empty
// leadFields_ is simply skipped.
void AndroidTaskPlanForm::send() {
    auto task = common::newItemTask(common::server::kTaskPlan, newForm_ ? common::action::kAdd : common::action::kEdit);
    if (leadFields_) leadFields_(*task);
    addTaskFields(*task);
    send_.start(*task, view_, common::cmd::kPublishDone, common::AtEnd::CloseOnSuccess, {.successToast = "发布成功！"});
}

void AndroidTaskPlanForm::installFilter(ColumnView& view) {
    // Registers the same send_ that send starts, so that its completion command reaches it. The
    // callback holds this, so the form must live as long as the filter can call it.
    common::installScreenFilter(
        view, {.sends = {&send_}, .onPicked = [this](const CommandParam& p1, const Intent* p2) { onPickerResult(p1, p2); }});
}

void AndroidTaskPlanForm::addTaskFields(APITask& task) const {
    task.addPostParam("projectName", name->getText());
    task.addPostParam("projectStart", posted(start->getTag()));
    task.addPostParam("projectEnd", posted(end->getTag()));
    task.addPostParam("status", posted(status->getTag()));
    task.addPostParam("isMilestone", isMilestone);
    task.addPostParam("mainUser", posted(mainUser->getTag()));
    // The new form posts member even when nobody was picked; the editor leaves the parameter out.
    if (newForm_) task.addPostParam("member", common::postedIdList(memberIds));
    task.addPostParam("remarks", remarks->getText());
}

}  // namespace plugin_10043
