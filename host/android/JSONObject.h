#pragma once

#include <string>

#include "host/sim/Json.h"

namespace vm::android {

class JSONArray;

// A record as Android screens read it: by key as text (a JSON null reads "null", a number its
// decimal text, a missing key ""), as a whole number (0 when it is none), or as an array.
// Copies share one value until one of them changes it (a row is bound and kept with its row
// holder without being copied).
class JSONObject {
public:
    JSONObject();
    explicit JSONObject(Json j);
    // A shared value, such as a loaded row; anything but an object reads as an empty one.
    explicit JSONObject(SharedJson j);
    JSONObject(const JSONObject& other) : j_(other.j_) {}
    JSONObject(JSONObject&& other) noexcept;
    JSONObject& operator=(const JSONObject& other);
    JSONObject& operator=(JSONObject&& other) noexcept;

    std::string getString(const std::string& key) const;
    int getInt(const std::string& key) const;
    long long getLong(const std::string& key) const;
    double getDouble(const std::string& key) const;
    JSONArray getJSONArray(const std::string& key) const;
    JSONObject getJSONObject(const std::string& key) const;
    bool has(const std::string& key) const { return j_->contains(key); }
    bool isNull(const std::string& key) const;
    void remove(const std::string& key) { own().erase(key); }
    void put(const std::string& key, const Json& value) { own()[key] = value; }
    std::string toString() const { return j_->dump(); }

    const Json& json() const { return *j_; }

private:
    // The value, made this object's own first when it is shared. A moved-from object is empty.
    Json& own();
    SharedJson j_;
    Json* own_ = nullptr;   // *j_ when this object made it and may change it in place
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
