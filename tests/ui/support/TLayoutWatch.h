#pragma once
// Watches how much of a text document gets laid out between two events the application
// delivers, nested ones included: the longest stretch of layout the window spent without
// answering anything.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

class TLayoutWatch : public QObject {
public:
    explicit TLayoutWatch(const QTextDocument& document) : FDocument(document) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    // Where the text laid out so far ends: the start of the first block without lines.
    static int LaidOutEnd(const QTextDocument& document) {
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.layout()->lineCount() == 0)
                return block.position();
        }
        return document.characterCount();
    }

    // Counting starts again from here.
    void Restart() {
        FLaidOut = LaidOutEnd(FDocument);
        FLongest = 0;
    }
    int LongestStretch() const { return FLongest; }

protected:
    bool eventFilter(QObject*, QEvent*) override {
        const int now = LaidOutEnd(FDocument);
        FLongest = std::max(FLongest, now - FLaidOut);
        FLaidOut = now;
        return false;
    }

private:
    const QTextDocument& FDocument;
    int FLaidOut = 0;
    int FLongest = 0;
};
