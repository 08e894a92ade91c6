#include "cli/ImportCommand.h"

#include "cli/CommandFiles.h"
#include "cli/EdictSource.h"
#include "cli/TCommonWords.h"
#include "cli/ImportSource.h"
#include "cli/IpaCsvSource.h"
#include "cli/SourceKind.h"
#include "cli/TUsageError.h"
#include "cli/TextSource.h"
#include "cli/VisibleControls.h"
#include "core/base/LopkinErrors.h"
#include "core/files/WholeFile.h"
#include "core/readings/TMecabModel.h"
#include "core/words/WordFile.h"
#include "core/words/WordFileWalk.h"
#include "core/words/WordTraitsFile.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

namespace fs = std::filesystem;

namespace {

// The start of a source, enough to tell what it is.
std::string ReadHead(const fs::path& path) {
    CheckRegularFile(path);
    std::ifstream in(path, std::ios::binary);
    std::string head(64 * 1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    if (in.bad() || (!in && !in.eof()))
        throw TUsageError("cannot read \"" + path.string() + "\"");
    head.resize(static_cast<size_t>(in.gcount()));
    return head;
}

void ImportWordFile(TImportSource& source) {
    // Merged as they are, labels included; only a name seen before is left out. The words are
    // taken straight from the file's bytes: a word list of them first would copy every field.
    ForEachWord(source.Bytes, [&](std::string_view name, std::string_view reading,
                                  std::string_view label) {
        source.Words.Add(name, reading, label, source.Counts);
    });
    source.Progress.Advance(source.Bytes.size());
}

// Each word's kind, and its commonness as `common` tells it; every word is common when nothing
// tells.
std::vector<TWordTraits> TraitsOf(const TWordCollector& words, const TCommonWords& common) {
    const TTangoList& list = words.Words();
    std::vector<TWordTraits> traits(static_cast<size_t>(list.Count()));
    for (size_t i = 0; i < traits.size(); ++i) {
        traits[i].Class = words.Classes()[i];
        if (!common.Empty())
            traits[i].Commonness = common.Of(list.Names()[i], list.Kanas()[i]);
    }
    return traits;
}

void WriteOutput(const TWordCollector& words, const TCommonWords& common,
                 const fs::path& output) {
    if (output.empty()) {
        const std::string text = WordFileText(words.Words());
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
            std::fflush(stdout) != 0)
            throw std::runtime_error("cannot write to stdout");
        return;
    }
    if (!words.MakesDictionary()) {
        SaveWordFile(words.Words(), output);
        return;
    }
    const std::string text = WordFileText(words.Words());
    WriteFileReplacing(output, text);
    WriteFileReplacing(WordTraitsPath(output), WordTraitsFileBytes(text, TraitsOf(words, common)));
}

void PrintCounts(std::ostream& messages, const fs::path& path, const TImportCounts& counts) {
    messages << "lopkin-import: " << WithVisibleControls(path.string()) << ": " << counts.Words
             << " words, " << counts.Repeated << " repeated names left out, " << counts.NoSjis
             << " without a Shift-JIS form";
    if (counts.Unread)
        messages << ", " << counts.Unread << " without a reading";
    if (counts.Damaged)
        messages << ", " << counts.Damaged << " damaged lines";
    if (counts.NoVowel)
        messages << ", " << counts.NoVowel << " without a vowel sound";
    messages << '\n';
}

} // namespace

int RunImportCommand(const TImportArguments& arguments, std::ostream& messages) {
    // Every source is looked at before any work, so bad use costs nothing and a text that
    // cannot be read stops the run before it starts.
    std::vector<TSourceKind> kinds;
    size_t total = 0;
    for (const fs::path& path : arguments.Sources) {
        const std::string head = ReadHead(path);
        // Refused as a source that cannot be read is: a binary file given by mistake would
        // otherwise turn into thousands of made-up words.
        CheckLooksLikeText(path, head);
        kinds.push_back(DetectSourceKind(head));
        std::error_code error;
        total += static_cast<size_t>(fs::file_size(path, error));
        if (kinds.back() == skText && !TMecabModel::Shared()) {
            messages << "lopkin-import: " << WithVisibleControls(path.string())
                     << " is a text, and MeCab cannot read it: "
                     << WithVisibleControls(TMecabModel::LoadError()) << '\n';
            return 1;
        }
    }
    TWordCollector words(arguments.Labels, arguments.Dictionary);
    TCommonWords common;
    {
        TProgress progress(total, stderr);
        // Dictionary files given one after another are one dictionary: its names' entries are
        // spread over them.
        std::optional<TDictionaryReadings> dictionary;
        for (size_t i = 0; i < arguments.Sources.size(); ++i) {
            const fs::path& path = arguments.Sources[i];
            std::string bytes;
            try {
                bytes = ReadWholeFile(path);
            } catch (const TFileOpenError&) {
                throw TUsageError("cannot read \"" + path.string() + "\"");
            }
            TImportCounts counts;
            TImportSource source{path, bytes, words, counts, progress, messages};
            switch (kinds[i]) {
            case skEmpty:
            case skNotText: // refused above
                break;
            case skIpaCsv:
                if (!dictionary)
                    dictionary.emplace(words);
                ImportIpaCsv(source, *dictionary);
                break;
            case skEdict:
                ImportEdict(source, common);
                break;
            case skWordFile:
                ImportWordFile(source);
                break;
            case skText:
                ImportText(source);
                break;
            }
            if (dictionary && (i + 1 == kinds.size() || kinds[i + 1] != skIpaCsv)) {
                dictionary->Settle(words);
                dictionary.reset();
            }
            progress.Finish();
            PrintCounts(messages, path, counts);
        }
    }
    const std::string target = arguments.Output.empty() ? "stdout" : arguments.Output.string();
    try {
        WriteOutput(words, common, arguments.Output);
    } catch (const std::exception& error) {
        messages << "lopkin-import: " << WithVisibleControls(error.what()) << '\n';
        return 1;
    }
    messages << "lopkin-import: " << words.Words().Count() << " words written to "
             << WithVisibleControls(target) << '\n';
    return 0;
}
