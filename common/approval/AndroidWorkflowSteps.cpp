/*
 * Turns approval steps into posted item tasks and finishes the screen behind the column view. The
 * public methods differ in action and field list; startAndClose does the sending for them.
 */
#include "common/approval/AndroidWorkflowSteps.h"

#include "common/android/FormRows.h"
#include "host/android/Activity.h"

namespace vm::common::approval {

void AndroidWorkflowSteps::edit(const std::string& opinion, const std::vector<PostField>& fields,
                                const std::string& itemId, const std::vector<PostField>& after) {
    // The order is fixed: a step "yes" with fields replyBody and after approverID posts opinion,
    // replyBody, itemid, approverID.
    std::vector<PostField> posted{{"opinion", opinion}};
    posted.insert(posted.end(), fields.begin(), fields.end());
    posted.push_back({"itemid", itemId});
    posted.insert(posted.end(), after.begin(), after.end());
    startAndClose(action::kEdit, posted);
}

void AndroidWorkflowSteps::editFields(const std::vector<PostField>& fields) { startAndClose(action::kEdit, fields); }

void AndroidWorkflowSteps::remove(const std::string& itemId) { startAndClose(action::kDelete, {{"itemid", itemId}}); }

void AndroidWorkflowSteps::startAndClose(const std::string& action, const std::vector<PostField>& fields) {
    auto task = newItemTask(function_, action);
    for (auto& f : fields) task->addPostParam(f.key, f.value);
    task->setColumnView(view_);
    task->executeTask();
    // Without a view or context, only the closing is left out.
    if (view_ && view_->getContext()) view_->getContext()->finish();
}

}  // namespace vm::common::approval
