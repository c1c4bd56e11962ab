/*
 * Tests isNull before getString, so getString is reached only for a value that is not null.
 */
#include "common/android/RecordText.h"

namespace vm::common {

std::string textOrEmpty(const android::JSONObject& record, const std::string& key) {
    return record.isNull(key) ? std::string() : record.getString(key);
}

}  // namespace vm::common
