#include "core/dictionaries/TDictionary.h"

#include "core/base/LopkinErrors.h"
#include "core/words/WordFile.h"

TDictionary::TDictionary(const std::filesystem::path& path)
    : FPath(path), FStamp(TFileStamp::Of(path)) {
    // A list passes over a missing file in silence; a dictionary that is not there is worth
    // telling about.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw TFileOpenError(path);
    AppendWordFile(FWords, path);
    FTranscriptions = std::make_unique<TListTranscriptions>(FWords);
}

bool TDictionary::FileChanged() const {
    return !(TFileStamp::Of(FPath) == FStamp);
}
