#include "AbstractParameterModel.h"

#include <common/UiColors.h>
#include <common/UserDialogs.h>
#include <docmodel/common/Choice.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/ParameterFinder.h>

#include <QApplication>
#include <QRegularExpression>

namespace
{
const QString ARRAY_LEFT = QStringLiteral("corvena:arrayLeft");
const QString ARRAY_RIGHT = QStringLiteral("corvena:arrayRight");

bool isTypeWithoutRange(const QString& type)
{
    return type.isEmpty() || type == QLatin1String("bit") || type == QLatin1String("string");
}
}

AbstractParameterModel::AbstractParameterModel(QSharedPointer<QList<QSharedPointer<Choice>>> choices,
    QSharedPointer<ParameterValidator2014> validator, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QObject* parent) :
    ReferencingTableModel(parameterFinder, parent),
    ParameterizableTable(parameterFinder),
    choices_(choices),
    validator_(validator),
    expressionFormatter_(expressionFormatter)
{
    setExpressionParser(expressionParser);
    if (parameterFinder)
    {
        parameterFinder->registerParameterModel(this);
    }
}

QVariant AbstractParameterModel::data(const QModelIndex& index, int role) const
{
    if (!isCellIndex(index))
    {
        return QVariant();
    }

    switch (role)
    {
    case Qt::DisplayRole: return displayData(index);
    case Qt::EditRole: return expressionOrValueForIndex(index);
    case Qt::ToolTipRole: return toolTipData(index);
    case Qt::FontRole: return getFontForExpressionCell(index);
    case Qt::BackgroundRole: return backgroundData(index);
    case Qt::ForegroundRole: return getValidityColor(index);
    default: return QVariant();
    }
}

bool AbstractParameterModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !isCellIndex(index))
    {
        return false;
    }

    const QSharedPointer<Parameter> parameter = getParameterOnRow(index.row());
    const int column = index.column();
    if (column == nameColumn())
    {
        parameter->setName(value.toString());
        emit headerDataChanged(Qt::Vertical, index.row(), index.row());
    }
    else if (column == displayNameColumn())
    {
        parameter->setDisplayName(value.toString());
    }
    else if (column == typeColumn())
    {
        parameter->setType(value.toString());
    }
    else if (column == minimumColumn())
    {
        parameter->setMinimumValue(value.toString());
    }
    else if (column == maximumColumn())
    {
        parameter->setMaximumValue(value.toString());
    }
    else if (column == choiceColumn())
    {
        parameter->setChoiceRef(value.toString());
    }
    else if (column == resolveColumn())
    {
        parameter->setValueResolve(value.toString());
    }
    else if (column == descriptionColumn())
    {
        parameter->setDescription(value.toString());
    }
    else if (isExpressionColumnRole(column))
    {
        setExpressionCell(index, parameter, value);
    }
    else
    {
        return false;
    }

    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

QVariant AbstractParameterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
    {
        return QVariant();
    }
    if (orientation == Qt::Vertical)
    {
        if (section < 0 || section >= rowCount())
        {
            return QVariant();
        }
        return getParameterOnRow(section)->name();
    }
    const QString title = columnTitle(section);
    return title.isEmpty() ? QVariant() : QVariant(title);
}

Qt::ItemFlags AbstractParameterModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

int AbstractParameterModel::getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const
{
    if (row < 0 || row >= rowCount())
    {
        return 0;
    }
    const QSharedPointer<Parameter> parameter = getParameterOnRow(row);
    int references = 0;
    for (const QString& expression : {parameter->getValue(), parameter->getVectorLeft(), parameter->getVectorRight(),
             parameter->getAttribute(ARRAY_LEFT), parameter->getAttribute(ARRAY_RIGHT)})
    {
        references += ExpressionFormatter::countIdOccurrences(expression, valueID);
    }
    return references;
}

