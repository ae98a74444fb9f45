/*
 * Picks the editor widget for a parameter cell by its column and works out the entries it offers.
 * createEditor() takes the types from typeList() and the COM entries from sourceItems() and
 * transferTypeItems(), which read the COM definition set last. The lists are built anew for each
 * editor, so changed types or a changed COM definition show up the next time a cell is opened.
 */
#include "ApiFunctionParameterDelegate.h"

#include "ApiFunctionParameterModel.h"

#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComProperty.h>

#include <QComboBox>
#include <QLineEdit>

const QStringList ApiFunctionParameterDelegate::BUILT_IN_TYPES{QStringLiteral("char"), QStringLiteral("char*"),
    QStringLiteral("const char*"), QStringLiteral("double"), QStringLiteral("float"), QStringLiteral("int"),
    QStringLiteral("long"), QStringLiteral("short"), QStringLiteral("signed char"), QStringLiteral("unsigned char"),
    QStringLiteral("unsigned int"), QStringLiteral("unsigned long"), QStringLiteral("unsigned short"),
    QStringLiteral("void")};

ApiFunctionParameterDelegate::ApiFunctionParameterDelegate(QObject* parent) : DefinitionCellDelegate(parent)
{
}

QStringList ApiFunctionParameterDelegate::customTypes() const
{
    return customTypes_;
}

void ApiFunctionParameterDelegate::setCustomTypes(const QStringList& types)
{
    customTypes_ = types;
}

void ApiFunctionParameterDelegate::setComDefinition(QSharedPointer<const ComDefinition> comDefinition)
{
    comDefinition_ = comDefinition;
}

QStringList ApiFunctionParameterDelegate::typeList() const
{
    QStringList types = BUILT_IN_TYPES + customTypes_;
    // Upper case sorts before lower case, so a custom type Byte comes ahead of char. Only the
    // local list is sorted; customTypes_ keeps its order.
    types.sort(Qt::CaseSensitive);
    types.removeDuplicates();
    return types;
}

QWidget* ApiFunctionParameterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    switch (index.column())
    {
    case ApiFunctionParameterModel::NAME:
    case ApiFunctionParameterModel::DESCRIPTION:
        return createLineEdit(parent);
    case ApiFunctionParameterModel::TYPE:
        return createComboBox(parent, typeList(), true);
    case ApiFunctionParameterModel::SOURCE:
        return createComboBox(parent, sourceItems(), false);
    case ApiFunctionParameterModel::TRANSFER_TYPE:
        return createComboBox(parent, transferTypeItems(), false);
    case ApiFunctionParameterModel::COM_DIRECTION:
        // The parameter model shows "any" for an unset direction, so such a cell finds its current
        // text among the entries.
        return createComboBox(parent, {QStringLiteral("any"), QStringLiteral("in"), QStringLiteral("out"),
            QStringLiteral("inout")}, false);
    case ApiFunctionParameterModel::DEPENDENT_PARAMETER:
    {
        // Only a parameter above can be depended on: the rows' header numbers 1 to row.
        QStringList items{QStringLiteral("no")};
        // Row 0 offers just "no"; row 2 offers "no", 1 and 2. The model takes one off when
        // storing, so 2 becomes index 1.
        for (int number = 1; number <= index.row(); ++number)
        {
            items.append(QString::number(number));
        }
        return createComboBox(parent, items, false);
    }
    default:
        return DefinitionCellDelegate::createEditor(parent, option, index);
    }
}

QStringList ApiFunctionParameterDelegate::sourceItems() const
{
    // The empty entry lets the user clear the source, upon which the model resets and disables the
    // COM columns.
    QStringList items{QString(), QStringLiteral("Name")};
    if (comDefinition_)
    {
        for (const QSharedPointer<ComProperty>& property : *comDefinition_->getProperties())
        {
            items.append(property->name());
        }
    }
    return items;
}

QStringList ApiFunctionParameterDelegate::transferTypeItems() const
{
    // The model stores "any" as an empty transfer type; it is on offer even without a COM
    // definition.
    QStringList items{QStringLiteral("any")};
    if (comDefinition_)
    {
        items.append(*comDefinition_->getTransferTypes());
    }
    return items;
}
