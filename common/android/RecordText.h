#pragma once

#include <string>

#include "host/android/JSONObject.h"

namespace vm::common {

// A record's text as an Android screen posts it back: a JSON null (or a missing key) gives
// the empty text, never the word "null" that getString reads a null as. What a screen shows
// of the record it reads with getString as before.
std::string textOrEmpty(const android::JSONObject& record, const std::string& key);

}  // namespace vm::common
