#pragma once

#include <string>
#include <vector>

#include "host/ios/Button.h"
#include "host/ios/FunctionDetailEmptyController.h"
#include "host/ios/Label.h"
#include "host/ios/ScrollView.h"
#include "host/ios/TextInput.h"

namespace plugin_10045 {

// The project budget itemiser: the total, one row per budget item (its name and amount) and
// the add row, with an overlay that adds, changes and deletes an item. Opened with the
// budget lists as column keys it hands the edited lists back through "保存" on the navigation
// bar; opened with an application's item id it shows that application's items.
class VMKCompanyProjectBudgetDetail : public vm::ios::FunctionDetailEmptyController {
public:
    void init() override;
    void setBudgetName(const vm::Json& value) override;
    void setBudgetPrice(const vm::Json& value) override;
    void setBudgetEvent(const vm::Json& value) override;
    void viewDidLoad() override;
    void updateDataViews() override;

    // The lists from the column keys, and from the loaded application.
    void showNewBudgetList();
    void showPjtBudgetListView();
    void rebuildBudgetListView();

    void onSureAddBudgetTapClicked();
    void onNewAddBudgetTapClicked();
    void onSaveBudgetTapClicked();
    void onDismissAddBudgetTapClicked();
    void onLookBudgetTapClicked(int position);
    void onEditBudgetTapClicked();
    void onDeleteBudgetTapClicked();
    void deleteBudgetDetailData();
    void onDismissKeyBordTapClicked();

    // The items: entry i - 1 of each list is item i.
    std::vector<std::string> nameList, valueList, eventList;
    // The item open in the overlay, from 1; 0 for none.
    int position = 0;

private:
    void buildOverlay();
    void openOverlay(bool editMode);
    void closeOverlay();
    // Whether the overlay's name and description can travel in the lists; alerts if not.
    bool overlayTextsTravel();
    vm::Json handedBack() const;

    vm::Json budgetName_, budgetPrice_, budgetEvent_;
    vm::ios::ScrollViewPtr page_;
    vm::ios::LabelPtr total_;
    vm::ios::ViewPtr addRow_;
    std::vector<vm::ios::ViewPtr> itemRows_;
    vm::ios::ButtonPtr handBack_;
    vm::ios::ViewPtr overlay_;
    vm::ios::TextFieldPtr name_, amount_, description_;
    vm::ios::ButtonPtr confirm_, dismiss_, save_, delete_;
};

}  // namespace plugin_10045
