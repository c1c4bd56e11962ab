#pragma once

#include "host/android/Layouts.h"

namespace vm::common {

// The milestone flag of an Android row (the task plan screens; the progress event forms): the
// plugin's tick pictures, "checked.png" for 1 and "unChecked.png" for anything else, which the
// plugin fetches and hands in.
struct AndroidMilestoneRow {
    android::ImageViewPtr tick;
    android::DrawablePtr checked, unchecked;

    void show(int flag) const;
    // A form's tap: the flag turned over (1 becomes 0, anything else 1) and shown; returns it.
    int flip(int flag) const;
};

}  // namespace vm::common
