#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class ComProperty;

// The properties of a COM definition as private deep copies. A default value that does not fit
// its type is shown in red but kept as typed.
class ComPropertyModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NAME = 0,
        REQUIRED,
        TYPE,
        DEFAULT_VALUE,
        DESCRIPTION,
        COLUMN_COUNT
    };

    explicit ComPropertyModel(QObject* parent = nullptr);

    void setProperties(QSharedPointer<const QList<QSharedPointer<ComProperty>>> properties);
    // The model's own property objects.
    QList<QSharedPointer<ComProperty>> getProperties() const;

    // Whether the value is one of the type: "integer" takes base-10 integers, "ip_address"
    // dotted quads, every other type anything.
    static bool fitsType(const QString& value, const QString& type);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void onAdd();
    void onAddItem(const QModelIndex& index);
    void onRemove(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);

signals:
    void contentChanged();

private:
    bool holdsProperty(const QModelIndex& index) const;
    QVariant displayValue(const ComProperty& property, int column) const;
    void insertProperty(int row);

    QList<QSharedPointer<ComProperty>> properties_;
};
