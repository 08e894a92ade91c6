// The log memo on its own, under random edits: whatever the user types, deletes, pastes, undoes
// and redoes, and whatever the rabbit writes, the log the memo saves is the one a plain text
// editor would hold after the same edits. The memo cuts long lines into several blocks; none
// of that may show in the saved log.

#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "core/log/DisplayBlocks.h"
#include "core/log/LogFile.h"
#include "core/words/Cp932Codec.h"
#include "gui/widgets/TContinuedBlock.h"
#include "gui/widgets/TLogMemo.h"

namespace {

// A line of about `bytes` bytes of Shift-JIS, so long that the memo shows it in several blocks.
QString LongLine(size_t bytes) {
    QString line;
    for (int i = 0; static_cast<size_t>(line.size()) * 2 < bytes; ++i)
        line += QStringLiteral("[%1]健康状態チェック！ abc ").arg(i, 5, 10, QLatin1Char('0'));
    return line;
}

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

private slots:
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
        memo.ShowRichText(ReadLogBytes(Utf8ToCp932(log.toStdString()).Bytes));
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
