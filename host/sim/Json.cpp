#include "host/sim/Json.h"

namespace vm {

Json parseJson(const std::string& text) { return Json::parse(text, nullptr, false); }

}  // namespace vm
