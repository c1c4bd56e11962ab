#pragma once

#include <string>
#include <vector>

#include "common/ItemRequests.h"
#include "host/ios/VMViewController.h"

namespace vm::common::approval {

// The workflow requests of an iOS approval detail, on the feature's server function: a step
// (agree "yes", disagree "no", recall, archive) is an "item_edit" that posts "itemid", the
// step's opinion, then the feature's fields of that step in its order; a deletion is an
// "item_delete" with the item id in the function query, no busy indicator and, for most, no
// field; a draft submitted or a request made again is an "item_add" of the feature's fields.
// Each ends in the screen's confirmRequestFinished_request.
//
// A sibling detail keeps one for its screen and calls it from its step handlers; the leave's
// recall and copy-to person's archive:
//     steps_.edit(itemId, opinion::kRecall, {{"replyBody", "撤回"}});
//     steps_.edit(itemId, opinion::kArchive, {{"category", "1"}});
// A feature whose step posts its fields in another order gives them whole (editFields: the
// project application's agreement posts "opinion" before "itemid"); one whose deletion posts
// fields gives them to remove (the project application's "opinion" "apply").
class IosWorkflowSteps {
public:
    IosWorkflowSteps(ios::VMViewController& screen, std::string function)
        : screen_(&screen), function_(std::move(function)) {}

    void edit(const std::string& itemId, const std::string& opinion, const std::vector<PostField>& fields);
    void editFields(const std::vector<PostField>& fields);
    void remove(long long itemId, const std::vector<PostField>& fields = {});
    void add(const std::vector<PostField>& fields);

private:
    ios::VMViewController* screen_;
    std::string function_;
};

}  // namespace vm::common::approval
