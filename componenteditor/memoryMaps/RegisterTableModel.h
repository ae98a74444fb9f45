/*
 * Declares an editable Qt table model over one register, with the fields as rows and their
 * properties as columns. Views reach it through the usual model calls for reading, writing and
 * flags, while further overrides serve the expression and reference handling of the two base
 * classes. The slots change or copy whole rows, and the signals tell listeners about changes. The
 * shared register and field list are the state these calls have in common.
 */
#pragma once

#include <expressions/editors/ParameterizableTable.h>
#include <expressions/editors/ReferencingTableModel.h>

#include <docmodel/component/Field.h>

#include <QList>
#include <QMetaType>
#include <QSharedPointer>

class ExpressionFormatter;
class FieldValidator;
class Register;

// The fields of a register, one row each, edited in the register's own list.
class RegisterTableModel : public ReferencingTableModel, public ParameterizableTable
{
    Q_OBJECT

public:
    // The values run from 0 without gaps, so each one is also the column's position and
    // COLUMN_COUNT comes out as 13. A new column has to go before COLUMN_COUNT to keep that count
    // right, and one put in the middle shifts the numbers after it.
    enum Column
    {
        NAME = 0,
        OFFSET,
        WIDTH,
        RESET_VALUE,
        RESET_MASK,
        VOLATILE,
        ACCESS,
        MODIFIED_WRITE,
        READ_ACTION,
        TESTABLE,
        TEST_CONSTRAINT,
        IS_PRESENT,
        DESCRIPTION,
        COLUMN_COUNT
    };

    RegisterTableModel(QSharedPointer<Register> targetRegister, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<FieldValidator> validator, QObject* parent = nullptr);
    // Defaulting the destructor here works with Register and FieldValidator only forward declared,
    // because a QSharedPointer takes its deleter when it is created.
    ~RegisterTableModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // The test constraint of a field that is not testable cannot be chosen.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;

    bool isValidExpressionColumn(const QModelIndex& index) const override;
    QVariant expressionOrValueForIndex(const QModelIndex& index) const override;
    bool validateIndex(const QModelIndex& index) const override;
    int getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const override;

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);
    void onCopyRows(const QModelIndexList& indexList);
    void onPasteRows();

signals:
    void contentChanged();
    void graphicsChanged();
    void fieldAdded(int index);
    void fieldRemoved(int index);

private:
    bool isValidRow(const QModelIndex& index) const;
    QString cellValue(QSharedPointer<Field> field, int column) const;
    QVariant displayValue(QSharedPointer<Field> field, int column) const;
    QVariant foregroundColour(const QModelIndex& index) const;
    bool writeCell(const QModelIndex& index, const QVariant& value);
    void writeTestable(const QModelIndex& index, const QString& text);

    QSharedPointer<Register> register_;
    QSharedPointer<QList<QSharedPointer<Field>>> fields_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
    QSharedPointer<FieldValidator> validator_;
};

// Lets a field pointer travel inside a QVariant. The macro has to stand at global scope.
Q_DECLARE_METATYPE(QSharedPointer<Field>)
