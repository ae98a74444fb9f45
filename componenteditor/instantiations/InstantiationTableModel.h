#pragma once

#include <QAbstractTableModel>
#include <QSharedPointer>

class InstantiationsValidator;
class NameGroup;

// The four columns that every table of instantiations shows: name, display name, one column of
// the kind's own (its third) and the description. Subclasses hold the list and fill the third
// column; rows are added and removed here.
class InstantiationTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NAME = 0,
        DISPLAY_NAME,
        KIND_COLUMN,
        DESCRIPTION,
        COLUMN_COUNT
    };

    InstantiationTableModel(QSharedPointer<InstantiationsValidator> validator, QObject* parent = nullptr);
    ~InstantiationTableModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Every view over the list shows it anew; two tables may edit one list.
    void reload();

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);

signals:
    void contentChanged();
    void instantiationAdded(int index);
    void instantiationRemoved(int index);

protected:
    virtual int elementCount() const = 0;
    virtual QSharedPointer<NameGroup> elementAt(int row) const = 0;
    virtual void insertElement(int row) = 0;
    // Called inside the removal bracket, before the element leaves the list.
    virtual void releaseElement(int row);
    virtual void removeElement(int row) = 0;

    virtual QString kindHeader() const = 0;
    virtual QString kindText(int row) const = 0;
    virtual void setKindText(int row, const QString& text) = 0;
    virtual bool kindColumnIsMandatory() const;
    virtual Qt::ItemFlags kindColumnFlags() const;

    bool holdsRow(const QModelIndex& index) const;

private:
    QSharedPointer<InstantiationsValidator> validator_;
};
