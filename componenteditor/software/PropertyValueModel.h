#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSharedPointer>

class ComProperty;

// Property name and value pairs checked against the properties a COM definition allows: required
// ones always have a row, values must fit their property's type.
class PropertyValueModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NAME = 0,
        VALUE,
        COLUMN_COUNT
    };

    explicit PropertyValueModel(QObject* parent = nullptr);
    ~PropertyValueModel() override = default;

    // Appends a row with its default value for every required property no row names; removes none.
    void setAllowedProperties(const QList<QSharedPointer<ComProperty>>& properties);
    void setPropertyValues(const QMap<QString, QString>& propertyValues);
    // A later row of an equal name wins.
    QMap<QString, QString> getPropertyValues() const;
    // A locked table is read-only: no edits, no added or removed rows.
    void setLocked(bool locked);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);

signals:
    void contentChanged();

private:
    bool isRow(const QModelIndex& index) const;
    QSharedPointer<ComProperty> findAllowed(const QString& name) const;
    bool isRequiredName(const QString& name) const;

    QList<QPair<QString, QString>> rows_;
    QList<QSharedPointer<ComProperty>> allowedProperties_;
    bool locked_ = false;
};
