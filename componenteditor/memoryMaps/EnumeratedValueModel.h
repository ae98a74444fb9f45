/*
 * Declares the table model through which a field's enumerated values are shown, edited, copied and
 * pasted. Requests to add, remove, copy or paste rows arrive at its slots, and its signals report
 * the outcome: contentChanged for any change, the other two for the row that came or went.
 */
#pragma once

#include <docmodel/component/EnumeratedValue.h>

#include <QAbstractTableModel>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

class EnumeratedValueValidator;

// The enumerated values of a field, one row each, edited in the field's own list. They hold no
// expressions, so no references are counted.
class EnumeratedValueModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The numbers are the columns' positions on screen. COLUMN_COUNT must stay last to equal their
    // number, 5; a new column also needs its case in headerData(), setData() and cellValue().
    enum Column
    {
        NAME = 0,
        DISPLAY_NAME,
        VALUE,
        USAGE,
        DESCRIPTION,
        COLUMN_COUNT
    };

    EnumeratedValueModel(QSharedPointer<QList<QSharedPointer<EnumeratedValue>>> enumeratedValues,
        QSharedPointer<EnumeratedValueValidator> validator, QObject* parent = nullptr);
    ~EnumeratedValueModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);
    void onCopyRows(const QModelIndexList& indexList);
    void onPasteRows();

signals:
    void contentChanged();
    void enumAdded(int index);
    void enumRemoved(int index);

private:
    bool isValidRow(const QModelIndex& index) const;
    QString cellValue(QSharedPointer<EnumeratedValue> enumeratedValue, int column) const;

    // Shared with the creator of the model, not copied; it is used without a null check, so a list
    // must be given.
    QSharedPointer<QList<QSharedPointer<EnumeratedValue>>> enumeratedValues_;
    QSharedPointer<EnumeratedValueValidator> validator_;
};

// Lets these pointers, and lists of them, travel in a QVariant, as the clipboard copy requires.
Q_DECLARE_METATYPE(QSharedPointer<EnumeratedValue>)
