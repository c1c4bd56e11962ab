#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vm::common::approval {

// A refusal rule of a member pick: a test on one picked user id and the text shown when it
// holds (an iOS notice alert or an Android toast, as the screen shows it).
struct PickRule {
    std::function<bool(const std::string& id)> refuses = {};
    std::string message;
};

// Member by member, in pick order, each rule in order: the first refusal found.
std::optional<std::string> firstRefusalByMember(const std::vector<std::string>& picked,
                                                const std::vector<PickRule>& rules);
// Rule by rule, in rule order, over every picked member: the first refusal found.
std::optional<std::string> firstRefusalByRule(const std::vector<std::string>& picked, const std::vector<PickRule>& rules);

// Whether an id list ("12,34,") holds the id (whole entries only).
bool listHolds(const std::string& idList, const std::string& id);

// The refusals of the picks a feature's screens make, as rule sets in the family's order:
// the feature gives the texts of the checks it makes (an empty text: a check it does not
// make) and the screen the tests, as its front-end compares ids. The leave's Android forms:
//     const ChainRuleTexts kChain{.self = "审批人不能为本人！", .inChain = "该审批人已存在！",
//                                 .copyTo = "该用户已是抄送人！"};
//     chainRules(kChain, {.isSelf = ..., .inChain = ..., .inCopyTo = ...})
struct PickTests {
    std::function<bool(const std::string& id)> isSelf = {};       // the signed-in user
    std::function<bool(const std::string& id)> isProposer = {};   // the request's proposer
    std::function<bool(const std::string& id)> inChain = {};      // one of the approver chain
    std::function<bool(const std::string& id)> inCopyTo = {};     // one of the copy-to list
};

// An approver pick: the user, the proposer, a member of the chain, a copy-to person.
struct ChainRuleTexts {
    std::string self = {};
    std::string proposer = {};
    std::string inChain = {};
    std::string copyTo = {};
};
std::vector<PickRule> chainRules(const ChainRuleTexts& texts, const PickTests& tests);

// A copy-to pick: already in the copy-to list (a check the approver's additions make on
// their own, before the others), the user, the proposer, a member of the chain.
struct CopyToRuleTexts {
    std::string inList = {};
    std::string self = {};
    std::string proposer = {};
    std::string approver = {};
};
std::vector<PickRule> copyToRules(const CopyToRuleTexts& texts, const PickTests& tests);
std::vector<PickRule> copyToListRule(const CopyToRuleTexts& texts, const PickTests& tests);

}  // namespace vm::common::approval
