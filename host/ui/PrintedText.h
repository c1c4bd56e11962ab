#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace vm::ui {

// How the host prints a value on a line of its output (show, the event lines, requests,
// errors): no data may print a line of its own or reach the terminal as a control.
//
// What starts at a byte of a text: a character that prints as it stands, a control character,
// or a byte that is not UTF-8. Control characters are C0, DEL and C1 (U+0080 to U+009F) and
// the line and paragraph separators U+2028 and U+2029, where editors and line splitters break
// a line. A byte that is not UTF-8 is one that begins no whole, shortest, valid character (a
// lone 0x9b or 0x85, a character cut short, an overlong form, a surrogate); the bytes after it
// are read afresh. Every printing of a value reads it through this one routine.
struct TextUnit {
    enum class Kind { Plain, Control, NotUtf8 };
    Kind kind = Kind::Plain;
    std::size_t length = 1;   // in bytes
    unsigned code = 0;        // the character (Control) or the byte (NotUtf8)
};
TextUnit textUnitAt(std::string_view text, std::size_t at);

// The text as it prints: a line break as \n, a tab as \t, a carriage return as \r, any other
// control character as \u and four hex digits (\u0000, \u001b, \u0085, \u2028), a byte that
// is not UTF-8 as \x and two hex digits (\x9b).
std::string escapeControls(const std::string& text);
// The text in double quotes, escaped as above and with " and \ written \" and \\.
std::string quoteText(const std::string& text);
// A JSON value as it prints (a column record, a finished screen's record, a tag): its compact
// JSON text, escaped as above, where a byte that is not UTF-8 stands as U+FFFD so that the text
// stays JSON.
std::string printedJson(const nlohmann::json& value);

}  // namespace vm::ui
