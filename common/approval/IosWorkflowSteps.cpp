/*
 * Sends a workflow action as an item request on one screen and one server function; the methods
 * differ in the action, the function query and the fields they post. The screen is held by plain
 * pointer, so it must outlive this object.
 */
#include "common/approval/IosWorkflowSteps.h"

#include "common/ios/RequestCompletion.h"

namespace vm::common::approval {

void IosWorkflowSteps::edit(const std::string& itemId, const std::string& opinion, const std::vector<PostField>& fields) {
    std::vector<PostField> posted{{"itemid", itemId}, {"opinion", opinion}};
    // The extra fields are appended unchecked, so an "itemid" or "opinion" among them is posted a
    // second time.
    posted.insert(posted.end(), fields.begin(), fields.end());
    sendItemRequest(*screen_, action::kEdit, functionQuery(function_), posted);
}

void IosWorkflowSteps::editFields(const std::vector<PostField>& fields) {
    sendItemRequest(*screen_, action::kEdit, functionQuery(function_), fields);
}

void IosWorkflowSteps::remove(long long itemId, const std::vector<PostField>& fields) {
    sendItemRequest(*screen_, action::kDelete, functionQuery(function_, itemId), fields, false);
}

void IosWorkflowSteps::add(const std::vector<PostField>& fields) {
    sendItemRequest(*screen_, action::kAdd, functionQuery(function_), fields);
}

}  // namespace vm::common::approval
