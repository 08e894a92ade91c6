#include "gui/input/TInputTab.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/text/SjisText.h"
#include "gui/common/ControlPlacing.h"
#include "gui/common/TTabServices.h"
#include "gui/input/TLongTextField.h"
#include "gui/input/TNameReadingGuesser.h"
#include "gui/input/TSpinEdit.h"
#include "gui/notebook/TWordNotebook.h"
#include "gui/text/SjisQString.h"
#include "gui/text/TImeModeFilter.h"
#include "gui/text/TSingleLineFilter.h"
#include "gui/widgets/TBevel.h"
#include "gui/widgets/TCompoString.h"
#include "gui/widgets/TPushButton.h"

TInputTab::TInputTab(TWordNotebook& notebook, TTabServices& services, QWidget* parent)
    : QWidget(parent), FNotebook(notebook), FServices(services) {
    setObjectName(QStringLiteral("TabSheet2"));
    BuildControls();
    Connect();
}

void TInputTab::BuildControls() {
    Placed(new TBevel(bsBox, bsLowered, this), "Bevel1", 0, 0, 178, 178);
    auto* nameLabel = Placed(new QLabel(QStringLiteral("名前"), this), "Label1", 8, 40, 24, 12);
    auto* kanaLabel = Placed(new QLabel(QStringLiteral("カナ"), this), "Label2", 8, 64, 21, 12);
    auto* hinsiLabel = Placed(new QLabel(QStringLiteral("品詞"), this), "Label3", 8, 88, 24, 12);
    Placed(new TBevel(bsTopLine, bsLowered, this), "Bevel2", 0, 32, 177, 9);
    Placed(new TBevel(bsBox, bsRaised, this), "Bevel4", 80, 8, 89, 17);
    BtnBackTop = ToolButton(this, "BtnBackTop", 88, 8, QStringLiteral(":/lopkin/BtnFirst.png"),
                            QStringLiteral("初めのデータへ"));
    oneback = ToolButton(this, "oneback", 104, 8, QStringLiteral(":/lopkin/BtnPrevious.png"),
                         QStringLiteral("１つめのデータに"));
    NextBtn = ToolButton(this, "NextBtn", 128, 8, QStringLiteral(":/lopkin/BtnNext.png"),
                         QStringLiteral("次のデータへ"));
    LastDataBtn = ToolButton(this, "LastDataBtn", 144, 8, QStringLiteral(":/lopkin/BtnLast.png"),
                             QStringLiteral("最後のデータへ"));
    btnMeisi = PushButton(this, "btnMeisi", QStringLiteral("名詞(&Q)"), 8, 112, 49, 17);
    FNameEdit = Placed(new QLineEdit(this), "Edit1", 40, 40, 129, 20);
    FKanaEdit = Placed(new QLineEdit(this), "Edit2", 40, 64, 129, 20);
    FHinsiCombo = DropDownList(this, "ComboBox1", 40, 88, 129,
                               {QStringLiteral("なし"), QStringLiteral("名詞"),
                                QStringLiteral("形容詞"), QStringLiteral("動詞")});
    FResetBtn = PushButton(this, "Button1", QStringLiteral("&Reset"), 8, 136, 57, 17);
    FDeleteBtn = PushButton(this, "Button2", QStringLiteral("削除 (&D)"), 8, 152, 57, 17);
    InputNo = Placed(new TSpinEdit(this), "InputNo", 8, 8, 65, 21);
    InputNo->setFocusPolicy(Qt::ClickFocus);
    InputNo->SetMinValue(0);
    InputNo->SetMaxValue(9999);
    InputNo->SetValue(0);
    btnKeiyousi = PushButton(this, "btnKeiyousi", QStringLiteral("形詞(&W)"), 64, 112, 49, 17);
    btnDousi = PushButton(this, "btnDousi", QStringLiteral("動詞(&E)"), 120, 112, 49, 17);
    TorokuBtn = PushButton(this, "TorokuBtn", QStringLiteral("登録 (&A)"), 72, 136, 99, 33);
    TorokuBtn->setFocusPolicy(Qt::StrongFocus);
    TorokuBtn->setIcon(ButtonIcon(QStringLiteral(":/lopkin/BtnToroku.png")));
    TorokuBtn->setIconSize(QSize(16, 16));
    // The labels name the fields beside them, for screen readers as for the eye.
    nameLabel->setBuddy(FNameEdit);
    kanaLabel->setBuddy(FKanaEdit);
    hinsiLabel->setBuddy(FHinsiCombo);
    Describe(InputNo, QStringLiteral("単語の番号"),
             QStringLiteral("入力タブに表示する単語の番号。単語数は新しい単語の空き"));
    setTabOrder(FNameEdit, FKanaEdit);
    setTabOrder(FKanaEdit, FHinsiCombo);
    setTabOrder(FHinsiCombo, TorokuBtn);
}

