/*
 * Declares the table model behind the address spaces page. Views read and write cells through the
 * Qt model functions, the public slots add, remove, copy and paste rows, and the signals tell
 * listeners which row was affected or that the content changed. The protected functions answer
 * questions about single cells for the base classes.
 */
#pragma once

#include <docmodel/component/AddressSpace.h>
#include <expressions/editors/ParameterizableTable.h>
#include <expressions/editors/ReferencingTableModel.h>

#include <QList>
#include <QMetaType>
#include <QModelIndexList>
#include <QSharedPointer>
#include <QStringList>

class AddressSpaceValidator;
class Component;
class ExpressionFormatter;

// The address spaces of a component, one row each, edited in the component's own list.
class AddressSpacesModel : public ReferencingTableModel, public ParameterizableTable
{
    Q_OBJECT

public:
    // The values are the column numbers of the table, and their order carries meaning: data()
    // colors the columns up to WIDTH as mandatory. COLUMN_COUNT must stay last, as it gives
    // columnCount() its result, 7.
    enum Column
    {
        NAME = 0,
        ADDRESS_UNIT_BITS,
        RANGE,
        WIDTH,
        MASTER_BINDING,
        IS_PRESENT,
        DESCRIPTION,
        COLUMN_COUNT
    };

    AddressSpacesModel(QSharedPointer<Component> component, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<AddressSpaceValidator> validator,
        QObject* parent = nullptr);
    ~AddressSpacesModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A cleared expression first releases the references it held.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const override;

    static QString addressSpaceMimeType();

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);
    void onCopyRows(const QModelIndexList& indexList);
    void onPasteRows();

signals:
    void contentChanged();
    void addrSpaceAdded(int index);
    void addrSpaceRemoved(int index);
    // Comes in addition to contentChanged(), and before it, when the unit bits of a row are set.
    void aubChangedOnRow(int addressSpaceIndex);

protected:
    bool isValidExpressionColumn(const QModelIndex& index) const override;
    QVariant expressionOrValueForIndex(const QModelIndex& index) const override;
    bool validateIndex(const QModelIndex& index) const override;

private:
    bool isValidRow(const QModelIndex& index) const;
    QStringList boundInterfaces(int row) const;
    // What the space carries that refers to parameters: the gathered expressions and the presence
    // of the space and of its segments, which their cells count as they are typed.
    static QStringList referencingTextsOf(QSharedPointer<AddressSpace> space);

    QSharedPointer<Component> component_;
    // Fetched from the component once, in the constructor; the rows go on following this one list
    // object.
    QSharedPointer<QList<QSharedPointer<AddressSpace>>> addressSpaces_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
    QSharedPointer<AddressSpaceValidator> validator_;
};

// Lets a QVariant hold this pointer type; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QSharedPointer<AddressSpace>)
