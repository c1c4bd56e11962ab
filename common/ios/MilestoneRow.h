#pragma once

#include "host/ios/ImageView.h"
#include "host/ios/View.h"
#include "host/sim/Json.h"

namespace vm::common {

// The milestone flag of an iOS row (the task plan screens; the progress event forms): the
// plugin's tick pictures, "checked.png" for 1 and "unChecked.png" for 0, which the plugin
// fetches and hands in.
struct MilestoneImages {
    ios::ImagePtr checked, unchecked;
};

struct MilestoneRow {
    ios::ImageViewPtr tick;
    MilestoneImages images;

    // The flag's text compared: "1" checked, "0" unchecked, no picture for anything else.
    void show(const Json& flag) const;
    // A form's tap: the flag turned over (1 becomes 0, anything else 1) and shown; returns it.
    int flip(const Json& flag) const;
};

// Adds the tick of the frame to the row.
MilestoneRow addMilestoneTick(ios::View& row, ios::Rect frame, MilestoneImages images);

}  // namespace vm::common
