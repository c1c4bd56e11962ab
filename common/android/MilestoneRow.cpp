/*
 * Shows a milestone flag as a tick picture and works out its opposite, leaving the caller to store
 * what flip returns.
 */
#include "common/android/MilestoneRow.h"

namespace vm::common {

void AndroidMilestoneRow::show(int flag) const { tick->setImageDrawable(flag == 1 ? checked : unchecked); }

int AndroidMilestoneRow::flip(int flag) const {
    int flipped = flag == 1 ? 0 : 1;
    show(flipped);
    return flipped;
}

}  // namespace vm::common
