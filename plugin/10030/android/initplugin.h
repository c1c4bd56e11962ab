#pragma once

#include <string>
#include <vector>

#include "common/android/FormSend.h"
#include "common/meeting/AndroidMinutesForm.h"
#include "host/android/PluginScreen.h"

namespace plugin_10030 {

// The minutes detail on Android: the loading text until the record is shown, then the reading
// panel (with "归档" in the title bar on published minutes of tab "0" and on minutes of tab
// "1") or the user's own draft of tab "0" in the draft form with "删除" and "发布". The
// fields are the state of one opening, and start from their declared values.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void showResult(vm::android::JSONObject& r);
    void createFilter(vm::android::FunctionEmptyView& cv);
    // The date-time dialog of the draft form's time row.
    void getDateAndTime();

private:
    void buildReadingPanel();
    void showView(const vm::android::ViewPtr& view);
    void fillReadingPanel(const vm::android::JSONObject& r);
    void onSendClick();
    void onDeleteClick();
    void onArchiveClick();

    vm::android::Activity* act_ = nullptr;
    vm::android::FunctionEmptyView* view_ = nullptr;
    // The record's "itemid" and "pcatid", as texts.
    std::string itemId_;
    std::string tab_;
    vm::android::TextViewPtr loading_;
    vm::android::ScrollViewPtr reading_, draft_;
    // The reading panel's rows and their values, top to bottom.
    std::vector<vm::android::LinearLayoutPtr> readingRows_;
    std::vector<vm::android::TextViewPtr> readingValues_;
    vm::common::meeting::AndroidMinutesForm form_;
    // The screen's send: the draft's publication, which keeps the draft form as it was when it
    // fails or is refused, its deletion or the archive, which close the screen at their end.
    vm::common::FormSend send_;
};

}  // namespace plugin_10030
