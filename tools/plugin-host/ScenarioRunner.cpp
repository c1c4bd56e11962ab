#include "tools/plugin-host/ScenarioRunner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <limits>
#include <optional>
#include <sstream>

#include "common/Text.h"
#include "common/WholeNumber.h"
#include "host/ui/PrintedText.h"
#include "tools/plugin-host/ScenarioText.h"

namespace vm::tool {

namespace {

// The words of a text, as blanks part them, each with where it starts and ends.
struct Word {
    std::string text;
    std::size_t start;
    std::size_t end;
};
std::vector<Word> wordsOf(const std::string& s) {
    std::vector<Word> out;
    for (std::size_t i = 0; i < s.size();) {
        if (isBlank(s[i])) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        out.push_back(Word{s.substr(start, i - start), start, i});
    }
    return out;
}

// The densest screen a scenario may set (phones have 0.75 to 4): a size in pixels is a whole
// number of dp times the density, and must stay one.
constexpr double kMaxDensity = 10;

[[noreturn]] void fail(const std::string& reason) { throw harness::HarnessError(reason); }

Json json(const std::string& text, const char* what) {
    Json j = parseJson(text);
    if (j.is_discarded()) fail(std::string("bad JSON for ") + what);
    return j;
}

// A whole number of the range of T (int: plugin ids, rows, tags, choices, commands; long long:
// categories and item ids); a number beyond it is refused, not wrapped or pinned.
template <class T = long long>
T integer(const std::string& text, const char* what) {
    if (!common::isInteger(text)) fail(std::string("not a number for ") + what + ": " + text);
    std::optional<long long> v = common::digitsValue(text);
    if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max())
        fail(std::string("number out of range for ") + what + ": " + text);
    return static_cast<T>(*v);
}

double real(const std::string& text, const char* what) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || !end || *end != '\0') fail(std::string("not a number for ") + what + ": " + text);
    return v;
}

// Whether a file's first bytes are those of a PNG or a JPEG picture.
bool isPngOrJpeg(const std::string& head) {
    return head.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) == 0 || head.compare(0, 3, "\xFF\xD8\xFF", 3) == 0;
}

// The first bytes of a picture file, or nothing when the path names no file that can be opened.
// Only a regular file is read: it is opened without waiting, so that a FIFO or a device is
// refused rather than read for ever.
std::optional<std::string> pictureHead(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    std::string head(8, '\0');
    ssize_t n = regular ? ::read(fd, head.data(), head.size()) : -1;
    ::close(fd);
    if (!regular) fail("picture: " + path + " is not a regular file");
    head.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return head;
}

// A text argument (of tap, tap-value, type, paste and fill): a text that starts and ends with a
// double quote stands for what lies between them, blanks included, with \" for a double quote
// and \\ for a backslash inside; any other text stands for itself.
bool isQuoted(const std::string& text) { return text.size() >= 2 && text.front() == '"' && text.back() == '"'; }

std::string textArgument(const std::string& text) {
    if (!isQuoted(text)) return text;
    std::string out;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        char c = text[i];
        if (c == '"') fail("a double quote inside a quoted text is written \\\"");
        if (c == '\\') {
            char next = i + 2 < text.size() ? text[i + 1] : '\0';
            if (next != '"' && next != '\\') fail("a backslash inside a quoted text is written \\\\");
            c = next;
            ++i;
        }
        out += c;
    }
    return out;
}

// Where the caption of "fill <caption> | <text>" ends: at the first bar, or at the first bar
// after a quoted caption's closing quote.
std::size_t fillBar(const std::string& rest) {
    std::size_t from = 0, start = rest.size() - trimStart(rest).size();
    if (start < rest.size() && rest[start] == '"') {
        for (std::size_t i = start + 1; i < rest.size(); ++i) {
            if (rest[i] == '\\') ++i;
            else if (rest[i] == '"') {
                from = i + 1;
                break;
            }
        }
    }
    return rest.find('|', from);
}

