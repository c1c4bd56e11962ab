/*
 * Ties this view's appearing and disappearing to SignView's location watch.
 */
#include "ios/VMKOtherWorkSign.h"

namespace plugin_10004 {

void VMKOtherWorkSign::Appear() { startWatch(); }

void VMKOtherWorkSign::Disappear() { stopWatch(); }

}  // namespace plugin_10004
