#pragma once

#include <string>

#include "host/sim/Server.h"

namespace vm::common {

// Item actions.
namespace action {
inline constexpr const char* kAdd = "item_add";
inline constexpr const char* kEdit = "item_edit";
inline constexpr const char* kDelete = "item_delete";
}  // namespace action

// Opinions: the workflow step of an item_edit.
namespace opinion {
inline constexpr const char* kYes = "yes";
inline constexpr const char* kNo = "no";
inline constexpr const char* kRecall = "recall";
inline constexpr const char* kArchive = "archive";
inline constexpr const char* kReply = "reply";
inline constexpr const char* kComment = "comment";
inline constexpr const char* kEdit = "edit";
inline constexpr const char* kSome = "some";
inline constexpr const char* kCancel = "cancel";
inline constexpr const char* kEnd = "end";
inline constexpr const char* kFinish = "finish";
inline constexpr const char* kProcess = "process";
inline constexpr const char* kApply = "apply";
}  // namespace opinion

// Failure texts of the screens.
inline constexpr const char* kNoticeTitle = "提示";
inline constexpr const char* kSubmitFailed = "网络信号较差提交失败，请重新提交";
inline constexpr const char* kNetworkError = "网络错误，请检查连接后重试";

// A posted field of an item request, in post order.
struct PostField {
    std::string key;
    std::string value;
};

// "func=<name>"
std::string functionQuery(const std::string& function);
// "func=<name>&itemid=<id>", the id as an integer.
std::string functionQuery(const std::string& function, long long itemId);
// "func=<name>&itemid=" (the schedule editor's add).
std::string functionQueryEmptyItem(const std::string& function);

// The reply to an item request: "status" 0 refused, any other success; "message" shown on a
// refusal. A reply that is not a JSON object with a "status" is not an envelope. The host's
// reader, so that both front-ends read a reply alike.
using sim::Envelope;
using sim::readEnvelope;

}  // namespace vm::common
