#pragma once

#include <QAbstractListModel>
#include <QStringList>

// A list of texts; an empty list shows one placeholder row that becomes the first item when edited.
class ListManagerModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ListManagerModel(const QStringList& items = QStringList(), QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    virtual void appendItem(const QString& item);
    virtual const QStringList& items() const;
    virtual void setItems(const QStringList& items);
    virtual void appendItems(const QStringList& items);
    virtual void replaceItem(const QModelIndex& index, const QString& item);

public slots:
    virtual void remove(const QModelIndex& index);
    virtual void addItem(const QModelIndex& index);
    virtual void moveItem(const QModelIndex& originalPos, const QModelIndex& newPos);

signals:
    void contentChanged();

protected:
    bool holdsItem(const QModelIndex& index) const;

    QStringList items_;
};
