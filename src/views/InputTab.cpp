// The Input tab: one word at a time, registered, overwritten, browsed and deleted here.
// The number box selects a slot: 0 .. Count - 1 are the words, Count is the empty slot for a
// new word.

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "app/TPushButton.h"
#include "app/UTango.h"
#include "controls/TCompoString.h"
#include "controls/TStrSortGrid.h"
#include "views/TImeModeFilter.h"
#include "views/TLongTextField.h"
#include "views/TNameReadingGuesser.h"
#include "views/TSingleLineFilter.h"
#include "views/TSpinEdit.h"
#include "words/SjisQString.h"
#include "words/SjisText.h"

void TForm1::BindInputTab() {
    connect(InputNo, &TSpinEdit::changed, this, Guard(&TForm1::InputNoChange));
    connect(TorokuBtn, &QPushButton::clicked, this, Guard(&TForm1::TorokuBtnClick));
    connect(Button1, &QPushButton::clicked, this, Guard(&TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Guard(&TForm1::Button2Click));
    connect(BtnBackTop, &QToolButton::clicked, this, Guard(&TForm1::BtnBackTopClick));
    connect(oneback, &QToolButton::clicked, this, Guard(&TForm1::onebackClick));
    connect(NextBtn, &QToolButton::clicked, this, Guard(&TForm1::NextBtnClick));
    connect(LastDataBtn, &QToolButton::clicked, this, Guard(&TForm1::LastDataBtnClick));
    connect(btnMeisi, &QPushButton::clicked, this, Guard(&TForm1::btnMeisiClick));
    connect(btnKeiyousi, &QPushButton::clicked, this, Guard(&TForm1::btnKeiyousiClick));
    connect(btnDousi, &QPushButton::clicked, this, Guard(&TForm1::btnDousiClick));
    connect(btnMeisi, &TPushButton::mouseMoved, this, Guard(&TForm1::btnMeisiMouseMove));
    connect(btnKeiyousi, &TPushButton::mouseMoved, this, Guard(&TForm1::btnKeiyousiMouseMove));
    connect(btnDousi, &TPushButton::mouseMoved, this, Guard(&TForm1::btnDousiMouseMove));
    connect(TorokuBtn, &TPushButton::mouseMoved, this, Guard(&TForm1::TorokuBtnMouseMove));
    CompoString1->SetOnCompositionStr([this](QObject* Sender, const std::string& Value) {
        RunGuarded([&] { SKJSyllabary1CompositionStr(Sender, Value); });
    });
    // The reading field is a full-width katakana field: kana committed into it become katakana.
    new TImeModeFilter(Edit2, ToFullWidthKatakana);
    new TSingleLineFilter(Edit1);
    new TSingleLineFilter(Edit2);
    // A name pasted or typed without the input method gets a guessed reading.
    new TNameReadingGuesser(Edit1, Edit2);
    FNameField = new TLongTextField(Edit1);
    FKanaField = new TLongTextField(Edit2);
}

void TForm1::InputNoChange() {
    const int v = InputNo->Value();
    if (v >= 0 && v < TangoList.Count())
        ShowRecord(v);
    else if (v == TangoList.Count())
        Button1Click();
    else if (v >= TangoList.Count() + 1)
        InputNo->SetValue(TangoList.Count()); // that change shows the empty slot
    // A negative slot (only while both limits are 0) leaves the editors as they are.
}

void TForm1::ShowRecord(int N) {
    std::string name, kana, hinsi;
    TangoList.Get(N, name, kana, hinsi);
    const bool nameCut = FNameField->Show(name);
    const bool kanaCut = FKanaField->Show(kana);
    if (nameCut || kanaCut)
        StatusText(QStringLiteral("%1が長いので、最初の%2文字だけを表示しています。書き換えずに登録すれば全体が残ります。")
                       .arg(nameCut && kanaCut ? QStringLiteral("名前と読み")
                            : nameCut          ? QStringLiteral("名前")
                                               : QStringLiteral("読み"))
                       .arg(TLongTextField::ShownChars));
    int item = -1;
    for (int i = 0; i < ComboBox1->count() && item < 0; ++i)
        if (SameTextIgnoringCase(QStringToSjis(ComboBox1->itemText(i)).Bytes, hinsi))
            item = i;
    // A label outside the four items shows an empty box; registering then stores "".
    ComboBox1->setCurrentIndex(item);
}

void TForm1::Button1Click() {
    Edit1->clear();
    Edit2->clear();
    ComboBox1->setCurrentIndex(0);
    if (PC->currentWidget() == TabSheet2)
        Edit1->setFocus();
}

void TForm1::BtnBackTopClick() {
    InputNo->SetValue(0);
}

void TForm1::onebackClick() {
    InputNo->stepBy(-1); // value − 1, stopping at the end of int
}

void TForm1::NextBtnClick() {
    InputNo->stepBy(1);
}

void TForm1::LastDataBtnClick() {
    InputNo->SetValue(TangoList.Count());
}

void TForm1::TorokuBtnClick() {
    const int N = InputNo->Value();
    // A name or reading shown only in part cannot be registered changed: the rest of it would
    // be lost without the user having seen it.
    for (const TLongTextField* field : {FNameField, FKanaField}) {
        if (field->CutTextChanged()) {
            WarnBox(QStringLiteral("%1が長すぎて一部しか表示できないため、書き換えて登録することはできません。"
                                   "欄を空にしてから入力し直してください。")
                        .arg(field == FNameField ? QStringLiteral("名前") : QStringLiteral("読み")));
            return;
        }
    }
    const TCp932Encoding nameText = FNameField->Text();
    const TCp932Encoding kanaText = FKanaField->Text();
    const std::string Hinsi = QStringToSjis(ComboBox1->currentText()).Bytes;
    // A character a word file cannot hold is refused before anything happens: nothing is
    // stored, so nothing is thanked for and the list is not marked as changed.
    for (const TCp932Encoding* text : {&nameText, &kanaText}) {
        if (!text->Ok()) {
            WarnBox(QStringLiteral("「%1」はShift-JISにない文字なので、登録できません。")
                        .arg(QString::fromStdString(text->Unencodable)));
            return;
        }
    }
    const std::string& Name = nameText.Bytes;
    const std::string& Kana = kanaText.Bytes;

    FModified = true;
    if (!windowTitle().contains(QLatin1Char('*')))
        setWindowTitle(QStringLiteral("*") + windowTitle());
    if (N == TangoList.Count()) {
        Dialogs().Beep();
        StatusText(QString::number(N) + QStringLiteral(" 番目の新しい単語ありがとう！"));
        if (Name.empty()) {
            WarnBox(QStringLiteral("名前は必ず入力してください。"));
            return;
        }
        TangoList.Add(Name, Kana, Hinsi);
        InputNo->SetMaxValue(TangoList.Count());
        InputNo->SetValue(TangoList.Count());
        // Header row and one row per word: the blank row at the end is gone until a refresh.
        ListGrid->SetRowCount(TangoList.Count() + 1);
        Edit1->clear();
        Edit2->clear();
        ComboBox1->setCurrentIndex(0);
    } else {
        Dialogs().Beep();
        TangoList.Put(N, Name, Kana, Hinsi);
        InputNo->SetValue(N + 1);
        if (N < TangoList.Count() - 1)
            ShowRecord(N + 1);
    }
    // The row where a refresh would put word N, whatever it shows after a sort.
    ListGrid->SetCells(0, N + 1, Name);
    ListGrid->SetCells(1, N + 1, Kana);
    ListGrid->SetCells(2, N + 1, Hinsi);
}

void TForm1::Button2Click() {
    if (TangoList.Count() == 0)
        return;
    TangoList.Delete(InputNo->Value());
    RefreshListGrid();
}

void TForm1::btnMeisiClick() {
    ComboBox1->setCurrentIndex(1);
}

void TForm1::btnKeiyousiClick() {
    ComboBox1->setCurrentIndex(2);
}

void TForm1::btnDousiClick() {
    ComboBox1->setCurrentIndex(3);
}

void TForm1::SKJSyllabary1CompositionStr(QObject* /*Sender*/, const std::string& Value) {
    Edit2->setText(Edit2->text() + SjisToQString(Value));
}

void TForm1::btnMeisiMouseMove(Qt::KeyboardModifiers, int, int) {
    StatusText(QStringLiteral("ｼｮｰﾄｶｯﾄｷｰ = Alt+Q"));
}

void TForm1::btnKeiyousiMouseMove(Qt::KeyboardModifiers, int, int) {
    StatusText(QStringLiteral("ｼｮｰﾄｶｯﾄｷｰ = Alt+W"));
}

void TForm1::btnDousiMouseMove(Qt::KeyboardModifiers, int, int) {
    StatusText(QStringLiteral("ｼｮｰﾄｶｯﾄｷｰ = Alt+E"));
}

void TForm1::TorokuBtnMouseMove(Qt::KeyboardModifiers, int, int) {
    StatusText(QStringLiteral("単語をメモリへ記憶。(Alt+A)"));
}
