#pragma once

#include <string>
#include <vector>

#include "ScheduleItem.h"
#include "common/android/Dialogs.h"
#include "common/android/FormSend.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"

namespace plugin_10003 {

// The schedule editor on Android: a function empty view of rows that each open a dialog, a
// save and a delete button; an item that another user created opens read-only. A save or a
// delete closes the editor once it went through; one that failed or was refused leaves it as
// it was.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;
    void createFilter(vm::android::FunctionEmptyView* view);

    // The open item. The item id is "0" for a new item.
    std::string itemId = "0";
    std::string date;      // yyyy-MM-dd
    std::string time;      // HH:mm
    std::string weekday;
    std::string content;
    std::string codes[4] = {"0", "0", "0", "0"};  // priority, reminder way, reminder time, repeat
    std::string sharedUsers;
    std::string sharedUserId;

private:
    struct ChoiceRow {
        const ChoiceField* field = nullptr;
        vm::android::EditTextPtr row;
    };
    vm::android::EditTextPtr addRow(std::function<void()> onClick, bool valueImage = true);
    void buildAdvancedRow();
    void buildButtons();
    void showResult(vm::android::JSONObject& record);
    void drawRows();
    void drawChoice(int index);
    void setDate(const std::string& text);
    void onChoiceClick(int index);
    void onAdvancedClick();
    void showAdvanced(bool shown);
    void onSaveClick();
    void onDeleteClick();
    void makeReadOnly(const std::string& creator);

    vm::android::Activity* act_ = nullptr;
    vm::android::FunctionEmptyView* view_ = nullptr;
    long long openedId_ = 0;
    bool contentIsNull_ = false;   // the loaded content was a JSON null (shown "null", posted empty)
    bool advancedShown_ = false;
    vm::android::LinearLayoutPtr rows_, buttons_;
    vm::android::EditTextPtr dateRow_, timeRow_, contentRow_, sharedRow_;
    ChoiceRow choices_[4];
    std::vector<vm::android::EditTextPtr> valueRows_;
    vm::android::ImageViewPtr advancedImage_;
    vm::android::ButtonPtr deleteButton_, saveButton_;
    vm::common::FormSend send_;
    // The shared users' picker.
    vm::common::MemberPick sharedPick_;
};

}  // namespace plugin_10003
