/*
 * Builds each error's message in its constructor and hands it to the base class, whose what()
 * gives it back. The two errors about a word also keep its index, so that a handler need not parse
 * the text.
 */
#include "core/base/LopkinErrors.h"

#include <array>

TListIndexError::TListIndexError(int index)
    : TLopkinError("List index out of bounds (" + std::to_string(index) + ")"), FIndex(index) {}

TFileOpenError::TFileOpenError(const std::filesystem::path& path)
    : TLopkinError("Cannot open file " + path.string()) {}

TFileCreateError::TFileCreateError(const std::filesystem::path& path, const std::string& why)
    : TLopkinError("Cannot create file " + path.string() + (why.empty() ? "" : "\n" + why)) {}

namespace {

// The List tab's column headers, which name the three fields where the user sees them.
const std::array<const char*, 3> FieldNames = {"名前", "カナ", "品詞"};

} // namespace

// A field outside 0 to 2 makes at() throw std::out_of_range instead.
TUnstorableWordError::TUnstorableWordError(int index, int field)
    : TLopkinError("単語 " + std::to_string(index) + " の" + FieldNames.at(field) +
                   "に改行かNUL文字が含まれているので、保存できません。ファイルは書き換えていません。"),
      FIndex(index) {}
