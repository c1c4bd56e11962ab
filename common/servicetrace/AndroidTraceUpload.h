#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/android/Activity.h"
#include "host/android/ImageTable.h"

namespace vm::common::servicetrace {

// The image table of an Android trace form: made by the activity and set up with the add
// cell, deletion and six columns.
std::shared_ptr<android::ImageTable> makeImageTable(android::Activity* act);

// One trace upload of an Android form.
struct AndroidTraceUpload {
    long long boardId = 0;          // 0 for a new trace; the draft's item id when it is submitted again
    std::string name;               // the upload's text
    std::string explain, mainUser, cc;
    long long endTime = 0;
    bool draft = false;             // a new trace stored as a draft: "status" "0"
    // A stored draft submitted again: the table's web addresses are its stored pictures,
    // posted in "nowImage" by their ids; `stored` pairs each address with its id as loaded.
    bool resubmit = false;
    std::vector<std::pair<std::string, std::string>> stored;
};

// The activity's data uploader, filled for it and not yet started: the upload item (board id,
// company, created time, local pid 1, post id 0, the name, no content, the ticket, the
// signed-in user's id, no user name), the table's local pictures as files, the service trace
// page and "servicetracker", then "ticket", "explain", "mainUser", "CC" (without empty entries),
// "endTime" and "status" or "nowImage". The form starts it through its send (AndroidTraceForm).
std::shared_ptr<android::DataUploader> androidTraceUploader(android::Activity* act, const android::ImageTable& table,
                                                            const AndroidTraceUpload& upload);

}  // namespace vm::common::servicetrace
