#pragma once

#include <memory>
#include <string>

#include "common/approval/AndroidCommentArea.h"
#include "host/android/ColumnView.h"
#include "host/android/Layouts.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"

namespace plugin_10049 {

// One progress event on Android: its rows, the message area with the names of those who
// praised it, and the title bar's "编辑" for the event's person in charge while the project is
// open.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionEmptyView* cv);

private:
    void showResult(vm::android::JSONObject& r);
    void onEditClick();

    vm::android::Activity* act_ = nullptr;
    vm::android::FunctionEmptyView* view_ = nullptr;
    // The event's id as the last load gave it.
    std::string itemId_;
    vm::android::TextViewPtr subject_, time_, place_, person_, content_, praiseNames_;
    vm::android::ImageViewPtr milestone_;
    vm::android::LinearLayoutPtr praiseLine_;
    vm::android::DrawablePtr checked_, unChecked_;
    std::unique_ptr<vm::common::approval::AndroidCommentArea> comments_;
};

}  // namespace plugin_10049
