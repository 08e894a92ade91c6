/*
 * Reads a lyric from a file or the standard input, has TLyricMarker work on its lines, and writes
 * the result to `out` as marked lines, a scheme or JSON. The input is checked to be a text and
 * converted to UTF-8 before it is split into lines. Bad input throws a TUsageError; a failed write
 * gives status 1.
 */
#include "cli/LyricCommand.h"

#include "cli/CommandFiles.h"
#include "cli/LyricOutput.h"
#include "cli/TUsageError.h"
#include "cli/VisibleControls.h"
#include "core/base/LopkinErrors.h"
#include "core/files/WholeFile.h"
#include "core/readings/TMecabModel.h"
#include "core/text/TextEncoding.h"
#include "core/words/WordFileWalk.h"

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// How much of the start of a lyric is looked at to tell it is a text, as lopkin-import does.
constexpr size_t LookedAtForText = 64 * 1024;

std::string ReadStandardInput() {
    std::string bytes;
    char buffer[64 * 1024];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        bytes.append(buffer, read);
    // fread returns 0 both at the end and on an error, and only ferror tells them apart.
    if (std::ferror(stdin))
        throw TUsageError("cannot read the standard input");
    return bytes;
}

std::string ReadLyricBytes(const fs::path& file) {
    // Tested before CheckRegularFile, which would look for a file of that name.
    if (file == "-")
        return ReadStandardInput();
    CheckRegularFile(file);
    try {
        return ReadWholeFile(file);
    } catch (const TFileOpenError&) {
        throw TUsageError("cannot read \"" + file.string() + "\"");
    }
}

std::vector<std::string> LyricLines(const fs::path& file) {
    const std::string bytes = ReadLyricBytes(file);
    CheckLooksLikeText(file == "-" ? fs::path("the standard input") : file,
                       std::string_view(bytes).substr(0, LookedAtForText));
    std::string converted;
    std::vector<std::string_view> views;
    SplitLines(TextAsUtf8(bytes, converted), views);
    // The views look into buffers that end with this function, so the lines are copied into
    // strings.
    return {views.begin(), views.end()};
}

bool WriteAll(const std::string& text, std::FILE* out) {
    // fwrite may only fill the stream's buffer, so a failure to write can first show at the flush.
    return std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
}

} // namespace

int RunLyricCommand(const TLyricArguments& arguments, std::ostream& messages, std::FILE* out) {
    std::vector<std::string> lines = LyricLines(arguments.File);
    // Only a warning: the run goes on without MeCab.
    if (!TMecabModel::Shared())
        messages << "lopkin-lyric: MeCab cannot be loaded, so only kana are read: "
                 << WithVisibleControls(TMecabModel::LoadError()) << '\n';
    TLyricMarker marker(arguments.Window);
    marker.SetLines(std::move(lines));
    std::string text;
    switch (arguments.Output) {
    case loLines:
        text = LyricLinesText(marker.Lines(), ::isatty(::fileno(out)) == 1);
        break;
    case loScheme:
        text = marker.Scheme();
        break;
    case loJson:
        text = LyricJson(marker, arguments.Window);
        break;
    }
    return WriteAll(text, out) ? 0 : 1;
}
