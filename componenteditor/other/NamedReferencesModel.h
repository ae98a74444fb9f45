#pragma once

#include <QAbstractTableModel>
#include <QSharedPointer>
#include <QStringList>

class NameGroup;

// A table of named elements that each reference other elements of the component by name: name,
// display name, references and description. The references cell answers Qt::UserRole with the
// names and takes a new list with Qt::UserRole + 1.
class NamedReferencesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NAME = 0,
        DISPLAY_NAME,
        REFERENCES,
        DESCRIPTION,
        COLUMN_COUNT
    };

    // The role that writes a new reference list.
    static constexpr int REFERENCE_LIST_ROLE = Qt::UserRole + 1;

    explicit NamedReferencesModel(QObject* parent = nullptr);
    ~NamedReferencesModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);

signals:
    void contentChanged();

protected:
    virtual int elementCount() const = 0;
    virtual QSharedPointer<NameGroup> elementOnRow(int row) const = 0;
    virtual QStringList referencesOnRow(int row) const = 0;
    virtual void setReferencesOnRow(int row, const QStringList& references) = 0;
    virtual bool hasValidReferences(int row) const = 0;
    virtual QString referencesHeader() const = 0;
    // Puts a new, empty element at the row.
    virtual void insertElement(int row) = 0;
    virtual void removeElement(int row) = 0;
    virtual void announceAdded(int row) = 0;
    virtual void announceRemoved(int row) = 0;

private:
    bool isValidRow(const QModelIndex& index) const;
};
