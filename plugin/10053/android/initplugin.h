#pragma once

#include <memory>
#include <string>

#include "common/android/Dialogs.h"
#include "common/servicetrace/AndroidTraceForm.h"
#include "host/android/ImageTable.h"
#include "host/android/PluginScreen.h"

namespace plugin_10053 {

// The new service trace form on Android: the name, the description, the deadline, one person
// in charge, the co-handlers and the pictures, then "提交申请" or "保存草稿", each a trace upload
// whose end closes the screen or shows its status dialog. The fields are the state of one
// opening, and start from their declared values.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

private:
    void createFilter(vm::android::ColumnView* cv);
    int preCommand(int cmdId, const vm::android::CommandParam& param1, const vm::android::Intent* param2);
    void getDateAndTime();
    void onSendClick();
    void onSaveDraftsClick();
    void upload(bool draft);
    void showStatusDialog(const std::string& text);

    vm::android::Activity* act_ = nullptr;
    vm::android::FunctionEmptyView* view_ = nullptr;
    vm::common::servicetrace::AndroidTraceForm form_;
    std::shared_ptr<vm::android::ImageTable> theImgTable;
    std::unique_ptr<vm::common::DateTimeDialog> dateTime_;
};

}  // namespace plugin_10053
