#pragma once

#include <functional>
#include <vector>

#include "ScheduleItem.h"
#include "common/ios/PickerSheets.h"
#include "host/ios/Button.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/ImageView.h"
#include "host/ios/Label.h"
#include "host/ios/MemberPicker.h"
#include "host/ios/ScrollView.h"
#include "host/ios/VMActionSheet.h"

namespace plugin_10003 {

// The schedule editor: one item's start, content, priority and, in the advanced group,
// reminder way, reminder time, repeat rule and shared users; adds, changes or deletes it.
// An item that another user created opens read-only.
class CompanyUserScheduleEdit : public vm::ios::FunctionDetailEmptyController,
                                public vm::ios::SelectCompanyMemberDelegate {
public:
    void init() override;
    void setBeginTime(long long seconds) override;
    void viewDidLoad() override;
    void updateDataViews() override;
    void confirmRequestFinished_request(bool finished, vm::ios::FormRequest& request) override;
    void memberCheckedSelectedEx(const vm::Json& records) override;

    // Row handlers: from iOS 8 the host's sheet, below it the plugin's own picker sheets.
    void onSelectDateClickedIOS8();
    void onSelectTimeClickedIOS8();
    void onPriorityClickedIOS8();
    void onRemindWayClickedIOS8();
    void onRemindTimeClickedIOS8();
    void onRepeatClickedIOS8();
    void onSelectDateClicked();
    void onSelectTimeClicked();
    void onPriorityClicked();
    void onRemindWayClicked();
    void onRemindTimeClicked();
    void onRepeatClicked();
    void onContentClicked();
    void onSharedUsersClicked();
    void onAdvancedClicked();
    void onSaveClicked();
    void onDeleteClicked();

    // Sheet handlers.
    void didDateSelected(long long seconds);
    void onPrioritySelected(long long row);
    void onRemindWaySelected(long long row);
    void onRemindTimeSelected(long long row);
    void onRepeatSelected(long long row);

    // Redraws every row from the screen record.
    void updateViewData();
    void confirmDeleteItem();

    vm::Json detailData = vm::Json::object();
    long long beginTime = 0;   // the start of a new item, handed over by the day list

private:
    struct ChoiceRow {
        const ChoiceField* field = nullptr;
        vm::ios::ViewPtr row;
        vm::ios::LabelPtr value;
    };
    vm::ios::ViewPtr addRow(std::function<void()> onTap, bool valueImage = true);
    ChoiceRow addChoiceRow(const ChoiceField& field, std::function<void()> onIOS8, std::function<void()> below8);
    void openChoiceSheet(const ChoiceField& field, std::function<void(long long)> handler);
    void openPickerSheet(const std::shared_ptr<vm::common::ListPickerSheet>& picker, const ChoiceField& field);
    void storeCode(const ChoiceField& field, long long row);
    void layoutRows();
    void makeReadOnly();
    bool editable() const { return recordReady_ && !readOnly_; }
    long long recordItemId() const;
    void send(const std::string& action, const std::string& query, bool withFields);

    bool hostSheet_ = true;
    bool recordReady_ = false;
    bool readOnly_ = false;
    bool advancedShown_ = false;
    vm::ios::VMActionSheetPtr actionSheet_;
    vm::ios::ScrollViewPtr scroll_;
    std::vector<vm::ios::ViewPtr> valueRows_;   // the eight rows that open a chooser
    vm::ios::ViewPtr dateRow_, timeRow_, contentRow_, advancedRow_, sharedRow_, buttonsRow_;
    vm::ios::LabelPtr dateLabel_, timeLabel_, contentLabel_, placeholder_, sharedLabel_;
    ChoiceRow priority_, remindWay_, remindTime_, repeat_;
    vm::ios::ImageViewPtr advancedImage_;
    vm::ios::ButtonPtr leftButton_, rightButton_;
};

}  // namespace plugin_10003
