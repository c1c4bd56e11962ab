/*
 * Looks up a status code's label and colours in one table indexed by the code, so the row order is
 * the mapping and must match the range checks.
 */
#include "common/projects/TaskStatus.h"

#include "host/ios/Record.h"

namespace vm::common::projects {

namespace {
const TaskStatusLook kLooks[] = {
    {"待进行", "3CB5FB", "3CB5FB"},
    {"进行中", "5DD07C", "92cf67"},
    {"已完成", "999999", "999999"},
    {"延期", "fb5b47", "FF5345"},
    {"待定", "3CB5FB", "3CB5FB"},
};
}  // namespace

const TaskStatusLook* taskStatusLook(long long code) {
    if (code < 0 || code > 4) return nullptr;
    return &kLooks[code];
}

const TaskStatusLook* iosTaskStatusLook(const Json& code) {
    std::string text = ios::stringValue(code);
    // Exactly one digit passes, so "04" and "10" have no look.
    if (text.size() != 1 || text[0] < '0' || text[0] > '4') return nullptr;
    return taskStatusLook(text[0] - '0');
}

}  // namespace vm::common::projects
