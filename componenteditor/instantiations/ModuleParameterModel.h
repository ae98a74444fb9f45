/*
 * Declares the table model that lets the general parameter model work on module parameters. It
 * adds a data type and a usage type to the columns the base class knows, and a switch that locks
 * the table. The base class reaches rows through getParameterOnRow and columns through the column
 * methods.
 */
#pragma once

#include <expressions/editors/AbstractParameterModel.h>

class ModuleParameter;

// The module parameters of a component instantiation, edited in place. A read-only model shows
// them in light grey and refuses every change.
class ModuleParameterModel : public AbstractParameterModel
{
    Q_OBJECT

public:
    ModuleParameterModel(QSharedPointer<QList<QSharedPointer<ModuleParameter>>> moduleParameters,
        QSharedPointer<QList<QSharedPointer<Choice>>> choices, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QObject* parent = nullptr);
    ~ModuleParameterModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Resets the table, so indexes taken earlier become invalid. A null pointer shows an empty
    // table.
    void setModuleParameters(QSharedPointer<QList<QSharedPointer<ModuleParameter>>> moduleParameters);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

public slots:
    void onAddItem(const QModelIndex& index) override;
    void onRemoveItem(const QModelIndex& index) override;

protected:
    // Expects a row inside the list; the range is not checked.
    QSharedPointer<Parameter> getParameterOnRow(int row) const override;

    int nameColumn() const override;
    int displayNameColumn() const override;
    int typeColumn() const override;
    int vectorLeftColumn() const override;
    int vectorRightColumn() const override;
    int minimumColumn() const override;
    int maximumColumn() const override;
    int choiceColumn() const override;
    int valueColumn() const override;
    int resolveColumn() const override;
    int arrayLeftColumn() const override;
    int arrayRightColumn() const override;
    int descriptionColumn() const override;
    int idColumn() const override;
    int usageCountColumn() const override;

private:
    // True if the index is valid and its row lies in the list. The column is not examined.
    bool holdsRow(const QModelIndex& index) const;

    // Shared with whoever passed it in, and never null: a null argument is exchanged for an empty
    // list.
    QSharedPointer<QList<QSharedPointer<ModuleParameter>>> moduleParameters_;
    // Guards editing, adding and removing through the model; changes made to the shared list from
    // outside are not held back by it.
    bool readOnly_ = false;
};
