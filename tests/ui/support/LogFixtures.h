#pragma once
// The log tests' fixtures: files written plainly, and a line long enough to be cut.

#include <QFile>
#include <QString>
#include <QTest>
#include <string>

inline void WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// A line of about `bytes` bytes of Shift-JIS made of numbered pieces, so that any stretch of
// 40 characters occurs in it once.
inline QString LongLine(size_t bytes) {
    QString line;
    for (int i = 0; static_cast<size_t>(line.size()) * 2 < bytes; ++i)
        line += QStringLiteral("[%1]健康状態チェック！ abc ").arg(i, 5, 10, QLatin1Char('0'));
    return line;
}
