#pragma once

#include <string>

#include "host/ios/AlertView.h"
#include "host/ios/VMViewController.h"

namespace vm::common {

// An iOS confirmation dialog: title "提示", the question as the message, the buttons "取消"
// (index 0) and "确定" (index 1); it is its own delegate, and only "确定" acts, by calling the
// instance's one action of the owner (confirm()).
class ConfirmAlertView : public ios::AlertView {
public:
    explicit ConfirmAlertView(std::string question);
    void setViewController(ios::VMViewController* owner) { owner_ = owner; }
    ios::VMViewController* viewController() const { return owner_; }
    // The owner as the screen class that opened it (null for another).
    template <class Screen>
    Screen* viewControllerAs() const {
        return dynamic_cast<Screen*>(owner_);
    }
    void alertView_clickedButtonAtIndex(int index) override;

protected:
    virtual void confirm() = 0;

private:
    ios::VMViewController* owner_ = nullptr;
};

// Asks the question of a confirmation dialog class for its owner screen.
template <class Dialog>
void askConfirmation(ios::VMViewController* owner) {
    auto alert = std::make_shared<Dialog>();
    alert->setViewController(owner);
    alert->show();
}

}  // namespace vm::common
