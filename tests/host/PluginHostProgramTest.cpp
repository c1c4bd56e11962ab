// The command-line host as a program: started with its arguments, fed on standard input,
// ended by a signal, its output and exit status read.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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

// plugin-host started with the arguments and TMPDIR set to a folder of the test's, with its
// standard input and output on pipes, the signals that end it at their default actions.
class Program {
public:
    Program(const std::vector<std::string>& args, const std::string& tmpdir) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, in[0], 0);
        posix_spawn_file_actions_adddup2(&files, out[1], 1);
        for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&files, fd);
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGABRT}) sigaddset(&defaults, s);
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
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attr);
        ::close(in[0]);
        ::close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~Program() {
        if (in_ >= 0) ::close(in_);
        if (out_ >= 0) ::close(out_);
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
    void signal(int s) { ::kill(pid_, s); }
    // The exit status as waitpid gives it.
    int wait() {
        if (status_ < 0) ::waitpid(pid_, &status_, 0);
        return status_;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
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

}  // namespace
