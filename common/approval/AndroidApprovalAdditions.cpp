/*
 * Lets an approver extend a record's approver chain and copy-to list before agreeing. A load calls
 * reset; a tap then opens the member picker and notes in mode_ which list is meant, and
 * onPickerResult hands the confirmed pick to addApprover or addCopyTo. Both check it through
 * tests() and either toast the refusal and keep nothing, or extend the shown text and the stored
 * ids. agreementFields reads those same ids.
 */
#include "common/approval/AndroidApprovalAdditions.h"

#include "common/IdList.h"
#include "common/android/Dialogs.h"
#include "common/approval/AndroidRecordTexts.h"
#include "common/approval/PickRules.h"
#include "host/android/JSONObject.h"

namespace vm::common::approval {

namespace {
// A user id as Android compares it: as a number; 0 for a text that is none.
long long idNumber(const std::string& id) { return android::jsonInteger(Json(id)); }

}  // namespace

// Built afresh for each check: the ids and the copy-to list are captured by value, so an earlier
// result would not see people added since. The slots are captured as a pointer and read live. A
// login or proposer id of 0 switches its test off, since idNumber also gives 0 for a text that is
// no number.
PickTests AndroidApprovalAdditions::tests() const {
    long long login = loginUserId_;
    long long proposer = proposerId_;
    // The slots keep each id with its comma, so the chain test below looks for "15," and not "15".
    const AndroidApproverRows* slots = slots_;
    std::string copyTo = copyToIds_;
    return {.isSelf = [login](const std::string& p) { return login != 0 && idNumber(p) == login; },
            .isProposer = [proposer](const std::string& p) { return proposer != 0 && idNumber(p) == proposer; },
            .inChain = [slots](const std::string& p) { return slots && slots->holds(p + ","); },
            .inCopyTo = [copyTo](const std::string& p) { return listHolds(copyTo, p); }};
}

// Keeps the pointers without owning them, so the slots and both views must outlive their use here.
// It leaves allowed_ as it was; the caller sets that separately through setAllowed.
void AndroidApprovalAdditions::reset(AndroidApproverRows* slots, android::TextView* approverValue,
                                     android::TextView* copyToValue, const std::string& copyToIds, long long proposerId,
                                     long long loginUserId) {
    slots_ = slots;
    approverValue_ = approverValue;
    copyToValue_ = copyToValue;
    // addCopyTo appends straight onto this text, so it must end in a comma: "7,8," plus "9" reads
    // as three ids, "7,8" plus "9" as 7 and 89.
    copyToIds_ = postedIdList(copyToIds, LastComma::Added);
    proposerId_ = proposerId;
    loginUserId_ = loginUserId;
}

std::vector<PostField> AndroidApprovalAdditions::agreementFields() const {
    return {{"approverID", slots_ ? slots_->joined() : std::string()}, {"CC", copyToIds_}};
}

void AndroidApprovalAdditions::pickApprover(const std::function<void()>& installFilter) {
    if (!allowed_) return;
    pick_.open(act_, false);
    // Only the latest tap counts: opening the other picker overwrites the mode that onPickerResult
    // goes by.
    mode_ = 2;
    if (installFilter) installFilter();
}

void AndroidApprovalAdditions::pickCopyTo(const std::function<void()>& installFilter) {
    if (!allowed_) return;
    pick_.open(act_, true);
    mode_ = 1;
    if (installFilter) installFilter();
}

void AndroidApprovalAdditions::onPickerResult(const android::CommandParam& param1, const android::Intent* param2) {
    PickerResult r = pick_.take(param1, param2);
    // The approver's turn is the record's as it stands now, not as it stood when the picker opened.
    if (!r.confirmed || !allowed_) return;
    // A confirmed answer without ids changes nothing; the check also keeps front() below from
    // reading an empty list.
    auto ids = split_strName_strChar(r.ids, ",");
    if (ids.empty()) return;
    if (mode_ == 2) addApprover(ids.front(), blanksForCommas(r.names));
    else if (mode_ == 1) addCopyTo(joinIdList(ids), blanksForCommas(r.names));
}

void AndroidApprovalAdditions::addApprover(const std::string& id, const std::string& name) {
    if (!slots_) return;
    // The candidate goes in as a bare id; the comma is added only when it is stored.
    auto refusal = firstRefusalByMember({id}, chainRules(texts_.approver, tests()));
    if (refusal) {
        toast(*refusal);
        return;
    }
    if (approverValue_) approverValue_->setText(approverValue_->getText() + " " + name);
    // The slot only: the chain's member rows belong to the draft form, which is not shown here.
    slots_->addSlot(id + ",");
}

void AndroidApprovalAdditions::addCopyTo(const std::string& ids, const std::string& names) {
    auto picked = split_strName_strChar(ids, ",");
    // A single refusal drops the whole pick. If 5 is the user and 8 is already in the list,
    // picking both gives the inList text when the list is checked first, and the self text when
    // the members are.
    auto inList = [&] { return firstRefusalByRule(picked, copyToListRule(texts_.copyTo, tests())); };
    auto byMember = [&] { return firstRefusalByMember(picked, copyToRules(texts_.copyTo, tests())); };
    bool listFirst = texts_.copyToOrder == CopyToOrder::ListFirst;
    auto refusal = listFirst ? inList() : byMember();
    // The second check runs only if the first passed, so one toast at most appears.
    if (!refusal) refusal = listFirst ? byMember() : inList();
    if (refusal) {
        toast(*refusal);
        return;
    }
    if (copyToValue_) copyToValue_->setText(copyToValue_->getText() + " " + names);
    copyToIds_ += ids;
}

}  // namespace vm::common::approval
