#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vm::common::approval {

// A refusal rule of a member pick: a test on one picked user id and the text shown when it
// holds (an iOS notice alert or an Android toast, as the screen shows it).
struct PickRule {
    std::function<bool(const std::string& id)> refuses;
    std::string message;
};

// Member by member, in pick order, each rule in order: the first refusal found.
std::optional<std::string> firstRefusalByMember(const std::vector<std::string>& picked,
                                                const std::vector<PickRule>& rules);
// Rule by rule, in rule order, over every picked member: the first refusal found.
std::optional<std::string> firstRefusalByRule(const std::vector<std::string>& picked, const std::vector<PickRule>& rules);

// Whether an id list ("12,34,") holds the id (whole entries only).
bool listHolds(const std::string& idList, const std::string& id);

}  // namespace vm::common::approval