// Whether a text is written as a moment of the scenario language, yyyy-MM-dd HH:mm: every part
// its full count of digits, one space between the day and the time.
bool isWrittenMoment(const std::string& text) {
    static const std::string kForm = "dddd-dd-dd dd:dd";
    if (text.size() != kForm.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (kForm[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != kForm[i]) return false;
    return true;
}

// Whether a value is a member as the member picker hands one over: an object whose "userid" is
// a text that is not empty or a whole number.
bool isMember(const Json& m) {
    if (!m.is_object() || !m.contains("userid")) return false;
    const Json& id = m["userid"];
    return id.is_number_integer() || (id.is_string() && !id.get_ref<const std::string&>().empty());
}

// The members a user can confirm the open picker with: members only, and one of them where the
// picker takes one.
void checkMembers(const harness::Session& s, const Json& members) {
    harness::Session::Picker picker = s.memberPicker();
    if (!members.is_array() || picker == harness::Session::Picker::None) return;   // the session says why
    for (std::size_t i = 0; i < members.size(); ++i)
        if (!isMember(members[i]))
            fail("members: item " + std::to_string(i + 1) +
                 " is not an object whose \"userid\" is a non-empty text or a whole number");
    if (picker == harness::Session::Picker::Single && members.size() != 1)
        fail("a single-choice member picker is confirmed with one member");
}

// A category or item id of the server files: a JSON integer (written without a fraction, not a
// text) of the range of long long.
std::optional<long long> jsonInteger(const Json& value) {
    return value.is_number_integer() ? common::wholeJsonNumber(value) : std::nullopt;
}

}  // namespace

ScenarioRunner::ScenarioRunner(std::string packagePath, const std::vector<std::string>& serverFiles, std::ostream& out)
    : packagePath_(std::move(packagePath)), out_(out) {
    // Read once: the server of every new host shares the same values.
    for (auto& text : serverFiles) {
        Json data = parseJson(text);
        if (!data.is_object()) continue;
        // An entry without a function name, or whose category or item id is not a JSON
        // integer of the range of long long, is left out.
        auto each = [&](const char* key, const char* numberKey, ServerEntry::Kind kind, const char* valueKey,
                        const Json& none) {
            if (!data.contains(key) || !data[key].is_array()) return;
            for (auto& e : data[key]) {
                if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) continue;
                std::optional<long long> number = e.contains(numberKey) ? jsonInteger(e[numberKey]) : 0LL;
                if (!number) continue;
                serverData_.push_back(ServerEntry{kind, e["function"].get<std::string>(), *number,
                                                  std::make_shared<const Json>(e.value(valueKey, none))});
            }
        };
        each("rows", "category", ServerEntry::Rows, "rows", Json::array());
        each("counts", "category", ServerEntry::Counts, "counts", Json::object());
        each("records", "itemid", ServerEntry::Record, "record", Json::object());
    }
}

ScenarioRunner::~ScenarioRunner() = default;

void ScenarioRunner::newSession(sim::Os os) {
    session_.reset();
    session_ = std::make_unique<harness::Session>(os, packagePath_);
    session_->host().events().listener = [this](const sim::Event& e) { out_ << e.line << "\n"; };
    loadServerFiles(*session_);
}

void ScenarioRunner::endSession() { session_.reset(); }

void ScenarioRunner::loadServerFiles(harness::Session& s) {
    sim::ScriptedServer& server = s.server();
    for (const ServerEntry& e : serverData_) {
        switch (e.kind) {
            case ServerEntry::Rows: server.setRows(e.function, e.key, e.value); break;
            case ServerEntry::Counts: server.setCounts(e.function, e.key, e.value); break;
            case ServerEntry::Record: server.setRecord(e.function, e.key, e.value); break;
        }
    }
}

harness::Session& ScenarioRunner::session() {
    if (!session_) newSession(sim::Os::Ios);
    return *session_;
}

std::string ScenarioRunner::Command::usage() const {
    return std::string(name) + (*arguments ? " " : "") + arguments;
}

void ScenarioRunner::Line::usage() const { fail("usage: " + command->usage()); }

std::vector<std::string> ScenarioRunner::commandUsages() {
    std::vector<std::string> out;
    for (const Command& c : commands()) out.push_back(c.usage());
    return out;
}

