#pragma once

#include <string>
#include <vector>

#include "host/sim/Json.h"

namespace vm::common::projects {

// One member tile: the user id whose portrait it shows (none for an empty id) and the name
// under it (empty where the name list has none at that place).
struct Member {
    std::string id;
    std::string name;
    bool operator==(const Member&) const = default;
};

// iOS, a record's id list and name list: one member per id (an empty piece, such as the one
// after the last comma, is none), with the name at the same place of the name list.
std::vector<Member> iosRecordMembers(const Json& ids, const Json& names);
// The ids of members again as an id list, each followed by a comma.
std::string idListOf(const std::vector<Member>& members);

// Android, a record's id list and name list as the record's texts: one member per
// comma-terminated name, the id at the same place of the id list.
std::vector<Member> androidRecordMembers(const std::string& ids, const std::string& names);
// Android, the member picker's "userlist" (ids each followed by "_") and "usernamelist" (names
// separated by ","): one member per picked id, the name at the same place.
std::vector<Member> androidPickedMembers(const std::string& userlist, const std::string& usernamelist);

}  // namespace vm::common::projects
