/*
 * Guards a screen's sends with one flag: start, post and run each claim it through begin, then
 * launch their work, and complete releases it when the matching command arrives. Between the two,
 * the members hold what the end needs: view, commands, closing rule, toast and callback. A screen
 * that does not pass its commands to complete stays blocked for further sends.
 */
#include "common/android/FormSend.h"

#include "common/android/Dialogs.h"
#include "common/android/FormRows.h"
#include "host/android/Activity.h"

namespace vm::common {

bool FormSend::begin(android::ColumnView* view, SendEnd end, AtEnd atEnd, SendLook& look, Ended ended) {
    if (underWay_) return false;
    underWay_ = true;
    view_ = view;
    end_ = end;
    atEnd_ = atEnd;
    // Only the toast is moved out of `look`; its progress texts and busy flag are still read by
    // execute or run after this.
    successToast_ = std::move(look.successToast);
    ended_ = std::move(ended);
    hidesProgress_ = false;
    return true;
}

void FormSend::execute(android::APITask& task, int command, const SendLook& look) {
    task.setCommand(command, 1, 1);
    task.setColumnView(view_);
    // The host takes the task's progress away at its end.
    if (look.busy) task.showProgress(look.progressTitle, look.progressText);
    task.executeTask();
}

bool FormSend::start(android::APITask& task, android::ColumnView* view, int command, AtEnd atEnd, SendLook look,
                     Ended ended) {
    if (!begin(view, {command, command}, atEnd, look, std::move(ended))) return false;
    execute(task, command, look);
    return true;
}

bool FormSend::startChange(android::APITask& task, android::ColumnView* view, int command, Ended ended) {
    return start(task, view, command, AtEnd::StayOpen, {}, std::move(ended));
}

bool FormSend::post(const std::string& function, const std::string& action, const std::vector<PostField>& fields,
                    android::ColumnView* view, int command, AtEnd atEnd, SendLook look, Ended ended) {
    // Claimed before the task is built, so a refused send checks no ticket and creates no task.
    if (!begin(view, {command, command}, atEnd, look, std::move(ended))) return false;
    auto task = newItemTask(function, action);
    for (auto& f : fields) task->addPostParam(f.key, f.value);
    execute(*task, command, look);
    return true;
}

bool FormSend::run(android::ColumnView* view, SendEnd end, const std::function<void()>& starter, AtEnd atEnd,
                   SendLook look, Ended ended) {
    if (!begin(view, end, atEnd, look, std::move(ended))) return false;
    starter();
    android::Activity* screen = view ? view->getContext() : nullptr;
    if (look.busy && screen) {
        screen->showProgress(look.progressTitle, look.progressText);
        // This indicator was shown on the screen itself, so complete has to hide it.
        hidesProgress_ = true;
    }
    return true;
}

bool FormSend::complete(int cmdId, const android::CommandParam& param1) {
    if (!underWay_ || param1.isNil()) return false;
    // param1 tells how the send ended: 1 it went through, 0 it did not.
    bool succeeded = cmdId == end_.done && param1.toInt() == 1;
    // Where both commands are the same, param1 alone decides; a value other than 1 or 0 ends
    // nothing.
    bool failed = cmdId == end_.failed && param1.toInt() == 0;
    if (!succeeded && !failed) return false;
    // Released before `ended` runs, so that the callback can begin the next send.
    underWay_ = false;
    android::Activity* screen = view_ ? view_->getContext() : nullptr;
    if (hidesProgress_ && screen) screen->hideProgress();
    hidesProgress_ = false;
    // What the end does is this send's, also where `ended` begins the next one.
    bool closes = atEnd_ == AtEnd::CloseAlways || (atEnd_ == AtEnd::CloseOnSuccess && succeeded);
    // Toast, callback, closing rule and screen are held in locals because a send begun inside
    // `ended` overwrites the members.
    std::string toastText = succeeded ? std::move(successToast_) : std::string();
    auto ended = std::move(ended_);
    // A moved-from std::function has an unspecified content, so it is emptied explicitly.
    ended_ = nullptr;
    if (ended) ended(succeeded);
    if (!toastText.empty()) toast(toastText);
    if (closes && screen) screen->finish();
    return true;
}

}  // namespace vm::common
