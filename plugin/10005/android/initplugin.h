/*
 * Declares the Android record screen, whose widgets are created once and then refilled from each
 * delivered record.
 */
#pragma once

#include <string>

#include "common/android/FormSend.h"
#include "host/android/ColumnView.h"
#include "host/android/Layouts.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"

namespace plugin_10005 {

// One attendance record on Android, with its comments and the comment bar.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

    // Not owned; null until doColumnView has built the view.
    vm::android::FunctionEmptyView* theColumnView = nullptr;

private:
    void createFilter(vm::android::FunctionEmptyView* cv);
    void showResult(vm::android::JSONObject& r);
    void enterEditing();
    void leaveEditing();
    void onPublishClick();

    vm::android::Activity* act_ = nullptr;
    // The logged-in user, who decides which title a record gets.
    long long userid_ = 0;
    // The item id of the record shown last, sent with a comment.
    std::string itemid_;
    bool editing_ = false;
    vm::android::TextViewPtr time_, type_, address_, remark_, count_;
    vm::android::EditTextPtr input_;
    vm::android::ButtonPtr publish_;
    vm::android::LinearLayoutPtr comments_;
    // Carries one comment at a time; the command filter passes it the commands that end a send.
    vm::common::FormSend comment_;
};

}  // namespace plugin_10005
