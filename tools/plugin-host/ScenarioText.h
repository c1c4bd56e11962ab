#pragma once

#include <istream>
#include <string>
#include <vector>

namespace vm::tool {

// How the command-line host reads a scenario's text, for the runner and for whatever cuts
// scenarios apart (the scenario fuzz target's seeds).

// The lines of a scenario: a line ends at a line feed, at a carriage return, or at both in that
// order (CR LF), so that a text of any of the three line ends runs every line. A carriage return
// ends its line at once, without waiting on standard input for what follows; a line feed right
// after it is then passed over.
class LineReader {
public:
    explicit LineReader(std::istream& in) : in_(in) {}

    // The next line, without its line end; false at the end of the text.
    bool next(std::string& line);

private:
    std::istream& in_;
    bool afterReturn_ = false;
};

// A whole text's lines, a UTF-8 byte-order mark before the first one dropped.
std::vector<std::string> scenarioLines(const std::string& text);

// A UTF-8 byte-order mark that starts a scenario is no part of its first line.
void skipByteOrderMark(std::string& line);

// Whether a character is a blank, which parts the words of a line: a space or a tab, and no
// other character (a vertical tab or a form feed is part of its word; a carriage return ends
// its line, LineReader). Every reading of a line's blanks is this one.
bool isBlank(char c);

// The text without the blanks at both ends.
std::string trim(const std::string& text);

// The text without the blanks that start it.
std::string trimStart(const std::string& text);

// Whether a line carries no command: blanks alone, or a comment (its first character after the
// blanks is "#").
bool isCommentOrBlank(const std::string& line);

// The command a line gives: its first word (up to the first blank after the blanks that start
// the line); empty for a comment or a blank line.
std::string commandOf(const std::string& line);

}  // namespace vm::tool
