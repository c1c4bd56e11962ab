#pragma once

#include <map>
#include <optional>
#include <string>

#include "host/sim/Json.h"

namespace vm::sim {

// The host's local store of rows, records and tab counts, per server function.
class Cache {
public:
    // Rows as loaded (a JSON array; anything else stores none), after those of earlier pages
    // when `append`.
    void putRows(const std::string& function, long long category, const Json& rows, bool append);
    void putRows(const std::string& function, long long category, const SharedRows& rows, bool append);
    bool hasRows(const std::string& function, long long category) const;
    Json rows(const std::string& function, long long category) const;
    void clearRows(const std::string& function, long long category);
    // The cached row of an item in a category; null when there is none.
    Json row(const std::string& function, long long category, long long itemId) const;

    void putRecord(const std::string& function, long long itemId, const Json& record);
    std::optional<Json> record(const std::string& function, long long itemId) const;
    void dropRecord(const std::string& function, long long itemId);

    void putCounts(const std::string& function, long long category, const Json& counts);
    // Null before a load brought counts.
    Json counts(const std::string& function, long long category) const;

private:
    using Key = std::pair<std::string, long long>;
    std::map<Key, SharedRows> rows_;
    std::map<Key, Json> records_, counts_;
};

}  // namespace vm::sim
