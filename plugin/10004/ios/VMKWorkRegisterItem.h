#pragma once

#include <memory>

#include "host/ios/VMViewController.h"
#include "host/ios/View.h"

namespace plugin_10004 {

class SignView;

// An older sign-type chooser that no screen creates: a panel of "registerImg.png" with the
// four choices, each carrying a highlight image that nothing shows. A choice lays a new sign
// view of its type over the kept controller's view.
class VMKWorkRegisterItem : public vm::ios::View {
public:
    void initWithFrame(vm::ios::Rect frame);
    void setViewController(vm::ios::VMViewController* vc) { viewController_ = vc; }

private:
    void present(const std::shared_ptr<SignView>& view);
    vm::ios::VMViewController* viewController_ = nullptr;
};

}  // namespace plugin_10004
