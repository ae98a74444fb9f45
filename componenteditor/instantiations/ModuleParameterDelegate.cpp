/*
 * Supplies cell editors for the module parameter table by adapting the general parameter delegate
 * to this table's column order. The usage type cell gets its own two-item selector, and requests
 * for other cells go on to ParameterDelegate. The small overrides at the end translate the base
 * class's column roles into positions of the shared Column enum, so a reordering there carries
 * over to this delegate.
 */
#include "ModuleParameterDelegate.h"

#include "ModuleParameterColumns.h"

#include <QComboBox>

using namespace ModuleParameterColumns;

ModuleParameterDelegate::ModuleParameterDelegate(QSharedPointer<QList<QSharedPointer<Choice>>> choices,
    QCompleter* parameterNameCompleter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QObject* parent) :
    ParameterDelegate(choices, parameterNameCompleter, parameterFinder, expressionFormatter, parent)
{
}

QWidget* ModuleParameterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    // The base class has no column method for the usage type, so this cell is handled before
    // delegating. The combo box is not editable, which limits the choice to the two listed texts.
    if (index.column() == USAGE_TYPE)
    {
        auto* usageSelector = new QComboBox(parent);
        usageSelector->addItems({QStringLiteral("typed"), QStringLiteral("nontyped")});
        return usageSelector;
    }
    return ParameterDelegate::createEditor(parent, option, index);
}

int ModuleParameterDelegate::descriptionColumn() const { return DESCRIPTION; }
int ModuleParameterDelegate::valueColumn() const { return VALUE; }
int ModuleParameterDelegate::nameColumn() const { return NAME; }
int ModuleParameterDelegate::choiceColumn() const { return CHOICE; }
// This is TYPE at position 5, not its neighbour DATA_TYPE at position 4, for which there is no
// override here.
int ModuleParameterDelegate::typeColumn() const { return TYPE; }
int ModuleParameterDelegate::vectorLeftColumn() const { return BITWIDTH_LEFT; }
int ModuleParameterDelegate::vectorRightColumn() const { return BITWIDTH_RIGHT; }
int ModuleParameterDelegate::minimumColumn() const { return MINIMUM; }
int ModuleParameterDelegate::maximumColumn() const { return MAXIMUM; }
int ModuleParameterDelegate::resolveColumn() const { return RESOLVE; }
int ModuleParameterDelegate::arrayLeftColumn() const { return ARRAY_LEFT; }
int ModuleParameterDelegate::arrayRightColumn() const { return ARRAY_RIGHT; }
int ModuleParameterDelegate::usageCountColumn() const { return USAGE_COUNT; }
int ModuleParameterDelegate::idColumn() const { return ID; }
