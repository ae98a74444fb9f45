#pragma once

#include <docmodel/common/VLNV.h>

#include <QAbstractTableModel>
#include <QList>

// The documents and files that a removal from the library would take along, each a check box;
// locked rows stay checked.
class ObjectRemoveModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Item
    {
        enum Type { VLNVOBJECT = 0, FILE = 1 } type = VLNVOBJECT;
        VLNV vlnv;
        QString path;
        bool checked = true;
        bool locked = false;
    };

    explicit ObjectRemoveModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void addVLNV(const VLNV& vlnv, bool locked = false);
    void addFile(const QString& filePath);
    QList<Item> getCheckedItems() const;

public slots:
    void onSelectionChange(int selectionState);

private:
    void append(const Item& item);

    QList<Item> items_;
};
