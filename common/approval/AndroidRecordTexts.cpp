/*
 * Turns record values into what the detail pages show: moments as text, name lists without commas,
 * and whether a request is the user's own.
 */
#include "common/approval/AndroidRecordTexts.h"

#include <cstdlib>

#include "common/DateFormat.h"
#include "common/approval/ApprovalRecord.h"

namespace vm::common::approval {

std::string momentText(long long seconds) {
    static const char* days[] = {"日", "一", "二", "三", "四", "五", "六"};
    int w = std::atoi(formatTime(seconds, "%w").c_str());
    // The weekday number counts from Sunday as 0, so "3" picks "三"; a number outside 0 to 6 falls
    // back to "日" instead of reading past the table.
    return formatTime(seconds, "yyyy-MM-dd HH:mm") + " 星期" + days[w >= 0 && w <= 6 ? w : 0];
}

void showMomentField(android::TextView& field, const android::JSONObject& r, const char* key) {
    if (r.isNull(key)) {
        field.setText("");
        field.setTag(nullptr);
    } else {
        field.setText(momentText(r.getLong(key)));
        // The tag keeps the whole seconds, which the text, cut to minutes, could not give back.
        field.setTag(vm::Json(r.getLong(key)));
    }
}

std::string blanksForCommas(std::string text) {
    for (char& c : text)
        if (c == ',') c = ' ';
    return text;
}

bool isOwnAndroidRequest(const android::JSONObject& r, const std::string& proposerKey, long long loginUserId) {
    const Json& json = r.json();
    return isOwnRequest(json.contains(proposerKey) ? json[proposerKey] : Json(), Json(loginUserId), sim::Os::Android);
}

}  // namespace vm::common::approval
