#include "android/initplugin.h"

#include <algorithm>

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/IdList.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/android/FormRows.h"
#include "common/approval/ApprovalRecord.h"
#include "common/approval/PickRules.h"
#include "common/leave/LeaveTexts.h"
#include "host/android/Activity.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;
namespace leave = vm::common::leave;

namespace plugin_10025 {

namespace {
const char* kAddApproverFirst = "审批人       必填";
// The copy-to value, found by this number while it shows no names yet.
constexpr int kCopyToTag = 603;

LinearLayoutPtr rowOf(Activity* act, LinearLayout& into) {
    auto row = VMPlugin::createLinearLayout();
    row->setOrientation(LinearLayout::HORIZONTAL);
    row->setGravity(gravity::CENTER_VERTICAL);
    int pad = common::getDpValue(act, 10);
    row->setPadding(pad, 0, pad, 0);
    row->setBackgroundColor(0xFFFFFFFFu);
    into.addView(row, VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act, 45)));
    auto line = VMPlugin::createLinearLayout();
    line->setBackgroundColor(0xFFDDDDDDu);
    into.addView(line, VMPlugin::createLinearLP(MATCH_PARENT, 1));
    return row;
}

TextViewPtr caption(LinearLayout& row, const std::string& text) {
    auto t = VMPlugin::createTextView();
    t->setText(text);
    t->setTextSize(16);
    t->setTextColor(0xFF666666u);
    row.addView(t, VMPlugin::createLinearLP(WRAP_CONTENT, WRAP_CONTENT));
    return t;
}

TextViewPtr value(LinearLayout& row, const std::string& text = "") {
    auto t = VMPlugin::createTextView();
    t->setText(text);
    t->setTextSize(16);
    t->setCompoundDrawables(nullptr, nullptr, VMPlugin::pluginImage("rightImg2.png"), nullptr);
    row.addView(t, common::weighted());
    return t;
}

EditTextPtr input(LinearLayout& row, const std::string& hint) {
    auto e = VMPlugin::createEditText();
    e->setTextSize(16);
    e->setHint(hint);
    row.addView(e, common::weighted());
    return e;
}

void onClick(View& view, std::function<void()> f) { view.setOnClickListener(delegateUtil::createOnClick({std::move(f)})); }
}  // namespace

ColumnViewPtr InitPlugin::doColumnView(Activity* act, JSONObject&) {
    beginORend = 0;
    oneOrTwo = 2;
    auto view = VMPlugin::createFunctionEmpty();
    view_ = view.get();
    view->setFunctionName(common::server::kLeave);
    view->getTitleBar()->title()->setText("请假条");
    userId_ = VMPlugin::createDBUtil()->getLoginInfo().getString("userid");
    long long now = common::now();
    dateTime_ = std::make_unique<common::DateTimeDialog>(common::DateTimeDialog::Seeding::Field, now);

    auto scroll = VMPlugin::createScrollView();
    view->getContentView()->addView(scroll, VMPlugin::createLinearLP(MATCH_PARENT, MATCH_PARENT));
    auto form = VMPlugin::createLinearLayout();
    form->setOrientation(LinearLayout::VERTICAL);
    scroll->addView(form, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));

    auto typeRow = rowOf(act, *form);
    caption(*typeRow, "请假类型    ");
    type_ = value(*typeRow, "事假");
    type_->setTag(vm::Json("0"));
    onClick(*type_, [this] {
        common::showItemDialog("请选择请假类型", leave::leaveTypeLabels(vm::sim::Os::Android), -1, false, [this](int i) {
            type_->setText(leave::leaveTypeLabels(vm::sim::Os::Android)[static_cast<std::size_t>(i)]);
            type_->setTag(vm::Json(std::to_string(i)));
        });
    });

    auto daysRow = rowOf(act, *form);
    daysRow->setFocusable(true);
    daysRow->setFocusableInTouchMode(true);
    caption(*daysRow, "请假时长：");
    days_ = input(*daysRow, "必填");

    struct MomentRow {
        const char* caption;
        TextViewPtr* field;
        int target;
    } moments[] = {{"开始时间    ", &start_, 1}, {"结束时间    ", &end_, 2}};
    for (auto& m : moments) {
        auto row = rowOf(act, *form);
        caption(*row, m.caption);
        *m.field = value(*row, common::formatTime(now, "yyyy-MM-dd HH:mm"));
        (*m.field)->setTag(vm::Json(now));
        int target = m.target;
        onClick(**m.field, [this, target] {
            beginORend = target;
            target_ = target == 1 ? start_ : end_;
            getDateAndTime();
        });
    }

    auto handoverRow = rowOf(act, *form);
    caption(*handoverRow, "工作交接：");
    handover_ = input(*handoverRow, "");
    auto reasonRow = rowOf(act, *form);
    caption(*reasonRow, "请假事由：");
    reason_ = input(*reasonRow, "必填");

    auto members = VMPlugin::createLinearLayout();
    members->setOrientation(LinearLayout::VERTICAL);
    form->addView(members, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    approvers = approval::AndroidApproverRows{};
    approvers.setLook({"审批人       ", VMPlugin::pluginImage("img_delete.png"), act});
    approvers.attach(members);
    approvers.onDeleted = [this](int) {
        if (approvers.allEmpty()) addApprover_->setText("审批人");
    };

    auto addRow = rowOf(act, *form);
    addApprover_ = value(*addRow, kAddApproverFirst);
    onClick(*addRow, [this, act] {
        oneOrTwo = 2;
        common::openMemberPicker(act, false);
    });

    auto copyRow = rowOf(act, *form);
    caption(*copyRow, "抄送人       ");
    copyTo_ = value(*copyRow);
    copyTo_->setTag(vm::Json(""));
    copyTo_->tag = kCopyToTag;
    onClick(*copyTo_, [this, act] {
        oneOrTwo = 1;
        common::openMemberPicker(act, true);
    });

    auto buttons = VMPlugin::createLinearLayout();
    buttons->setOrientation(LinearLayout::HORIZONTAL);
    form->addView(buttons, VMPlugin::createLinearLP(MATCH_PARENT, common::getDpValue(act, 50)));
    auto send = VMPlugin::createButton();
    send->setText("提交申请");
    onClick(*send, [this] { onSendClick(); });
    buttons->addView(send, common::weighted());
    auto draft = VMPlugin::createButton();
    draft->setText("保存草稿");
    onClick(*draft, [this] { onSaveDraftsClick(); });
    buttons->addView(draft, common::weighted());

    createFilter(*view);
    return view;
}

