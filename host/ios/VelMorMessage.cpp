/*
 * Reads the OS version from the host's settings, and finds a view's screen by climbing from the
 * view itself to the nearest ancestor holding a controller.
 */
#include "host/ios/VelMorMessage.h"

#include "host/ios/View.h"
#include "host/sim/Services.h"

namespace vm::ios {

double VelMorMessage::systemVersion() { return sim::Services::current().settings().systemVersion; }

VMViewController* VelMorMessage::viewController(const View* view) {
    for (const ui::Widget* w = view; w; w = w->parent()) {
        if (auto* v = dynamic_cast<const View*>(w); v && v->controller()) return v->controller();
    }
    return nullptr;
}

}  // namespace vm::ios
