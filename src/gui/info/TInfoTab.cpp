/*
 * Builds the Info tab's controls by hand at fixed pixel places, wires them to the slots below and
 * carries those slots out. Button clicks append text to one shared log memo: sentences and haiku
 * made from the notebook's words, word counts, the rabbit's lines. The rabbit's state lives in its
 * walker, which Timer2Timer asks for a pose and then shows it. Making a sentence or opening a log
 * lets window events run before it ends, so another slot can start inside one still at work; the
 * log counter settles which opened log is shown.
 */
#include "gui/info/TInfoTab.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTextCharFormat>
#include <QTextCursor>
#include <chrono>
#include <future>
#include <vector>

#include "gui/common/HomePage.h"
#include "core/log/DisplayBlocks.h"
#include "core/log/LogFile.h"
#include "core/talk/HaikuMaker.h"
#include "core/talk/RabbitLines.h"
#include "core/talk/SentenceMaker.h"
#include "core/dictionaries/TDictionary.h"
#include "gui/dictionaries/TDictionaryShelf.h"
#include "gui/common/ControlPlacing.h"
#include "gui/common/TTabServices.h"
#include "gui/notebook/NativePath.h"
#include "gui/notebook/TWordNotebook.h"
#include "gui/text/SjisQString.h"
#include "gui/widgets/TBevel.h"
#include "gui/widgets/TCuteButton.h"
#include "gui/widgets/TImage.h"
#include "gui/widgets/TLogMemo.h"
#include "gui/widgets/TPopupBinding.h"
#include "gui/widgets/TShape.h"

namespace {

// The word picker keeps the window alive while it works, as the one place it yields.
void LetEventsRun() {
    // Whatever is queued is handled here, this tab's own clicks included, so a slot may be entered
    // again before the caller goes on.
    QCoreApplication::processEvents();
}

} // namespace

// The three services are kept as references and must outlive the tab. BuildControls goes first:
// Connect uses the pointers it sets.
TInfoTab::TInfoTab(TWordNotebook& notebook, const TDictionaryShelf& shelf, TTabServices& services,
                   QWidget* parent)
    : QWidget(parent), FNotebook(notebook), FShelf(shelf), FServices(services) {
    setObjectName(QStringLiteral("TabSheet4"));
    BuildControls();
    Connect();
}