QVariant AbstractParameterModel::valueForIndex(const QModelIndex& index) const
{
    if (!isCellIndex(index))
    {
        return QVariant();
    }

    const QSharedPointer<Parameter> parameter = getParameterOnRow(index.row());
    const int column = index.column();
    if (column == valueColumn())
    {
        return valueOrEnumerationText(parameter);
    }
    if (column == usageCountColumn())
    {
        return static_cast<uint>(qMax(parameter->getUsageCount(), 0));
    }
    if (column == nameColumn())
    {
        return parameter->name();
    }
    if (column == displayNameColumn())
    {
        return parameter->displayName();
    }
    if (column == typeColumn())
    {
        return parameter->getType();
    }
    if (column == choiceColumn())
    {
        return parameter->getChoiceRef();
    }
    if (column == resolveColumn())
    {
        return parameter->getValueResolve();
    }
    if (column == idColumn())
    {
        return parameter->getValueId();
    }
    if (column == descriptionColumn() || column == minimumColumn() || column == maximumColumn() ||
        isExpressionColumnRole(column))
    {
        return storedText(parameter, column);
    }
    return QVariant();
}

bool AbstractParameterModel::isMandatoryColumn(int column) const
{
    return column == nameColumn() || column == valueColumn();
}

bool AbstractParameterModel::isValidExpressionColumn(const QModelIndex& index) const
{
    const int column = index.column();
    if (column == valueColumn())
    {
        return isCellIndex(index) && getParameterOnRow(index.row())->getType() != QLatin1String("string");
    }
    return column == vectorLeftColumn() || column == vectorRightColumn() || column == arrayLeftColumn() ||
        column == arrayRightColumn();
}

QVariant AbstractParameterModel::expressionOrValueForIndex(const QModelIndex& index) const
{
    if (!isCellIndex(index))
    {
        return QVariant();
    }
    const int column = index.column();
    if (column == descriptionColumn() || column == minimumColumn() || column == maximumColumn() ||
        isExpressionColumnRole(column))
    {
        return storedText(getParameterOnRow(index.row()), column);
    }
    return displayData(index);
}

bool AbstractParameterModel::validateIndex(const QModelIndex& index) const
{
    if (!isCellIndex(index) || !validator_)
    {
        return true;
    }

    const QSharedPointer<Parameter> parameter = getParameterOnRow(index.row());
    const int column = index.column();
    if (column == nameColumn())
    {
        return validator_->hasValidName(parameter);
    }
    if (column == typeColumn())
    {
        return validator_->hasValidValueForType(parameter->getValue(), parameter->getType());
    }
    if (column == vectorLeftColumn() || column == vectorRightColumn())
    {
        return validator_->hasValidVector(parameter);
    }
    if (column == minimumColumn())
    {
        return validator_->hasValidMinimumValue(parameter) && !validator_->valueIsLessThanMinimum(parameter);
    }
    if (column == maximumColumn())
    {
        return validator_->hasValidMaximumValue(parameter) && !validator_->valueIsGreaterThanMaximum(parameter);
    }
    if (column == choiceColumn())
    {
        return validator_->hasValidChoice(parameter) && validator_->hasValidValueForChoice(parameter);
    }
    if (column == valueColumn())
    {
        return validator_->hasValidValue(parameter);
    }
    if (column == resolveColumn())
    {
        return validator_->hasValidResolve(parameter);
    }
    if (column == arrayLeftColumn() || column == arrayRightColumn())
    {
        return validator_->validateArrayValues(parameter->getAttribute(ARRAY_LEFT),
            parameter->getAttribute(ARRAY_RIGHT));
    }
    return true;
}

bool AbstractParameterModel::canRemoveRow(int row)
{
    if (row < 0 || row >= rowCount())
    {
        return false;
    }

    const QSharedPointer<Parameter> parameter = getParameterOnRow(row);
    const int usageCount = parameter->getUsageCount();
    if (usageCount > 0)
    {
        UserDialogs::Message question;
        question.icon = QMessageBox::Warning;
        question.text = QStringLiteral("Are you sure you want to remove ") + parameter->name() +
            QStringLiteral("? There are ") + QString::number(usageCount) + QStringLiteral(" references to it.") +
            QStringLiteral(" \n\nTo see where ") + parameter->name() +
            QStringLiteral(" has been referenced, double click its usage count.");
        question.buttons = QMessageBox::Yes | QMessageBox::No;
        question.defaultButton = QMessageBox::No;

        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const QMessageBox::StandardButton answer = UserDialogs::instance().showMessage(question);
        QApplication::restoreOverrideCursor();

        // Only an explicit Yes removes a parameter that others still use.
        if (answer != QMessageBox::Yes)
        {
            return false;
        }
    }

    releaseReferencesInRow(row);
    return true;
}

