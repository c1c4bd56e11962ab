// The draft form of the Android leave detail: the viewer's own draft or recalled request,
// and the form of a re-apply.
#include "android/initplugin.h"

#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ServerFunctions.h"
#include "common/android/FormRows.h"
#include "host/android/VMPlugin.h"

using namespace vm::android;
namespace common = vm::common;

namespace plugin_10026 {

void InitPlugin::buildDraftForm() {
    draft_ = VMPlugin::createLinearLayout();
    draft_->setOrientation(LinearLayout::VERTICAL);
    draft_->setLayoutParams(VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    auto chevron = [this] {
        auto d = VMPlugin::pluginImage("rightImg3.png");
        if (d) d->setBounds(0, 0, common::getDpValue(act_, 8), common::getDpValue(act_, 14));
        return d;
    };
    auto valueRow = [&](const std::string& caption, TextViewPtr& value, std::function<void()> onTap) {
        auto row = common::captionRow(act_, caption, value);
        value->setCompoundDrawables(nullptr, nullptr, chevron(), nullptr);
        value->setOnClickListener(delegateUtil::createOnClick({std::move(onTap)}));
        draft_->addView(row);
    };
    auto inputRow = [&](const std::string& caption, EditTextPtr& input) {
        input = VMPlugin::createEditText();
        TextViewPtr field = input;
        draft_->addView(common::captionRow(act_, caption, field));
    };

    plugin_10025::AndroidLeaveForm::Widgets w;
    valueRow("请假类型", w.type, [this] { form_.chooseType(); });
    valueRow("开始时间", w.start, [this] { form_.chooseMoment(form_.widgets().start); });
    valueRow("结束时间", w.end, [this] { form_.chooseMoment(form_.widgets().end); });
    inputRow("请假时长：", w.days);
    inputRow("请假事由：", w.reason);
    inputRow("工作交接：", w.handover);

    w.memberRows = VMPlugin::createLinearLayout();
    w.memberRows->setOrientation(LinearLayout::VERTICAL);
    draft_->addView(w.memberRows);
    auto add = VMPlugin::createLinearLayout();
    add->setOrientation(LinearLayout::HORIZONTAL);
    add->setPadding(common::getDpValue(act_, 10), common::getDpValue(act_, 8), common::getDpValue(act_, 10),
                    common::getDpValue(act_, 8));
    w.addApprover = VMPlugin::createTextView();
    w.addApprover->setText("审批人");
    w.addApprover->setCompoundDrawables(nullptr, nullptr, chevron(), nullptr);
    add->addView(w.addApprover);
    add->setOnClickListener(delegateUtil::createOnClick({[this] { form_.pickApprover(); }}));
    draft_->addView(add);
    valueRow("抄送人", w.copyTo, [this] { form_.pickCopyTo(); });
    form_.attach(act_, w, {"审批人", "审批人"}, common::now());

    auto submit = VMPlugin::createButton();
    submit->setText("提交申请");
    submit->setOnClickListener(delegateUtil::createOnClick({[this] {
        if (send_.underWay() || !checkForm()) return;
        common::showConfirmDialog("确定提交吗？", [this] { postForm(true, false); });
    }}));
    auto remove = VMPlugin::createButton();
    remove->setText("删除");
    remove->setOnClickListener(delegateUtil::createOnClick({[this] { deleteRequest(); }}));
    draftButtons_ = VMPlugin::createLinearLayout();
    draftButtons_->setOrientation(LinearLayout::HORIZONTAL);
    for (auto& b : {submit, remove}) {
        b->setLayoutParams(common::weighted());
        draftButtons_->addView(b);
    }
    draft_->addView(draftButtons_);
}

bool InitPlugin::checkForm() {
    const auto& w = form_.widgets();
    const char* problem = nullptr;
    if (w.start->getText().empty() || w.end->getText().empty()) problem = "开始和结束时间不能为空！";
    else if (w.reason->getText().empty()) problem = "请假事由不能为空！";
    else if (form_.approvers.allEmpty()) problem = "审批人不能为空！";
    if (problem) common::toast(problem);
    return problem == nullptr;
}

// The draft submitted again, or the re-apply form sent as a new request or a new draft; the
// screen closes once it went through and stays as it was after a failure or a refusal.
void InitPlugin::postForm(bool withItemId, bool asDraft) {
    auto fields = form_.fields(asDraft);
    if (withItemId) fields.push_back({"itemid", itemId_});
    if (asDraft) fields.push_back({"status", "0"});
    send_.post(common::server::kLeave, common::action::kAdd, fields, view_,
               asDraft ? common::cmd::kDraftDone : common::cmd::kPublishDone);
}

}  // namespace plugin_10026