void TInputTab::Connect() {
    connect(InputNo, &TSpinEdit::changed, this, FServices.Guard(this, &TInputTab::InputNoChange));
    connect(TorokuBtn, &QPushButton::clicked, this, FServices.Guard(this, &TInputTab::TorokuBtnClick));
    connect(FResetBtn, &QPushButton::clicked, this, FServices.Guard(this, &TInputTab::Button1Click));
    connect(FDeleteBtn, &QPushButton::clicked, this, FServices.Guard(this, &TInputTab::Button2Click));
    connect(BtnBackTop, &QToolButton::clicked, this, FServices.Guard(this, &TInputTab::BtnBackTopClick));
    connect(oneback, &QToolButton::clicked, this, FServices.Guard(this, &TInputTab::onebackClick));
    connect(NextBtn, &QToolButton::clicked, this, FServices.Guard(this, &TInputTab::NextBtnClick));
    connect(LastDataBtn, &QToolButton::clicked, this, FServices.Guard(this, &TInputTab::LastDataBtnClick));
    connect(btnMeisi, &QPushButton::clicked, this, FServices.Guard(this, &TInputTab::btnMeisiClick));
    connect(btnKeiyousi, &QPushButton::clicked, this, FServices.Guard(this, &TInputTab::btnKeiyousiClick));
    connect(btnDousi, &QPushButton::clicked, this, FServices.Guard(this, &TInputTab::btnDousiClick));
    connect(btnMeisi, &TPushButton::mouseMoved, this, FServices.Guard(this, &TInputTab::btnMeisiMouseMove));
    connect(btnKeiyousi, &TPushButton::mouseMoved, this,
            FServices.Guard(this, &TInputTab::btnKeiyousiMouseMove));
    connect(btnDousi, &TPushButton::mouseMoved, this, FServices.Guard(this, &TInputTab::btnDousiMouseMove));
    connect(TorokuBtn, &TPushButton::mouseMoved, this, FServices.Guard(this, &TInputTab::TorokuBtnMouseMove));
    connect(&FNotebook, &TWordNotebook::WordsReplaced, this, &TInputTab::GoToEmptySlot);
    FCompositionListener = Named(new TCompoString(this), "CompoString1");
    FCompositionListener->SetControl(FNameEdit);
    FCompositionListener->SetOnCompositionStr([this](QObject* Sender, const std::string& Value) {
        FServices.RunGuarded([&] { SKJSyllabary1CompositionStr(Sender, Value); });
    });
    // The reading field is a full-width katakana field: kana committed into it become katakana.
    new TImeModeFilter(FKanaEdit, ToFullWidthKatakana);
    new TSingleLineFilter(FNameEdit);
    new TSingleLineFilter(FKanaEdit);
    // A name pasted or typed without the input method gets a guessed reading.
    auto* guesser = new TNameReadingGuesser(FNameEdit, FKanaEdit);
    connect(guesser, &TNameReadingGuesser::NoReadingFound, this, [this](const QString& name) {
        FServices.StatusText(QStringLiteral("「%1」の読みが見つかりません。カナに読みを入力してください。").arg(name));
    });
    FNameField = new TLongTextField(FNameEdit);
    FKanaField = new TLongTextField(FKanaEdit);
}

