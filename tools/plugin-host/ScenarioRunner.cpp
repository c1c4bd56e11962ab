#include "tools/plugin-host/ScenarioRunner.h"

#include <cstdlib>
#include <fstream>
#include <istream>
#include <sstream>

namespace vm::tool {

namespace {

std::string trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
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

long long integer(const std::string& text, const char* what) {
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || !end || *end != '\0') fail(std::string("not a number for ") + what + ": " + text);
    return v;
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

ScenarioRunner::ScenarioRunner(std::string packagePath, std::vector<std::string> serverFiles, std::ostream& out)
    : packagePath_(std::move(packagePath)), serverFiles_(std::move(serverFiles)), out_(out) {}

ScenarioRunner::~ScenarioRunner() = default;

void ScenarioRunner::newSession(sim::Os os) {
    session_.reset();
    session_ = std::make_unique<harness::Session>(os, packagePath_);
    session_->host().events().listener = [this](const sim::Event& e) { out_ << e.line << "\n"; };
    loadServerFiles(*session_);
}

void ScenarioRunner::loadServerFiles(harness::Session& s) {
    for (auto& text : serverFiles_) {
        Json data = parseJson(text);
        if (!data.is_object()) continue;
        // An entry without a function name, or whose category or item id is not a whole
        // number, is left out.
        auto each = [&](const char* key, const char* numberKey, auto apply) {
            if (!data.contains(key) || !data[key].is_array()) return;
            for (auto& e : data[key]) {
                if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) continue;
                if (e.contains(numberKey) && !e[numberKey].is_number_integer()) continue;
                apply(e, e.contains(numberKey) ? e[numberKey].get<long long>() : 0LL);
            }
        };
        each("rows", "category", [&](const Json& e, long long category) {
            s.rows(e["function"], category, e.value("rows", Json::array()));
        });
        each("counts", "category", [&](const Json& e, long long category) {
            s.counts(e["function"], category, e.value("counts", Json::object()));
        });
        each("records", "itemid", [&](const Json& e, long long itemId) {
            s.record(e["function"], itemId, e.value("record", Json::object()));
        });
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
    if (command == "os") {
        need(1, "os ios|android");
        if (args[0] == "ios") newSession(sim::Os::Ios);
        else if (args[0] == "android") newSession(sim::Os::Android);
        else fail("os ios|android");
        out_ << "os " << args[0] << "\n";
    } else if (command == "ios-version") {
        need(1, "ios-version <number>");
        session().iosVersion(real(args[0], "ios-version"));
    } else if (command == "density") {
        need(1, "density <number>");
        double density = real(args[0], "density");
        if (!(density > 0 && density <= kMaxDensity)) fail("density: a number above 0 and at most 10");
        session().density(density);
    } else if (command == "user") {
        need(2, "user <userid> <nickname>");
        session().user(args[0], trim(rest.substr(rest.find(args[0]) + args[0].size())));
    } else if (command == "ticket") {
        need(1, "ticket <text>");
        session().ticket(args[0]);
    } else if (command == "company") {
        need(1, "company <id>");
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
        long long id = integer(args[0], "open");
        std::string body = trim(rest.substr(rest.find(args[0]) + args[0].size()));
        Json column = body.empty() ? Json::object() : json(body, "open");
        if (!column.is_object()) fail("open: the column record is not a JSON object");
        session().open(static_cast<int>(id), column);
    } else if (command == "tap") {
        std::string text = trim(rest);
        if (text.empty()) fail("usage: tap <text>");
        session().tap(text);
    } else if (command == "tap-value") {
        std::string caption = trim(rest);
        if (caption.empty()) fail("usage: tap-value <caption>");
        session().tapValue(caption);
    } else if (command == "tap-image") {
        std::string name = trim(rest);
        if (name.empty()) fail("usage: tap-image <file name>");
        session().tapImage(name);
    } else if (command == "tap-row") {
        need(1, "tap-row <n>");
        session().tapRow(static_cast<int>(integer(args[0], "tap-row")));
    } else if (command == "tap-tag") {
        need(1, "tap-tag <n>");
        session().tapTag(static_cast<int>(integer(args[0], "tap-tag")));
    } else if (command == "tap-bar") {
        need(1, "tap-bar left|right");
        if (args[0] != "left" && args[0] != "right") fail("usage: tap-bar left|right");
        session().tapBar(args[0] == "right");
    } else if (command == "type") {
        std::size_t at = rest.find_first_not_of(' ');
        session().type(at == std::string::npos ? std::string() : rest.substr(at));
    } else if (command == "fill") {
        std::size_t bar = rest.find('|');
        if (bar == std::string::npos) fail("usage: fill <caption> | <text>");
        std::string caption = trim(rest.substr(0, bar));
        if (caption.empty()) fail("usage: fill <caption> | <text>");
        std::string text = rest.substr(bar + 1);
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        session().fill(caption, text);
    } else if (command == "back") {
        session().back();
    } else if (command == "choose") {
        need(1, "choose <n>");
        session().choose(static_cast<int>(integer(args[0], "choose")));
    } else if (command == "done") {
        session().done();
    } else if (command == "cancel") {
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
            std::ifstream in(path, std::ios::binary);
            if (!in && path.front() != '/' && !pictureFolder_.empty()) {
                std::string inFolder = pictureFolder_ + "/" + path;
                in.open(inFolder, std::ios::binary);
                if (in) path = inFolder;
            }
            if (!in) fail("picture: cannot read " + path);
            std::string head(8, '\0');
            in.read(head.data(), static_cast<std::streamsize>(head.size()));
            head.resize(static_cast<std::size_t>(in.gcount()));
            if (!isPngOrJpeg(head)) fail("picture: " + path + " is not a PNG or JPEG picture");
            session().picture(path);
        }
    } else if (command == "command") {
        need(1, "command <id> [<param1> [<param2 JSON>]]");
        long long id = integer(args[0], "command");
        std::optional<std::string> p1;
        Json p2 = nullptr;
        if (args.size() >= 2 && args[1] != "nil") p1 = args[1];
        if (args.size() >= 3) {
            std::size_t at = rest.find(args[2], rest.find(args[1]) + args[1].size());
            p2 = json(trim(rest.substr(at)), "command");
        }
        session().command(static_cast<int>(id), p1, p2);
    } else if (command == "show") {
        out_ << session().dump();
    } else if (command == "requests") {
        for (auto& l : session().requestLines()) out_ << l << "\n";
    } else if (command == "screens") {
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

bool ScenarioRunner::runStream(std::istream& in, bool stopAtError) {
    std::string line;
    int number = 0;
    bool ok = true;
    while (std::getline(in, line)) {
        ++number;
        try {
            runLine(line, number);
        } catch (const ScenarioError& e) {
            out_ << "error " << e.line << ": " << e.reason << "\n";
            ok = false;
            if (stopAtError) return false;
        }
        out_.flush();
    }
    return ok;
}

bool ScenarioRunner::runText(const std::string& text) {
    std::istringstream in(text);
    return runStream(in, true);
}

bool ScenarioRunner::runInteractive(std::istream& in) { return runStream(in, false); }

}  // namespace vm::tool
