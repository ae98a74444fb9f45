/*
 * Declares a flat table model whose rows live in two parallel lists, filled by addErrors and read
 * by row number.
 */
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// The rows of an error listing: number, message and the document it belongs to.
class LibraryErrorModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit LibraryErrorModel(QObject* parent = nullptr);

    void addErrors(const QVector<QString>& errors, const QString& documentName);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // The message at an index belongs to the document name at the same index of documents_, so
    // both lists must change together.
    QVector<QString> errors_;
    QStringList documents_;
};
