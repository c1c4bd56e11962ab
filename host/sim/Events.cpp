/*
 * Builds and queries request records, turns them into single printable lines, and logs lines in
 * order. requestLine escapes the action and query for display but percent-encodes the fields, so a
 * separator or control character inside a value cannot split the line. EventLog keeps lines as
 * given and passes each one to the listener when one is set.
 */
#include "host/sim/Events.h"

#include <cstdio>

#include "host/ui/PrintedText.h"

namespace vm::sim {

const char* osName(Os os) { return os == Os::Ios ? "ios" : "android"; }

RequestRecord RequestRecord::forUpload(Os os, const std::string& function, const std::string& server, Fields fields,
                                       std::vector<std::string> files, std::string text) {
    RequestRecord r;
    r.os = os;
    r.upload = true;
    r.action = function;
    // The server's address takes the place of the function query here, so requestLine prints it
    // after the function.
    r.query = server;
    r.url = server;
    r.fields = std::move(fields);
    r.files = std::move(files);
    r.uploadText = std::move(text);
    return r;
}

std::string RequestRecord::field(const std::string& key) const {
    // The first match wins when a key was posted twice. An empty result may also be a field posted
    // empty; has tells the two apart.
    for (auto& [k, v] : fields)
        if (k == key) return v;
    return {};
}

bool RequestRecord::has(const std::string& key) const {
    for (auto& f : fields)
        if (f.first == key) return true;
    return false;
}

std::vector<std::string> RequestRecord::keys() const {
    std::vector<std::string> out;
    for (auto& f : fields) out.push_back(f.first);
    return out;
}

std::string encodeRequestText(const std::string& text) {
    std::string out;
    auto encode = [&out](char c) {
        char buf[4];
        // Without the unsigned cast, a byte such as 9B would sign-extend to FFFFFF9B where char is
        // signed, and no longer fit the four-byte buffer.
        std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
        out += buf;
    };
    for (std::size_t i = 0; i < text.size();) {
        // Advancing by whole units keeps a multi-byte UTF-8 character together: "a b=é" becomes
        // "a%20b%3Dé".
        ui::TextUnit unit = ui::textUnitAt(text, i);
        char c = text[i];
        if (unit.kind != ui::TextUnit::Kind::Plain) {
            // A control character in UTF-8 (all of its bytes), or a byte that is not UTF-8.
            for (std::size_t k = 0; k < unit.length; ++k) encode(text[i + k]);
        } else if (c == '%' || c == '&' || c == '=' || c == '+' || c == ' ') {
            encode(c);
        } else {
            out.append(text, i, unit.length);
        }
        i += unit.length;
    }
    return out;
}

std::string requestLine(const RequestRecord& r) {
    std::string line =
        std::string(r.upload ? "upload " : "request ") + ui::escapeControls(r.action) + " " + ui::escapeControls(r.query);
    std::string body;
    for (auto& [k, v] : r.fields) {
        if (!body.empty()) body += '&';
        body += encodeRequestText(k) + "=" + (k == "ticket" ? std::string("***") : encodeRequestText(v));
    }
    if (!body.empty()) line += " " + body;
    return line;
}

void EventLog::add(Event::Kind kind, std::string line) {
    events_.push_back(Event{kind, std::move(line)});
    // The event is stored first, so a listener that reads the log finds the new line already
    // there.
    if (listener) listener(events_.back());
}

std::vector<std::string> EventLog::lines(Event::Kind kind) const {
    std::vector<std::string> out;
    for (auto& e : events_)
        if (e.kind == kind) out.push_back(e.line);
    return out;
}

std::vector<std::string> EventLog::allLines() const {
    std::vector<std::string> out;
    for (auto& e : events_) out.push_back(e.line);
    return out;
}

}  // namespace vm::sim
