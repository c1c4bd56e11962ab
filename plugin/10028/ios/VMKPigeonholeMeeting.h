#pragma once

#include "ios/VMKMineReceiveMeeting.h"

namespace plugin_10028 {

// The row of archived minutes: as a received row.
class VMKPigeonholeMeeting : public VMKMineReceiveMeeting {
public:
    using VMKMineReceiveMeeting::VMKMineReceiveMeeting;
};

}  // namespace plugin_10028