void TInputTab::Reset() {
    FNameEdit->clear();
    FKanaEdit->clear();
    FHinsiCombo->setCurrentIndex(0);
    // Equal limits: the box takes any number until a new word sets the upper one again.
    InputNo->SetMinValue(0);
    InputNo->SetMaxValue(0);
    InputNo->SetValue(0);
}

void TInputTab::ShowWord(int index) {
    InputNo->SetValue(index);
}

void TInputTab::GoToEmptySlot() {
    const int count = FNotebook.Words().Count();
    // Words loaded into an emptied list (Open without the reset question) may outnumber the
    // upper limit of the last registration; a box clamped below the count would show, and let
    // the user overwrite, another word than the one opened.
    if (InputNo->MinValue() != InputNo->MaxValue() && InputNo->MaxValue() < count)
        InputNo->SetMaxValue(count);
    // When the shown number changes, the tab moves to its empty slot.
    InputNo->SetValue(count);
}

void TInputTab::InputNoChange() {
    const int v = InputNo->Value();
    if (v >= 0 && v < FNotebook.Words().Count())
        ShowRecord(v);
    else if (v == FNotebook.Words().Count())
        Button1Click();
    else if (v >= FNotebook.Words().Count() + 1)
        InputNo->SetValue(FNotebook.Words().Count()); // that change shows the empty slot
    // A negative slot (only while both limits are 0) leaves the editors as they are.
}

void TInputTab::ShowRecord(int N) {
    std::string name, kana, hinsi;
    FNotebook.Words().Get(N, name, kana, hinsi);
    ShowFields(name, kana, hinsi);
}

void TInputTab::AdoptWord(const std::string& name, const std::string& kana,
                          const std::string& hinsi) {
    // The empty slot first: it empties the editors, which are then filled, so that 登録 adds
    // the word instead of overwriting the one shown. The fields come from another file and are
    // cut as text pasted into the editors is: a word never takes a line break into the notebook.
    LastDataBtnClick();
    ShowFields(std::string(FirstLineOf(name)), std::string(FirstLineOf(kana)),
               std::string(FirstLineOf(hinsi)));
}

void TInputTab::ShowFields(const std::string& name, const std::string& kana,
                           const std::string& hinsi) {
    const bool nameCut = FNameField->Show(name);
    const bool kanaCut = FKanaField->Show(kana);
    if (nameCut || kanaCut)
        FServices.StatusText(QStringLiteral("%1が長いので、最初の%2文字だけを表示しています。書き換えずに登録すれば全体が残ります。")
                       .arg(nameCut && kanaCut ? QStringLiteral("名前と読み")
                            : nameCut          ? QStringLiteral("名前")
                                               : QStringLiteral("読み"))
                       .arg(TLongTextField::ShownChars));
    int item = -1;
    for (int i = 0; i < FHinsiCombo->count() && item < 0; ++i)
        if (SameTextIgnoringCase(QStringToSjis(FHinsiCombo->itemText(i)).Bytes, hinsi))
            item = i;
    // A label outside the four items shows an empty box; registering then stores "".
    FHinsiCombo->setCurrentIndex(item);
}

void TInputTab::Button1Click() {
    FNameEdit->clear();
    FKanaEdit->clear();
    FHinsiCombo->setCurrentIndex(0);
    if (FServices.IsCurrentPage(this))
        FNameEdit->setFocus();
}

void TInputTab::BtnBackTopClick() {
    InputNo->SetValue(0);
}

void TInputTab::onebackClick() {
    InputNo->stepBy(-1); // value − 1, stopping at the end of int
}

void TInputTab::NextBtnClick() {
    InputNo->stepBy(1);
}

void TInputTab::LastDataBtnClick() {
    InputNo->SetValue(FNotebook.Words().Count());
}

