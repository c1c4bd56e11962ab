#pragma once

#include <string>

#include "common/android/FormSend.h"
#include "host/android/ColumnView.h"
#include "host/android/Layouts.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"

namespace plugin_10006 {

// The stand-alone sign-in on Android: the sign type comes as the opening "contentId" (1 to
// 4); the screen shows the time of opening and the address of the location result, takes a
// remark and sends the sign-in, then closes once it went through (after a failure or a refusal
// it stays as it was).
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

private:
    void createFilter(vm::android::FunctionEmptyView* cv);
    void onLocationResult(const vm::android::CommandParam& address);
    void onConfirmClick();

    vm::android::Activity* act_ = nullptr;
    vm::android::FunctionEmptyView* view_ = nullptr;
    long long type_ = 1;
    std::string latitude_, longitude_, sentAddress_;
    vm::android::TextViewPtr addressLine_;
    vm::android::EditTextPtr remark_;
    // The static map picture of the position; the screen does not show it.
    vm::android::ImageViewPtr map_;
    vm::common::FormSend send_;
};

}  // namespace plugin_10006
