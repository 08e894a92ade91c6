#pragma once
// Runs one of the command-line tools as a user would and keeps what it printed and its status.

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

struct TRun {
    int Status = -1;
    std::string Out;
    std::string Err;
    long PeakKb = 0; // the most memory the child held at once (its peak resident set)
};

// Where the child's stdout goes and what it may use.
struct TChildSetup {
    bool Terminal = false;        // a pseudo-terminal (raw, so the bytes arrive as written)
    rlim_t AddressSpace = 0;      // a limit on the child's memory; 0 for none
    const char* Dicdir = nullptr; // the MeCab dictionary the run is told to use
    unsigned TimeLimit = 0;       // seconds until the child is killed (a run that hangs fails
                                  // with status -1 instead of holding up the suite); 0 for none
    const char* Stdin = nullptr;  // a file the child reads as its standard input
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `args[0]` is the program. Its output is caught in files of the folder `scratch`, or read from
// the terminal.
inline TRun RunProgram(std::vector<std::string> args, const std::filesystem::path& scratch,
                       const TChildSetup& setup = {}) {
    const std::filesystem::path out = scratch / "stdout", err = scratch / "stderr";
    int terminal = -1;
    std::string terminalName;
    if (setup.Terminal) {
        terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0)
            return {};
        terminalName = ::ptsname(terminal);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (setup.Dicdir)
            ::setenv("LOPKIN_MECAB_DICDIR", setup.Dicdir, 1);
        int outFd = setup.Terminal ? ::open(terminalName.c_str(), O_RDWR | O_NOCTTY)
                                   : ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (setup.Terminal) {
            termios mode {};
            ::tcgetattr(outFd, &mode);
            ::cfmakeraw(&mode);
            ::tcsetattr(outFd, TCSANOW, &mode);
            ::close(terminal);
        }
        if (setup.AddressSpace != 0) {
            const rlimit limit{setup.AddressSpace, setup.AddressSpace};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        if (setup.TimeLimit != 0)
            ::alarm(setup.TimeLimit); // kept across execv; SIGALRM ends the program
        if (setup.Stdin) {
            const int inFd = ::open(setup.Stdin, O_RDONLY);
            ::dup2(inFd, 0);
        }
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    TRun run;
    if (setup.Terminal) {
        // Read while the child writes: a terminal holds only a few kilobytes. Once the child
        // has gone the read fails (EIO).
        char buffer[4096];
        for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;)
            run.Out.append(buffer, static_cast<size_t>(n));
        ::close(terminal);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    run.PeakKb = usage.ru_maxrss;
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!setup.Terminal)
        run.Out = ReadFile(out);
    run.Err = ReadFile(err);
    return run;
}
