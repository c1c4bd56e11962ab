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

namespace plugin_10038 {

void InitPlugin::buildDraftPage() {
    draft_ = common::linearLayout(LinearLayout::VERTICAL, MATCH_PARENT, WRAP_CONTENT);
    auto chooser = [this](const std::string& caption, TextViewPtr& value, std::function<void()> onTap) {
        auto row = common::addFormRow(act_, *draft_);
        common::addRowCaption(*row, caption);
        value = common::addChooserValue(*row, VMPlugin::pluginImage("rightImg.png"));
        common::onClick(*value, std::move(onTap));
    };
    auto input = [this](const std::string& caption) {
        auto row = common::addFormRow(act_, *draft_);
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
    draft_->addView(w.memberRows, VMPlugin::createLinearLP(MATCH_PARENT, WRAP_CONTENT));
    auto addRow = common::addFormRow(act_, *draft_);
    w.addApprover = common::addChooserValue(*addRow, VMPlugin::pluginImage("rightImg.png"), "审批人");
    common::onClick(*addRow, [this] { form_.pickApprover(); });
    chooser("抄送人       ", w.copyTo, [this] { form_.pickCopyTo(); });

    auto descriptionRow = common::addFormRow(act_, *draft_);
    descriptionRow->getLayoutParams()->height = WRAP_CONTENT;  // three lines
    w.description = common::addRowInput(*descriptionRow, "项目描述：");
    w.description->setLines(3);

    form_.attach(act_, w,
                 {.approverCaption = "审批人       ",
                  .noApprover = "审批人",
                  .deleteImage = VMPlugin::pluginImage("delete.png"),
                  .seeding = common::DateTimeDialog::Seeding::Field},
                 common::now());

    draftButtons_ = common::buttonRow(common::weightedButton("提交申请", [this] { submitDraft(); }),
                                      common::weightedButton("删除", [this] { deleteApplication(); }));
    draft_->addView(draftButtons_);
}

// The budget row shows "￥" before the loaded amount; the amount alone is sent.
std::string InitPlugin::budgetToSend() const {
    std::string shown = form_.widgets().budget->getText();
    const std::string sign = "￥";
    for (std::size_t at = shown.find(sign); at != std::string::npos; at = shown.find(sign)) shown.erase(at, sign.size());
    return shown;
}

// The draft submitted again, or the re-apply form sent as a new application or a new draft;
// the screen closes once it went through and stays as it was after a failure or a refusal.
void InitPlugin::submitDraft() {
    if (send_.underWay()) return;
    if (auto problem = form_.firstProblem(true, false)) {
        common::toast(*problem);
        return;
    }
    common::showConfirmDialog("确定提交吗？", [this] {
        auto fields = form_.fields(budgetToSend(), {.remarksLast = true});
        fields.push_back({"itemid", itemId_});
        send_.post(common::server::kProjectApplication, common::action::kAdd, fields, view_,
                   common::cmd::kPublishDone);
    });
}

// A new application (or a new draft) from the refused one's fields; the refused one stays.
void InitPlugin::submitReapplication(bool asDraft) {
    if (send_.underWay()) return;
    if (!asDraft) {
        if (auto problem = form_.firstProblem(true, true)) {
            common::toast(*problem);
            return;
        }
    }
    common::showConfirmDialog(asDraft ? "确定保存吗？" : "确定提交吗？", [this, asDraft] {
        auto fields = form_.fields(budgetToSend(), {.remarksLast = true, .momentsOptional = asDraft});
        if (asDraft) fields.push_back({"status", "0"});
        send_.post(common::server::kProjectApplication, common::action::kAdd, fields, view_,
                   asDraft ? common::cmd::kDraftDone : common::cmd::kPublishDone);
    });
}

}  // namespace plugin_10038
