#pragma once

#include <string>

#include "host/android/Activity.h"
#include "host/android/Delegates.h"
#include "host/android/JSONObject.h"
#include "host/android/Layouts.h"

namespace vm::common::attendance {

// The row of one attendance record on Android, as the tab "我的考勤" and one employee's records
// show it: "MM-dd" above "HH:mm" and the sign type text ("work2" for a type outside 1 to 4), the
// timeline column (grey line, status image, grey line), the address and, under it, the comment
// icon with "(" the count ")".
struct RecordRowImages {
    android::DrawablePtr gray;     // "gray.png"
    android::DrawablePtr status;   // "normal_1.png"
    android::DrawablePtr message;  // "message.png"
};

// Builds the layout and appends its widgets to the holder's objects; returns the layout and
// the position of its first object.
android::LinearLayoutPtr buildAndroidRecordRow(const android::Activity* act, const RecordRowImages& images,
                                               android::RowObjects& objects, int& first);
// Fills the widgets that start at `first` of the holder's objects.
void fillAndroidRecordRow(const android::RowObjects& objects, int first, const android::JSONObject& js,
                          const std::string& signTypeHex);

}  // namespace vm::common::attendance
