#pragma once

#include <map>
#include <string>

#include "host/android/Layouts.h"
#include "host/android/PluginScreen.h"
#include "host/android/TextView.h"

namespace plugin_10045 {

// The project budget itemiser on Android: the running total, one row per budget item, the add
// row, and the panel at the bottom that adds, changes and deletes an item. It starts empty
// every time and hands nothing back.
class InitPlugin : public vm::android::PluginScreen {
public:
    vm::android::ColumnViewPtr doColumnView(vm::android::Activity* act, vm::android::JSONObject& json) override;

    // The row open in the panel (-1: a new item) and its amount before the change.
    int openRow = -1;
    std::string oldAmount;

private:
    struct Row {
        vm::android::LinearLayoutPtr view;
        vm::android::TextViewPtr name, amount;
        std::string nameText, amountText, description;
    };
    void openPanel(int rowId);
    void closePanel();
    void onSaveClick();
    void onDeleteClick();
    void addRow(const std::string& name, const std::string& amount, const std::string& description);
    void showRow(Row& row);
    // The total's text as a number, and the total shown as "￥" and the number.
    double total() const;
    void setTotal(double value);

    vm::android::Activity* act_ = nullptr;
    vm::android::TextViewPtr total_;
    vm::android::LinearLayoutPtr items_, overlay_;
    vm::android::EditTextPtr name_, amount_, description_;
    vm::android::ButtonPtr giveUp_, delete_;
    std::map<int, Row> rows_;
    int nextId_ = 0;
};

}  // namespace plugin_10045
