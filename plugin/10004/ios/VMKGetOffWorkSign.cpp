/*
 * Ties this view's appearing and disappearing to SignView's location watch.
 */
#include "ios/VMKGetOffWorkSign.h"

namespace plugin_10004 {

void VMKGetOffWorkSign::Appear() { startWatch(); }

void VMKGetOffWorkSign::Disappear() { stopWatch(); }

}  // namespace plugin_10004
