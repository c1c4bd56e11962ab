#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "host/android/JSONObject.h"

namespace vm::android {

// The first parameter of a command: a text, a number as its text, or nil.
class CommandParam {
public:
    CommandParam() = default;
    CommandParam(std::string text) : nil_(false), text_(std::move(text)) {}  // NOLINT: implicit on purpose
    static CommandParam number(long long n) { return CommandParam(std::to_string(n)); }
    bool isNil() const { return nil_; }
    const std::string& text() const { return text_; }
    int toInt() const;

private:
    bool nil_ = true;
    std::string text_;
};

// The second parameter: a result with text extras, or a record (a task's reply), whose keys
// are then its extras, each as getString reads it.
class Intent {
public:
    Intent() = default;
    explicit Intent(JSONObject record);
    void putExtra(const std::string& key, const std::string& value) { extras_[key] = value; }
    // The extra's text; empty when there is none.
    std::string getStringExtra(const std::string& key) const;
    bool hasExtra(const std::string& key) const { return extras_.count(key) > 0; }
    // The record it carries; an empty one when it carries none.
    const JSONObject& getRecord() const { return record_; }

private:
    std::map<std::string, std::string> extras_;
    JSONObject record_;
};

struct FilterHandlers {
    std::function<int(int cmdId, const CommandParam& param1, const Intent* param2)> preCommand;
    std::function<int(JSONObject& category)> doCategory;
};

// The command filter of a column view: the host delivers commands to preCommand and, on a
// list, the category record of every load to doCategory.
class ColumnViewMethodFilter {
public:
    explicit ColumnViewMethodFilter(FilterHandlers handlers) : h_(std::move(handlers)) {}
    int preCommand(int cmdId, const CommandParam& param1, const Intent* param2);
    int doCategory(JSONObject& category);
    void clear() { h_ = {}; }

private:
    FilterHandlers h_;
};

using ColumnViewMethodFilterPtr = std::shared_ptr<ColumnViewMethodFilter>;

}  // namespace vm::android