void InitPlugin::createFilter(FunctionEmptyView& view) {
    view.setCommandFilter(std::make_shared<ColumnViewMethodFilter>(FilterHandlers{
        [this](int cmdId, const CommandParam& p1, const Intent* p2) { return preCommand(cmdId, p1, p2); },
        nullptr,
    }));
    // The form asks for a location fix when its filter is installed; it does not use it.
    auto location = VMPlugin::createLocationTask();
    location->setColumnView(&view);
    location->executeTask();
}

void InitPlugin::getDateAndTime() {
    beginORend = 0;
    if (target_ && dateTime_) dateTime_->open(target_);
}

int InitPlugin::preCommand(int cmdId, const CommandParam& param1, const Intent* param2) {
    if (cmdId != common::cmd::kMemberPickerResult) return 0;
    auto result = common::readMemberPickerResult(param1, param2);
    if (!result.confirmed) return 0;
    // A member without an id adds no empty entry to the chain or the copy-to list.
    auto ids = common::split_strName_strChar(result.ids, ",");
    if (ids.empty()) return 0;
    result.ids = common::joinIdList(oneOrTwo == 2 ? std::vector<std::string>{ids.front()} : ids);
    if (oneOrTwo == 2) approverPicked(result);
    else if (oneOrTwo == 1) copyToPicked(result);
    return 0;
}

void InitPlugin::approverPicked(const common::PickerResult& result) {
    std::string id = result.ids;
    std::string name = result.names;
    name.erase(std::remove(name.begin(), name.end(), ','), name.end());
    if (id.empty()) return;
    std::string copyTo = jsonText(copyTo_->getTag());
    // The picked id comes with its comma ("5,").
    approval::PickTests tests{.isSelf = [this](const std::string& v) { return v == userId_ + ","; },
                              .inChain = [this](const std::string& v) { return approvers.holds(v); },
                              .inCopyTo = [&copyTo](const std::string& v) {
                                  for (auto& c : approval::androidListEntries(copyTo))
                                      if (c + "," == v) return true;
                                  return false;
                              }};
    if (auto refusal = approval::firstRefusalByRule({id}, approval::chainRules(leave::kAndroidChainRules, tests))) {
        common::toast(*refusal);
        return;
    }
    approvers.add(id, name);
    addApprover_->setText("继续添加");
}

void InitPlugin::copyToPicked(const common::PickerResult& result) {
    std::string names = result.names;
    std::replace(names.begin(), names.end(), ',', ' ');
    approval::PickTests tests{.isSelf = [this](const std::string& v) { return v == userId_; },
                              .inChain = [this](const std::string& v) { return approvers.holds(v + ","); }};
    if (auto refusal = approval::firstRefusalByMember(approval::androidListEntries(result.ids),
                                                      approval::copyToRules(leave::kAndroidCopyToRules, tests))) {
        common::toast(*refusal);
        return;
    }
    copyTo_->setText(names);
    copyTo_->setTag(vm::Json(result.ids));
}

void InitPlugin::onSendClick() {
    const char* failure = nullptr;
    std::string chain = approvers.joined();
    if (days_->getText().empty()) failure = "请假时长不能为空！";
    else if (reason_->getText().empty()) failure = "请假事由不能为空！";
    else if (chain.empty()) failure = "审批人不能为空！";
    if (failure) {
        common::toast(failure);
        return;
    }
    common::showConfirmDialog("确定提交吗？", [this, chain] { send(chain, false); });
}

void InitPlugin::onSaveDraftsClick() {
    std::string chain = approvers.joined();
    common::showConfirmDialog("确定保存吗？", [this, chain] { send(chain, true); });
}

void InitPlugin::send(const std::string& chain, bool draft) {
    auto task = common::newItemTask(common::server::kLeave, common::action::kAdd);
    task->addPostParam("reason", reason_->getText());
    task->addPostParam("workConnect", handover_->getText());
    task->addPostParam("type", type_->getTag());
    task->addPostParam("approverID", chain);
    task->addPostParam("CC", copyTo_->getTag());
    task->addPostParam("beginTime", start_->getTag());
    task->addPostParam("endTime", end_->getTag());
    task->addPostParam("days", days_->getText());
    if (draft) task->addPostParam("status", 0);
    task->setColumnView(view_);
    task->executeTask();
    if (view_ && view_->getContext()) view_->getContext()->finish();
}

}  // namespace plugin_10025
