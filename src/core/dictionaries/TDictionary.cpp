#include "core/dictionaries/TDictionary.h"

#include "core/base/LopkinErrors.h"
#include "core/files/TFileBytes.h"

TDictionary::TDictionary(const std::filesystem::path& path, TTranscribed transcribed)
    : FPath(path), FStamp(TFileStamp::Of(path)) {
    // A list passes over a missing file in silence; a dictionary that is not there is worth
    // telling about.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw TFileOpenError(path);
    // The companion is checked against the text as read: once the list holds the bytes, a text
    // read into memory no longer has its line breaks.
    TFileBytes bytes = TFileBytes::Read(path, TFileBytes::TReadTo::FirstNul);
    const TWordFileMark mark = MarkOf(bytes.View());
    FWords.AppendFileBytes(std::move(bytes), path);
    TWordTraitsRead traits = ReadWordTraits(path, mark, static_cast<size_t>(FWords.Count()));
    FTraitsState = traits.State;
    FTraits = std::move(traits.Traits);
    if (transcribed == TTranscribed::AtOpen)
        FTranscriptions = std::make_unique<TListTranscriptions>(FWords);
}

bool TDictionary::FileChanged() const {
    return !(TFileStamp::Of(FPath) == FStamp);
}
