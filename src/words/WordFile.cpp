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
    // Straight into the string, one size past the file's so that the end is seen in the same
    // pass; a file that grows meanwhile is read on to its end.
    std::string text(static_cast<size_t>(std::max<off_t>(info.st_size, 0)) + 1, '\0');
    size_t filled = 0;
    for (;;) {
        if (filled == text.size())
            text.resize(text.size() + text.size() / 2 + 65536);
        ssize_t n = ::read(fd, text.data() + filled, text.size() - filled);
        if (n < 0) {
            ::close(fd);
            throw TFileOpenError(path);
        }
        if (n == 0)
            break;
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(filled);
    return text;
}

void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
    TFileSaver().Save(path, bytes);
}

void SplitLines(std::string_view text, std::vector<std::string_view>& lines) {
    // Word files run to several megabytes: size the list once (LF or CR LF files have one LF
    // a line).
    text = text.substr(0, text.find('\0'));
    lines.reserve(lines.size() + std::count(text.begin(), text.end(), '\n') + 1);
    TLineCursor cursor(text);
    for (std::string_view line; cursor.Next(line);)
        lines.push_back(line);
}

// The breaks are found with memchr, remembering the next CR and the next LF so that a file
// without one of them is not searched through again for every line.
TLineCursor::TLineCursor(std::string_view text)
    : FText(text.substr(0, text.find('\0'))), FNextCr(FText.find('\r')), FNextLf(FText.find('\n')) {}

bool TLineCursor::Next(std::string_view& line) {
    if (FStart >= FText.size())
        return false;
    if (FNextCr < FStart)
        FNextCr = FText.find('\r', FStart);
    if (FNextLf < FStart)
        FNextLf = FText.find('\n', FStart);
    const size_t end = std::min(FNextCr, FNextLf);
    if (end == std::string_view::npos) {
        line = FText.substr(FStart);
        FStart = FText.size();
        return true;
    }
    line = FText.substr(FStart, end - FStart);
    FStart = end + (end == FNextCr && FNextLf == end + 1 ? 2 : 1);
    return true;
}
