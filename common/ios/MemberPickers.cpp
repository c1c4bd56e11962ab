/*
 * Opens the member picker for a form, turns its answers into comma-ended text, and builds the
 * toolbar that closes the keyboard. Answers arrive through the delegate, either as records for
 * memberSelection() or as plain ids for checkedIdList().
 */
#include "common/ios/MemberPickers.h"

#include "common/FunctionIds.h"
#include "common/IdList.h"
#include "host/ios/CompanyModel.h"
#include "host/ios/Record.h"

namespace vm::common {

std::shared_ptr<ios::MemberPicker> openMemberPicker(ios::VMViewController& screen,
                                                    ios::SelectCompanyMemberDelegate& delegate, bool multiple,
                                                    const Json& pretick) {
    Json column = ios::CompanyModel::sharedModel().getColumnByFunctionId(fn::kMemberPicker);
    column["creategroup"] = "1";
    auto picker = ios::ColumnControllerFactory::sharedModel().allocVelmorController_columnJSON(fn::kMemberPicker, column);
    // Without a picker nothing is presented, and the caller gets null.
    if (!picker) return nullptr;
    // The delegate and the ticks are set before the picker is presented. Each kind of choice has
    // its own delegate setter, and a single choice ignores `pretick`.
    if (multiple) {
        picker->setCheckSelectDelegate(&delegate);
        picker->setSelectedUserList(postedIdList(ios::stringValue(pretick), LastComma::Added));
    } else {
        picker->setSelectDelegate(&delegate);
    }
    screen.presentModalViewController_animated(picker, true);
    return picker;
}

// Each record adds one piece to both texts, so ids and names stay in step: user ids 3 and 8 give
// "3,8,". Anything but an array gives two empty texts.
MemberSelection memberSelection(const Json& records) {
    MemberSelection s;
    if (!records.is_array()) return s;
    for (auto& r : records) {
        s.ids += ios::stringForKey(r, "userid") + ",";
        s.names += ios::stringForKey(r, "nickname") + ",";
    }
    return s;
}

// Input that is not an array is treated as an empty choice.
std::string checkedIdList(const Json& userIds) {
    std::vector<std::string> ids;
    if (userIds.is_array())
        for (auto& id : userIds) ids.push_back(ios::stringValue(id));
    return joinIdList(ids);
}

ios::ToolbarPtr makeKeyboardToolbar(std::function<void()> dismissKeyBoard, const KeyboardBarLook& look) {
    auto toolbar = ios::Toolbar::create(ios::Rect{0, 0, 320, look.height});
    if (look.colour) toolbar->setBackgroundColor(*look.colour);
    // The flexible space takes up the free width and so pushes the button to the right.
    toolbar->setItems({ios::BarButtonItem::system(ios::BarButtonItem::System::FlexibleSpace),
                       ios::BarButtonItem::titled("收起", ios::BarButtonItem::Style::Done, std::move(dismissKeyBoard))});
    return toolbar;
}

}  // namespace vm::common
