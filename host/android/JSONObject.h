#pragma once

#include <string>

#include "host/sim/Json.h"

namespace vm::android {

class JSONArray;

// A record as Android screens read it: by key as text (a JSON null reads "null", a number its
// decimal text, a missing key ""), as a whole number (0 when it is none), or as an array.
class JSONObject {
public:
    JSONObject() : j_(Json::object()) {}
    explicit JSONObject(Json j) : j_(j.is_object() ? std::move(j) : Json::object()) {}

    std::string getString(const std::string& key) const;
    int getInt(const std::string& key) const;
    long long getLong(const std::string& key) const;
    double getDouble(const std::string& key) const;
    JSONArray getJSONArray(const std::string& key) const;
    JSONObject getJSONObject(const std::string& key) const;
    bool has(const std::string& key) const { return j_.contains(key); }
    bool isNull(const std::string& key) const;
    void remove(const std::string& key) { j_.erase(key); }
    void put(const std::string& key, const Json& value) { j_[key] = value; }
    std::string toString() const { return j_.dump(); }

    const Json& json() const { return j_; }
    Json& json() { return j_; }

private:
    Json j_;
};

class JSONArray {
public:
    JSONArray() : j_(Json::array()) {}
    explicit JSONArray(Json j) : j_(j.is_array() ? std::move(j) : Json::array()) {}
    int length() const { return static_cast<int>(j_.size()); }
    JSONObject getJSONObject(int i) const;
    std::string getString(int i) const;
    std::string toString() const { return j_.dump(); }
    const Json& json() const { return j_; }

private:
    Json j_;
};

// The text of a JSON value as getString gives it.
std::string jsonText(const Json& value);
long long jsonInteger(const Json& value);

}  // namespace vm::android
