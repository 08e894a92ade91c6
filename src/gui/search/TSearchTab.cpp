#include "gui/search/TSearchTab.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <optional>

#include "core/dictionaries/DictionarySearch.h"
#include "core/readings/RomajiReading.h"
#include "core/search/ListSearches.h"
#include "core/search/SearchModes.h"
#include "core/search/SoundSearchText.h"
#include "core/search/TFindLines.h"
#include "core/search/TSearchedList.h"
#include "core/words/HinsiLabels.h"
#include "gui/common/ControlPlacing.h"
#include "gui/common/TTabServices.h"
#include "gui/dictionaries/TDictionaryShelf.h"
#include "gui/notebook/TWordNotebook.h"
#include "gui/search/TFindList.h"
#include "gui/search/TFindProgress.h"
#include "gui/text/SjisQString.h"
#include "gui/text/THalfWidthKanaFilter.h"
#include "gui/text/TSingleLineFilter.h"
#include "gui/widgets/TBevel.h"
#include "gui/widgets/TCuteButton.h"
#include "gui/widgets/TPopupBinding.h"

namespace {

// The line open and copy act on: the selected one, but never the first. The first line is the
// header of every search, and the commands have always left it alone, even after a listing by
// part of speech, where it names a word.
std::optional<size_t> ChosenLine(const TFindList* list) {
    const int row = list->ItemIndex();
    return row > 0 ? std::optional<size_t>(static_cast<size_t>(row)) : std::nullopt;
}

} // namespace

TSearchTab::TSearchTab(TWordNotebook& notebook, TDictionaryShelf& shelf,
                       TTabServices& services, QWidget* parent)
    : QWidget(parent), FNotebook(notebook), FShelf(shelf), FServices(services) {
    setObjectName(QStringLiteral("TabSheet3"));
    BuildControls();
    new THalfWidthKanaFilter(FindEdit);
    new TSingleLineFilter(FindEdit);
    connect(FindBtn, &TCuteButton::clicked, this, FServices.Guard(this, &TSearchTab::FindBtnClick));
    connect(FindEdit, &QLineEdit::returnPressed, this, FServices.Guard(this, &TSearchTab::FindEditKeyDown));
    connect(FLCLSBtn, &TCuteButton::clicked, this, FServices.Guard(this, &TSearchTab::FLCLSBtnClick));
    connect(FindList, &TFindList::clicked, this, FServices.Guard(this, &TSearchTab::FindListClick));
    connect(FindList, &TFindList::DblClick, this, FServices.Guard(this, &TSearchTab::FindListDblClick));
    connect(EditData2, &QAction::triggered, this, FServices.Guard(this, &TSearchTab::EditData2Click));
    connect(CopyToClipbord2, &QAction::triggered, this,
            FServices.Guard(this, &TSearchTab::CopyToClipbord2Click));
}

void TSearchTab::BuildControls() {
    Placed(new TBevel(bsBox, bsRaised, this), "Bevel5", 4, 5, 167, 54);
    FillPage(this, Named(new TBevel(bsBox, bsLowered, this), "Bevel3"));
    FindEdit = Placed(new QLineEdit(this), "FindEdit", 8, 8, 121, 20);
    FindBtn = CuteButton(this, "FindBtn", QStringLiteral("Find"), 136, 8, 29, 20, Aqua, true);
    FindList = Placed(new TFindList(this), "FindList", 8, 64, 161, 105);
    FindList->SetNotebook(&FNotebook);
    QStringList modeCaptions;
    for (const TSearchMode& mode : SearchModes())
        modeCaptions << QString::fromUtf8(mode.Caption.data(),
                                          static_cast<qsizetype>(mode.Caption.size()));
    FindCombo = DropDownList(this, "FindCombo", 8, 32, 121, modeCaptions);
    FLCLSBtn = CuteButton(this, "FLCLSBtn", QStringLiteral("Clear"), 136, 32, 29, 20, Teal, true);
    for (TCuteButton* button : {FindBtn, FLCLSBtn})
        button->SetTabStop(true);
    Describe(FindEdit, QStringLiteral("検索する読み"), QStringLiteral("半角カナで入力する検索テキスト"));
    // A drop-down list is named by its chosen item; what it chooses is its description.
    FindCombo->setAccessibleDescription(QStringLiteral("検索の種類"));
    Describe(FindList, QStringLiteral("検索結果"),
             QStringLiteral("見つかった単語の行（番号:名前）と、検索ごとの見出しの行"));
    setTabOrder(FindEdit, FindCombo);
    setTabOrder(FindCombo, FindBtn);
    setTabOrder(FindBtn, FindList);
    setTabOrder(FindList, FLCLSBtn);

    PopupFind = Named(new QMenu(this), "PopupFind");
    CopyToClipbord2 = MenuItem(PopupFind, "CopyToClipbord2", QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ"),
                               QKeySequence(Qt::CTRL | Qt::Key_C));
    EditData2 = MenuItem(PopupFind, "EditData2", QStringLiteral("単語データの編集"));
    new TPopupBinding(FindList, PopupFind);
}

void TSearchTab::Reset() {
    FindEdit->clear();
    FindCombo->setCurrentIndex(0);
    FindList->Clear();
}

void TSearchTab::FitToClientArea(const QSize& clientArea) {
    // The window's frame adds 8 x 46 around the client area, so the list keeps 161 x 105 in the
    // layout's 186 x 224 client area.
    FindList->resize(clientArea.width() - 25, clientArea.height() - 119);
}

