/*
 * Picks, fills and reads back the in-place editor of each cell in the fields table. createEditor
 * chooses a widget by column, setEditorData loads the cell's display text into it, and
 * setModelData writes the choice to the model as text under the edit role. Cells that are neither
 * boolean nor enumerated go to ExpressionDelegate in all three steps. For the enumerated columns
 * the combo box index is used directly as the enumeration value, so the items must stand in the
 * enumeration's order.
 */
#include "RegisterDelegate.h"

#include "RegisterTableModel.h"

#include <common/AccessComboBox.h>
#include <common/BooleanComboBox.h>
#include <common/ModWriteComboBox.h>
#include <common/ReadActionComboBox.h>
#include <common/TestConstraintComboBox.h>
#include <docmodel/common/AccessTypes.h>
#include <docmodel/common/General.h>

namespace
{
// The columns edited with an enumeration's combo box, whose items follow the enumeration.
bool isEnumerationColumn(int column)
{
    // These columns must agree with the enumeration cases in createEditor, comboIndex and
    // comboText. A column added here alone would be converted as a test constraint, which is the
    // default branch of both conversions.
    return column == RegisterTableModel::ACCESS || column == RegisterTableModel::MODIFIED_WRITE ||
        column == RegisterTableModel::READ_ACTION || column == RegisterTableModel::TEST_CONSTRAINT;
}
}

RegisterDelegate::RegisterDelegate(QCompleter* parameterCompleter, QSharedPointer<ParameterFinder> parameterFinder,
    QObject* parent) :
    ExpressionDelegate(parameterCompleter, parameterFinder, parent)
{
}

QWidget* RegisterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    switch (index.column())
    {
    case RegisterTableModel::VOLATILE:
    case RegisterTableModel::TESTABLE: return new BooleanComboBox(parent);
    case RegisterTableModel::ACCESS: return new AccessComboBox(parent);
    case RegisterTableModel::MODIFIED_WRITE: return new ModWriteComboBox(parent);
    case RegisterTableModel::READ_ACTION: return new ReadActionComboBox(parent);
    case RegisterTableModel::TEST_CONSTRAINT: return new TestConstraintComboBox(parent);
    default: return ExpressionDelegate::createEditor(parent, option, index);
    }
}

void RegisterDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    auto* combo = qobject_cast<QComboBox*>(editor);
    // The boolean editor is recognised by its type, so it needs no column test. The enumeration
    // branch needs both the column and a real combo box; without either, the base class takes
    // over.
    if (auto* booleanCombo = qobject_cast<BooleanComboBox*>(editor))
    {
        booleanCombo->setCurrentValue(text);
    }
    else if (isEnumerationColumn(index.column()) && combo)
    {
        combo->setCurrentIndex(comboIndex(index.column(), text));
    }
    else
    {
        ExpressionDelegate::setEditorData(editor, index);
    }
}

void RegisterDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (auto* booleanCombo = qobject_cast<BooleanComboBox*>(editor))
    {
        model->setData(index, booleanCombo->getCurrentValue(), Qt::EditRole);
    }
    else if (isEnumerationColumn(index.column()) && combo)
    {
        model->setData(index, comboText(index.column(), combo->currentIndex()), Qt::EditRole);
    }
    else
    {
        ExpressionDelegate::setModelData(editor, model, index);
    }
}

bool RegisterDelegate::columnAcceptsExpression(int column) const
{
    // The range depends on the order of the column enumeration: a column inserted between OFFSET
    // and RESET_MASK becomes an expression column too. The same set is spelled out in
    // isExpressionColumn of RegisterTableModel.cpp, and the two must change together.
    return (column >= RegisterTableModel::OFFSET && column <= RegisterTableModel::RESET_MASK) ||
        column == RegisterTableModel::IS_PRESENT;
}

int RegisterDelegate::descriptionColumn() const
{
    return RegisterTableModel::DESCRIPTION;
}

int RegisterDelegate::comboIndex(int column, const QString& text)
{
    switch (column)
    {
    // ACCESS_COUNT is passed as the value to use for text that names no access type, just as
    // RegisterTableModel::writeCell does.
    case RegisterTableModel::ACCESS: return AccessTypes::str2Access(text, AccessTypes::ACCESS_COUNT);
    case RegisterTableModel::MODIFIED_WRITE: return General::str2ModifiedWrite(text);
    case RegisterTableModel::READ_ACTION: return General::str2ReadAction(text);
    default: return General::str2TestConstraint(text);
    }
}

QString RegisterDelegate::comboText(int column, int index)
{
    // The inverse of comboIndex: the item index is cast to the enumeration and turned into the
    // word that the model parses again when it stores the cell.
    switch (column)
    {
    case RegisterTableModel::ACCESS: return AccessTypes::access2Str(static_cast<AccessTypes::Access>(index));
    case RegisterTableModel::MODIFIED_WRITE:
        return General::modifiedWrite2Str(static_cast<General::ModifiedWrite>(index));
    case RegisterTableModel::READ_ACTION: return General::readAction2Str(static_cast<General::ReadAction>(index));
    default: return General::testConstraint2Str(static_cast<General::TestConstraint>(index));
    }
}