// Every command of the scenario language, one entry each, in the order of the command list of
// tools/plugin-host/README.md, which writes each one's arguments as `arguments` does here. The
// words after a command's name are read alike for all: at least `required` of them, then
// `words` words at most where nothing may follow (Rest::None; a word more is an error), or the
// rest of the line after the first `words` words taken as one text, blanks inside kept
// (Rest::Text; Rest::NonEmptyText also refuses one of blanks only). Where `last` words end the
// line after at least one word of text, they are read apart and the text stops at its own last
// character. A command short of what it needs, or given a word it does not take, fails with its
// usage, "usage: <name> <arguments>".
const std::vector<ScenarioRunner::Command>& ScenarioRunner::commands() {
    using Rest = Command::Rest;
    // rows, counts, record: "<function> <number> <JSON>", filed on this host's server.
    static const auto serverData = [](ScenarioRunner& r, const Line& line) {
        const std::string command = line.command->name;
        const std::string& function = line.words[0];
        long long key = integer(line.words[1], command.c_str());
        Json value = json(trim(line.text), command.c_str());
        if (command == "rows") {
            if (!value.is_array()) fail("rows: not a JSON array");
            r.session().rows(function, key, value);
        } else if (command == "counts") {
            if (!value.is_object()) fail("counts: not a JSON object");
            r.session().counts(function, key, value);
        } else {
            if (!value.is_object()) fail("record: not a JSON object");
            r.session().record(function, key, value);
        }
    };
    // now, date: a moment written yyyy-MM-dd HH:mm, which the harness checks against the calendar.
    static const auto moment = [](const Line& line) {
        std::string text = trim(line.text);
        if (!isWrittenMoment(text)) line.usage();
        return text;
    };
    // type, paste: a text as it stands, or quoted, after the blanks that start it.
    static const auto typed = [](const Line& line) { return textArgument(trimStart(line.text)); };
    static const std::vector<Command> table{
        {"os", "ios|android", 1, 1, Rest::None,
         [](ScenarioRunner& r, const Line& line) {
             const std::string& os = line.words[0];
             if (os == "ios") r.newSession(sim::Os::Ios);
             else if (os == "android") r.newSession(sim::Os::Android);
             else line.usage();
             r.out_ << "os " << os << "\n";
         }},
        {"ios-version", "<number>", 1, 1, Rest::None,
         [](ScenarioRunner& r, const Line& line) {
             double version = real(line.words[0], "ios-version");
             if (!(std::isfinite(version) && version >= 0)) fail("ios-version: a number of 0 or more");
             r.session().iosVersion(version);
         }},
        {"density", "<number>", 1, 1, Rest::None,
         [](ScenarioRunner& r, const Line& line) {
             double density = real(line.words[0], "density");
             if (!(density > 0 && density <= kMaxDensity)) fail("density: a number above 0 and at most 10");
             r.session().density(density);
         }},
        {"user", "<userid> <nickname>", 2, 1, Rest::Text,
         [](ScenarioRunner& r, const Line& line) { r.session().user(line.words[0], trim(line.text)); }},
        {"ticket", "<text>", 1, 1, Rest::None,
         [](ScenarioRunner& r, const Line& line) { r.session().ticket(line.words[0]); }},
        {"company", "<id>", 1, 1, Rest::None,
         [](ScenarioRunner& r, const Line& line) { r.session().company(line.words[0]); }},
        {"now", "<yyyy-MM-dd HH:mm>", 0, 0, Rest::Text,
         [](ScenarioRunner& r, const Line& line) { r.session().now(moment(line)); }},
        {"rows", "<function> <category> <JSON array>", 2, 2, Rest::NonEmptyText, serverData},
        {"counts", "<function> <category> <JSON object>", 2, 2, Rest::NonEmptyText, serverData},
        {"record", "<function> <itemid> <JSON object>", 2, 2, Rest::NonEmptyText, serverData},
        {"reply", "<JSON text> | reply fail", 0, 0, Rest::NonEmptyText,
         [](ScenarioRunner& r, const Line& line) {
             std::string body = trim(line.text);
             if (body == "fail") r.session().replyFail();
             else r.session().reply(body);
         }},
        {"open", "<plugin id> [<column record JSON>]", 1, 1, Rest::Text,
         [](ScenarioRunner& r, const Line& line) {
             int id = integer<int>(line.words[0], "open");
             std::string body = trim(line.text);
             Json column = body.empty() ? Json::object() : json(body, "open");
             if (!column.is_object()) fail("open: the column record is not a JSON object");
             r.session().open(id, column);
         }},
        {"tap", "<text>", 0, 0, Rest::NonEmptyText,
         [](ScenarioRunner& r, const Line& line) { r.session().tap(textArgument(trim(line.text))); }},
        {"tap-value", "<caption>", 0, 0, Rest::NonEmptyText,
         [](ScenarioRunner& r, const Line& line) { r.session().tapValue(textArgument(trim(line.text))); }},
        {"tap-image", "<file name>", 0, 0, Rest::NonEmptyText,
         [](ScenarioRunner& r, const Line& line) { r.session().tapImage(trim(line.text)); }},
        {"tap-row", "<n>", 1, 1, Rest::None,
         [](ScenarioRunner& r, const Line& line) { r.session().tapRow(integer<int>(line.words[0], "tap-row")); }},
        {"tap-tag", "<n>", 1, 1, Rest::None,
         [](ScenarioRunner& r, const Line& line) { r.session().tapTag(integer<int>(line.words[0], "tap-tag")); }},
        {"tap-bar", "left|right", 1, 1, Rest::None,
         [](ScenarioRunner& r, const Line& line) {
             const std::string& side = line.words[0];
             if (side != "left" && side != "right") line.usage();
             r.session().tapBar(side == "right");
         }},
        {"type", "<text>", 0, 0, Rest::Text,
         [](ScenarioRunner& r, const Line& line) { r.session().type(typed(line)); }},
        {"paste", "<text>", 0, 0, Rest::Text,
         [](ScenarioRunner& r, const Line& line) { r.session().paste(typed(line)); }},
        {"fill", "<caption> | <text>", 0, 0, Rest::NonEmptyText,
         [](ScenarioRunner& r, const Line& line) {
             const std::string& rest = line.text;
             std::size_t bar = fillBar(rest);
             if (bar == std::string::npos) line.usage();
             std::string caption = trim(rest.substr(0, bar));
             if (caption.empty()) line.usage();
             std::string text = rest.substr(bar + 1);
             if (!text.empty() && isBlank(text[0])) text.erase(0, 1);
             // Blanks before a quoted text go; an unquoted one keeps all but the first.
             std::string trimmed = trim(text);
             r.session().fill(textArgument(caption), isQuoted(trimmed) ? textArgument(trimmed) : text);
         }},
        {"back", "", 0, 0, Rest::None, [](ScenarioRunner& r, const Line&) { r.session().back(); }},
        {"choose", "<n>", 1, 1, Rest::None,
         [](ScenarioRunner& r, const Line& line) { r.session().choose(integer<int>(line.words[0], "choose")); }},
        {"done", "", 0, 0, Rest::None, [](ScenarioRunner& r, const Line&) { r.session().done(); }},
        {"cancel", "", 0, 0, Rest::None, [](ScenarioRunner& r, const Line&) { r.session().cancel(); }},
        {"date", "<yyyy-MM-dd HH:mm>", 0, 0, Rest::Text,
         [](ScenarioRunner& r, const Line& line) { r.session().date(moment(line)); }},
        {"members", "<JSON array of {\"userid\",\"nickname\"}> | members [] | members none", 0, 0, Rest::NonEmptyText,
         [](ScenarioRunner& r, const Line& line) {
             std::string body = trim(line.text);
             if (body == "none") {
                 r.session().membersNone();
                 return;
             }
             Json members = json(body, "members");
             checkMembers(r.session(), members);
             r.session().members(members);
         }},
        {"location", "<address> <latitude> <longitude> | location - <lat> <lon> | location none", 1, 0, Rest::Text,
         [](ScenarioRunner& r, const Line& line) {
             if (line.last.empty()) {
                 if (trim(line.text) != "none") line.usage();
                 r.session().locationNone();
                 return;
             }
             const std::string& address = line.text;
             double lat = real(line.last[0], "latitude");
             double lon = real(line.last[1], "longitude");
             // A place on the earth: no NaN, no infinity, nothing past the poles or the date line.
             if (!(lat >= -90 && lat <= 90)) fail("location: a latitude lies within -90 and 90: " + line.last[0]);
             if (!(lon >= -180 && lon <= 180)) fail("location: a longitude lies within -180 and 180: " + line.last[1]);
             if (address == "-") r.session().locationWithoutAddress(lat, lon);
             else r.session().location(address, lat, lon);
         },
         2},
        {"picture", "<file> | picture none", 0, 0, Rest::NonEmptyText,
         [](ScenarioRunner& r, const Line& line) {
             std::string path = trim(line.text);
             if (path == "none") {
                 r.session().pictureNone();
                 return;
             }
             std::optional<std::string> head = pictureHead(path);
             if (!head && path.front() != '/' && !r.pictureFolder_.empty()) {
                 std::string inFolder = r.pictureFolder_ + "/" + path;
                 head = pictureHead(inFolder);
                 if (head) path = inFolder;
             }
             if (!head) fail("picture: cannot read " + path);
             if (!isPngOrJpeg(*head)) fail("picture: " + path + " is not a PNG or JPEG picture");
             r.session().picture(path);
         }},
        {"command", "<id> [<param1> [<param2 JSON>]]", 1, 2, Rest::Text,
         [](ScenarioRunner& r, const Line& line) {
             const std::vector<std::string>& args = line.words;
             int id = integer<int>(args[0], "command");
             std::optional<std::string> p1;
             Json p2 = nullptr;
             if (args.size() >= 2 && args[1] != "nil") p1 = args[1];
             // A number given as the first parameter is read by the screen as an int.
             if (p1 && common::isInteger(*p1)) (void)integer<int>(*p1, "command");
             if (std::string body = trim(line.text); !body.empty()) {
                 p2 = json(body, "command");
                 if (!p2.is_object()) fail("command: the second parameter is not a JSON object");
             }
             r.session().command(id, p1, p2);
         }},
        {"show", "", 0, 0, Rest::None, [](ScenarioRunner& r, const Line&) { r.out_ << r.session().dump(); }},
        {"requests", "", 0, 0, Rest::None,
         [](ScenarioRunner& r, const Line&) {
             for (auto& l : r.session().requestLines()) r.out_ << l << "\n";
         }},
        {"screens", "", 0, 0, Rest::None,
         [](ScenarioRunner& r, const Line&) { r.out_ << r.session().host().describeScreens(); }},
    };
    return table;
}

