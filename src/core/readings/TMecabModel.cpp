#include "core/readings/TMecabModel.h"

#include <cstdlib>
#include <memory>
#include <mecab.h>
#include <strings.h>

struct TMecabModel::TLoaded {
    std::string Error;
    std::unique_ptr<TMecabModel> Model;
};

namespace {

bool IsUtf8Charset(const char* charset) {
    return charset && (::strcasecmp(charset, "UTF-8") == 0 || ::strcasecmp(charset, "UTF8") == 0);
}

} // namespace

TMecabModel* TMecabModel::Load(std::string& error) {
    // MeCab reads its options like a command line; a path with blanks must stay one argument.
    std::vector<std::string> args{"lopkin"};
    if (const char* dicdir = std::getenv("LOPKIN_MECAB_DICDIR"); dicdir && *dicdir) {
        args.push_back("--dicdir");
        args.push_back(dicdir);
    }
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    MeCab::Model* model = MeCab::createModel(static_cast<int>(argv.size()), argv.data());
    if (!model) {
        error = std::string("MeCab cannot load its dictionary: ") + MeCab::getLastError();
        return nullptr;
    }
    // Text crosses to the parser as UTF-8; a dictionary in another encoding would misread it.
    const MeCab::DictionaryInfo* info = model->dictionary_info();
    if (!info || !IsUtf8Charset(info->charset)) {
        error = std::string("the MeCab dictionary ") + (info ? info->filename : "") +
                " is not in UTF-8 (" + (info ? info->charset : "unknown") +
                "); install mecab-ipadic-utf8 or set LOPKIN_MECAB_DICDIR";
        delete model;
        return nullptr;
    }
    MeCab::Tagger* tagger = model->createTagger();
    if (!tagger) {
        error = std::string("MeCab cannot start: ") + MeCab::getLastError();
        delete model;
        return nullptr;
    }
    return new TMecabModel(model, tagger);
}

const TMecabModel::TLoaded& TMecabModel::Loaded() {
    // Loaded by the first caller; every later one (on any thread) waits for it and shares it.
    static const TLoaded loaded = [] {
        TLoaded l;
        l.Model.reset(Load(l.Error));
        return l;
    }();
    return loaded;
}

const TMecabModel* TMecabModel::Shared() {
    return Loaded().Model.get();
}

const std::string& TMecabModel::LoadError() {
    return Loaded().Error;
}

TMecabModel::~TMecabModel() {
    delete FTagger;
    delete FModel;
}

void TMecabModel::Parse(std::string_view utf8, std::vector<TMorpheme>& morphemes) const {
    // The tagger and the model are shared; a lattice holds one parse and belongs to one thread.
    thread_local std::unique_ptr<MeCab::Lattice> lattice;
    if (!lattice)
        lattice.reset(FModel->createLattice());
    morphemes.clear();
    lattice->set_sentence(utf8.data(), utf8.size());
    if (!FTagger->parse(lattice.get()))
        return;
    for (const MeCab::Node* node = lattice->bos_node()->next; node && node->stat != MECAB_EOS_NODE;
         node = node->next)
        morphemes.push_back({std::string_view(node->surface, node->length), node->feature,
                             node->stat != MECAB_UNK_NODE});
}

std::string_view FeatureColumn(std::string_view feature, int index) {
    size_t start = 0;
    for (; index > 0; --index) {
        start = feature.find(',', start);
        if (start == std::string_view::npos)
            return {};
        ++start;
    }
    return feature.substr(start, feature.find(',', start) - start);
}
