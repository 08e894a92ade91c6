/*
 * Plain functions over a status check, TFileBytes and TFileSaver, keeping no state between calls.
 */
#include "core/files/WholeFile.h"

#include "core/files/TFileBytes.h"
#include "core/files/TFileSaver.h"

bool IsExistingFile(const std::filesystem::path& path) {
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    // A failed status counts as no file; a device or pipe counts as one.
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    return std::string(TFileBytes::Read(path).View());
}

void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
    TFileSaver().Save(path, bytes);
}
