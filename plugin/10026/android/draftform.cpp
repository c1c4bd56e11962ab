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
namespace approval = vm::common::approval;

namespace plugin_10026 {

// Adds the rows to the page held by detail_, so it must run after detail_.build; draftPage() is
// dereferenced at once.
void InitPlugin::buildDraftForm() {
    auto& draft = *detail_.draftPage();
    // setCompoundDrawables draws a drawable at the bounds it already has, so the arrow needs its
    // size of 8 by 14 dp set here. A missing image gives null and the row simply has no arrow.
    auto chevron = [this] {
        auto d = VMPlugin::pluginImage("rightImg3.png");
        if (d) d->setBounds(0, 0, common::getDpValue(act_, 8), common::getDpValue(act_, 14));
        return d;
    };
    auto valueRow = [&](const std::string& caption, TextViewPtr& value, std::function<void()> onTap) {
        auto row = common::captionRow(act_, caption, value);
        value->setCompoundDrawables(nullptr, nullptr, chevron(), nullptr);
        value->setOnClickListener(delegateUtil::createOnClick({std::move(onTap)}));
        draft.addView(row);
    };
    // captionRow takes a TextViewPtr by reference, which an EditTextPtr cannot bind to, so the
    // input goes in through a local of the base type.
    auto inputRow = [&](const std::string& caption, EditTextPtr& input) {
        input = VMPlugin::createEditText();
        TextViewPtr field = input;
        draft.addView(common::captionRow(act_, caption, field));
    };

    // Collects the views while the rows are built. The tap handlers must not capture this local;
    // they read form_.widgets() when tapped, long after attach has handed the views over.
    plugin_10025::AndroidLeaveForm::Widgets w;
    valueRow("请假类型", w.type, [this] { form_.chooseType(); });
    valueRow("开始时间", w.start, [this] { form_.chooseMoment(form_.widgets().start); });
    valueRow("结束时间", w.end, [this] { form_.chooseMoment(form_.widgets().end); });
    inputRow("请假时长：", w.days);
    inputRow("请假事由：", w.reason);
    inputRow("工作交接：", w.handover);

    w.memberRows = VMPlugin::createLinearLayout();
    w.memberRows->setOrientation(LinearLayout::VERTICAL);
    draft.addView(w.memberRows);
    auto add = VMPlugin::createLinearLayout();
    add->setOrientation(LinearLayout::HORIZONTAL);
    add->setPadding(common::getDpValue(act_, 10), common::getDpValue(act_, 8), common::getDpValue(act_, 10),
                    common::getDpValue(act_, 8));
    w.addApprover = VMPlugin::createTextView();
    w.addApprover->setText("审批人");
    w.addApprover->setCompoundDrawables(nullptr, nullptr, chevron(), nullptr);
    add->addView(w.addApprover);
    add->setOnClickListener(delegateUtil::createOnClick({[this] { form_.pickApprover(); }}));
    draft.addView(add);
    valueRow("抄送人", w.copyTo, [this] { form_.pickCopyTo(); });
    // Comes after the last row, because w has to hold every view before the form takes it over.
    form_.attach(act_, w, {"审批人", "审批人"}, common::now());

    detail_.finishDraftPage();
}

// The checks of a submission, the draft's and the re-apply form's alike.
std::optional<std::string> InitPlugin::formProblem() const {
    // The first problem found is the one reported: with both the start and the reason empty, the
    // user sees the message about the times.
    const auto& w = form_.widgets();
    if (w.start->getText().empty() || w.end->getText().empty()) return "开始和结束时间不能为空！";
    if (w.reason->getText().empty()) return "请假事由不能为空！";
    if (form_.approvers.allEmpty()) return "审批人不能为空！";
    return std::nullopt;
}

// The draft submitted again carries its item id; the re-apply form's new request none, its
// draft the "status" 0 and only the moments that are set.
std::vector<common::PostField> InitPlugin::formFields(approval::FormSendKind kind) const {
    bool draft = kind == approval::FormSendKind::ReapplyDraft;
    auto fields = form_.fields(draft);
    // The two extra fields exclude each other, as kind has a single value; a plain re-apply
    // submission gets neither.
    if (kind == approval::FormSendKind::Draft) fields.push_back({"itemid", detail_.itemId()});
    if (draft) fields.push_back({"status", "0"});
    return fields;
}

}  // namespace plugin_10026
