#include "common/android/FormSend.h"

#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "host/android/Activity.h"

namespace vm::common {

bool FormSend::start(android::APITask& task, android::ColumnView* view, int command, SendLook look) {
    return launch(task, view, command, std::move(look), nullptr);
}

bool FormSend::startChange(android::APITask& task, android::ColumnView* view, int command, std::function<void(bool)> ended) {
    return launch(task, view, command, {}, std::move(ended));
}

bool FormSend::launch(android::APITask& task, android::ColumnView* view, int command, SendLook look,
                      std::function<void(bool)> ended) {
    if (underWay_) return false;
    underWay_ = true;
    view_ = view;
    command_ = command;
    successToast_ = std::move(look.successToast);
    ended_ = std::move(ended);
    task.setCommand(command, 1, 1);
    task.setColumnView(view);
    task.showProgress(look.progressTitle, look.progressText);
    task.executeTask();
    return true;
}

bool FormSend::post(const std::string& function, const std::string& action, const std::vector<PostField>& fields,
                    android::ColumnView* view, int command, SendLook look) {
    if (underWay_) return false;
    auto task = newItemTask(function, action);
    for (auto& f : fields) task->addPostParam(f.key, f.value);
    return start(*task, view, command, std::move(look));
}

bool FormSend::end(const android::CommandParam& param1) {
    underWay_ = false;
    return taskSucceeded(param1);
}

bool FormSend::complete(int cmdId, const android::CommandParam& param1) {
    if (!underWay_ || cmdId != command_) return false;
    bool succeeded = end(param1);
    if (ended_) {
        auto ended = std::move(ended_);
        ended_ = nullptr;
        ended(succeeded);
        return true;
    }
    if (!succeeded) return true;
    if (!successToast_.empty()) toast(successToast_);
    if (view_ && view_->getContext()) view_->getContext()->finish();
    return true;
}

}  // namespace vm::common