void ScenarioRunner::dispatch(const std::string& name, const std::string& rest) {
    const std::vector<Command>& all = commands();
    auto command = std::find_if(all.begin(), all.end(), [&](const Command& c) { return name == c.name; });
    if (command == all.end()) fail("unknown command " + name);
    std::vector<Word> words = wordsOf(rest);
    Line line;
    line.command = &*command;
    if (words.size() < command->required) line.usage();
    for (std::size_t i = 0; i < words.size() && i < command->words; ++i) line.words.push_back(words[i].text);
    if (command->rest == Command::Rest::None) {
        if (words.size() > command->words) {
            std::string taken = name, extra = words[command->words].text;
            for (std::size_t i = 0; i < command->words; ++i) taken += " " + words[i].text;
            for (std::size_t i = command->words + 1; i < words.size(); ++i) extra += " " + words[i].text;
            fail("extra words after \"" + taken + "\": " + extra);
        }
    } else {
        // The rest of the line as it stands, after the words the command reads first.
        std::size_t from = command->words == 0             ? 0
                           : words.size() > command->words ? words[command->words - 1].end
                                                           : rest.size();
        line.text = rest.substr(from);
        // The last words, where a word of text comes before them: the text then runs from its
        // first character to its last.
        if (command->last > 0 && words.size() > command->words + command->last) {
            std::size_t lastText = words.size() - command->last - 1;
            line.text = rest.substr(words[command->words].start, words[lastText].end - words[command->words].start);
            for (std::size_t i = lastText + 1; i < words.size(); ++i) line.last.push_back(words[i].text);
        }
        if (command->rest == Command::Rest::NonEmptyText && trim(line.text).empty()) line.usage();
    }
    command->run(*this, line);
}

