// scenario-seeds <folder> <scenario files>...: the scenario fuzz target's seeds, cut out of the
// demo's scenarios with the command-line host's own reading of a scenario (ScenarioText.h).
//
// A part of a scenario begins at an "os" line; its lines up to its first "open" (the
// front-end, clock, user and server data, then the screen opened) begin every seed cut from it,
// followed by one section of its steps: those up to the next comment. A part without steps is a
// seed of its own. Comments and blank lines are left out. Small seeds keep each input's work
// small, so that the fuzzer tries many inputs a second. The folder is emptied first; the seeds
// are named after their scenario file, <stem>-<n>.scenario.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tools/plugin-host/ScenarioText.h"

namespace fs = std::filesystem;

namespace {

class SeedCutter {
public:
    SeedCutter(fs::path folder, std::string stem) : folder_(std::move(folder)), stem_(std::move(stem)) {}

    void add(const std::string& line) {
        if (vm::tool::trim(line).empty()) return;
        std::string command = vm::tool::commandOf(line);
        if (command.empty()) {
            // A comment ends the section before it.
            if (opened_) write(false);
        } else if (command == "os") {
            write(true);
            head_ = line + "\n";
            opened_ = false;
            cut_ = false;
        } else if (!opened_) {
            head_ += line + "\n";
            if (command == "open") opened_ = true;
        } else {
            section_ += line + "\n";
        }
    }
    void end() { write(true); }
    bool ok() const { return ok_; }

private:
    // Writes the part's head with the section gathered so far, where there is one (or where the
    // part ends without having given a seed).
    void write(bool partEnds) {
        if (!section_.empty() || (partEnds && !cut_ && !head_.empty())) {
            fs::path file = folder_ / (stem_ + "-" + std::to_string(++count_) + ".scenario");
            std::ofstream out(file, std::ios::binary);
            out << head_ << section_;
            if (!out.flush()) ok_ = false;
            cut_ = true;
        }
        section_.clear();
    }

    fs::path folder_;
    std::string stem_;
    std::string head_;
    std::string section_;
    int count_ = 0;
    bool opened_ = false;
    bool cut_ = false;   // whether the part gave a seed yet
    bool ok_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: scenario-seeds <folder> <scenario files>...\n";
        return 2;
    }
    fs::path folder = argv[1];
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    if (ec) {
        std::cerr << "scenario-seeds: cannot make " << folder << "\n";
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "scenario-seeds: cannot read " << argv[i] << "\n";
            return 1;
        }
        std::string text(std::istreambuf_iterator<char>(in), {});
        SeedCutter cutter(folder, fs::path(argv[i]).stem().string());
        for (const std::string& line : vm::tool::scenarioLines(text)) cutter.add(line);
        cutter.end();
        if (!cutter.ok()) {
            std::cerr << "scenario-seeds: cannot write the seeds of " << argv[i] << "\n";
            return 1;
        }
    }
    return 0;
}
