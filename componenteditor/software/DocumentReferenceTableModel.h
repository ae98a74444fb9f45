#pragma once

#include <docmodel/common/VLNV.h>

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

// A table of named elements of a component, one column of which refers to a library document
// that is dropped from the library's views rather than typed. Rows are kept in a copy of the
// component's list, which the models hand back to the component after each added or removed row.
class DocumentReferenceTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    ~DocumentReferenceTableModel() override = default;

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
        const QModelIndex& parent) override;

public slots:
    virtual void onAddItem(const QModelIndex& index) = 0;
    virtual void onRemoveItem(const QModelIndex& index) = 0;

signals:
    void contentChanged();

protected:
    DocumentReferenceTableModel(int columnCount, int referenceColumn, VLNV::IPXactType documentType,
        QObject* parent);

    // The header text of a column of the horizontal header's display role.
    QVariant headerText(int section, Qt::Orientation orientation, int role, const QStringList& titles) const;

    // Whether the index names a row of a list of this many elements.
    static bool holdsRow(const QModelIndex& index, int rowCount);

    // Reports a cell written through setData.
    void cellChanged(const QModelIndex& index);

    // Inserts a new element before the index's row, or appends it for an invalid index; answers the row.
    template <typename Element>
    int insertElement(QList<QSharedPointer<Element>>& elements, const QModelIndex& index)
    {
        const int row = holdsRow(index, elements.size()) ? index.row() : elements.size();
        beginInsertRows(QModelIndex(), row, row);
        elements.insert(row, QSharedPointer<Element>(new Element()));
        endInsertRows();
        return row;
    }

    // Removes the element of the index's row; false, changing nothing, when there is no such row.
    template <typename Element>
    bool removeElement(QList<QSharedPointer<Element>>& elements, const QModelIndex& index)
    {
        if (!holdsRow(index, elements.size()))
        {
            return false;
        }
        beginRemoveRows(QModelIndex(), index.row(), index.row());
        elements.removeAt(index.row());
        endRemoveRows();
        return true;
    }

    // The text form of a reference in its cell, the four fields joined by ":".
    static QString referenceText(const VLNV& reference);
    // A reference of the column's document type from its text form; any count of fields but four
    // gives an empty reference.
    VLNV referenceFrom(const QString& text) const;

private:
    int columnCount_;
    int referenceColumn_;
    VLNV::IPXactType documentType_;
};
