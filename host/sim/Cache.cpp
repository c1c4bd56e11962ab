/*
 * Keeps three maps, each keyed by a function name and a number: a category for rows and counts, an
 * item id for records. Reads hand back copies, so changing a result leaves the store as it was.
 * Rows are held as shared JSON, so storing shared rows copies pointers, while reading a whole list
 * copies each row.
 */
#include "host/sim/Cache.h"

#include <cstdlib>

namespace vm::sim {

void Cache::putRows(const std::string& function, long long category, const Json& rows, bool append) {
    putRows(function, category, shareRows(rows.is_array() ? Json(rows) : Json::array()), append);
}

void Cache::putRows(const std::string& function, long long category, const SharedRows& rows, bool append) {
    // The subscript creates the entry even for an empty page, so hasRows then answers true: loaded
    // with no rows differs from never loaded.
    SharedRows& slot = rows_[{function, category}];
    if (!append) slot.clear();
    slot.insert(slot.end(), rows.begin(), rows.end());
}

bool Cache::hasRows(const std::string& function, long long category) const { return rows_.count({function, category}) > 0; }

Json Cache::rows(const std::string& function, long long category) const {
    Json out = Json::array();
    auto it = rows_.find({function, category});
    if (it != rows_.end())
        for (const SharedJson& r : it->second) out.push_back(*r);
    return out;
}

void Cache::clearRows(const std::string& function, long long category) { rows_.erase({function, category}); }

Json Cache::row(const std::string& function, long long category, long long itemId) const {
    auto it = rows_.find({function, category});
    if (it == rows_.end()) return nullptr;
    for (const SharedJson& shared : it->second) {
        const Json& r = *shared;
        if (!r.is_object()) continue;
        auto id = r.find("id");
        if (id == r.end()) continue;
        // Ids may be numbers or text, so 12 and "12" both find item 12. Text is read up to its
        // first non-digit, and text with no leading number counts as 0.
        long long v = id->is_number_integer() ? id->get<long long>()
                      : id->is_number()       ? truncatedInteger(id->get<double>())
                      : id->is_string()       ? std::strtoll(id->get<std::string>().c_str(), nullptr, 10)
                                              : -1;
        if (v == itemId) return r;
    }
    return nullptr;
}

void Cache::putRecord(const std::string& function, long long itemId, const Json& record) {
    records_[{function, itemId}] = record;
}

std::optional<Json> Cache::record(const std::string& function, long long itemId) const {
    auto it = records_.find({function, itemId});
    // No value means nothing was stored, which stays distinct from a stored JSON null.
    if (it == records_.end()) return std::nullopt;
    return it->second;
}

void Cache::dropRecord(const std::string& function, long long itemId) { records_.erase({function, itemId}); }

void Cache::putCounts(const std::string& function, long long category, const Json& counts) {
    counts_[{function, category}] = counts;
}

Json Cache::counts(const std::string& function, long long category) const {
    auto it = counts_.find({function, category});
    return it == counts_.end() ? Json(nullptr) : it->second;
}

}  // namespace vm::sim
