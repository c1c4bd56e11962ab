#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/ItemRequests.h"
#include "common/android/Dialogs.h"
#include "common/approval/AndroidApproverRows.h"
#include "common/approval/PickRules.h"
#include "host/android/Activity.h"
#include "host/android/ColumnViewMethodFilter.h"
#include "host/android/TextView.h"

namespace vm::common::approval {

// The refusal texts of an approver's additions, per feature, and the order of the copy-to
// checks: an approver pick is checked against the user, the proposer, the approver slots and
// the copy-to list in that order; a copy-to pick, where the copy-to list comes first, against
// the copy-to list (every member), then member by member against the user and the approver
// slots, or, where the members come first, member by member against the user and the
// approver slots, then against the copy-to list. The leave detail's (the list first):
//     {{.self = "审批人不能为本人！", .proposer = "不可将发起人设为审批人！", .inChain = "该审批人已存在！",
//       .copyTo = "该用户已是抄送人！"},
//      {.inList = "抄送人已存在！", .self = "抄送人不能为本人！", .approver = "审批人已存在，不能添加为抄送人！"}}
// The business trip and the project application details check the members first
// (CopyToOrder::MembersFirst).
enum class CopyToOrder { ListFirst, MembersFirst };
struct AdditionTexts {
    ChainRuleTexts approver;
    CopyToRuleTexts copyTo;
    CopyToOrder copyToOrder = CopyToOrder::ListFirst;
};

// What an approver adds on Android before agreeing: approvers (one at a time, appended after
// the stored chain) and copy-to people (added to the list), each checked before it is kept.
// The additions live with the screen until the next load resets them.
//
// A sibling detail makes one in doColumnView with its AdditionTexts, resets it on every load
// with its approver slots, the two values shown and the record's copy-to list, allows it for
// the viewers its DetailControls table names, and sends agreementFields() with its agreement.
class AndroidApprovalAdditions {
public:
    AndroidApprovalAdditions(android::Activity* act, AdditionTexts texts) : act_(act), texts_(std::move(texts)) {}

    // A load of the record: the chain slots filled from the record, the copy-to id list and the
    // two values shown; the proposer and the signed-in user as the checks compare them.
    void reset(AndroidApproverRows* slots, android::TextView* approverValue, android::TextView* copyToValue,
               const std::string& copyToIds, long long proposerId, long long loginUserId);
    void setAllowed(bool on) { allowed_ = on; }

    // Taps on the approver value and the copy-to value: open the member picker (one member or
    // several) and have the screen install the addition filter (installFilter).
    void pickApprover(const std::function<void()>& installFilter);
    void pickCopyTo(const std::function<void()>& installFilter);
    // The member-picker result command 690 while the addition filter stands: the answer of the
    // last pick opened, taken while the last load allows the additions.
    void onPickerResult(const android::CommandParam& param1, const android::Intent* param2);

    // What an agreement posts of the additions: "approverID", the whole chain of the slots, and
    // "CC", the copy-to id list.
    std::vector<PostField> agreementFields() const;

private:
    PickTests tests() const;
    void addApprover(const std::string& id, const std::string& name);
    void addCopyTo(const std::string& ids, const std::string& names);

    android::Activity* act_;
    AdditionTexts texts_;
    AndroidApproverRows* slots_ = nullptr;
    android::TextView* approverValue_ = nullptr;
    android::TextView* copyToValue_ = nullptr;
    std::string copyToIds_;
    long long proposerId_ = 0;
    long long loginUserId_ = 0;
    bool allowed_ = false;
    int mode_ = 0;   // 2 approver, 1 copy-to, 0 none
    MemberPick pick_;
};

}  // namespace vm::common::approval
