#include "host/sim/Json.h"

namespace vm {

namespace {
// Records, rows and replies nest a few levels; text nested deeper than this is not taken as
// JSON, because copying or printing such a value would exhaust the stack.
constexpr int kMaxDepth = 256;
}  // namespace

Json parseJson(const std::string& text) {
    bool tooDeep = false;
    Json j = Json::parse(
        text,
        [&](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    if (tooDeep) return Json(Json::value_t::discarded);
    return j;
}

}  // namespace vm
