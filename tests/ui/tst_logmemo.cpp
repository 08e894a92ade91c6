// The log memo on its own. It cuts a line too long to lay out at once into several blocks;
// none of that may show in the log it saves, whatever the user types, deletes, copies, pastes,
// undoes and redoes, and whatever the rabbit writes.

#include "LogFixtures.h"
#include "QtFixtureText.h"
#include <QApplication>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QClipboard>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "core/log/DisplayBlocks.h"
#include "core/log/LogFile.h"
#include "core/text/Cp932Codec.h"
#include "gui/widgets/TContinuedBlock.h"
#include "gui/widgets/TLogMemo.h"

namespace {

// Long lines between many short and empty ones, with and without a final line break.
QString MixedLog(bool finalBreak) {
    QString log = QStringLiteral("前\n") + LongLine(DisplayBlockBytes * 8) + QStringLiteral("\n");
    for (int i = 0; i < 30; ++i)
        log += i % 5 == 0 ? QStringLiteral("\n") : QStringLiteral("行%1\n").arg(i);
    log += LongLine(DisplayBlockBytes * 6);
    return finalBreak ? log + QStringLiteral("\n") : log;
}

// The text a plain editor holds, with the caret's place in it for each of the memo's places.
class TPlainModel {
public:
    explicit TPlainModel(QString text) : FText(std::move(text)) {}

    const QString& Text() const { return FText; }
    void Replace(int from, int to, const QString& with) { FText.replace(from, to - from, with); }

    // A memo position as a position in the log: the memo's breaks before continuing blocks are
    // not in the log.
    static int PlainPosition(const QTextDocument& document, int position) {
        int marked = 0;
        for (QTextBlock block = document.begin().next();
             block.isValid() && block.position() <= position; block = block.next())
            marked += TContinuedBlock::IsMarked(block) ? 1 : 0;
        return position - marked;
    }

    // What the rabbit's WriteLine does to the log: a line of its own after the last one.
    void WriteLine(const QString& line) {
        const qsizetype lastBreak = FText.lastIndexOf(QLatin1Char('\n'));
        const bool lastLineEmpty = lastBreak == FText.size() - 1 || FText.isEmpty();
        FText += lastLineEmpty ? line + QLatin1Char('\n') : QLatin1Char('\n') + line;
    }

private:
    QString FText;
};

// The log as the file would hold it, in the model's terms: "\n" between lines.
QString SavedText(const TLogMemo& memo) {
    return memo.PlainText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

} // namespace

class TestLogMemo : public QObject {
    Q_OBJECT

private:
    QTemporaryDir FDir;
    std::unique_ptr<TLogMemo> FMemo;

    QString PathOf(const QString& name) const { return FDir.filePath(name); }
    TLogMemo* Memo() const { return FMemo.get(); }
    QTextBlock Block(int number) const { return Memo()->document()->findBlockByNumber(number); }

    // A log file opened and saved as the Info tab opens and saves it.
    void OpenLog(const QString& path) {
        Memo()->ShowDisplayBlocks(DisplayBlocksOf(ReadLogFile(QFile::encodeName(path).toStdString())));
    }
    QByteArray SavedLog() const {
        return QByteArray::fromStdString(EncodeLogText(Memo()->PlainText().toStdString()).Bytes);
    }

    // Opens a log of a line between two short ones, 前 and 後, so long that the memo shows it cut
    // into at least `pieces` blocks after the block of 前. Returns the file's text.
    QString OpenLongLineLog(int pieces) {
        const QString text = QStringLiteral("前\r\n") + LongLine(DisplayBlockBytes * static_cast<size_t>(pieces)) +
                             QStringLiteral("\r\n後\r\n");
        const QString path = PathOf("long.txt");
        WriteFile(path, Sjis(text));
        OpenLog(path);
        [&] {
            QCOMPARE(Block(LineAfter()).text(), QStringLiteral("後"));
            QVERIFY(LineAfter() > pieces);
        }();
        return text;
    }

    // The block of 後 in OpenLongLineLog's log.
    int LineAfter() const { return Memo()->document()->blockCount() - 2; }

private slots:
    void initTestCase() { QVERIFY(FDir.isValid()); }

