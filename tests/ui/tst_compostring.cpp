// The composition listener fed with the input-method events a real input method sends.
#include "QtFixtureText.h"
#include "core/text/Cp932Codec.h"
#include "gui/widgets/TCompoString.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

namespace {

// One input-method event: a commit (possibly empty) and the preedit shown after it.
struct TImStep {
    QString CommitText;
    QString PreeditText;
};
}  // namespace
Q_DECLARE_METATYPE(TImStep)
namespace {

TImStep Preedit(const QString& text) { return {{}, text}; }
TImStep Commit(const QString& text, const QString& nextPreedit = {}) { return {text, nextPreedit}; }

// What the handler saw: each value with the edit's text at that moment.
struct TRecorder {
    QLineEdit* Edit = nullptr;
    std::vector<std::pair<std::string, QString>> Seen;
    QObject* Sender = nullptr;
    TCompositionStrEvent Handler() {
        return [this](QObject* sender, const std::string& value) {
            Sender = sender;
            Seen.emplace_back(value, Edit ? Edit->text() : QString());
        };
    }
};

void Send(QWidget* target, const QList<TImStep>& steps) {
    for (const TImStep& step : steps) {
        QInputMethodEvent event(step.PreeditText, {});
        event.setCommitString(step.CommitText);
        QCoreApplication::sendEvent(target, &event);
    }
}

}  // namespace

class TCompoStringTest : public QObject {
    Q_OBJECT
private slots:
    void ReportsTheReadingOfEachCommit_data();
    void ReportsTheReadingOfEachCommit();
    void FiresBeforeTheEditInsertsTheCommit();
    void ControlProperty();
    void WatchedControlDestroyedFirst();
    void ListenerDestroyedFirst();
};

void TCompoStringTest::ReportsTheReadingOfEachCommit_data() {
    QTest::addColumn<QList<TImStep>>("events");
    QTest::addColumn<QStringList>("readings");  // expected values, decoded
    QTest::newRow("hiragana commit is its own reading")
        << QList<TImStep>{Preedit("ね"), Preedit("ねこ"), Commit("ねこ")} << QStringList{"ﾈｺ"};
    QTest::newRow("kanji commit: the last kana preedit")
        << QList<TImStep>{Preedit("ね"), Preedit("ねこ"), Preedit("猫"), Commit("猫")}
        << QStringList{"ﾈｺ"};
    QTest::newRow("voiced and small kana, katakana")
        << QList<TImStep>{Preedit("がっこう"), Preedit("学校"), Commit("学校"), Commit("パーティ")}
        << QStringList{"ｶﾞｯｺｳ", "ﾊﾟｰﾃｨ"};
    QTest::newRow("two conversions report two readings")
        << QList<TImStep>{Preedit("たべ"), Preedit("食べ"), Commit("食べ"), Preedit("る"), Commit("る")}
        << QStringList{"ﾀﾍﾞ", "ﾙ"};
    QTest::newRow("no kana seen: fires once, empty")
        << QList<TImStep>{Preedit("漢"), Commit("漢字")} << QStringList{""};
    QTest::newRow("a commit forgets older preedits")
        << QList<TImStep>{Preedit("いぬ"), Commit("犬"), Commit("狗")} << QStringList{"ｲﾇ", ""};
    QTest::newRow("a commit that starts the next composition")
        << QList<TImStep>{Preedit("やま"), Commit("山", "かわ"), Commit("川")}
        << QStringList{"ﾔﾏ", "ｶﾜ"};
    // A composition thrown away (Esc, or Backspace over it) empties the preedit with no
    // commit; the next commit must not take its kana.
    QTest::newRow("a cancelled composition is forgotten")
        << QList<TImStep>{Preedit("ね"), Preedit("ねこ"), Preedit(""), Preedit("２"), Commit("２")}
        << QStringList{""};
    QTest::newRow("cancelled after converting")
        << QList<TImStep>{Preedit("ねこ"), Preedit("猫"), Preedit(""), Commit("2")} << QStringList{""};
    QTest::newRow("a new composition after a cancel has its own kana")
        << QList<TImStep>{Preedit("いぬ"), Preedit(""), Preedit("とり"), Preedit("鳥"), Commit("鳥")}
        << QStringList{"ﾄﾘ"};
    // fcitx5 and ibus commit first and clear the preedit after: the reading stays.
    QTest::newRow("commit, then the preedit cleared")
        << QList<TImStep>{Preedit("ねこ"), Preedit("猫"), Commit("猫"), Preedit(""), Commit("犬")}
        << QStringList{"ﾈｺ", ""};
    // ゔ, ゕ and ゖ have no Shift-JIS form of their own; they read as the searches read them.
    QTest::newRow("vu of a violin")
        << QList<TImStep>{Preedit("ゔぁいおりん"), Preedit("提琴"), Commit("提琴")}
        << QStringList{"ｳﾞｧｲｵﾘﾝ"};
    QTest::newRow("small ka and ke") << QList<TImStep>{Commit("ゕゖヵヶ")} << QStringList{"ｶｹｶｹ"};
    QTest::newRow("preedit updates alone fire nothing")
        << QList<TImStep>{Preedit("や"), Preedit("やま"), Preedit("")} << QStringList{};
}

