// The command-line host as a program: started with its arguments, fed on standard input,
// ended by a signal, its output and exit status read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
// reads after the end, unless the output is a pipe with SIGPIPE at its default action.
enum class Output { Pipe, PipeIgnoringSigpipe, Full, Closed };

// plugin-host started with the arguments and TMPDIR set to a folder of the test's, with its
// standard input and output on pipes, the signals that end it at their default actions.
class Program {
public:
    Program(const std::vector<std::string>& args, const std::string& tmpdir, Output output = Output::Pipe) {
        int in[2], out[2], err[2] = {-1, -1};
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        if (output != Output::Pipe && ::pipe(err) != 0) return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, in[0], 0);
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
    pid_t pid_ = -1;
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

TEST(PluginHostProgram, EndingAtTheEndOfInputRemovesTheExtractionFolderToo) {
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
