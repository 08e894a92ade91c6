#pragma once
// What the file dialog's detail view says of each file, in Japanese throughout. Qt's file
// system model names a folder's kind in English whatever the translation installed, and writes
// sizes and dates in the system's format; this view over it says 「フォルダー」 and writes sizes
// and dates the Japanese way.

#include <QIdentityProxyModel>

class TFileKindsInJapanese : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The file system model's columns.
    enum TColumn { fcName, fcSize, fcKind, fcModified };

    QVariant data(const QModelIndex& index, int role) const override;
};
