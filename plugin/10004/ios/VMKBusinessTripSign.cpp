/*
 * Ties this view's appearing and disappearing to SignView's location watch.
 */
#include "ios/VMKBusinessTripSign.h"

namespace plugin_10004 {

void VMKBusinessTripSign::Appear() { startWatch(); }

void VMKBusinessTripSign::Disappear() { stopWatch(); }

}  // namespace plugin_10004
