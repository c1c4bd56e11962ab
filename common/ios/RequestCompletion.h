#pragma once

#include <functional>
#include <string>

#include "common/ItemRequests.h"
#include "host/ios/FormRequest.h"
#include "host/ios/VMViewController.h"

namespace vm::common {

// The end of an iOS item request, as every screen reads it: the busy indicator goes first;
// a failed transfer, or a reply that is not a response envelope, shows the notice alert with
// the screen's failure text; a refusal ("status" 0) shows the server's message; both leave the
// screen, its input and its additions as they were and post nothing. Otherwise onSuccess runs.
// Returns whether it succeeded.
bool finishItemRequest(ios::VMViewController& screen, bool finished, const ios::FormRequest& request,
                       const std::string& failureText, const std::function<void()>& onSuccess);
// The same for a reply text that reached the screen another way (the uploader's).
bool finishReply(ios::VMViewController& screen, bool finished, const std::string& reply,
                 const std::string& failureText, const std::function<void()>& onSuccess);

// The success step of a form or a workflow step: close the top screen, then post the
// feature's change notification (none when the name is empty).
void closeAndNotify(const std::string& notification);

// Sends an item request for the screen: the address from the action and function query, the
// fields in order, then the busy indicator. The completion is the screen's
// confirmRequestFinished_request.
ios::FormRequestPtr sendItemRequest(ios::VMViewController& screen, const std::string& action,
                                    const std::string& query, const std::vector<PostField>& fields,
                                    bool showProgress = true);

}  // namespace vm::common