void TSearchTab::ListByHinsi(std::string_view hinsi) {
    emit RaiseRequested();
    FindList->SetLines(ListHinsi(FNotebook.Words(), hinsi));
}

void TSearchTab::FindBtnClick() {
    FServices.PauseIdleRemarks();
    // An error inside the search (memory running out on a huge list) is shown and ends the
    // search alone: the idle tick must not stay off for the rest of the run.
    FServices.RunGuarded([this] {
        const TCp932Encoding text = QStringToSjis(FindEdit->text());
        if (!text.Ok()) {
            // No word holds such a character, and a search for the rest of the text would
            // answer a question the user did not ask.
            FServices.WarnBox(QStringLiteral("「%1」はShift-JISにない文字なので、検索できません。")
                        .arg(QString::fromStdString(text.Unencodable)));
            return;
        }
        // The selector's item is the mode; with none selected Find leaves the list as it was.
        const std::optional<TFindMode> mode = FindModeAt(FindCombo->currentIndex());
        if (!mode)
            return;
        const std::optional<std::string> reading = SoundSearchReading(*mode, text.Bytes);
        QStringList said;
        // A dictionary's file that changed since it was read is searched as it is now.
        if (const QString reread = FShelf.ReadChangedFilesAgain(); !reread.isEmpty())
            said << reread;
        const std::vector<std::shared_ptr<const TDictionary>>& open = FShelf.Dictionaries();
        std::vector<const TDictionary*> dictionaries;
        for (const std::shared_ptr<const TDictionary>& dictionary : open)
            dictionaries.push_back(dictionary.get());
        // Without dictionaries Find is as quick as it always was, and shows no progress.
        std::optional<TFindProgress> progress;
        TGoOnAsked goOn;
        if (!dictionaries.empty()) {
            progress.emplace(FServices);
            goOn = [&progress](size_t searched, size_t all) { return progress->GoOn(searched, all); };
        }
        // The lines are written into the memory of lines shown before.
        TFindLines spare = FindList->TakeSpareLines();
        TSearchedList notebook(FNotebook.Words());
        TSearchBeside found = SearchBeside(*mode, notebook.After(spare), dictionaries,
                                           {reading ? *reading : text.Bytes, text.Bytes}, goOn);
        progress.reset();
        if (found.Lines) {
            std::vector<TLineSection> sections;
            for (const TDictionarySection& section : found.Sections)
                sections.push_back({section.HeaderRow, open[section.Dictionary]});
            FindList->SetLines(std::move(*found.Lines), std::move(sections));
        }
        // A stopped Find has said so; nothing else is worth saying.
        if (found.Stopped)
            return;
        // The user typed kanji or romaji and the list answers for a reading: show which one.
        if (reading)
            said << QStringLiteral("読み: ") + SjisToQString(*reading);
        else if (SearchModeAt(*mode).ReadsKanji && IsLatinLettersOnly(text.Bytes))
            said << QStringLiteral("「%1」はローマ字として読めないので、そのまま検索しました。")
                        .arg(FindEdit->text());
        if (!said.isEmpty())
            FServices.StatusText(said.join(QLatin1Char(' ')));
    });
    FServices.Dialogs().Beep();
    FServices.ResumeIdleRemarks();
}

void TSearchTab::FindEditKeyDown() {
    FindBtnClick();
}

void TSearchTab::FLCLSBtnClick() {
    FindEdit->clear();
    FindList->Clear();
    FindEdit->setFocus();
}

void TSearchTab::FindListClick() {
    const int row = FindList->ItemIndex();
    if (row >= 0)
        FindList->setToolTip(FindList->HoverLine(row));
}

void TSearchTab::FindListDblClick() {
    FServices.StatusText(QStringLiteral("データをエディットします。"));
    EditData2Click();
}

void TSearchTab::EditData2Click() {
    const std::optional<size_t> row = ChosenLine(FindList);
    if (!row)
        return;
    const std::optional<TLineWord> word = FindList->WordAt(static_cast<int>(*row));
    if (!word)
        return;
    if (!word->Dictionary) {
        emit EditWordRequested(word->Index);
        return;
    }
    std::string name, kana, hinsi;
    word->Dictionary->Words().Get(word->Index, name, kana, hinsi);
    emit AdoptWordRequested(name, kana, hinsi);
}

void TSearchTab::CopyToClipbord2Click() {
    const std::optional<size_t> row = ChosenLine(FindList);
    if (!row)
        return;
    FServices.Dialogs().Beep();
    const std::optional<TLineWord> word = FindList->WordAt(static_cast<int>(*row));
    if (!word)
        return;
    // The name, not the line: a stale line past the end throws the list's index error here,
    // before the clipboard is touched.
    std::string name, kana, hinsi;
    (word->Dictionary ? word->Dictionary->Words() : FNotebook.Words())
        .Get(word->Index, name, kana, hinsi);
    QGuiApplication::clipboard()->setText(SjisToQString(name));
}

void TSearchTab::N3Click() {
    ListByHinsi(HinsiMeisi);
}

void TSearchTab::N4Click() {
    ListByHinsi(HinsiKeiyousi);
}

void TSearchTab::N5Click() {
    ListByHinsi(HinsiDousi);
}
