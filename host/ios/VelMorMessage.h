#pragma once

namespace vm::ios {

class View;
class VMViewController;

class VelMorMessage {
public:
    // The OS version as a number (8.0 and later use the host's sheet).
    static double systemVersion();
    // The screen whose root view holds the view; null when the view is on no screen.
    static VMViewController* viewController(const View* view);
};

}  // namespace vm::ios
