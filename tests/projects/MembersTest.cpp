// How the project screens pair a member list with its names: by id on iOS and after an Android
// pick, by comma-terminated name for an Android record; lists of other lengths never break.
#include "ProjectSupport.h"
#include "common/projects/Members.h"

using vm::common::projects::Member;
namespace p = vm::common::projects;

namespace {

TEST(ProjectMembers, PairingRules) {
    using List = std::vector<Member>;
    EXPECT_EQ(p::iosRecordMembers("7,9,", "甲,乙,"), (List{{"7", "甲"}, {"9", "乙"}}));
    EXPECT_EQ(p::iosRecordMembers("7,9", "甲,"), (List{{"7", "甲"}, {"9", ""}}));
    EXPECT_EQ(p::iosRecordMembers("7,,9,", "甲,,乙,"), (List{{"7", "甲"}, {"9", "乙"}}));
    EXPECT_EQ(p::iosRecordMembers(nullptr, "甲,"), List{});
    EXPECT_EQ(p::iosRecordMembers(7, nullptr), (List{{"7", ""}}));
    EXPECT_EQ(p::androidRecordMembers("7,9,", "甲,"), (List{{"7", "甲"}}));
    EXPECT_EQ(p::androidRecordMembers("7,", "甲,乙,"), (List{{"7", "甲"}, {"", "乙"}}));
    EXPECT_EQ(p::androidRecordMembers("null", "null"), List{});
    EXPECT_EQ(p::androidPickedMembers("7_9_", "甲,乙"), (List{{"7", "甲"}, {"9", "乙"}}));
    EXPECT_EQ(p::androidPickedMembers("7_9_", "甲"), (List{{"7", "甲"}, {"9", ""}}));
    EXPECT_EQ(p::androidPickedMembers("", ""), List{});
    EXPECT_EQ(p::idListOf({{"7", "甲"}, {"9", ""}}), "7,9,");
}

}  // namespace
