#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/android/Dialogs.h"
#include "common/android/FormSend.h"
#include "common/projects/AndroidMemberStrip.h"
#include "common/projects/Members.h"
#include "host/android/APITask.h"
#include "host/android/Activity.h"
#include "host/android/ColumnView.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/JSONObject.h"

namespace vm::common::projects {

// The members of a record changed in place on Android (the project hub, a task plan): the
// member strip with its add tile, which opens the member picker with every stored member
// ticked; the pick shows at once and is sent as the whole membership, and once the change has
// ended it stays where it went through, the stored members show again where it did not.
//
// The change shares the screen's one in-place change (a FormSend that may carry its other
// change, the progress or the status), so that one is under way at a time. The right to change
// is the one of the record as it now stands: each load tells it, and a pick that arrives after a
// load took the right away (the picker was opened before) sends nothing.
//
// A screen makes one with its view, the completion command and the request of a membership, adds
// build()'s strip to its page, calls load() on every record and hands it the member picker's
// result command:
//     members_.load(r, mayChange());                    // in the detail delegate
//     members_.onPickerResult(param1, param2);          // command 690 in preCommand
class AndroidMemberChange {
public:
    // The request that sets the membership to the ids (an id list, each id followed by a comma).
    using MembershipTask = std::function<android::APITaskPtr(const std::string& ids)>;

    android::HorizontalScrollViewPtr build(android::Activity* act, AndroidMemberStripLook look, FormSend* change,
                                           android::ColumnView* view, int command, MembershipTask task);

    // A record: its members ("member", "memberName") shown and stored, and whether the viewer
    // may change them (the add tile shows only then).
    void load(const android::JSONObject& r, bool allowed);
    // The member picker's result command 690: taken only when the add tile opened the picker.
    void onPickerResult(const android::CommandParam& param1, const android::Intent* param2);

private:
    void pick();

    android::Activity* act_ = nullptr;
    FormSend* change_ = nullptr;
    android::ColumnView* view_ = nullptr;
    int command_ = 0;
    MembershipTask task_;
    AndroidMemberStrip strip_;
    // The members the server holds, as the last record or the last change that went through
    // gave them: the tiles, and the ids, the whole membership, which the picker starts with
    // ticked (also members the name list gives no tile).
    std::vector<Member> stored_;
    std::string storedIds_;
    bool allowed_ = false;
    // The add tile's picker: only its answer is taken.
    MemberPick pick_;
};

}  // namespace vm::common::projects