// Siblings made later lie above earlier ones in Qt, so the bevel and the shapes come before what
// is drawn on them. Moving a line here can hide a control.
void TInfoTab::BuildControls() {
    Placed(new TBevel(bsBox, bsLowered, this), "Bevel6", 0, 0, 178, 178);
    Placed(new TShape(stRectangle, Aqua, palette().color(QPalette::Button), this), "Shape2", 0, 160,
           177, 17);
    Placed(new TShape(stRoundRect, Qt::white, Qt::black, this), "Shape1", 0, 40, 177, 105);
    // The font and style are set before the label is fitted to its text, since the fitted size
    // depends on them. The 94 by 37 given here is therefore just a start.
    FTitleLabel = Placed(new QLabel(QStringLiteral("Lopkin"), this), "Label4", 72, 144, 94, 37);
    FTitleLabel->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 32));
    FTitleLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    FTitleLabel->adjustSize(); // the label sizes itself to its text, from its place
    imgRabit = Placed(new TImage(this), "imgRabit", 8, 144, 33, 33);
    SysInfoBtn = CuteButton(this, "SysInfoBtn", QStringLiteral("状態"), 3, 8, 28, 25, Aqua, false);
    FLogMemo = Placed(new TLogMemo(this), "Memo1", 8, 48, 161, 89);
    // Shape1 draws the border instead. The memo spans 8 to 169 across and 48 to 137 down, inside
    // the shape's 0 to 177 and 40 to 145, which leaves 8 pixels on each side.
    FLogMemo->setFrameShape(QFrame::NoFrame);
    // The log holds text: a pasted picture or web page would leave what no log file can hold.
    FLogMemo->setAcceptRichText(false);
    FLogMemo->setFont(PixelFont(QStringLiteral("ＭＳ Ｐゴシック"), 13));
    FLogMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Describe(FLogMemo, QStringLiteral("会話ログ"), QStringLiteral("うさぎの話した文と俳句の記録。編集もできる"));
    Describe(imgRabit, QStringLiteral("うさぎ"), QStringLiteral("クリックで捕まえる"));
    // The six buttons form one row from 3 to 174, each 28 wide: this one covers 32 to 60, where
    // the next begins. They are not created from left to right, so read the x values when placing
    // another.
    SpeakBtn = CuteButton(this, "SpeakBtn", QStringLiteral("話す"), 32, 8, 28, 25, Yellow, false);
    FOneWordBtn = CuteButton(this, "CuteButton1", QStringLiteral("一言"), 60, 8, 28, 25, Aqua, false);
    CLSBtn = CuteButton(this, "CLSBtn", QStringLiteral("消す"), 146, 8, 28, 25, Yellow, false);
    HaikuBtn = CuteButton(this, "HaikuBtn", QStringLiteral("俳句"), 89, 8, 28, 25, Yellow, false);
    TatakuBtn = CuteButton(this, "TatakuBtn", QStringLiteral("叩く"), 117, 8, 28, 25, Aqua, false);
    for (TCuteButton* button : {SysInfoBtn, SpeakBtn, FOneWordBtn, CLSBtn, HaikuBtn, TatakuBtn})
        button->SetTabStop(true);
    // Each call puts its second control right after its first, so the calls must follow the chain
    // from its start. Tab goes from CLSBtn, the rightmost button, back to FOneWordBtn.
    setTabOrder(FLogMemo, SysInfoBtn);
    setTabOrder(SysInfoBtn, SpeakBtn);
    setTabOrder(SpeakBtn, CLSBtn);
    setTabOrder(CLSBtn, FOneWordBtn);
    setTabOrder(FOneWordBtn, HaikuBtn);
    setTabOrder(HaikuBtn, TatakuBtn);

    PopupText = Named(new QMenu(this), "PopupText");
    Cut1 = MenuItem(PopupText, "Cut1", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy2 = MenuItem(PopupText, "Copy2", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste1 = MenuItem(PopupText, "Paste1", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    Separator(PopupText, "N9");
    SaveLog1 = MenuItem(PopupText, "SaveLog1", QStringLiteral("Save Log"),
                        QKeySequence(Qt::CTRL | Qt::Key_L));
    OpenLog1 = MenuItem(PopupText, "OpenLog1", QStringLiteral("Open Log"),
                        QKeySequence(Qt::CTRL | Qt::Key_G));
    new TPopupBinding(FLogMemo, PopupText);

    const QString logFilter = QStringLiteral("Text File (*.txt);;(*.*)");
    sdLog = {QStringLiteral("sdLog"), QStringLiteral("ログをファイルに記憶する"), logFilter,
             QStringLiteral("txt"), QString()};
    odLog = {QStringLiteral("odLog"), QString(), logFilter, QStringLiteral("txt"), QString()};
    // The place in this list is the picture number a pose carries: Timer2Timer looks pictures up
    // by it, so the order must stay 0, 1, 2.
    for (const char* frame : {":/lopkin/Rabbit0.png", ":/lopkin/Rabbit1.png", ":/lopkin/Rabbit2.png"})
        FRabbitPictures.append(Picture(QString::fromLatin1(frame)));
}

// Runs once, from the constructor; a second call would make each click run its slot twice. CLSBtn
// is given a click slot but no status bar hint.
void TInfoTab::Connect() {
    connect(CLSBtn, &TCuteButton::clicked, this, FServices.Guard(this, &TInfoTab::CLSBtnClick));
    connect(SpeakBtn, &TCuteButton::clicked, this, FServices.Guard(this, &TInfoTab::SpeakBtnClick));
    connect(FOneWordBtn, &TCuteButton::clicked, this, FServices.Guard(this, &TInfoTab::CuteButton1Click));
    connect(HaikuBtn, &TCuteButton::clicked, this, FServices.Guard(this, &TInfoTab::HaikuBtnClick));
    connect(SysInfoBtn, &TCuteButton::clicked, this, FServices.Guard(this, &TInfoTab::SysInfoBtnClick));
    connect(TatakuBtn, &TCuteButton::clicked, this, FServices.Guard(this, &TInfoTab::TatakuBtnClick));
    connect(imgRabit, &TImage::clicked, this, FServices.Guard(this, &TInfoTab::imgRabitClick));
    connect(SaveLog1, &QAction::triggered, this, FServices.Guard(this, &TInfoTab::SaveLog1Click));
    connect(OpenLog1, &QAction::triggered, this, FServices.Guard(this, &TInfoTab::LogOpen1Click));
    connect(Cut1, &QAction::triggered, this, FServices.Guard(this, &TInfoTab::Cut1Click));
    connect(Copy2, &QAction::triggered, this, FServices.Guard(this, &TInfoTab::Copy2Click));
    connect(Paste1, &QAction::triggered, this, FServices.Guard(this, &TInfoTab::Paste1Click));
    connect(imgRabit, &TImage::mouseMoved, this, FServices.Guard(this, &TInfoTab::imgRabitMouseMove));
    connect(SysInfoBtn, &TCuteButton::mouseMoved, this,
            FServices.Guard(this, &TInfoTab::SysInfoBtnMouseMove));
    connect(SpeakBtn, &TCuteButton::mouseMoved, this, FServices.Guard(this, &TInfoTab::SpeakBtnMouseMove));
    connect(FOneWordBtn, &TCuteButton::mouseMoved, this,
            FServices.Guard(this, &TInfoTab::CuteButton1MouseMove));
    connect(HaikuBtn, &TCuteButton::mouseMoved, this, FServices.Guard(this, &TInfoTab::HaikuBtnMouseMove));
    connect(TatakuBtn, &TCuteButton::mouseMoved, this, FServices.Guard(this, &TInfoTab::TatakuBtnMouseMove));
}

void TInfoTab::CLSBtnClick() {
    // Clicks already waiting are handled before the clear, so what they write is wiped with the
    // rest instead of landing in the new banner.
    QCoreApplication::processEvents();
    FLogMemo->clear();
    // A clear keeps the caret's character format, which after an opened log may be bold,
    // italic, underlined, in another font, size or colour. The banner and all that follows
    // start from the memo's own format, as after start-up.
    FLogMemo->setCurrentCharFormat(QTextCharFormat());
    FLogMemo->WriteLine(SjisToQString(BannerTitle));
    // The title is already written, so it has to be selected for the alignment, colour and size to
    // reach it.
    FLogMemo->selectAll();
    FLogMemo->SetAlignment(Qt::AlignHCenter);
    FLogMemo->SetColor(QColor(0, 0, 255));
    FLogMemo->SetSize(32);
    // From position 7 on: past the end, so this sets the caret's format for what follows.
    QTextCursor cursor = FLogMemo->textCursor();
    // The count includes the document's closing paragraph mark, so the last valid position is one
    // less. Qt refuses a position past it and leaves the cursor alone, which would keep the title
    // selected and turn it black and small. With an end of 7, both positions become 7 and nothing
    // is selected; with 20, positions 7 to 18 would be.
    const int end = cursor.document()->characterCount() - 1;
    cursor.setPosition(std::min(7, end));
    cursor.setPosition(std::min(7 + 11, end), QTextCursor::KeepAnchor);
    FLogMemo->setTextCursor(cursor);
    FLogMemo->SetColor(Qt::black);
    FLogMemo->SetSize(9);
    FLogMemo->WriteLine(SjisToQString(BannerAuthor));
    FLogMemo->WriteLine(QString());
    // Comes after the author line, which is written while the memo is still set to centre.
    FLogMemo->SetAlignment(Qt::AlignLeft);
}

// The blank line is written before the sentence is made. A second click handled during the making
// writes its own blank line and sentence first, and this sentence then follows them.
void TInfoTab::SpeakBtnClick() {
    FLogMemo->WriteLine(QString());
    FLogMemo->WriteLine(SjisToQString(MakeSentence(FNotebook.Words(), FServices.RandomGenerator(), LetEventsRun)));
}

void TInfoTab::CuteButton1Click() {
    FLogMemo->WriteLine(QString());
    FLogMemo->WriteLine(SjisToQString(MakeOneWordRemark(FNotebook.Words(), FServices.RandomGenerator(), LetEventsRun)));
}

// Takes no LetEventsRun, unlike the two slots above, so the window waits until the haiku is made.
void TInfoTab::HaikuBtnClick() {
    FLogMemo->WriteLine(QString());
    FLogMemo->WriteLine(SjisToQString(MakeHaiku(FNotebook.Words(), FServices.RandomGenerator())));
}

// Also called by TatakuBtnClick, so a step does not always mean that a timer has fired.
void TInfoTab::Timer2Timer() {
    // On other pages the rabbit, its hop and its stun stay as they are.
    if (!FServices.IsCurrentPage(this))
        return;
    // The memo's present place and width go in at each step, so the walker need not keep a copy
    // that a changed layout would make stale.
    const TRabbitPose pose = FRabbit.Step(FLogMemo->x(), FLogMemo->width(), FServices.RandomGenerator());
    if (pose.Moved)
        imgRabit->move(pose.Left, pose.Top);
    // Set even without a move, as the picture can change while the rabbit stays put. A number
    // outside the list gives an empty image, not a failed access.
    imgRabit->SetPicture(FRabbitPictures.value(pose.Picture));
}

void TInfoTab::TatakuBtnClick() {
    // The number is read as 0xRRGGBB and any alpha is ignored: 0xFF8000 gives red 255, green 128,
    // blue 0. The colour is set before the struck line so that the line takes it, and nothing here
    // sets it back afterwards.
    FLogMemo->SetColor(QColor::fromRgb(static_cast<QRgb>(RandomColour(FServices.RandomGenerator()))));
    FLogMemo->WriteLine(QString());
    FLogMemo->WriteLine(SjisToQString(StruckLine));
    const QColor labelColour = QColor::fromRgb(static_cast<QRgb>(RandomColour(FServices.RandomGenerator())));
    // A new style sheet replaces the old one whole, so the transparent background must be
    // repeated.
    FTitleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(labelColour.name()));
    // Strike first, then a step at once, so the blow shows without waiting for the next tick.
    FRabbit.Strike();
    Timer2Timer();
}

void TInfoTab::imgRabitClick() {
    FServices.Dialogs().Beep();
    for (const std::string& line : CaughtLines())
        FLogMemo->WriteLine(SjisToQString(line));
    FLogMemo->WriteLine(HomePageAddress());
}

// The heading is written in size 12, and size 9 is set again before the counts so that they and
// later lines are small.
void TInfoTab::SysInfoBtnClick() {
    FLogMemo->WriteLine(QString());
    FLogMemo->SetSize(12);
    FLogMemo->WriteLine(SjisToQString(HealthCheckHeading));
    FLogMemo->SetSize(9);
    FLogMemo->WriteLine(QString());
    FLogMemo->WriteLine(SjisToQString(WordCountLine(FNotebook.Words().Count())));
    // The words Find searches beyond the notebook's, which no other count shows.
    const QStringList names = FShelf.Names();
    // Names and dictionaries are paired by position, which needs both lists in the same order and
    // of equal length.
    for (size_t i = 0; i < FShelf.Dictionaries().size(); ++i)
        FLogMemo->WriteLine(QStringLiteral("辞書 %1 の単語数 = %2")
                                .arg(names[static_cast<qsizetype>(i)])
                                .arg(FShelf.Dictionaries()[i]->Words().Count()));
}

void TInfoTab::SaveLog1Click() {
    const QString file = FServices.Dialogs().SaveFile(FNotebook.InWordFileFolder(sdLog));
    if (file.isEmpty())
        return;
    // Plain text goes to the file, so colours, sizes and fonts are not kept. The character
    // reported back is read as UTF-8, not as Shift-JIS, because it is one that Shift-JIS lacks.
    const TCp932Encoding saved = SaveLogFile(NativePath(file), FLogMemo->PlainText().toStdString());
    if (!saved.Ok())
        FServices.WarnBox(QStringLiteral("「%1」はShift-JISで保存できない文字です。ログは保存されませんでした。")
                    .arg(QString::fromStdString(saved.Unencodable)));
}

void TInfoTab::LogOpen1Click() {
    const QString file = FServices.Dialogs().OpenFile(FNotebook.InWordFileFolder(odLog));
    if (file.isEmpty())
        return;
    // Read first: a file that cannot be read leaves the log as it was. A log of megabytes takes
    // a while to read and cut into display blocks: that happens on a thread of its own while the
    // window's events run, as the rabbit's word picking lets them run.
    // Another Open Log can start meanwhile and end first: the log opened last is the one shown,
    // and an earlier read that ends after it is dropped, its failure included.
    const uint64_t thisOpen = ++FLogOpens;
    // The path is copied into the task and the task touches no widget, since Qt allows widgets on
    // the window's thread only. Leaving this method early would still wait for the thread: the
    // future's destructor joins it.
    std::future<std::vector<TDisplayBlock>> reading =
        std::async(std::launch::async, [path = NativePath(file)] { return DisplayBlocksOf(ReadLogFile(path)); });
    // Events run at least once, even for a small file. Each wait lasts at most 5 milliseconds,
    // which keeps the window responsive without spinning, and ends early when the blocks are
    // ready.
    do
        LetEventsRun();
    while (reading.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready);
    // get() throws here what the reading threw, before ShowDisplayBlocks is entered, so the memo
    // is still untouched. When the read is outdated get() is not called, and its error vanishes
    // with the future.
    if (thisOpen == FLogOpens)
        FLogMemo->ShowDisplayBlocks(reading.get());
}

// Acts on the memo whichever control has the focus; without a selection nothing is cut.
void TInfoTab::Cut1Click() {
    FLogMemo->cut();
}

void TInfoTab::Copy2Click() {
    FLogMemo->copy();
}

// Rich text is turned off in BuildControls, so what arrives is plain text in the caret's current
// format.
void TInfoTab::Paste1Click() {
    FLogMemo->paste();
}

void TInfoTab::imgRabitMouseMove(Qt::KeyboardModifiers, int, int) {
    FServices.StatusText(SjisToQString(RabbitHint));
}

// The count is taken anew at each mouse move, so the hint follows words added or deleted since the
// last one.
void TInfoTab::SysInfoBtnMouseMove(Qt::KeyboardModifiers, int, int) {
    FServices.StatusText(SjisToQString(WordCountHint(FNotebook.Words().Count())));
}

void TInfoTab::SpeakBtnMouseMove(Qt::KeyboardModifiers, int, int) {
    FServices.StatusText(SjisToQString(SpeakHint));
}

void TInfoTab::CuteButton1MouseMove(Qt::KeyboardModifiers, int, int) {
    FServices.StatusText(SjisToQString(OneWordHint));
}

void TInfoTab::HaikuBtnMouseMove(Qt::KeyboardModifiers, int, int) {
    FServices.StatusText(SjisToQString(HaikuHint));
}

void TInfoTab::TatakuBtnMouseMove(Qt::KeyboardModifiers, int, int) {
    FServices.StatusText(SjisToQString(TatakuHint));
}
