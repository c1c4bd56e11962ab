/*
 * Pairs two parallel lists, ids and names, into Member values by position, and joins member ids
 * back into a list. The ids decide how many members an iOS record or an Android pick yields, the
 * names decide it for an Android record. Where the deciding list is the longer one, at() fills the
 * other side with an empty string.
 */
#include "common/projects/Members.h"

#include "common/IdList.h"
#include "host/ios/Record.h"

namespace vm::common::projects {

namespace {
std::string at(const std::vector<std::string>& pieces, std::size_t k) { return k < pieces.size() ? pieces[k] : ""; }

// The pieces of a list, without the empty one after its last separator.
std::vector<std::string> pieces(const std::string& text, const std::string& separator) {
    std::vector<std::string> out = split(text, separator);
    if (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}
}  // namespace

std::vector<Member> iosRecordMembers(const Json& ids, const Json& names) {
    std::vector<Member> out;
    if (ios::isObjectNull(ids)) return out;
    std::vector<std::string> idPieces = pieces(ios::stringValue(ids), ",");
    std::vector<std::string> namePieces = ios::isObjectNull(names) ? std::vector<std::string>{} : pieces(ios::stringValue(names), ",");
    // k also counts the empty ids it skips, so names stay aligned: ids "3,,7" with names "A,B,C"
    // give 3/A and 7/C.
    for (std::size_t k = 0; k < idPieces.size(); ++k)
        if (!idPieces[k].empty()) out.push_back(Member{idPieces[k], at(namePieces, k)});
    return out;
}

std::string idListOf(const std::vector<Member>& members) {
    std::string out;
    for (auto& m : members) out += m.id + ",";
    return out;
}

std::vector<Member> androidRecordMembers(const std::string& ids, const std::string& names) {
    std::vector<Member> out;
    std::vector<std::string> idPieces = split(ids, ",");
    std::vector<std::string> namePieces = split(names, ",");
    // Counts commas, not pieces: "A,B" yields one member and "A,B," yields two, while surplus ids
    // are dropped.
    int count = countOccurrences(names, ",");
    for (int k = 0; k < count; ++k) out.push_back(Member{at(idPieces, k), at(namePieces, k)});
    return out;
}

std::vector<Member> androidPickedMembers(const std::string& userlist, const std::string& usernamelist) {
    std::vector<Member> out;
    std::vector<std::string> idPieces = pieces(userlist, "_");
    std::vector<std::string> namePieces = split(usernamelist, ",");
    for (std::size_t k = 0; k < idPieces.size(); ++k) out.push_back(Member{idPieces[k], at(namePieces, k)});
    return out;
}

}  // namespace vm::common::projects