QSharedPointer<QList<QSharedPointer<Choice>>> AbstractParameterModel::getChoices() const
{
    return choices_;
}

bool AbstractParameterModel::isCellIndex(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < rowCount() && index.column() >= 0 &&
        index.column() < columnCount();
}

bool AbstractParameterModel::isExpressionColumnRole(int column) const
{
    return column == valueColumn() || column == vectorLeftColumn() || column == vectorRightColumn() ||
        column == arrayLeftColumn() || column == arrayRightColumn();
}

QString AbstractParameterModel::columnTitle(int column) const
{
    const QString symbol = getExpressionSymbol();
    const QList<QPair<int, QString>> titles = {
        {nameColumn(), tr("Name")},
        {displayNameColumn(), tr("Display\nname")},
        {typeColumn(), tr("Type")},
        {vectorLeftColumn(), tr("Bit vector\nleft") + symbol},
        {vectorRightColumn(), tr("Bit vector\nright") + symbol},
        {minimumColumn(), tr("Min")},
        {maximumColumn(), tr("Max")},
        {choiceColumn(), tr("Choice")},
        {valueColumn(), tr("Value") + symbol},
        {resolveColumn(), tr("Resolve")},
        {arrayLeftColumn(), tr("Array\nleft") + symbol},
        {arrayRightColumn(), tr("Array\nright") + symbol},
        {descriptionColumn(), tr("Description")},
        {idColumn(), tr("Parameter id")},
        {usageCountColumn(), tr("Usage\ncount")},
    };
    for (const auto& title : titles)
    {
        if (title.first == column)
        {
            return title.second;
        }
    }
    return QString();
}

QVariant AbstractParameterModel::displayData(const QModelIndex& index) const
{
    const QVariant content = valueForIndex(index);
    const int column = index.column();
    if (isExpressionColumnRole(column) && expressionFormatter_)
    {
        return expressionFormatter_->replaceIdsWithNames(content.toString());
    }
    if (column == descriptionColumn())
    {
        static const QRegularExpression restOfText(QStringLiteral("\n.*$"),
            QRegularExpression::DotMatchesEverythingOption);
        return content.toString().replace(restOfText, QStringLiteral("..."));
    }
    return content;
}

QVariant AbstractParameterModel::toolTipData(const QModelIndex& index) const
{
    const int column = index.column();
    if (column == valueColumn() && !displayData(this->index(index.row(), choiceColumn())).toString().isEmpty())
    {
        const QString raw = expressionOrValueForIndex(index).toString();
        return expressionFormatter_ ? expressionFormatter_->replaceIdsWithNames(raw) : raw;
    }
    if (isExpressionColumnRole(column))
    {
        return formatValue(valueForIndex(index).toString());
    }
    return valueForIndex(index);
}

QVariant AbstractParameterModel::backgroundData(const QModelIndex& index) const
{
    const int column = index.column();
    if (isMandatoryColumn(column))
    {
        return UiColors::MANDATORY_FIELD;
    }
    const QString type = getParameterOnRow(index.row())->getType();
    if (column == minimumColumn() || column == maximumColumn())
    {
        return isTypeWithoutRange(type) ? UiColors::NOT_APPLICABLE_FIELD : UiColors::REGULAR_FIELD;
    }
    if (column == vectorLeftColumn() || column == vectorRightColumn())
    {
        return type == QLatin1String("bit") ? UiColors::REGULAR_FIELD : UiColors::NOT_APPLICABLE_FIELD;
    }
    return UiColors::REGULAR_FIELD;
}

