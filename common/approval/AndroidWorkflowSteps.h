#pragma once

#include <string>
#include <vector>

#include "common/ItemRequests.h"
#include "host/android/ColumnView.h"

namespace vm::common::approval {

// The workflow requests of an Android approval detail, on the feature's server function,
// each an API task that names no completion command and closes the screen as soon as it is
// started (the host toasts a failure): a step (agree "yes", disagree "no", recall, archive) is
// an "item_edit" posting "func", "ticket", the step's opinion, the feature's fields of that
// step, "itemid" and the fields the feature posts after it; a deletion an "item_delete" of
// "func", "ticket" and "itemid". (A draft submitted or a request made again is a form's send,
// which closes the screen only once it went through: FormSend.)
//
// A sibling detail keeps one for its screen (made in doColumnView) and calls it from its
// step handlers; the leave's archive and agree:
//     steps_.edit(opinion::kArchive, {{"category", tab}}, itemId);
//     steps_.edit(opinion::kYes, {{"replyBody", text}, {"category", "0"}}, itemId,
//                 {{"approverID", chain}, {"CC", copyTo}});
class AndroidWorkflowSteps {
public:
    AndroidWorkflowSteps(android::ColumnView* view, std::string function) : view_(view), function_(std::move(function)) {}

    void edit(const std::string& opinion, const std::vector<PostField>& fields, const std::string& itemId,
              const std::vector<PostField>& after = {});
    // A step whose fields do not begin with the opinion: "func", "ticket", then the fields in
    // their order ("itemid" among them).
    void editFields(const std::vector<PostField>& fields);
    void remove(const std::string& itemId);

private:
    void startAndClose(const std::string& action, const std::vector<PostField>& fields);
    android::ColumnView* view_;
    std::string function_;
};

}  // namespace vm::common::approval
