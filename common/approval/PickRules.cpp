#include "common/approval/PickRules.h"

#include "common/IdList.h"

namespace vm::common::approval {

std::optional<std::string> firstRefusalByMember(const std::vector<std::string>& picked,
                                                const std::vector<PickRule>& rules) {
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

bool listHolds(const std::string& idList, const std::string& id) {
    if (id.empty()) return false;
    for (auto& piece : split(idList, ","))
        if (piece == id) return true;
    return false;
}

}  // namespace vm::common::approval
