#include "core/dictionaries/TDictionary.h"

#include "core/base/LopkinErrors.h"
#include "core/files/TFileBytes.h"

TDictionary::TDictionary(const std::filesystem::path& path) : FPath(path) {
    // A list passes over a missing file in silence; a dictionary that is not there is worth
    // telling about.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw TFileOpenError(path);
    FWords.AppendFileBytes(TFileBytes::Map(path), path);
    FTranscriptions = std::make_unique<TListTranscriptions>(FWords);
}
