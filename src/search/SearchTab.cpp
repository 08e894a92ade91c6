// The Serch tab: the search field, the five modes and the result list. What the list holds is
// decided in the core (RunSearch, ListHinsi); these handlers read the controls, call it and
// show the lines.

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <optional>

#include "app/UTango.h"
#include "controls/TCuteButton.h"
#include "search/Searches.h"
#include "search/SoundSearchText.h"
#include "search/TFindLines.h"
#include "search/TFindList.h"
#include "search/THalfWidthKanaFilter.h"
#include "views/TSingleLineFilter.h"
#include "views/TSpinEdit.h"
#include "words/HinsiLabels.h"
#include "words/SjisQString.h"

namespace {

// The line open and copy act on: the selected one, but never the first. The first line is the
// header of every search, and the commands have always left it alone, even after a listing by
// part of speech, where it names a word.
std::optional<size_t> ChosenLine(const TFindList* list) {
    const int row = list->ItemIndex();
    return row > 0 ? std::optional<size_t>(static_cast<size_t>(row)) : std::nullopt;
}

void ListByHinsi(TForm1& form, std::string_view hinsi) {
    form.PC->setCurrentWidget(form.TabSheet3);
    form.FindList->SetLines(ListHinsi(form.TangoList, hinsi));
}

} // namespace

void TForm1::BindSearchTab() {
    new THalfWidthKanaFilter(FindEdit);
    new TSingleLineFilter(FindEdit);
    connect(FindBtn, &TCuteButton::clicked, this, Guard(&TForm1::FindBtnClick));
    connect(FindEdit, &QLineEdit::returnPressed, this, Guard(&TForm1::FindEditKeyDown));
    connect(FLCLSBtn, &TCuteButton::clicked, this, Guard(&TForm1::FLCLSBtnClick));
    connect(FindList, &TFindList::clicked, this, Guard(&TForm1::FindListClick));
    connect(FindList, &TFindList::DblClick, this, Guard(&TForm1::FindListDblClick));
    connect(EditData2, &QAction::triggered, this, Guard(&TForm1::EditData2Click));
    connect(CopyToClipbord2, &QAction::triggered, this, Guard(&TForm1::CopyToClipbord2Click));
    connect(N3, &QAction::triggered, this, Guard(&TForm1::N3Click));
    connect(N4, &QAction::triggered, this, Guard(&TForm1::N4Click));
    connect(N5, &QAction::triggered, this, Guard(&TForm1::N5Click));
}

void TForm1::FindBtnClick() {
    Timer1->stop();
    // An error inside the search (memory running out on a huge list) is shown and ends the
    // search alone: the idle tick must not stay off for the rest of the run.
    RunGuarded([this] {
        const TCp932Encoding text = QStringToSjis(FindEdit->text());
        if (!text.Ok()) {
            // No word holds such a character, and a search for the rest of the text would
            // answer a question the user did not ask.
            WarnBox(QStringLiteral("「%1」はShift-JISにない文字なので、検索できません。")
                        .arg(QString::fromStdString(text.Unencodable)));
            return;
        }
        const int mode = FindCombo->currentIndex();
        const std::optional<std::string> reading = SoundSearchReading(mode, text.Bytes);
        if (TFindResult lines = RunSearch(mode, TangoList, reading ? *reading : text.Bytes))
            FindList->SetLines(std::move(*lines));
        // The user typed kanji and the list answers for a reading: show which one.
        if (reading)
            StatusText(QStringLiteral("読み: ") + SjisToQString(*reading));
    });
    Dialogs().Beep();
    Timer1->start();
}

void TForm1::FindEditKeyDown() {
    FindBtnClick();
}

void TForm1::FLCLSBtnClick() {
    FindEdit->clear();
    FindList->Clear();
    FindEdit->setFocus();
}

void TForm1::FindListClick() {
    const int row = FindList->ItemIndex();
    if (row >= 0)
        FindList->setToolTip(FindList->HoverLine(row));
}

void TForm1::FindListDblClick() {
    StatusText(QStringLiteral("データをエディットします。"));
    EditData2Click();
}

void TForm1::EditData2Click() {
    const std::optional<size_t> row = ChosenLine(FindList);
    if (!row)
        return;
    const std::optional<int> index = FindList->Lines().Index(*row);
    if (!index)
        return;
    PC->setCurrentWidget(TabSheet2);
    InputNo->SetValue(*index);
}

void TForm1::CopyToClipbord2Click() {
    const std::optional<size_t> row = ChosenLine(FindList);
    if (!row)
        return;
    Dialogs().Beep();
    const std::optional<int> index = FindList->Lines().Index(*row);
    if (!index)
        return;
    // The name, not the line: a stale line past the end throws the list's index error here,
    // before the clipboard is touched.
    std::string name, kana, hinsi;
    TangoList.Get(*index, name, kana, hinsi);
    QGuiApplication::clipboard()->setText(SjisToQString(name));
}

void TForm1::N3Click() {
    ListByHinsi(*this, HinsiMeisi);
}

void TForm1::N4Click() {
    ListByHinsi(*this, HinsiKeiyousi);
}

void TForm1::N5Click() {
    ListByHinsi(*this, HinsiDousi);
}