QString AbstractParameterModel::valueOrEnumerationText(QSharedPointer<Parameter> parameter) const
{
    const QString value = parameter->getValue();
    if (parameter->getChoiceRef().isEmpty())
    {
        return value;
    }

    const QSharedPointer<Choice> choice = findChoice(parameter->getChoiceRef());
    if (value.contains(QLatin1Char('{')) && value.contains(QLatin1Char('}')))
    {
        QStringList elements = arrayElements(value);
        for (QString& element : elements)
        {
            element = enumerationText(element, choice);
        }
        return QLatin1Char('{') + elements.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    return enumerationText(value, choice);
}

QString AbstractParameterModel::enumerationText(const QString& value, QSharedPointer<Choice> choice) const
{
    const QString evaluated = parseExpression(value);
    for (const QSharedPointer<Enumeration>& enumeration : *choice->enumerations())
    {
        if (enumeration->getValue() == evaluated && !enumeration->getText().isEmpty())
        {
            return enumeration->getText();
        }
    }
    return evaluated;
}

QSharedPointer<Choice> AbstractParameterModel::findChoice(const QString& choiceName) const
{
    if (choices_)
    {
        for (const QSharedPointer<Choice>& choice : *choices_)
        {
            if (choice && choice->name() == choiceName)
            {
                return choice;
            }
        }
    }
    return QSharedPointer<Choice>(new Choice());
}

bool AbstractParameterModel::setExpressionCell(const QModelIndex& index, QSharedPointer<Parameter> parameter,
    const QVariant& value)
{
    const int column = index.column();
    if (!value.isValid())
    {
        // A cleared cell: its old references go, and every usage count may change.
        releaseReferencesInExpression(storedText(parameter, column));
        emit dataChanged(this->index(0, usageCountColumn()), this->index(rowCount() - 1, usageCountColumn()));
    }

    const QString text = value.isValid() ? value.toString() : QString();
    storeText(parameter, column, text);
    if (!value.isValid() || text.isEmpty())
    {
        return true;
    }

    // The bounds come in pairs: a lone bound gets "0" as its partner.
    const QList<QPair<int, int>> pairs = {{vectorLeftColumn(), vectorRightColumn()},
        {vectorRightColumn(), vectorLeftColumn()}, {arrayLeftColumn(), arrayRightColumn()},
        {arrayRightColumn(), arrayLeftColumn()}};
    for (const auto& pair : pairs)
    {
        if (pair.first == column && storedText(parameter, pair.second).isEmpty())
        {
            storeText(parameter, pair.second, QStringLiteral("0"));
        }
    }
    return true;
}

QString AbstractParameterModel::storedText(QSharedPointer<Parameter> parameter, int column) const
{
    if (column == valueColumn())
    {
        return parameter->getValue();
    }
    if (column == vectorLeftColumn())
    {
        return parameter->getVectorLeft();
    }
    if (column == vectorRightColumn())
    {
        return parameter->getVectorRight();
    }
    if (column == arrayLeftColumn())
    {
        return parameter->getAttribute(ARRAY_LEFT);
    }
    if (column == arrayRightColumn())
    {
        return parameter->getAttribute(ARRAY_RIGHT);
    }
    if (column == minimumColumn())
    {
        return parameter->getMinimumValue();
    }
    if (column == maximumColumn())
    {
        return parameter->getMaximumValue();
    }
    if (column == descriptionColumn())
    {
        return parameter->description();
    }
    return QString();
}

void AbstractParameterModel::storeText(QSharedPointer<Parameter> parameter, int column, const QString& text)
{
    if (column == valueColumn())
    {
        parameter->setValue(text);
    }
    else if (column == vectorLeftColumn())
    {
        parameter->setVectorLeft(text);
    }
    else if (column == vectorRightColumn())
    {
        parameter->setVectorRight(text);
    }
    else if (column == arrayLeftColumn())
    {
        parameter->setAttribute(ARRAY_LEFT, text);
    }
    else if (column == arrayRightColumn())
    {
        parameter->setAttribute(ARRAY_RIGHT, text);
    }
}
