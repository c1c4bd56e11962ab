#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vm::sim {

enum class Os { Ios, Android };
const char* osName(Os os);

using Fields = std::vector<std::pair<std::string, std::string>>;

// One item request as the server receives it.
struct RequestRecord {
    Os os = Os::Ios;
    std::string action;       // item_add, item_edit, item_delete
    std::string query;        // the function query; "-" for an Android API task
    Fields fields;            // posted fields, in post order
    std::string url;          // iOS: the address the screen built
    // Login values the host attaches (iOS), or that the Android task names.
    std::string ticket;
    std::string companyId;
    int command = 0;          // Android: the completion command
    bool upload = false;      // a trace upload rather than an item request
    std::vector<std::string> files;   // uploads: the picture files
    std::string uploadText;           // uploads: the upload's text
    Fields uploadItem;                // Android uploads: the upload item's values, in setter order

    // An upload (iOS chat input uploader, Android data uploader) of the function to the
    // server's address, with its fields, picture files and text.
    static RequestRecord forUpload(Os os, const std::string& function, const std::string& server, Fields fields,
                                   std::vector<std::string> files, std::string text);

    // The value of a posted field; empty when it was not posted.
    std::string field(const std::string& key) const;
    bool has(const std::string& key) const;
    std::vector<std::string> keys() const;
};

// What the host did, in order: the lines the command-line host prints. Whoever builds a line
// escapes each value in it once, as it is put in (host/ui/PrintedText.h), so that a line is one
// line and shows no control.
struct Event {
    enum class Kind { Request, Alert, Toast, Open, Close, Notify, LoadList, LoadDetail, Info, Finish };
    Kind kind;
    std::string line;
};

// Percent-encodes %, &, =, +, white space, control characters and bytes that are not UTF-8
// (ui::textUnitAt: %0A, %C2%85, %E2%80%A8, %9B); all else (UTF-8 too) stays.
std::string encodeRequestText(const std::string& text);
// request <action> <query> k=v&k=v (the ticket as ***)
std::string requestLine(const RequestRecord& r);

class EventLog {
public:
    // A line whose values are escaped already.
    void add(Event::Kind kind, std::string line);
    const std::vector<Event>& events() const { return events_; }
    std::vector<std::string> lines(Event::Kind kind) const;
    std::vector<std::string> allLines() const;
    void clear() { events_.clear(); }

    // Called for every event as it happens (the command-line host prints them).
    std::function<void(const Event&)> listener;

private:
    std::vector<Event> events_;
};

}  // namespace vm::sim
