/*
 * Reads JSON leniently: a missing key, a wrong index or a value of another type gives a default
 * such as "", 0 or an empty object. Copies of a JSONObject point to one constant value; put and
 * remove go through own(), which makes a private copy first when the value is shared or was not
 * made by this object. j_ is never left null, so the readers use it without a test.
 */
#include "host/android/JSONObject.h"

#include <cmath>
#include <cstdlib>

namespace vm::android {

// Strings come back bare, while dump() would put quotes around them.
std::string jsonText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "null";
    if (value.is_discarded()) return "";
    if (value.is_number_float()) {
        double d = value.get<double>();
        // Whole floats keep one decimal: 3.0 gives "3.0", and 2.5 goes to dump(). The 1e15 bound
        // also keeps the cast within long long.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d)) + ".0";
        return value.dump();
    }
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    return value.dump();
}

long long jsonInteger(const Json& value) {
    if (value.is_number_integer()) return value.get<long long>();
    if (value.is_number_float()) {
        return truncatedInteger(value.get<double>());
    }
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        char* end = nullptr;
        // Reads the leading whole number and ignores the rest, so "12.7" gives 12 here. The strtod
        // pass below is reached when no digits could be read, as with ".9".
        long long v = std::strtoll(s.c_str(), &end, 10);
        if (end && end != s.c_str()) return v;
        double d = std::strtod(s.c_str(), &end);
        return (end && end != s.c_str()) ? truncatedInteger(d) : 0;
    }
    // Booleans, nulls, arrays and objects count as 0.
    return 0;
}

namespace {
const SharedJson& emptyObject() {
    static const SharedJson empty = std::make_shared<const Json>(Json::object());
    return empty;
}
}  // namespace

JSONObject::JSONObject() : j_(emptyObject()) {}

// own_ keeps the writable pointer to the value made here, since j_ gives read access only.
JSONObject::JSONObject(Json j) {
    auto mine = std::make_shared<Json>(j.is_object() ? std::move(j) : Json::object());
    own_ = mine.get();
    j_ = std::move(mine);
}

// own_ stays null, so the first change copies the value and leaves the giver's untouched.
JSONObject::JSONObject(SharedJson j) : j_(j && j->is_object() ? std::move(j) : emptyObject()) {}

JSONObject::JSONObject(JSONObject&& other) noexcept : j_(std::move(other.j_)), own_(other.own_) {
    // The source gets the shared empty object and can still be read or filled.
    other.j_ = emptyObject();
    other.own_ = nullptr;
}

JSONObject& JSONObject::operator=(const JSONObject& other) {
    if (this != &other) {
        j_ = other.j_;
        // The value now belongs to both. The source keeps its own_, but the use count above 1
        // makes it copy before its next change too.
        own_ = nullptr;
    }
    return *this;
}

JSONObject& JSONObject::operator=(JSONObject&& other) noexcept {
    if (this != &other) {
        j_ = std::move(other.j_);
        own_ = other.own_;
        other.j_ = emptyObject();
        other.own_ = nullptr;
    }
    return *this;
}

// Writing in place needs both conditions: this object made the value, and nobody else holds it. An
// inner object from getJSONObject counts as a holder, so it keeps its old content when the outer
// one changes.
Json& JSONObject::own() {
    if (!own_ || j_.use_count() != 1) {
        auto mine = std::make_shared<Json>(*j_);
        own_ = mine.get();
        j_ = std::move(mine);
    }
    return *own_;
}

std::string JSONObject::getString(const std::string& key) const {
    auto it = j_->find(key);
    return it == j_->end() ? std::string() : jsonText(*it);
}

int JSONObject::getInt(const std::string& key) const { return static_cast<int>(getLong(key)); }

long long JSONObject::getLong(const std::string& key) const {
    auto it = j_->find(key);
    return it == j_->end() ? 0 : jsonInteger(*it);
}

// Numeric text is converted as well; text that starts with no number gives 0.
double JSONObject::getDouble(const std::string& key) const {
    auto it = j_->find(key);
    if (it == j_->end()) return 0;
    if (it->is_number()) return it->get<double>();
    if (it->is_string()) return std::strtod(it->get_ref<const std::string&>().c_str(), nullptr);
    return 0;
}

JSONArray JSONObject::getJSONArray(const std::string& key) const {
    auto it = j_->find(key);
    if (it == j_->end()) return JSONArray();
    if (it->is_string()) return JSONArray(parseJson(it->get<std::string>()));  // an array sent as text
    return JSONArray(*it);
}

// The result has no own_, so a put on it works on a copy and does not reach the outer object.
JSONObject JSONObject::getJSONObject(const std::string& key) const {
    auto it = j_->find(key);
    // The inner object is shared in place: it lives as long as the outer value.
    return it == j_->end() ? JSONObject() : JSONObject(SharedJson(j_, &*it));
}

// A missing key counts as null here, while has() tells it apart from a stored null.
bool JSONObject::isNull(const std::string& key) const {
    auto it = j_->find(key);
    return it == j_->end() || it->is_null();
}

// The entry is copied, so changing the result leaves the array as it was.
JSONObject JSONArray::getJSONObject(int i) const {
    if (i < 0 || i >= length()) return JSONObject();
    return JSONObject(j_[static_cast<std::size_t>(i)]);
}

std::string JSONArray::getString(int i) const {
    if (i < 0 || i >= length()) return {};
    return jsonText(j_[static_cast<std::size_t>(i)]);
}

}  // namespace vm::android
