#pragma once
// Runs one of the command-line tools as a user would and keeps what it printed and its status.

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct TRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `args[0]` is the program. Its output is caught in files of the folder `scratch`. `dicdir`,
// when given, is the MeCab dictionary the run is told to use.
inline TRun RunProgram(std::vector<std::string> args, const std::filesystem::path& scratch,
                       const char* dicdir = nullptr) {
    const std::filesystem::path out = scratch / "stdout", err = scratch / "stderr";
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (dicdir)
            ::setenv("LOPKIN_MECAB_DICDIR", dicdir, 1);
        int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = ReadFile(out);
    run.Err = ReadFile(err);
    return run;
}
