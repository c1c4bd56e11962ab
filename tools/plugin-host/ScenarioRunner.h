#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/testing/Session.h"

namespace vm::tool {

// A scenario line that cannot be carried out.
struct ScenarioError {
    int line;
    std::string reason;
};

// Runs scenario commands, one a line, and prints for each step what the screen shows and
// every request sent (the output lines of the command-line host).
class ScenarioRunner {
public:
    // serverFiles: JSON texts of the demo server ({"rows": [...], "counts": [...],
    // "records": [...]}), loaded into the server of every new host.
    ScenarioRunner(std::string packagePath, const std::vector<std::string>& serverFiles, std::ostream& out);
    ~ScenarioRunner();

    // The folder where a relative picture path that is not found as given is looked up (the
    // demo's pictures).
    void setPictureFolder(std::string folder) { pictureFolder_ = std::move(folder); }

    // Runs one line; throws ScenarioError.
    void runLine(const std::string& line, int number);
    // Runs a whole text (a UTF-8 byte-order mark before it skipped); returns false after
    // printing "error <line>: <reason>". Every run stops, and returns false, once its output
    // cannot be written (the stream fails).
    bool runText(const std::string& text);
    // Runs the built-in demo's scenarios in turn, each after its opening comment (its first
    // lines that start with "#", printed as they stand) so that its output reads as a section;
    // stops at the first error, whose line is counted in its scenario.
    bool runDemo(const std::vector<std::string>& scenarios);
    // Prints "error <line>: <reason>".
    void report(const ScenarioError& error);
    // Runs lines as they come (standard input); errors are printed and the run goes on.
    // Returns false when any line failed.
    bool runInteractive(std::istream& in);
    // Ends the session: the next line starts on a fresh host, as the first line of a new
    // runner does.
    void endSession();
    // Every command of the scenario language as its usage writes it (its name, then its
    // arguments), in the order of the command list of tools/plugin-host/README.md.
    static std::vector<std::string> commandUsages();

private:
    bool runStream(std::istream& in, bool stopAtError);
    harness::Session& session();
    void newSession(sim::Os os);
    void loadServerFiles(harness::Session& s);
    struct Command;
    // The arguments of a command's line, as its table entry reads them.
    struct Line {
        const Command* command = nullptr;
        std::vector<std::string> words;   // the words read first (fewer where the line has fewer)
        std::string text;                 // the rest of the line after them, up to the last words
        std::vector<std::string> last;    // the words that end the line, after the text
        // Fails with the command's usage, "usage: <name> <arguments>".
        [[noreturn]] void usage() const;
    };
    // One command of the scenario language (the table, commands(), says how each is read).
    struct Command {
        enum class Rest { None, Text, NonEmptyText };
        const char* name;
        const char* arguments;   // as its usage and the README write them
        std::size_t required;    // words the line must have
        std::size_t words;       // words read before the rest of the line
        Rest rest;               // what may follow those words
        void (*run)(ScenarioRunner& runner, const Line& line);
        std::size_t last = 0;    // words read at the end of the line, after the text
        std::string usage() const;
    };
    static const std::vector<Command>& commands();
    void dispatch(const std::string& name, const std::string& rest);

    std::string packagePath_;
    // An entry of the server files: rows or counts of a category, or an item's record.
    struct ServerEntry {
        enum Kind { Rows, Counts, Record } kind;
        std::string function;
        long long key;   // the category or item id
        SharedJson value;
    };
    std::vector<ServerEntry> serverData_;
    std::ostream& out_;
    std::unique_ptr<harness::Session> session_;
    std::string pictureFolder_;
};

}  // namespace vm::tool
