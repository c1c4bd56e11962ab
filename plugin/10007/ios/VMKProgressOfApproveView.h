#pragma once

#include "host/ios/VMViewController.h"

namespace plugin_10007 {

// The general application hub: one block of three entries, each opening the application list
// of one list tab (started, received, decided).
class VMKProgressOfApproveView : public vm::ios::VMViewController {
public:
    void init() override;
    void viewDidLoad() override;

    void onMyApproveClicked();
    void onRecivApproveClicked();
    void onDoneWaitApproveClicked();

private:
    void openList(int tab, const char* title);
};

}  // namespace plugin_10007
