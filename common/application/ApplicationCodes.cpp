/*
 * Maps priority, state and reply codes to picture names or words. The iOS functions and the reply
 * word match a code's text against table positions through textIndex, while the Android picture
 * functions test the number directly. The order of each table therefore fixes what its codes mean.
 */
#include "common/application/ApplicationCodes.h"

#include "common/approval/ApprovalRecord.h"

namespace vm::common::application {

namespace {
const char* const kPriorityImages[] = {"gray.png", "light.png"};
const char* const kStateImages[] = {"wait.png", "pass.png", "fail.png"};
const char* const kReplyWords[] = {"未通过", "已通过"};

// The index of a code among 0 .. count - 1 by its text form; -1 for any other.
template <std::size_t N>
int textIndex(const Json& code, const char* const (&)[N]) {
    std::string text = approval::codeText(code);
    // The text "2" gives 2 in a three-entry table and -1 in a two-entry one.
    for (std::size_t i = 0; i < N; ++i)
        if (text == std::to_string(i)) return static_cast<int>(i);
    return -1;
}
}  // namespace

std::string iosPriorityImage(const Json& code) {
    int i = textIndex(code, kPriorityImages);
    return i < 0 ? std::string() : kPriorityImages[i];
}

std::string androidListPriorityImage(long long code) { return kPriorityImages[code == 1 ? 1 : 0]; }

// Code 2 gives "light.png" here but "gray.png" in the list, as each tests a different code.
std::string androidDetailPriorityImage(long long code) { return kPriorityImages[code == 0 ? 0 : 1]; }

std::string iosStateImage(const Json& code) {
    int i = textIndex(code, kStateImages);
    return kStateImages[i < 0 ? 2 : i];
}

std::string androidStateImage(long long code) { return kStateImages[code == 0 || code == 1 ? code : 2]; }

std::string replyStatusWord(const Json& status, sim::Os os) {
    int i = textIndex(status, kReplyWords);
    // Handled before the table is read, since -1 is no valid index.
    if (i < 0) return os == sim::Os::Ios ? std::string() : kReplyWords[1];
    return kReplyWords[i];
}

}  // namespace vm::common::application
