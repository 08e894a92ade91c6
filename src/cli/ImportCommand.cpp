#include "cli/ImportCommand.h"

#include "cli/CommandFiles.h"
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
    // Merged as they are, labels included; only a name seen before is left out.
    TTangoList words;
    AppendWordFileText(words, std::string(source.Bytes), source.Path);
    for (int i = 0; i < words.Count(); ++i)
        source.Words.Add(std::string(words.Names()[i]), std::string(words.Kanas()[i]),
                         words.Hinsis()[i], source.Counts);
    source.Progress.Advance(source.Bytes.size());
}

void PrintCounts(std::ostream& messages, const fs::path& path, const TImportCounts& counts) {
    messages << "lopkin-import: " << WithVisibleControls(path.string()) << ": " << counts.Words
             << " words, " << counts.Repeated << " repeated names left out, " << counts.NoSjis
             << " without a Shift-JIS form";
    if (counts.Unread)
        messages << ", " << counts.Unread << " without a reading";
    if (counts.Damaged)
        messages << ", " << counts.Damaged << " damaged lines";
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
    TWordCollector words(arguments.Labels);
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
        if (arguments.Output.empty()) {
            const std::string text = WordFileText(words.Words());
            if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
                std::fflush(stdout) != 0)
                throw std::runtime_error("cannot write to stdout");
        } else {
            SaveWordFile(words.Words(), arguments.Output);
        }
    } catch (const std::exception& error) {
        messages << "lopkin-import: " << WithVisibleControls(error.what()) << '\n';
        return 1;
    }
    messages << "lopkin-import: " << words.Words().Count() << " words written to "
             << WithVisibleControls(target) << '\n';
    return 0;
}
