// The draft page of the Android project application detail: the viewer's own draft or recalled
// application, and the re-apply form of a refused one.
#include "common/DateFormat.h"
#include "common/FunctionIds.h"
#include "common/ItemRequests.h"
#include "common/ServerFunctions.h"
#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "host/android/Activity.h"
#include "host/android/VMPlugin.h"
#include "plugin/10038/android/initplugin.h"

using namespace vm::android;
namespace common = vm::common;
namespace approval = vm::common::approval;

namespace plugin_10038 {

void InitPlugin::buildDraftPage() {
    auto& draft = *detail_.draftPage();
    auto chooser = [this, &draft](const std::string& caption, TextViewPtr& value, std::function<void()> onTap) {
        auto row = common::addFormRow(act_, draft);
        common::addRowCaption(*row, caption);
        value = common::addChooserValue(*row, VMPlugin::pluginImage("rightImg.png"));
        common::onClick(*value, std::move(onTap));
    };
    auto input = [this, &draft](const std::string& caption) {
        auto row = common::addFormRow(act_, draft);
        common::addRowCaption(*row, caption);
        return common::addRowInput(*row, "");
    };

    plugin_10039::AndroidProjectForm::Widgets w;
    w.name = input("项目名称：");
    chooser("开始时间    ", w.start, [this] { form_.chooseMoment(form_.widgets().start); });
    chooser("结束时间    ", w.end, [this] { form_.chooseMoment(form_.widgets().end); });
    w.address = input("项目地址：");
    // The budget itemiser hands nothing back: the budget shown and sent stays the record's.
    chooser("项目预算    ", w.budget,
            [this] { act_->startFunctionActivityForResult(0, common::fn::kProjectBudget, 0, 0); });
    chooser("负责人       ", w.persons, [this] { form_.pickPersons(); });

    w.memberRows = common::linearLayout(LinearLayout::VERTICAL);
    draft.addView(w.memberRows, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    auto addRow = common::addFormRow(act_, draft);
    w.addApprover = common::addChooserValue(*addRow, VMPlugin::pluginImage("rightImg.png"), "审批人");
    common::onClick(*addRow, [this] { form_.pickApprover(); });
    chooser("抄送人       ", w.copyTo, [this] { form_.pickCopyTo(); });

    auto descriptionRow = common::addFormRow(act_, draft);
    descriptionRow->getLayoutParams()->height = WRAP_CONTENT;  // three lines
    w.description = common::addRowInput(*descriptionRow, "项目描述：");
    w.description->setLines(3);

    form_.attach(act_, w,
                 {.approverCaption = "审批人       ",
                  .noApprover = "审批人",
                  .deleteImage = VMPlugin::pluginImage("delete.png"),
                  .seeding = common::DateTimeDialog::Seeding::Field},
                 common::now());

    detail_.finishDraftPage();
}

// The budget row shows "￥" before the loaded amount; the amount alone is sent.
std::string InitPlugin::budgetToSend() const {
    std::string shown = form_.widgets().budget->getText();
    const std::string sign = "￥";
    for (std::size_t at = shown.find(sign); at != std::string::npos; at = shown.find(sign)) shown.erase(at, sign.size());
    return shown;
}

// The draft's checks, and the re-apply form's, which also want the persons in charge; a stored
// re-apply draft checks nothing.
std::optional<std::string> InitPlugin::formProblem(approval::FormSendKind kind) const {
    return form_.firstProblem(true, kind == approval::FormSendKind::Reapply);
}

// The draft submitted again with its item id last; a new application (or a new draft, whose
// moments may be left out) from the refused one's fields, the refused one staying.
std::vector<common::PostField> InitPlugin::formFields(approval::FormSendKind kind) const {
    bool draft = kind == approval::FormSendKind::ReapplyDraft;
    auto fields = form_.fields(budgetToSend(), {.remarksLast = true, .momentsOptional = draft});
    if (kind == approval::FormSendKind::Draft) fields.push_back({"itemid", detail_.itemId()});
    if (draft) fields.push_back({"status", "0"});
    return fields;
}

}  // namespace plugin_10038
