/*
 * Turns away an unfit input file with a TUsageError, first by its status alone, then by bytes the
 * caller has already read from it.
 */
#include "cli/CommandFiles.h"

#include "cli/TUsageError.h"
#include "core/text/TextEncoding.h"

void CheckRegularFile(const std::filesystem::path& file) {
    // This overload reports failure through `error` instead of throwing, so a status that cannot
    // be had ends in one of the throws below.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
        throw TUsageError("cannot read \"" + file.string() + "\": no such file");
    if (std::filesystem::is_directory(status))
        throw TUsageError("cannot read \"" + file.string() + "\": it is a folder");
    if (!std::filesystem::is_regular_file(status))
        throw TUsageError("cannot read \"" + file.string() + "\"");
}

void CheckLooksLikeText(const std::filesystem::path& file, std::string_view bytes) {
    if (!LooksLikeText(bytes))
        throw TUsageError("\"" + file.string() +
                          "\" is not a text: it holds NUL bytes, or bytes that are neither "
                          "UTF-8, Shift-JIS nor EUC-JP");
}
