#include "tools/plugin-host/ScenarioRunner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <limits>
#include <sstream>

#include "host/ui/PrintedText.h"

namespace vm::tool {

namespace {

std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The lines of a scenario: a line ends at a line feed, at a carriage return, or at both in that
// order (CR LF), so that a text of any of the three line ends runs every line. A carriage return
// ends its line at once, without waiting on standard input for what follows; a line feed right
// after it is then passed over.
class LineReader {
public:
    explicit LineReader(std::istream& in) : in_(in) {}

    bool next(std::string& line) {
        line.clear();
        bool read = false;
        char c = 0;
        while (in_.get(c)) {
            if (afterReturn_) {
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
        return read;
    }

private:
    std::istream& in_;
    bool afterReturn_ = false;
};

// A UTF-8 byte-order mark that starts a scenario is no part of its first line.
void skipByteOrderMark(std::string& line) {
    if (line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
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
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || !end || *end != '\0') fail(std::string("not a number for ") + what + ": " + text);
    if (errno == ERANGE || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        fail(std::string("number out of range for ") + what + ": " + text);
    return static_cast<T>(v);
}

// Whether a word is written as a whole number (a sign, then digits).
bool isWholeNumber(const std::string& text) {
    std::size_t digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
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
    std::size_t from = 0, start = rest.find_first_not_of(' ');
    if (start != std::string::npos && rest[start] == '"') {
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

// "<function> <category> <JSON>"
void splitTarget(const std::string& rest, std::string& function, long long& key, Json& value, const char* what) {
    std::istringstream in(rest);
    std::string keyText;
    if (!(in >> function >> keyText)) fail(std::string(what) + ": <function> <number> <JSON>");
    key = integer(keyText, what);
    std::string body;
    std::getline(in, body);
    value = json(trim(body), what);
}

}  // namespace

ScenarioRunner::ScenarioRunner(std::string packagePath, const std::vector<std::string>& serverFiles, std::ostream& out)
    : packagePath_(std::move(packagePath)), out_(out) {
    // Read once: the server of every new host shares the same values.
    for (auto& text : serverFiles) {
        Json data = parseJson(text);
        if (!data.is_object()) continue;
        // An entry without a function name, or whose category or item id is not a whole
        // number of the range of long long, is left out.
        auto wholeNumber = [](const Json& v) {
            return v.is_number_integer() &&
                   !(v.is_number_unsigned() && v.get<unsigned long long>() > std::numeric_limits<long long>::max());
        };
        auto each = [&](const char* key, const char* numberKey, ServerEntry::Kind kind, const char* valueKey,
                        const Json& none) {
            if (!data.contains(key) || !data[key].is_array()) return;
            for (auto& e : data[key]) {
                if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) continue;
                if (e.contains(numberKey) && !wholeNumber(e[numberKey])) continue;
                serverData_.push_back(ServerEntry{kind, e["function"].get<std::string>(),
                                                  e.contains(numberKey) ? e[numberKey].get<long long>() : 0LL,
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

void ScenarioRunner::dispatch(const std::string& command, const std::string& rest) {
    auto args = words(rest);
    auto need = [&](std::size_t n, const char* usage) {
        if (args.size() < n) fail(std::string("usage: ") + usage);
    };
    // A command of n words of arguments takes no more: a word after them is an error, not
    // left out.
    auto only = [&](std::size_t n) {
        if (args.size() <= n) return;
        std::string taken = command;
        for (std::size_t i = 0; i < n; ++i) taken += " " + args[i];
        std::string extra = args[n];
        for (std::size_t i = n + 1; i < args.size(); ++i) extra += " " + args[i];
        fail("extra words after \"" + taken + "\": " + extra);
    };
    if (command == "os") {
        need(1, "os ios|android");
        only(1);
        if (args[0] == "ios") newSession(sim::Os::Ios);
        else if (args[0] == "android") newSession(sim::Os::Android);
        else fail("os ios|android");
        out_ << "os " << args[0] << "\n";
    } else if (command == "ios-version") {
        need(1, "ios-version <number>");
        only(1);
        double version = real(args[0], "ios-version");
        if (!(std::isfinite(version) && version >= 0)) fail("ios-version: a number of 0 or more");
        session().iosVersion(version);
    } else if (command == "density") {
        need(1, "density <number>");
        only(1);
        double density = real(args[0], "density");
        if (!(density > 0 && density <= kMaxDensity)) fail("density: a number above 0 and at most 10");
        session().density(density);
    } else if (command == "user") {
        need(2, "user <userid> <nickname>");
        session().user(args[0], trim(rest.substr(rest.find(args[0]) + args[0].size())));
    } else if (command == "ticket") {
        need(1, "ticket <text>");
        only(1);
        session().ticket(args[0]);
    } else if (command == "company") {
        need(1, "company <id>");
        only(1);
        session().company(args[0]);
    } else if (command == "now") {
        session().now(trim(rest));
    } else if (command == "rows" || command == "counts" || command == "record") {
        std::string function;
        long long key = 0;
        Json value;
        splitTarget(rest, function, key, value, command.c_str());
        if (command == "rows") {
            if (!value.is_array()) fail("rows: not a JSON array");
            session().rows(function, key, value);
        } else if (command == "counts") {
            if (!value.is_object()) fail("counts: not a JSON object");
            session().counts(function, key, value);
        } else {
            if (!value.is_object()) fail("record: not a JSON object");
            session().record(function, key, value);
        }
    } else if (command == "reply") {
        std::string body = trim(rest);
        if (body == "fail") session().replyFail();
        else if (!body.empty()) session().reply(body);
        else fail("usage: reply <JSON text> | reply fail");
    } else if (command == "open") {
        need(1, "open <plugin id> [<column record JSON>]");
        int id = integer<int>(args[0], "open");
        std::string body = trim(rest.substr(rest.find(args[0]) + args[0].size()));
        Json column = body.empty() ? Json::object() : json(body, "open");
        if (!column.is_object()) fail("open: the column record is not a JSON object");
        session().open(id, column);
    } else if (command == "tap") {
        std::string text = trim(rest);
        if (text.empty()) fail("usage: tap <text>");
        session().tap(textArgument(text));
    } else if (command == "tap-value") {
        std::string caption = trim(rest);
        if (caption.empty()) fail("usage: tap-value <caption>");
        session().tapValue(textArgument(caption));
    } else if (command == "tap-image") {
        std::string name = trim(rest);
        if (name.empty()) fail("usage: tap-image <file name>");
        session().tapImage(name);
    } else if (command == "tap-row") {
        need(1, "tap-row <n>");
        only(1);
        session().tapRow(integer<int>(args[0], "tap-row"));
    } else if (command == "tap-tag") {
        need(1, "tap-tag <n>");
        only(1);
        session().tapTag(integer<int>(args[0], "tap-tag"));
    } else if (command == "tap-bar") {
        need(1, "tap-bar left|right");
        only(1);
        if (args[0] != "left" && args[0] != "right") fail("usage: tap-bar left|right");
        session().tapBar(args[0] == "right");
    } else if (command == "type" || command == "paste") {
        std::size_t at = rest.find_first_not_of(' ');
        std::string text = textArgument(at == std::string::npos ? std::string() : rest.substr(at));
        if (command == "type") session().type(text);
        else session().paste(text);
    } else if (command == "fill") {
        std::size_t bar = fillBar(rest);
        if (bar == std::string::npos) fail("usage: fill <caption> | <text>");
        std::string caption = trim(rest.substr(0, bar));
        if (caption.empty()) fail("usage: fill <caption> | <text>");
        std::string text = rest.substr(bar + 1);
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        // Blanks before a quoted text go; an unquoted one keeps all but the first.
        std::string trimmed = trim(text);
        session().fill(textArgument(caption), isQuoted(trimmed) ? textArgument(trimmed) : text);
    } else if (command == "back") {
        only(0);
        session().back();
    } else if (command == "choose") {
        need(1, "choose <n>");
        only(1);
        session().choose(integer<int>(args[0], "choose"));
    } else if (command == "done") {
        only(0);
        session().done();
    } else if (command == "cancel") {
        only(0);
        session().cancel();
    } else if (command == "date") {
        session().date(trim(rest));
    } else if (command == "members") {
        std::string body = trim(rest);
        if (body == "none") session().membersNone();
        else session().members(json(body, "members"));
    } else if (command == "location") {
        need(1, "location <address> <latitude> <longitude> | location - <lat> <lon> | location none");
        if (args.size() == 1 && args[0] == "none") {
            session().locationNone();
        } else {
            need(3, "location <address> <latitude> <longitude>");
            double lat = real(args[args.size() - 2], "latitude");
            double lon = real(args.back(), "longitude");
            // A place on the earth: no NaN, no infinity, nothing past the poles or the date line.
            if (!(lat >= -90 && lat <= 90)) fail("location: a latitude lies within -90 and 90: " + args[args.size() - 2]);
            if (!(lon >= -180 && lon <= 180)) fail("location: a longitude lies within -180 and 180: " + args.back());
            std::string address;
            for (std::size_t i = 0; i + 2 < args.size(); ++i) address += (i ? " " : "") + args[i];
            if (address == "-") session().locationWithoutAddress(lat, lon);
            else session().location(address, lat, lon);
        }
    } else if (command == "picture") {
        std::string path = trim(rest);
        if (path.empty()) fail("usage: picture <file> | picture none");
        if (path == "none") {
            session().pictureNone();
        } else {
            std::optional<std::string> head = pictureHead(path);
            if (!head && path.front() != '/' && !pictureFolder_.empty()) {
                std::string inFolder = pictureFolder_ + "/" + path;
                head = pictureHead(inFolder);
                if (head) path = inFolder;
            }
            if (!head) fail("picture: cannot read " + path);
            if (!isPngOrJpeg(*head)) fail("picture: " + path + " is not a PNG or JPEG picture");
            session().picture(path);
        }
    } else if (command == "command") {
        need(1, "command <id> [<param1> [<param2 JSON>]]");
        int id = integer<int>(args[0], "command");
        std::optional<std::string> p1;
        Json p2 = nullptr;
        if (args.size() >= 2 && args[1] != "nil") p1 = args[1];
        // A number given as the first parameter is read by the screen as an int.
        if (p1 && isWholeNumber(*p1)) (void)integer<int>(*p1, "command");
        if (args.size() >= 3) {
            std::size_t at = rest.find(args[2], rest.find(args[1]) + args[1].size());
            p2 = json(trim(rest.substr(at)), "command");
            if (!p2.is_object()) fail("command: the second parameter is not a JSON object");
        }
        session().command(id, p1, p2);
    } else if (command == "show") {
        only(0);
        out_ << session().dump();
    } else if (command == "requests") {
        only(0);
        for (auto& l : session().requestLines()) out_ << l << "\n";
    } else if (command == "screens") {
        only(0);
        out_ << session().host().describeScreens();
    } else {
        fail("unknown command " + command);
    }
}

void ScenarioRunner::runLine(const std::string& raw, int number) {
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') return;
    std::size_t space = line.find(' ');
    std::string command = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    try {
        dispatch(command, rest);
    } catch (const harness::HarnessError& e) {
        throw ScenarioError{number, e.what()};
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
