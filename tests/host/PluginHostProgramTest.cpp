// The command-line host as a program: started with its arguments, fed on standard input,
// ended by a signal, its output and exit status read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A folder of its own under the system's temporary folder, removed with what it holds.
struct TempFolder {
    std::string path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "plugin-host-test-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(path)) out.push_back(e.path().filename().string());
        return out;
    }
};

// Where the program's standard output goes: a pipe the test reads (SIGPIPE at its default
// action, or ignored), /dev/full, or nowhere (closed). Standard error goes to a pipe the test
// reads after the end, unless the output is a pipe with SIGPIPE at its default action and the
// input a pipe.
enum class Output { Pipe, PipeIgnoringSigpipe, Full, Closed };

// Where the program's standard input comes from: a pipe the test writes, /dev/null, nowhere
// (closed), a folder (the test's temporary folder), or the controlling side of a pseudo-terminal
// whose other side the test writes: once the test closes that side, a read fails (EIO).
enum class Input { Pipe, Null, Closed, Folder, Terminal };

// plugin-host started with the arguments and TMPDIR set to a folder of the test's, with its
// standard input and output on pipes unless told otherwise, the signals that end it at their
// default actions.
class Program {
public:
    Program(const std::vector<std::string>& args, const std::string& tmpdir, Output output = Output::Pipe,
            Input input = Input::Pipe) {
        int in[2], out[2], err[2] = {-1, -1};
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        if ((output != Output::Pipe || input != Input::Pipe) && ::pipe(err) != 0) return;
        int terminal = -1;
        if (input == Input::Terminal && !openTerminal(terminal)) return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        switch (input) {
            case Input::Pipe: posix_spawn_file_actions_adddup2(&files, in[0], 0); break;
            case Input::Null: posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0); break;
            case Input::Closed: posix_spawn_file_actions_addclose(&files, 0); break;
            case Input::Folder: posix_spawn_file_actions_addopen(&files, 0, tmpdir.c_str(), O_RDONLY, 0); break;
            case Input::Terminal:
                posix_spawn_file_actions_adddup2(&files, terminal, 0);
                posix_spawn_file_actions_addclose(&files, terminal);
                posix_spawn_file_actions_addclose(&files, terminalInput_);
                break;
        }
        if (output == Output::Full) posix_spawn_file_actions_addopen(&files, 1, "/dev/full", O_WRONLY, 0);
        else if (output == Output::Closed) posix_spawn_file_actions_addclose(&files, 1);
        else posix_spawn_file_actions_adddup2(&files, out[1], 1);
        if (err[1] >= 0) posix_spawn_file_actions_adddup2(&files, err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            if (fd >= 0) posix_spawn_file_actions_addclose(&files, fd);
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGABRT}) sigaddset(&defaults, s);
        // An ignored signal stays ignored in the program: SIGPIPE is ignored here for the time
        // of the start.
        struct sigaction ignore {}, was {};
        ignore.sa_handler = SIG_IGN;
        if (output == Output::PipeIgnoringSigpipe) {
            sigdelset(&defaults, SIGPIPE);
            ::sigaction(SIGPIPE, &ignore, &was);
        }
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        std::vector<std::string> argv{VM_PLUGIN_HOST};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> argp;
        for (auto& a : argv) argp.push_back(a.data());
        argp.push_back(nullptr);
        std::vector<std::string> env{"TMPDIR=" + tmpdir, "TZ=CST-8"};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("TMPDIR=", 0) != 0 && std::string(*e).rfind("TZ=", 0) != 0) env.push_back(*e);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0].c_str(), &files, &attr, argp.data(), envp.data()) != 0) pid_ = -1;
        if (output == Output::PipeIgnoringSigpipe) ::sigaction(SIGPIPE, &was, nullptr);
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attr);
        ::close(in[0]);
        ::close(out[1]);
        if (err[1] >= 0) ::close(err[1]);
        if (terminal >= 0) {
            ::close(terminal);
            ::close(in[1]);
            in[1] = terminalInput_;
        }
        in_ = in[1];
        out_ = out[0];
        err_ = err[0];
    }
    ~Program() {
        if (in_ >= 0) ::close(in_);
        if (out_ >= 0) ::close(out_);
        if (err_ >= 0) ::close(err_);
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }

    bool started() const { return pid_ > 0; }
    void write(const std::string& text) { (void)!::write(in_, text.data(), text.size()); }
    void closeInput() {
        ::close(in_);
        in_ = -1;
    }
    // As a reader that goes away does (`plugin-host | head -1`).
    void closeOutput() {
        ::close(out_);
        out_ = -1;
    }
    // Reads the output until it holds `wanted` (empty: until it ends), for at most 60 s.
    const std::string& readUntil(const std::string& wanted = "") {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while ((wanted.empty() || output_.find(wanted) == std::string::npos) && std::chrono::steady_clock::now() < until) {
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0) continue;
            char buf[4096];
            ssize_t n = ::read(out_, buf, sizeof buf);
            if (n <= 0) break;
            output_.append(buf, static_cast<std::size_t>(n));
        }
        return output_;
    }
    const std::string& output() const { return output_; }
    // Standard error, read once the program has ended.
    std::string errors() {
        std::string text;
        char buf[4096];
        for (ssize_t n; err_ >= 0 && (n = ::read(err_, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
        return text;
    }
    void signal(int s) { ::kill(pid_, s); }
    // The exit status as waitpid gives it.
    int wait() {
        if (status_ < 0) ::waitpid(pid_, &status_, 0);
        return status_;
    }

private:
    // A pseudo-terminal: `controlling` its side for the program, terminalInput_ the side the
    // test writes, raw so that the lines pass as written.
    bool openTerminal(int& controlling) {
        controlling = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (controlling < 0 || ::grantpt(controlling) != 0 || ::unlockpt(controlling) != 0) return false;
        const char* name = ::ptsname(controlling);
        terminalInput_ = name ? ::open(name, O_RDWR | O_NOCTTY) : -1;
        termios raw {};
        if (terminalInput_ < 0 || ::tcgetattr(terminalInput_, &raw) != 0) return false;
        ::cfmakeraw(&raw);
        return ::tcsetattr(terminalInput_, TCSANOW, &raw) == 0;
    }

    pid_t pid_ = -1;
    int terminalInput_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    int status_ = -1;
    std::string output_;
};

// However the host ends, it leaves nothing in the temporary folder: it writes nothing there,
// even while it runs. SIGABRT stands for a crash, SIGPIPE for a reader that went away.
TEST(PluginHostProgram, HoweverItEndsTheHostLeavesNothingBehind) {
    // A crash writes no core file into the test's folder.
    struct rlimit core {};
    ::getrlimit(RLIMIT_CORE, &core);
    core.rlim_cur = 0;
    ::setrlimit(RLIMIT_CORE, &core);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGKILL, SIGABRT, SIGPIPE}) {
        SCOPED_TRACE(sig);
        TempFolder tmp;
        ASSERT_FALSE(tmp.path.empty());
        Program host({"--package", VM_TEST_PACKAGE, "-"}, tmp.path);
        ASSERT_TRUE(host.started());
        host.write("os ios\n");
        // The first line comes once the package is loaded.
        ASSERT_EQ(host.readUntil("os ios\n"), "os ios\n");
        EXPECT_TRUE(tmp.entries().empty());
        if (sig == SIGPIPE) {
            host.closeOutput();
            host.write("open 10010\n");
        } else {
            host.signal(sig);
        }
        int status = host.wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
        EXPECT_TRUE(tmp.entries().empty());
    }
}

