/*
 * Builds ordered lists of refusal rules from a feature's texts and a screen's tests, then runs
 * picked ids through them until one is refused. The order of the list matters, because the search
 * stops at the first rule that holds and its message is the one returned. Nothing is kept between
 * calls.
 */
#include "common/approval/PickRules.h"

#include "common/IdList.h"

namespace vm::common::approval {

std::optional<std::string> firstRefusalByMember(const std::vector<std::string>& picked,
                                                const std::vector<PickRule>& rules) {
    // The outer loop decides which message wins. If the second rule refuses the first pick and the
    // first rule refuses the second pick, this returns the second rule's message and
    // firstRefusalByRule the first rule's.
    for (auto& id : picked)
        for (auto& rule : rules)
            if (rule.refuses && rule.refuses(id)) return rule.message;
    return std::nullopt;
}

std::optional<std::string> firstRefusalByRule(const std::vector<std::string>& picked, const std::vector<PickRule>& rules) {
    for (auto& rule : rules)
        for (auto& id : picked)
            if (rule.refuses && rule.refuses(id)) return rule.message;
    return std::nullopt;
}

namespace {
void addRule(std::vector<PickRule>& rules, const std::string& text, const std::function<bool(const std::string&)>& test) {
    // A rule needs both a text and a test; with either one missing the check is left out.
    if (!text.empty() && test) rules.push_back({test, text});
}
}  // namespace

std::vector<PickRule> chainRules(const ChainRuleTexts& texts, const PickTests& tests) {
    std::vector<PickRule> rules;
    addRule(rules, texts.self, tests.isSelf);
    addRule(rules, texts.proposer, tests.isProposer);
    addRule(rules, texts.inChain, tests.inChain);
    addRule(rules, texts.copyTo, tests.inCopyTo);
    return rules;
}

std::vector<PickRule> copyToRules(const CopyToRuleTexts& texts, const PickTests& tests) {
    std::vector<PickRule> rules;
    addRule(rules, texts.self, tests.isSelf);
    addRule(rules, texts.proposer, tests.isProposer);
    addRule(rules, texts.approver, tests.inChain);
    return rules;
}

std::vector<PickRule> copyToListRule(const CopyToRuleTexts& texts, const PickTests& tests) {
    std::vector<PickRule> rules;
    addRule(rules, texts.inList, tests.inCopyTo);
    return rules;
}

bool listHolds(const std::string& idList, const std::string& id) {
    // Keeps an empty id from matching an empty piece, should split yield one for a list that ends
    // in a comma.
    if (id.empty()) return false;
    for (auto& piece : split(idList, ","))
        if (piece == id) return true;
    return false;
}

}  // namespace vm::common::approval