void TInputTab::TorokuBtnClick() {
    const int N = InputNo->Value();
    // A name or reading shown only in part cannot be registered changed: the rest of it would
    // be lost without the user having seen it.
    for (const TLongTextField* field : {FNameField, FKanaField}) {
        if (field->CutTextChanged()) {
            FServices.WarnBox(QStringLiteral("%1が長すぎて一部しか表示できないため、書き換えて登録することはできません。"
                                   "欄を空にしてから入力し直してください。")
                        .arg(field == FNameField ? QStringLiteral("名前") : QStringLiteral("読み")));
            return;
        }
    }
    const TCp932Encoding nameText = FNameField->Text();
    const TCp932Encoding kanaText = FKanaField->Text();
    const std::string Hinsi = QStringToSjis(FHinsiCombo->currentText()).Bytes;
    // A character a word file cannot hold is refused before anything happens: nothing is
    // stored, so nothing is thanked for and the list is not marked as changed.
    for (const TCp932Encoding* text : {&nameText, &kanaText}) {
        if (!text->Ok()) {
            FServices.WarnBox(QStringLiteral("「%1」はShift-JISにない文字なので、登録できません。")
                        .arg(QString::fromStdString(text->Unencodable)));
            return;
        }
    }
    const std::string& Name = nameText.Bytes;
    const std::string& Kana = kanaText.Bytes;

    FNotebook.SetModified(true);
    if (N == FNotebook.Words().Count()) {
        FServices.Dialogs().Beep();
        FServices.StatusText(QString::number(N) + QStringLiteral(" 番目の新しい単語ありがとう！"));
        if (Name.empty()) {
            FServices.WarnBox(QStringLiteral("名前は必ず入力してください。"));
            return;
        }
        FNotebook.AddWord(Name, Kana, Hinsi);
        InputNo->SetMaxValue(FNotebook.Words().Count());
        InputNo->SetValue(FNotebook.Words().Count());
        FNameEdit->clear();
        FKanaEdit->clear();
        FHinsiCombo->setCurrentIndex(0);
    } else {
        FServices.Dialogs().Beep();
        FNotebook.PutWord(N, Name, Kana, Hinsi);
        InputNo->SetValue(N + 1);
        if (N < FNotebook.Words().Count() - 1)
            ShowRecord(N + 1);
    }
}

void TInputTab::Button2Click() {
    if (FNotebook.Words().Count() == 0)
        return;
    FNotebook.DeleteWord(InputNo->Value());
}

void TInputTab::btnMeisiClick() {
    FHinsiCombo->setCurrentIndex(1);
}

void TInputTab::btnKeiyousiClick() {
    FHinsiCombo->setCurrentIndex(2);
}

void TInputTab::btnDousiClick() {
    FHinsiCombo->setCurrentIndex(3);
}

void TInputTab::SKJSyllabary1CompositionStr(QObject* /*Sender*/, const std::string& Value) {
    FKanaEdit->setText(FKanaEdit->text() + SjisToQString(Value));
}

void TInputTab::btnMeisiMouseMove(Qt::KeyboardModifiers, int, int) {
    FServices.StatusText(QStringLiteral("ｼｮｰﾄｶｯﾄｷｰ = Alt+Q"));
}

void TInputTab::btnKeiyousiMouseMove(Qt::KeyboardModifiers, int, int) {
    FServices.StatusText(QStringLiteral("ｼｮｰﾄｶｯﾄｷｰ = Alt+W"));
}

void TInputTab::btnDousiMouseMove(Qt::KeyboardModifiers, int, int) {
    FServices.StatusText(QStringLiteral("ｼｮｰﾄｶｯﾄｷｰ = Alt+E"));
}

void TInputTab::TorokuBtnMouseMove(Qt::KeyboardModifiers, int, int) {
    FServices.StatusText(QStringLiteral("単語をメモリへ記憶。(Alt+A)"));
}
