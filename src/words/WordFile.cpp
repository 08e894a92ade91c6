#include "words/WordFile.h"

#include "words/LopkinErrors.h"
#include "words/TFileSaver.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool IsExistingFile(const std::filesystem::path& path) {
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    // Without O_NONBLOCK a named pipe would hold the program in open() until someone writes to
    // it; pipes and devices are no word files, and a device like /dev/zero would never end.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw TFileOpenError(path);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw TFileOpenError(path);
    }
    std::string text;
    if (info.st_size > 0)
        text.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            ::close(fd);
            throw TFileOpenError(path);
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
    TFileSaver().Save(path, bytes);
}

void SplitLines(std::string_view text, std::vector<std::string_view>& lines) {
    text = text.substr(0, text.find('\0'));
    // Word files run to several megabytes: size the list once (LF or CR LF files have one LF
    // a line) and find the breaks with memchr, remembering the next CR and the next LF so that
    // a file without one of them is not searched through again for every line.
    lines.reserve(lines.size() + std::count(text.begin(), text.end(), '\n') + 1);
    size_t nextCr = text.find('\r'), nextLf = text.find('\n');
    size_t start = 0;
    while (start < text.size()) {
        if (nextCr < start)
            nextCr = text.find('\r', start);
        if (nextLf < start)
            nextLf = text.find('\n', start);
        const size_t end = std::min(nextCr, nextLf);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (end == nextCr && nextLf == end + 1 ? 2 : 1);
    }
}