void ScenarioRunner::runLine(const std::string& raw, int number) {
    std::string command = commandOf(raw);
    if (command.empty()) return;
    std::string line = trim(raw);
    std::string rest = line.size() > command.size() ? line.substr(command.size() + 1) : std::string();
    try {
        dispatch(command, rest);
    } catch (const harness::HarnessError& e) {
        throw ScenarioError{number, e.what()};
    } catch (const sim::UnsupportedSystem&) {
        throw;   // no scenario can run here: the run ends
    } catch (const sim::PackageError& e) {
        throw ScenarioError{number, std::string("package: ") + e.what()};
    } catch (const std::exception& e) {
        throw ScenarioError{number, e.what()};
    }
}

void ScenarioRunner::report(const ScenarioError& e) {
    out_ << "error " << e.line << ": " << ui::escapeControls(e.reason) << "\n";
}

bool ScenarioRunner::runStream(std::istream& in, bool stopAtError) {
    std::string line;
    int number = 0;
    bool ok = true;
    LineReader lines(in);
    while (lines.next(line)) {
        ++number;
        if (number == 1) skipByteOrderMark(line);
        try {
            runLine(line, number);
        } catch (const ScenarioError& e) {
            report(e);
            ok = false;
            if (stopAtError) return false;
        }
        // Output that cannot be written ends the run: nothing after it would be seen.
        if (!out_.flush()) return false;
    }
    return ok;
}

bool ScenarioRunner::runText(const std::string& text) {
    std::istringstream in(text);
    return runStream(in, true);
}

bool ScenarioRunner::runDemo(const std::vector<std::string>& scenarios) {
    for (const std::string& text : scenarios) {
        std::istringstream in(text);
        LineReader lines(in);
        std::string line;
        for (bool first = true; lines.next(line); first = false) {
            if (first) skipByteOrderMark(line);
            line = trim(line);
            if (line.empty() || line[0] != '#') break;
            out_ << ui::escapeControls(line) << "\n";
        }
        if (!out_ || !runText(text)) return false;
    }
    return true;
}

bool ScenarioRunner::runInteractive(std::istream& in) { return runStream(in, false); }

}  // namespace vm::tool