    // The memo as the Info tab lays it out.
    void init() {
        FMemo = std::make_unique<TLogMemo>(nullptr);
        FMemo->resize(161, 89);
        FMemo->setAcceptRichText(false);
        FMemo->setFont(QFont(QStringLiteral("IPAPGothic"), 10));
        FMemo->show();
    }
    void cleanup() { FMemo.reset(); }

    // A line too long for the memo to lay out at once shows as several blocks, and saves as the
    // one line it is however the user edits it: a break the user makes is a line break, joining
    // the pieces changes nothing, and undo puts back what was.
    void aVeryLongLineSavesAsOneLineAfterEdits_data() {
        QTest::addColumn<int>("block"); // in the memo: 0 the line before, then the pieces, −1 the line after
        QTest::addColumn<QString>("where"); // in the block: "start", "middle", "end" or "all" selected
        QTest::addColumn<QString>("keys");  // ⏎ Enter, ⌫ Backspace, ⌦ Delete, ↶ Ctrl+Z, other letters typed
        QTest::addColumn<QString>("edit");  // what it does to the file there: "⏎" a break, "⌫" one removed
        QTest::newRow("Enter in the middle") << 2 << "middle" << "⏎" << "⏎";
        QTest::newRow("Enter at a piece's start") << 3 << "start" << "⏎" << "⏎";
        QTest::newRow("Enter at a piece's end") << 2 << "end" << "⏎" << "⏎";
        QTest::newRow("Enter at the line's start") << 1 << "start" << "⏎" << "⏎";
        QTest::newRow("Backspace joining the first two pieces") << 2 << "start" << "⌫" << "";
        QTest::newRow("Backspace joining two pieces") << 3 << "start" << "⌫" << "";
        QTest::newRow("Delete joining two pieces") << 1 << "end" << "⌦" << "";
        QTest::newRow("Backspace joining the line after") << -1 << "start" << "⌫" << "⌫";
        QTest::newRow("Enter, then Backspace at a piece's start") << 2 << "start" << "⏎⌫" << "";
        QTest::newRow("Enter, then Backspace at a piece's end") << 2 << "end" << "⏎⌫" << "";
        QTest::newRow("Enter, then Delete at a piece's end") << 2 << "end" << "⏎⌦" << "⏎";
        QTest::newRow("Backspace, then undo") << 2 << "start" << "⌫↶" << "";
        QTest::newRow("Typing and Enter in an emptied piece") << 2 << "all" << "⌫x⏎" << "x⏎";
    }
    void aVeryLongLineSavesAsOneLineAfterEdits() {
        QFETCH(int, block);
        QFETCH(QString, where);
        QFETCH(QString, keys);
        QFETCH(QString, edit);
        const QString text = OpenLongLineLog(6);
        QCOMPARE(SavedLog(), QByteArray::fromStdString(Sjis(text)));

        const QTextBlock edited = Block(block < 0 ? LineAfter() : block);
        const int end = edited.length() - 1;
        const int offset = where == "start" || where == "all" ? 0 : where == "end" ? end : end / 2;
        QTextCursor cursor(edited);
        cursor.setPosition(edited.position() + offset);
        if (where == "all")
            cursor.setPosition(edited.position() + end, QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
        // Where that is in the file, and what is selected there: the block's text is found in it once.
        const QString blockText = edited.text();
        const qsizetype inFile = where == "end" ? text.indexOf(blockText.right(40)) + 40
                                                : text.indexOf(blockText.mid(offset, 40));
        QVERIFY(inFile > 0);
        const qsizetype selected = where == "all" ? blockText.size() : 0;

        for (const QChar key : keys) {
            if (key == u'⏎')
                QTest::keyClick(Memo(), Qt::Key_Return);
            else if (key == u'⌫')
                QTest::keyClick(Memo(), Qt::Key_Backspace);
            else if (key == u'⌦')
                QTest::keyClick(Memo(), Qt::Key_Delete);
            else if (key == u'↶')
                QTest::keyClick(Memo(), Qt::Key_Z, Qt::ControlModifier);
            else
                QTest::keyClicks(Memo(), QString(key));
        }
        QString expected = text;
        if (edit == "⌫")
            expected.remove(inFile - 2, 2);
        else
            expected.replace(inFile, selected, QString(edit).replace(u'⏎', QStringLiteral("\r\n")));
        QCOMPARE(SavedLog(), QByteArray::fromStdString(Sjis(expected)));
    }

    // Text typed over a selection across a cut replaces just what was selected.
    void typingOverASelectionAcrossACutReplacesIt() {
        const QString text = OpenLongLineLog(3);
        const QTextBlock second = Block(2);
        QTextCursor cursor(second);
        cursor.setPosition(second.position() - 10);
        cursor.setPosition(second.position() + 10, QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
        const QString selected = second.previous().text().right(9) + second.text().left(10);
        QTest::keyClick(Memo(), Qt::Key_X);
        QString expected = text;
        expected.replace(text.indexOf(selected), selected.size(), QStringLiteral("x"));
        QCOMPARE(SavedLog(), QByteArray::fromStdString(Sjis(expected)));
    }

    // Text with line breaks pasted over one whole piece of a cut line keeps its breaks: they are
    // the user's, not the cut's.
    void pastingOverAWholePieceKeepsThePastedBreaks_data() {
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("a middle piece") << 3 << "x\ny\n";
        QTest::newRow("the first piece") << 1 << "x\ny";
        QTest::newRow("the last piece") << -1 << "x\ny\n";
    }
    void pastingOverAWholePieceKeepsThePastedBreaks() {
        QFETCH(int, block);
        QFETCH(QString, pasted);
        const QString text = OpenLongLineLog(6);
        const QTextBlock piece = Block(block < 0 ? LineAfter() - 1 : block);
        const QString pieceText = piece.text();
        QTextCursor cursor(piece);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(Memo(), Qt::Key_V, Qt::ControlModifier);
        QString expected = text;
        expected.replace(text.indexOf(pieceText), pieceText.size(),
                         QString(pasted).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
        QCOMPARE(SavedLog(), QByteArray::fromStdString(Sjis(expected)));
    }

    // Copying across a cut gives the log's text without a break there; cutting it out and
    // pasting it back leaves the log as it was. A copy within one block keeps its formats.
    void copiedTextAcrossACutHasNoBreakThere_data() {
        QTest::addColumn<int>("fromBlock"); // −1: the line after the long one, −2 its last piece
        QTest::addColumn<int>("fromOffset"); // −1: the block's end
        QTest::addColumn<int>("toBlock");
        QTest::addColumn<int>("toOffset");
        QTest::addColumn<bool>("acrossACut");
        QTest::newRow("middle to middle") << 1 << 30 << 2 << 30 << true;
        QTest::newRow("over two cuts") << 1 << 30 << 3 << 30 << true;
        QTest::newRow("a piece's start to the next's end") << 2 << 0 << 3 << -1 << true;
        QTest::newRow("the line before into the first piece") << 0 << 0 << 1 << 30 << false;
        QTest::newRow("the line before into the second piece") << 0 << 0 << 2 << 30 << true;
        QTest::newRow("the last piece into the line after") << -2 << 30 << -1 << 1 << false;
        QTest::newRow("a piece into the line after") << 3 << 30 << -1 << 1 << true;
        QTest::newRow("within a piece") << 2 << 10 << 2 << 60 << false;
    }
    void copiedTextAcrossACutHasNoBreakThere() {
        QFETCH(int, fromBlock);
        QFETCH(int, fromOffset);
        QFETCH(int, toBlock);
        QFETCH(int, toOffset);
        QFETCH(bool, acrossACut);
        const QString text = OpenLongLineLog(4);
        if (fromBlock < 0)
            fromBlock = LineAfter() + 1 + fromBlock;
        if (toBlock < 0)
            toBlock = LineAfter() + 1 + toBlock;
        const auto positionIn = [this](int block, int offset) {
            return Block(block).position() + (offset < 0 ? Block(block).length() - 1 : offset);
        };
        QTextCursor cursor(Memo()->document());
        cursor.setPosition(positionIn(fromBlock, fromOffset));
        cursor.setPosition(positionIn(toBlock, toOffset), QTextCursor::KeepAnchor);
        Memo()->setTextCursor(cursor);
        // The log as the memo's plain text has it, and where the selection starts in it.
        const QString log = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const qsizetype from = fromBlock == 0 ? fromOffset : log.indexOf(Block(fromBlock).text().mid(fromOffset, 40));
        QVERIFY(from >= 0);

        Memo()->copy();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.size() > 20);
        QCOMPARE(copied, log.mid(from, copied.size()));
        // Rich text would make a paragraph of each piece: across a cut the copy is plain text.
        QCOMPARE(QApplication::clipboard()->mimeData()->hasHtml(), !acrossACut);

        Memo()->cut();
        const QString rest = QString(log).remove(from, copied.size());
        QCOMPARE(SavedLog(), QByteArray::fromStdString(Sjis(QString(rest).replace(QStringLiteral("\n"), QStringLiteral("\r\n")))));
        Memo()->paste();
        QCOMPARE(SavedLog(), QByteArray::fromStdString(Sjis(text)));
    }

    // Enter always breaks the line, also on an empty line of an opened log, whose blocks carry
    // the alignment the file gave them.
    void enterOnAnEmptyLineOfAnOpenedLogBreaksIt_data() {
        QTest::addColumn<QString>("log");
        QTest::addColumn<int>("line"); // the empty line the caret is on
        QTest::newRow("plain text, between lines") << "a\r\n\r\nb\r\n" << 1;
        QTest::newRow("plain text, at the end") << "a\r\n" << 1;
        QTest::newRow("rich text, centred") << "{\\rtf1\\ansi\\pard\\qc a\\par\\par b}" << 1;
    }
    void enterOnAnEmptyLineOfAnOpenedLogBreaksIt() {
        QFETCH(QString, log);
        QFETCH(int, line);
        WriteFile(PathOf("empty-line.txt"), Sjis(log));
        OpenLog(PathOf("empty-line.txt"));
        const QByteArray before = SavedLog();
        QTextCursor cursor(Block(line));
        QVERIFY(Block(line).text().isEmpty());
        Memo()->setTextCursor(cursor);
        QTest::keyClick(Memo(), Qt::Key_Return);
        QByteArray expected = before;
        const int at = line == 0 ? 0 : static_cast<int>(before.indexOf("\r\n") + 2);
        expected.insert(at, "\r\n");
        QCOMPARE(SavedLog(), expected);
    }


    void randomEditsSaveAsAPlainEditorWould_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("finalBreak");
        for (quint32 seed = 1; seed <= 12; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << (seed % 2 == 0);
    }
    void randomEditsSaveAsAPlainEditorWould() {
        QFETCH(quint32, seed);
        QFETCH(bool, finalBreak);
        TLogMemo memo(nullptr);
        memo.resize(300, 200);
        memo.show();
        const QString log = MixedLog(finalBreak);
        memo.ShowDisplayBlocks(DisplayBlocksOf(ReadLogBytes(Utf8ToCp932(log.toStdString()).Bytes)));
        // The file's last line break ends a line; it is no empty line of its own.
        TPlainModel model(SavedText(memo));
        QCOMPARE(model.Text(), log);
        QVERIFY(memo.document()->blockCount() > 40); // the long lines are cut into pieces

        QRandomGenerator random(seed);
        QTextDocument& document = *memo.document();
        const auto randomPosition = [&] { return random.bounded(document.characterCount()); };
        // Places next to the memo's own breaks, where the faults were, come up often: half of
        // them in a piece of a cut line, some in the last block, where the rabbit writes.
        const auto nearABreak = [&] {
            QList<int> pieces;
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
                if (TContinuedBlock::IsMarked(block))
                    pieces << block.blockNumber();
            const int number = random.bounded(6) == 0 ? document.blockCount() - 1
                               : !pieces.isEmpty() && random.bounded(2) == 0
                                   ? pieces[random.bounded(static_cast<int>(pieces.size()))]
                                   : random.bounded(document.blockCount());
            QTextBlock block = document.findBlockByNumber(number);
            return random.bounded(2) == 0 ? block.position() : block.position() + block.length() - 1;
        };
        QStringList history{model.Text()};
        QString previous;
        for (int step = 0; step < 400; ++step) {
            const int op = random.bounded(9);
            QString what;
            QTextCursor cursor(&document);
            const int at = random.bounded(3) == 0 ? randomPosition() : nearABreak();
            cursor.setPosition(at);
            const int plainAt = TPlainModel::PlainPosition(document, at);
            if (op == 0 || op == 1) {
                const QString typed = op == 0 ? QStringLiteral("x") : QStringLiteral("あ");
                memo.setTextCursor(cursor);
                QKeyEvent key(QEvent::KeyPress, op == 0 ? Qt::Key_X : Qt::Key_unknown, Qt::NoModifier, typed);
                QApplication::sendEvent(&memo, &key);
                model.Replace(plainAt, plainAt, typed);
                what = QStringLiteral("type %1 at %2").arg(typed).arg(at);
            } else if (op == 2) {
                memo.setTextCursor(cursor);
                QTest::keyClick(&memo, Qt::Key_Return);
                model.Replace(plainAt, plainAt, QStringLiteral("\n"));
                what = QStringLiteral("Enter at %1").arg(at);
            } else if (op == 3 || op == 4) {
                const bool backspace = op == 3;
                memo.setTextCursor(cursor);
                const QTextBlock block = document.findBlock(at);
                const bool atBlockStart = at == block.position();
                const bool atBlockEnd = at == block.position() + block.length() - 1;
                // Removing the memo's own break between two pieces of a line changes no line.
                const bool joinsPieces = backspace ? atBlockStart && TContinuedBlock::IsMarked(block)
                                                   : atBlockEnd && block.next().isValid() &&
                                                         TContinuedBlock::IsMarked(block.next());
                QTest::keyClick(&memo, backspace ? Qt::Key_Backspace : Qt::Key_Delete);
                if (!joinsPieces) {
                    if (backspace && plainAt > 0)
                        model.Replace(plainAt - 1, plainAt, QString());
                    if (!backspace && plainAt < model.Text().size())
                        model.Replace(plainAt, plainAt + 1, QString());
                }
                what = QStringLiteral("%1 at %2").arg(backspace ? "Backspace" : "Delete").arg(at);
            } else if (op == 5 || op == 6) {
                // A selection replaced by typing or by a paste holding line breaks.
                // As a triple click selects it, a whole block: a piece of a cut line, often.
                const QTextBlock whole = document.findBlock(at);
                const bool wholeBlock = random.bounded(3) == 0;
                const int other = wholeBlock ? whole.position() + whole.length() - 1
                                  : random.bounded(2) == 0 ? nearABreak() : randomPosition();
                const int from = wholeBlock ? whole.position() : std::min(at, other);
                const int to = wholeBlock ? other : std::max(at, other);
                const int plainFrom = TPlainModel::PlainPosition(document, from);
                const int plainTo = TPlainModel::PlainPosition(document, to);
                cursor.setPosition(from);
                cursor.setPosition(to, QTextCursor::KeepAnchor);
                memo.setTextCursor(cursor);
                // Backspace removes a selection; without one it would remove the character before.
                const bool remove = op == 5 && from < to && random.bounded(2) == 0;
                const QString with = remove ? QString() : op == 5 ? QStringLiteral("z") : QStringLiteral("p\nq\n");
                if (remove) {
                    QTest::keyClick(&memo, Qt::Key_Backspace);
                } else if (op == 5) {
                    QTest::keyClicks(&memo, with);
                } else {
                    QGuiApplication::clipboard()->setText(with);
                    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
                }
                model.Replace(plainFrom, plainTo, with);
                what = QStringLiteral("replace %1..%2 by %3").arg(from).arg(to).arg(with);
            } else if (op == 7) {
                const QString line = QStringLiteral("うさぎ%1").arg(step);
                memo.setTextCursor(cursor);
                memo.WriteLine(line);
                model.WriteLine(line);
                what = QStringLiteral("rabbit line, caret at %1").arg(at);
            } else {
                // Undo puts back a state the log had; redo comes back to where it was.
                memo.setTextCursor(cursor);
                QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
                QVERIFY2(history.contains(SavedText(memo)),
                         qPrintable(QStringLiteral("step %1: undo after %2 gave a log that never was").arg(step).arg(previous)));
                QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                what = QStringLiteral("undo and redo");
            }
            QVERIFY2(SavedText(memo) == model.Text(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(what)));
            history << model.Text();
            previous = what;
        }
    }

};

QTEST_MAIN(TestLogMemo)
#include "tst_logmemo.moc"
