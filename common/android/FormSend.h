#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/ItemRequests.h"
#include "host/android/APITask.h"
#include "host/android/ColumnView.h"
#include "host/android/ColumnViewMethodFilter.h"

namespace vm::common {

// The send of an Android form or editor: one request at a time, and the form closes only once
// it went through. While a send is under way the screen shows the task's progress and a second
// send does nothing, so nothing is posted twice. The task names the form's completion command;
// at its end, after a success the form closes (with its toast, where it has one); after a failed
// transfer or a refusal it stays open with what the user entered (the host's toast says why),
// and sending again posts the same fields.
//
// A form keeps one for its screen and hands it the commands of its filter:
//     send_.start(*task, view_, cmd::kPublishDone, {"发布成功！"});   // in the send handler
//     if (send_.complete(cmdId, param1)) return 0;                    // in preCommand
struct SendLook {
    std::string successToast = {};   // shown after a success, before the screen closes; none where empty
    std::string progressTitle = {};  // the task's progress while it runs (the screen's own texts, where it has them)
    std::string progressText = {};
};

class FormSend {
public:
    // Names the view and the completion command, shows the progress and starts the task. False,
    // with nothing sent, while an earlier send is under way.
    bool start(android::APITask& task, android::ColumnView* view, int command, SendLook look = {});
    // An item request of the function ("func", "ticket", then the fields in their order), started so.
    bool post(const std::string& function, const std::string& action, const std::vector<PostField>& fields,
              android::ColumnView* view, int command, SendLook look = {});
    // An in-place change: a send after which the screen stays open, also after a success (the
    // screen shows the chosen value before the server answers). Started as start() does, with
    // the progress's empty texts; at its end `ended` hears whether it went through, so that the
    // screen keeps the chosen value or shows the stored one again.
    bool startChange(android::APITask& task, android::ColumnView* view, int command, std::function<void(bool)> ended);
    bool underWay() const { return underWay_; }
    // A command of the screen's filter: the completion command of the send under way ends it, and
    // after a success the toast shows and the screen closes (an in-place change hears its end
    // instead). True when it was that command.
    bool complete(int cmdId, const android::CommandParam& param1);
    // The send ends without closing the screen (a screen that stays open after a success too):
    // whether it succeeded.
    bool end(const android::CommandParam& param1);

private:
    bool launch(android::APITask& task, android::ColumnView* view, int command, SendLook look,
                std::function<void(bool)> ended);

    android::ColumnView* view_ = nullptr;
    int command_ = 0;
    std::string successToast_;
    std::function<void(bool)> ended_;
    bool underWay_ = false;
};

}  // namespace vm::common
