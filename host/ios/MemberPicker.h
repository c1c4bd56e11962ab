#pragma once

#include <memory>
#include <string>

#include "host/ios/VMViewController.h"

namespace vm::ios {

// What a screen that receives member-picker results defines.
class SelectCompanyMemberDelegate {
public:
    virtual ~SelectCompanyMemberDelegate() = default;
    // Multiple choice: records {"userid", "nickname"} in the picker's order, or null when none
    // is ticked. A screen that defines only memberCheckedSelected gets the ids instead.
    virtual void memberCheckedSelectedEx(const Json& records);
    virtual void memberCheckedSelected(const Json& userIds) { (void)userIds; }
    // Single choice: the member's user id, user name and display name.
    virtual void memberSelected_userName_nickName(const std::string& userId, const std::string& userName,
                                                  const std::string& nickName) {
        (void)userId;
        (void)userName;
        (void)nickName;
    }
};

// The host's member picker function.
inline constexpr int kMemberPickerFunction = 105;

// The host's member picker (function 105), presented modally by the screen that wants it.
class MemberPicker : public VMViewController {
public:
    explicit MemberPicker(Json column);

    void setSelectDelegate(SelectCompanyMemberDelegate* delegate);
    void setCheckSelectDelegate(SelectCompanyMemberDelegate* delegate);
    void setSelectedUserList(const std::string& ids) { selected_ = ids; }

    bool isMultiple() const { return multiple_; }
    const std::string& selectedUserList() const { return selected_; }
    const Json& column() const { return column_; }
    SelectCompanyMemberDelegate* delegate() const { return delegate_; }

    void viewDidLoad() override;
    // The user's answer: an array confirms the ticked members (records with "userid" and
    // "nickname"; for single choice the first), possibly none; anything else (null) leaves
    // the picker with none ticked.
    void answer(const Json& members);

private:
    Json column_;
    SelectCompanyMemberDelegate* delegate_ = nullptr;
    bool multiple_ = false;
    std::string selected_;
};

class ColumnControllerFactory {
public:
    static ColumnControllerFactory& sharedModel();
    // 105: a new member picker for the column record (not shown yet); null for other ids.
    std::shared_ptr<MemberPicker> allocVelmorController_columnJSON(int function, const Json& column);
};

}  // namespace vm::ios
