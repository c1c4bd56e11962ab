#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/ItemRequests.h"
#include "host/android/APITask.h"
#include "host/android/ColumnView.h"
#include "host/android/ColumnViewMethodFilter.h"

namespace vm::common {

// The send of an Android screen: a form's, an editor's, a comment's, an in-place change's, a
// workflow step's or an upload's. One at a time: while a send is under way the screen shows its
// progress and a second send does nothing, so nothing is posted twice. The send names the
// command that ends it, and the call says what its end does to the screen (AtEnd); `ended`,
// where given, hears whether it went through before that. A failed transfer or a refusal leaves
// the screen as the user entered it (the host's toast says why), so that sending again posts
// the same fields, unless the screen closes whatever the outcome.
//
// A screen keeps one for each of its sends that may be under way together (a detail's draft
// form and its comment area), their completion commands all different, and hands each every
// command of its filter:
//     send_.start(*task, view_, cmd::kPublishDone, AtEnd::CloseOnSuccess, {"发布成功！"});   // in the send handler
//     if (send_.complete(cmdId, param1)) return 0;                                           // in preCommand
struct SendLook {
    std::string successToast = {};   // shown after a success (before the screen closes); none where empty
    std::string progressTitle = {};  // the busy indicator while it runs (the screen's own texts, where it has them)
    std::string progressText = {};
    // Whether the busy indicator shows: not where the screen shows a progress of its own.
    bool busy = true;
};

// What the end of a send does to its screen.
enum class AtEnd {
    CloseOnSuccess,  // a success closes the screen; a failure or a refusal leaves it open
    StayOpen,        // the screen stays open whatever the outcome
    CloseAlways,     // the screen closes whatever the outcome (the toast after a success only)
};

// The commands that end a send: `done` comes after it went through (param1 1), `failed` after it
// did not (param1 0). An API task names one command for both.
struct SendEnd {
    int done = 0;
    int failed = 0;
};

class FormSend {
public:
    using Ended = std::function<void(bool succeeded)>;

    // Names the view and the completion command, shows the progress and starts the task. False,
    // with nothing sent, while an earlier send is under way.
    bool start(android::APITask& task, android::ColumnView* view, int command, AtEnd atEnd, SendLook look = {},
               Ended ended = nullptr);
    // An item request of the function ("func", "ticket", then the fields in their order), started so.
    bool post(const std::string& function, const std::string& action, const std::vector<PostField>& fields,
              android::ColumnView* view, int command, AtEnd atEnd, SendLook look = {}, Ended ended = nullptr);
    // An in-place change: the screen stays open whatever the outcome (it shows the chosen value
    // before the server answers), with the progress's empty texts; `ended` hears whether it went
    // through, so that the screen keeps the chosen value or shows the stored one again.
    bool startChange(android::APITask& task, android::ColumnView* view, int command, Ended ended);
    // A send that is not an API task (the host's data uploader): `starter` starts it, then the
    // busy indicator shows on the view's screen until one of the commands of `end` ends it.
    bool run(android::ColumnView* view, SendEnd end, const std::function<void()>& starter, AtEnd atEnd,
             SendLook look = {}, Ended ended = nullptr);

    bool underWay() const { return underWay_; }
    // A command of the screen's filter. The end of the send under way (its command with param1
    // 1, or its failure's with param1 0) ends it as above; any other command, and any command
    // while no send is under way, changes nothing. True when it was that end.
    bool complete(int cmdId, const android::CommandParam& param1);

private:
    // Takes the send on, unless one is under way.
    bool begin(android::ColumnView* view, SendEnd end, AtEnd atEnd, SendLook& look, Ended ended);
    // The task of a send begun: its command and view, its progress, and its start.
    void execute(android::APITask& task, int command, const SendLook& look);

    android::ColumnView* view_ = nullptr;
    SendEnd end_;
    AtEnd atEnd_ = AtEnd::CloseOnSuccess;
    std::string successToast_;
    Ended ended_;
    // The busy indicator of a send that is not an API task, which the host does not take away.
    bool hidesProgress_ = false;
    bool underWay_ = false;
};

}  // namespace vm::common
