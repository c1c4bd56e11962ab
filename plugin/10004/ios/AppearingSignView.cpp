/*
 * Routes the base class's watch hooks through Appear and Disappear.
 */
#include "ios/AppearingSignView.h"

namespace plugin_10004 {

void AppearingSignView::Appear() { startWatch(); }

void AppearingSignView::Disappear() { stopWatch(); }

}  // namespace plugin_10004