void TCompoStringTest::ReportsTheReadingOfEachCommit() {
    QFETCH(QList<TImStep>, events);
    QFETCH(QStringList, readings);
    QLineEdit edit;
    TCompoString listener;
    TRecorder recorder;
    listener.SetControl(&edit);
    listener.SetOnCompositionStr(recorder.Handler());
    Send(&edit, events);
    QStringList seen;
    for (const auto& [value, text] : recorder.Seen)
        seen << QString::fromStdString(Cp932ToUtf8(value));
    QCOMPARE(seen, readings);
    if (!readings.isEmpty())
        QCOMPARE(recorder.Sender, &listener);
}

void TCompoStringTest::FiresBeforeTheEditInsertsTheCommit() {
    QLineEdit edit;
    edit.setText("白い");
    edit.end(false);
    TCompoString listener;
    TRecorder recorder;
    recorder.Edit = &edit;
    listener.SetControl(&edit);
    listener.SetOnCompositionStr(recorder.Handler());
    Send(&edit, {Preedit("ねこ"), Preedit("猫"), Commit("猫")});
    QCOMPARE(recorder.Seen.size(), size_t(1));
    QCOMPARE(recorder.Seen[0].first, Sjis("ﾈｺ"));
    QCOMPARE(recorder.Seen[0].second, QString("白い"));  // the commit was not in the edit yet
    QCOMPARE(edit.text(), QString("白い猫"));           // and the edit still got it
}

void TCompoStringTest::ControlProperty() {
    QLineEdit first, second;
    TCompoString listener;
    TRecorder recorder;
    listener.SetOnCompositionStr(recorder.Handler());
    QCOMPARE(listener.Control(), nullptr);

    listener.SetControl(&first);
    Send(&first, {Preedit("あ")});
    listener.SetControl(&first);  // the same control again: nothing changes, the preedit is kept
    Send(&first, {Preedit("阿"), Commit("阿")});
    QCOMPARE(recorder.Seen.size(), size_t(1));
    QCOMPARE(recorder.Seen[0].first, Sjis("ｱ"));

    listener.SetControl(&second);  // the first one is no longer watched
    Send(&first, {Commit("い")});
    QCOMPARE(recorder.Seen.size(), size_t(1));
    Send(&second, {Commit("う")});
    QCOMPARE(recorder.Seen.size(), size_t(2));

    listener.SetControl(nullptr);
    Send(&second, {Commit("え")});
    QCOMPARE(recorder.Seen.size(), size_t(2));
    QCOMPARE(second.text(), QString("うえ"));  // every event still reached the edits
    QCOMPARE(first.text(), QString("阿い"));
}

void TCompoStringTest::WatchedControlDestroyedFirst() {
    TCompoString listener;
    TRecorder recorder;
    listener.SetOnCompositionStr(recorder.Handler());
    auto* edit = new QLineEdit;
    listener.SetControl(edit);
    delete edit;
    QCOMPARE(listener.Control(), nullptr);
    QLineEdit next;  // may reuse the address; it is not watched
    Send(&next, {Commit("お")});
    QVERIFY(recorder.Seen.empty());
}

void TCompoStringTest::ListenerDestroyedFirst() {
    QLineEdit edit;
    TRecorder recorder;
    {
        TCompoString listener;
        listener.SetControl(&edit);
        listener.SetOnCompositionStr(recorder.Handler());
    }
    Send(&edit, {Commit("か")});
    QVERIFY(recorder.Seen.empty());
    QCOMPARE(edit.text(), QString("か"));
}

QTEST_MAIN(TCompoStringTest)
#include "tst_compostring.moc"