// Output that cannot be written fails the run: one line on standard error, exit status 2.
TEST(PluginHostProgram, OutputThatCannotBeWrittenIsAFailure) {
    struct Case {
        const char* name;
        Output output;
        const char* why;
    } cases[] = {
        {"on /dev/full", Output::Full, "(No space left on device)"},
        {"closed", Output::Closed, "(standard output is closed)"},
        {"to a reader that went away, SIGPIPE ignored", Output::PipeIgnoringSigpipe, "(Broken pipe)"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        Program host({"--package", VM_TEST_PACKAGE, "-"}, tmp.path, c.output);
        ASSERT_TRUE(host.started());
        if (c.output == Output::PipeIgnoringSigpipe) host.closeOutput();
        host.write("os ios\nopen 10010\nshow\n");
        host.closeInput();
        int status = host.wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
        EXPECT_EQ(host.errors(), std::string("plugin-host: cannot write the output ") + c.why + "\n");
    }
}

TEST(PluginHostProgram, EndingAtTheEndOfInputSucceedsAndLeavesNothingBehind) {
    TempFolder tmp;
    Program host({"--package", VM_TEST_PACKAGE, "-"}, tmp.path);
    ASSERT_TRUE(host.started());
    host.write("os android\nopen 10010\n");
    host.closeInput();
    host.readUntil();
    int status = host.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(tmp.entries().empty());
}

// A command line that reads nothing fails, with one line on standard error and exit status 2:
// an empty argument (as "$f" gives with f unset) is a wrong argument, and a scenario file whose
// read fails (reading /proc/self/mem from its start fails with an I/O error, as a failing disk
// does) or standard input that cannot be read is a failure as an unreadable scenario file is. An
// empty standard input is read to its end: an empty scenario, as an empty file is.
TEST(PluginHostProgram, ACommandLineThatReadsNothingIsAFailure) {
    const std::string package = VM_TEST_PACKAGE;
    struct Case {
        const char* name;
        std::vector<std::string> args;
        Input input;
        int status;
        const char* errors;
    } cases[] = {
        {"an empty scenario argument", {"--package", package, ""}, Input::Null, 2,
         "plugin-host: an empty argument names no scenario file\n"},
        {"an empty package argument", {"--package", "", "-"}, Input::Null, 2,
         "plugin-host: an empty argument names no package file\n"},
        {"a scenario file whose read fails", {"--package", package, "/proc/self/mem"}, Input::Null, 2,
         "plugin-host: cannot read /proc/self/mem (Input/output error)\n"},
        {"standard input closed", {"--package", package, "-"}, Input::Closed, 2,
         "plugin-host: cannot read standard input (it is closed)\n"},
        {"standard input a folder", {"--package", package, "-"}, Input::Folder, 2,
         "plugin-host: cannot read standard input (Is a directory)\n"},
        {"standard input empty", {"--package", package, "-"}, Input::Null, 0, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        Program host(c.args, tmp.path, Output::Pipe, c.input);
        ASSERT_TRUE(host.started());
        EXPECT_EQ(host.readUntil(), "");
        int status = host.wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << status;
        EXPECT_EQ(host.errors(), c.errors);
    }
}

// A read that fails after lines have been read is no end of the input either.
TEST(PluginHostProgram, AReadErrorInTheMiddleOfStandardInputIsAFailure) {
    TempFolder tmp;
    Program host({"--package", VM_TEST_PACKAGE, "-"}, tmp.path, Output::Pipe, Input::Terminal);
    if (!host.started()) GTEST_SKIP() << "no pseudo-terminal: " << std::strerror(errno);
    host.write("os ios\n");
    ASSERT_EQ(host.readUntil("os ios\n"), "os ios\n");
    host.closeInput();
    EXPECT_EQ(host.readUntil(), "os ios\n");
    int status = host.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
    EXPECT_EQ(host.errors(), "plugin-host: cannot read standard input (Input/output error)\n");
}

TEST(PluginHostProgram, AFolderGivenAsTheScenarioIsAnErrorOfItsOwnLine) {
    TempFolder tmp;
    TempFolder scenario;
    Program host({"--package", VM_TEST_PACKAGE, scenario.path}, tmp.path);
    ASSERT_TRUE(host.started());
    EXPECT_EQ(host.readUntil(), "error 0: " + scenario.path + " is a folder, not a scenario file\n");
    int status = host.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
}

// The host needs its own /proc: a module is loaded by its file of memory's path there
// (/proc/<pid>/fd/<n>). Without it the host says so in one line on standard error, before any
// line of the scenario runs, and exits with status 2. The process's open files are hidden from
// /proc in a mount namespace of the test's own, where the machine lets the test make one (the
// rest of /proc stays: the sanitizers need it); the shell's pid is the host's once it execs.
TEST(PluginHostProgram, WithoutProcTheHostSaysWhatItNeedsAndExitsWithStatus2) {
    const std::string hideProc = "mount -t tmpfs none /proc/$$/fd";
    std::string unshare;
    for (const char* options : {"--mount", "--user --map-root-user --mount"}) {
        std::string tried = std::string("unshare ") + options;
        if (std::system((tried + " sh -c '" + hideProc + "' >/dev/null 2>&1").c_str()) == 0) {
            unshare = tried;
            break;
        }
    }
    if (unshare.empty())
        GTEST_SKIP() << "no mount namespace can be made here (unshare --mount, as root or in a user namespace of its "
                        "own), so the host's files cannot be hidden from /proc";
    TempFolder tmp;
    const std::string errors = tmp.path + "/errors";
    const std::string command = "printf 'os android\\nshow\\n' | " + unshare + " sh -c '" + hideProc +
                                " && exec \"$0\" \"$@\"' '" VM_PLUGIN_HOST "' --package '" VM_TEST_PACKAGE "' - 2>'" +
                                errors + "'";
    FILE* program = ::popen(command.c_str(), "r");
    ASSERT_NE(program, nullptr);
    std::string output;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, program)) > 0;) output.append(buf, n);
    int status = ::pclose(program);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
    EXPECT_EQ(output, "");
    std::ifstream in(errors);
    std::string said(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(said.rfind("plugin-host: modules load from memory files, which need this process's /proc and memory "
                         "files that may be executed (/proc/", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
