/*
 * Splits scenario text into lines one character at a time, carrying only a pending carriage return
 * between calls, and finds a line's command by trimming blanks first.
 */
#include "tools/plugin-host/ScenarioText.h"

#include <algorithm>
#include <sstream>

namespace vm::tool {

bool LineReader::next(std::string& line) {
    line.clear();
    bool read = false;
    char c = 0;
    while (in_.get(c)) {
        if (afterReturn_) {
            // Cleared by whichever character comes next, so just one line feed is passed over:
            // "a\r\n\nb" gives "a", an empty line and "b".
            afterReturn_ = false;
            if (c == '\n') continue;
        }
        read = true;
        if (c == '\n') return true;
        if (c == '\r') {
            afterReturn_ = true;
            return true;
        }
        line += c;
    }
    // True for a last line without a line end; a text ending in one yields no extra empty line.
    return read;
}

std::vector<std::string> scenarioLines(const std::string& text) {
    std::istringstream in(text);
    LineReader reader(in);
    std::vector<std::string> lines;
    for (std::string line; reader.next(line);) {
        if (lines.empty()) skipByteOrderMark(line);
        lines.push_back(line);
    }
    return lines;
}

void skipByteOrderMark(std::string& line) {
    // A line shorter than three bytes simply compares unequal.
    if (line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string trim(const std::string& text) {
    std::size_t from = 0, to = text.size();
    while (from < to && isBlank(text[from])) ++from;
    while (to > from && isBlank(text[to - 1])) --to;
    return text.substr(from, to - from);
}

std::string trimStart(const std::string& text) {
    return std::string(std::find_if_not(text.begin(), text.end(), isBlank), text.end());
}

bool isCommentOrBlank(const std::string& line) {
    std::string trimmed = trim(line);
    return trimmed.empty() || trimmed[0] == '#';
}

std::string commandOf(const std::string& line) {
    if (isCommentOrBlank(line)) return {};
    std::string trimmed = trim(line);
    // Without a blank the search reaches the end, so the whole trimmed line is the command.
    return std::string(trimmed.begin(), std::find_if(trimmed.begin(), trimmed.end(), isBlank));
}

}  // namespace vm::tool
