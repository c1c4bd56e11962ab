/*
 * Maps this view's own start and stop methods onto SignView's location watch.
 */
#include "ios/VMKStartWorkSign.h"

namespace plugin_10004 {

void VMKStartWorkSign::viewWillAppear() { startWatch(); }

void VMKStartWorkSign::viewWillDisappear() { stopWatch(); }

}  // namespace plugin_10004
