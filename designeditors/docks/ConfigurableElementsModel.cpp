/*
 * Presents the values an instance gives its component's parameters as a tree of fixed groups with
 * elements below them. setParameters reads the design's values into configuredValues_; rebuild
 * copies the component's parameters and lays those values over the copies, and regroup derives the
 * tree's rows from the result. An edit changes a copy, and commit then sends the edited copies to
 * the design as one command. Undo and redo return through onEditHistoryChanged, which rebuilds
 * when the design no longer matches configuredValues_. The design configuration must be set before
 * setParameters, because rebuild takes the active view from it.
 */
#include "ConfigurableElementsModel.h"

#include <common/IEditProvider.h>
#include <designeditors/hwdesign/ComponentConfElementChangeCommand.h>
#include <docmodel/common/Choice.h>
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/Enumeration.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/common/ValueFormatter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/ListParameterFinder.h>

#include <QColor>
#include <QIcon>
#include <QVector>

namespace
{
// Markers on the private copies only; they never reach a document.
const QString DEFAULT_MARKER = QStringLiteral("corvena:defaultValue");
const QString ROOT_ITEM = QStringLiteral("corvena:rootItem");
// Marks a copy whose value belongs in the design; commit skips the copies without it.
const QString EDITED = QStringLiteral("corvena:editedInConfigurableElements");
const QString ARRAY_LEFT_MARKER = QStringLiteral("corvena:arrayLeft");
const QString ARRAY_RIGHT_MARKER = QStringLiteral("corvena:arrayRight");

// The values are the row numbers of the top level and the positions in groups_ and groupElements_.
// A new group needs a name in the constructor and a place within GROUP_COUNT.
enum Group
{
    PARAMETERS = 0,
    VIEW_PARAMETERS,
    MODULE_PARAMETERS,
    UNKNOWN
};
}

ConfigurableElementsModel::ConfigurableElementsModel(QSharedPointer<ParameterFinder> designFinder,
    QSharedPointer<ListParameterFinder> instanceParameterFinder, QSharedPointer<ExpressionFormatter> designFormatter,
    QSharedPointer<ExpressionFormatter> componentFormatter, QSharedPointer<ExpressionParser> designParser,
    QSharedPointer<ExpressionParser> componentParser, QObject* parent) :
    QAbstractItemModel(parent),
    ParameterizableTable(designFinder),
    elements_(new QList<QSharedPointer<Parameter>>()),
    designFormatter_(designFormatter),
    componentFormatter_(componentFormatter),
    componentParser_(componentParser),
    validator_(new ParameterValidator2014(designParser, QSharedPointer<QList<QSharedPointer<Choice>>>(
        new QList<QSharedPointer<Choice>>()))),
    designConfiguration_(new DesignConfiguration())
{
    setExpressionParser(designParser);
    if (instanceParameterFinder)
    {
        // The finder is handed the list itself. It is therefore cleared and refilled in place from
        // here on; putting a new list in elements_ would part the model from the finder.
        instanceParameterFinder->setParameterList(elements_);
    }
    // Each name is both the text of a group's row and the marker by which regroup finds the group
    // of an element, so the names have to differ. The addresses of these strings also identify the
    // groups in the model indexes.
    groups_[PARAMETERS] = QStringLiteral("Parameters");
    groups_[VIEW_PARAMETERS] = QStringLiteral("View parameters");
    groups_[MODULE_PARAMETERS] = QStringLiteral("Module parameters");
    groups_[UNKNOWN] = QStringLiteral("Unknown");
}

ConfigurableElementsModel::~ConfigurableElementsModel() = default;

void ConfigurableElementsModel::setParameters(QSharedPointer<Component> component,
    QSharedPointer<ComponentInstance> instance, QSharedPointer<ViewConfiguration> viewConfiguration,
    QSharedPointer<IEditProvider> editProvider)
{
    component_ = component;
    instance_ = instance;
    viewConfiguration_ = viewConfiguration;
    if (editProvider_ != editProvider)
    {
        if (editProvider_)
        {
            // Otherwise the undo history of the design shown before would still reach this model.
            disconnect(editProvider_.data(), nullptr, this, nullptr);
        }
        editProvider_ = editProvider;
        // Undo and redo change the values behind the rows.
        if (editProvider_)
        {
            connect(editProvider_.data(), &IEditProvider::editStateChanged, this,
                &ConfigurableElementsModel::onEditHistoryChanged, Qt::UniqueConnection);
        }
    }
    // The choices are replaced even without a component, so that values are not checked against
    // those of the previous one.
    validator_->componentChange(component_ ? component_->getChoices()
                                           : QSharedPointer<QList<QSharedPointer<Choice>>>(
                                                 new QList<QSharedPointer<Choice>>()));

    // This has to come before rebuild, which lays configuredValues_ over the copied parameters.
    configuredValues_ = valuesInDesign();

    beginResetModel();
    rebuild();
    endResetModel();
}

// Only stores the configuration. The rows follow at the next rebuild, so a caller that changes the
// active view also has to call setParameters.
void ConfigurableElementsModel::setDesignConfiguration(QSharedPointer<DesignConfiguration> designConfiguration)
{
    designConfiguration_ = designConfiguration;
}

void ConfigurableElementsModel::clear()
{
    beginResetModel();
    component_.clear();
    instance_.clear();
    configuredValues_.clear();
    elements_->clear();
    ownParameter_.clear();
    strays_.clear();
    regroup();
    endResetModel();
}

// Shows the given values in place of the current ones without sending a command, so it can follow
// an undo without adding to the history.
void ConfigurableElementsModel::changeElements(const QMap<QString, QString>& confElements)
{
    beginResetModel();
    configuredValues_ = confElements;
    rebuild();
    endResetModel();
}

void ConfigurableElementsModel::onEditHistoryChanged()
{
    // The model's own commit is already shown; an undo or redo is not.
    if (committing_ || !instance_)
    {
        return;
    }
    const QMap<QString, QString> values = valuesInDesign();
    // The history also moves for edits that leave these values alone. Without the comparison each
    // of them would reset the tree.
    if (values != configuredValues_)
    {
        changeElements(values);
    }
}

// Collects the design's values by the id of the parameter they refer to. Where one id occurs
// twice, the later value wins.
QMap<QString, QString> ConfigurableElementsModel::valuesInDesign() const
{
    QMap<QString, QString> values;
    if (instance_)
    {
        for (const QSharedPointer<ConfigurableElementValue>& value : *instance_->getConfigurableElementValues())
        {
            values.insert(value->getReferenceId(), value->getConfigurableValue());
        }
    }
    // A view configuration's value stands above the instance's.
    if (viewConfiguration_)
    {
        for (const QSharedPointer<ConfigurableElementValue>& value : *viewConfiguration_->getViewConfigurableElements())
        {
            // The insert replaces what the instance gave: 8 from the instance and 16 from the view
            // configuration for the same id leave 16.
            values.insert(value->getReferenceId(), value->getConfigurableValue());
        }
    }
    return values;
}

// Makes the elements anew from the component and configuredValues_. The old elements are released
// here while model indexes may still point to them, so callers wrap the call in beginResetModel
// and endResetModel.
void ConfigurableElementsModel::rebuild()
{
    elements_->clear();
    ownParameter_.clear();
    strays_.clear();

    if (component_)
    {
        for (const QSharedPointer<Parameter>& parameter : *component_->getParameters())
        {
            // The last argument records that the value belongs to the instance itself; commit
            // sorts the values by it.
            addElement(parameter, PARAMETERS, true);
        }
        addViewElements();
    }

    for (auto value = configuredValues_.cbegin(); value != configuredValues_.cend(); ++value)
    {
        QSharedPointer<Parameter> element;
        // An empty reference names no parameter, also not one that lacks an id.
        if (!value.key().isEmpty())
        {
            // The first element with the id takes the value; a second one with the same id keeps
            // its default.
            for (const QSharedPointer<Parameter>& candidate : *elements_)
            {
                if (candidate->getValueId() == value.key())
                {
                    element = candidate;
                    break;
                }
            }
        }
        if (!element)
        {
            // A value whose reference matches no element still gets a row, so that it can be seen,
            // edited or removed. The reference serves as name and id, which lets commit write the
            // value back under the same key. The resolve type "user" makes the value editable.
            element = QSharedPointer<Parameter>(new Parameter());
            element->setName(value.key());
            element->setValueId(value.key());
            element->setValueResolve(QStringLiteral("user"));
            element->setAttribute(ROOT_ITEM, groups_[UNKNOWN]);
            elements_->append(element);
            ownParameter_.insert(element.data(), false);
            strays_.insert(element.data());
        }
        element->setValue(value.value());
        // The mark is set even if the value equals the default: what the design holds explicitly
        // stays there at the next commit of some other element.
        element->setAttribute(EDITED, QStringLiteral("true"));
    }
    regroup();
}

// Adds the parameters of the component instantiation that the instance's active view refers to.
// Without a design configuration, an instance or an active view there is nothing to add, and
// values given to such parameters then appear under "Unknown".
void ConfigurableElementsModel::addViewElements()
{
    if (!designConfiguration_ || !instance_ || !designConfiguration_->hasActiveView(instanceName()))
    {
        return;
    }
    const QString viewName = designConfiguration_->getActiveView(instanceName());
    for (const QSharedPointer<View>& view : *component_->getViews())
    {
        if (view->name() != viewName || view->getComponentInstantiationRef().isEmpty())
        {
            continue;
        }
        for (const QSharedPointer<ComponentInstantiation>& instantiation : *component_->getComponentInstantiations())
        {
            if (instantiation->name() == view->getComponentInstantiationRef())
            {
                for (const QSharedPointer<Parameter>& parameter : *instantiation->getParameters())
                {
                    addElement(parameter, VIEW_PARAMETERS, false);
                }
                for (const QSharedPointer<ModuleParameter>& parameter : *instantiation->getModuleParameters())
                {
                    addElement(parameter, MODULE_PARAMETERS, false);
                }
                break;
            }
        }
    }
}

void ConfigurableElementsModel::addElement(const QSharedPointer<Parameter>& source, int group, bool ownParameter)
{
    // Edits go to a copy, so the component's own parameter keeps its value. A module parameter is
    // copied as a plain Parameter.
    QSharedPointer<Parameter> copy(new Parameter(*source));
    // Later setValue calls overwrite the copy's value; the marker keeps the component's value for
    // the default column and for undoing an edit in setData.
    copy->setValueAttribute(DEFAULT_MARKER, source->getValue());
    copy->setAttribute(ROOT_ITEM, groups_[group]);
    elements_->append(copy);
    ownParameter_.insert(copy.data(), ownParameter);
}

// Derives the group and the row of each element from the order of elements_. The third element
// marked "Parameters" gets row 2 there. The methods index, parent and elementOf rely on these
// tables, so this has to run after every change to elements_ and before the reset or removal is
// announced as finished.
void ConfigurableElementsModel::regroup()
{
    groupOfElement_.clear();
    rowOfElement_.clear();
    for (QList<Parameter*>& members : groupElements_)
    {
        members.clear();
    }
    for (const QSharedPointer<Parameter>& element : *elements_)
    {
        const QString marker = element->getAttribute(ROOT_ITEM);
        for (int group = 0; group < GROUP_COUNT; ++group)
        {
            if (groups_[group] == marker)
            {
                groupOfElement_.insert(element.data(), group);
                rowOfElement_.insert(element.data(), groupElements_[group].size());
                groupElements_[group].append(element.data());
                break;
            }
        }
    }
}

// A group's index carries the address of its name in groups_, an element's index the address of
// its Parameter. groupOf and elementOf tell the two apart by that address.
QModelIndex ConfigurableElementsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= COLUMN_COUNT)
    {
        return QModelIndex();
    }
    if (!parent.isValid())
    {
        return row < GROUP_COUNT ? createIndex(row, column, const_cast<QString*>(&groups_[row])) : QModelIndex();
    }
    const int group = groupOf(parent);
    if (group < 0 || row >= groupElements_[group].size())
    {
        return QModelIndex();
    }
    return createIndex(row, column, groupElements_[group].at(row));
}

QModelIndex ConfigurableElementsModel::parent(const QModelIndex& child) const
{
    const Parameter* element = elementOf(child);
    if (!element)
    {
        return QModelIndex();
    }
    const int group = groupOfElement_.value(element, -1);
    // Parents are given in column 0, the only column in which rowCount reports children.
    return group < 0 ? QModelIndex() : createIndex(group, 0, const_cast<QString*>(&groups_[group]));
}

int ConfigurableElementsModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
    {
        return GROUP_COUNT;
    }
    if (parent.column() > 0)
    {
        return 0;
    }
    const int group = groupOf(parent);
    return group < 0 ? 0 : groupElements_[group].size();
}

int ConfigurableElementsModel::columnCount(const QModelIndex& /*parent*/) const
{
    return COLUMN_COUNT;
}

// Returns the group's number, or -1 for an element or an invalid index. The pointer is only
// compared, so its type does not matter here.
int ConfigurableElementsModel::groupOf(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return -1;
    }
    const void* pointer = index.internalPointer();
    for (int group = 0; group < GROUP_COUNT; ++group)
    {
        if (pointer == &groups_[group])
        {
            return group;
        }
    }
    return -1;
}

// Groups are ruled out first, because their pointer leads to a QString and not to a Parameter. The
// lookup in groupOfElement_ then rejects an index kept from before a rebuild without touching the
// Parameter it pointed to, unless a new one has the same address.
Parameter* ConfigurableElementsModel::elementOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || groupOf(index) >= 0)
    {
        return nullptr;
    }
    auto* element = static_cast<Parameter*>(index.internalPointer());
    return groupOfElement_.contains(element) ? element : nullptr;
}

// The indexes hold raw pointers, while the validator takes shared ones. The owner is looked up in
// the list, since wrapping the raw pointer in a new QSharedPointer would delete the element twice.
QSharedPointer<Parameter> ConfigurableElementsModel::sharedElement(const Parameter* element) const
{
    for (const QSharedPointer<Parameter>& candidate : *elements_)
    {
        if (candidate.data() == element)
        {
            return candidate;
        }
    }
    return QSharedPointer<Parameter>();
}

bool ConfigurableElementsModel::isStray(const Parameter* element) const
{
    return strays_.contains(element);
}

bool ConfigurableElementsModel::isEdited(const Parameter* element) const
{
    return element->getAttribute(EDITED) == QLatin1String("true");
}

// A parameter without a resolve type counts as immediate, so its value is shown but cannot be
// edited.
bool ConfigurableElementsModel::isConfigurable(const Parameter* element) const
{
    const QString resolve = element->getValueResolve();
    return !resolve.isEmpty() && resolve != QLatin1String("immediate");
}

QString ConfigurableElementsModel::defaultValueOf(const Parameter* element) const
{
    return element->getValueAttribute(DEFAULT_MARKER);
}

QString ConfigurableElementsModel::instanceName() const
{
    return instance_ ? instance_->getInstanceName() : QString();
}

QVariant ConfigurableElementsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The tool tip holds the whole header where its column is too narrow for it.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME: return tr("Name");
    case VALUE: return tr("Value") + getExpressionSymbol();
    case DEFAULT_VALUE: return tr("Default value");
    case CHOICE: return tr("Choice");
    case ARRAY_LEFT: return tr("Array left");
    case ARRAY_RIGHT: return tr("Array right");
    case TYPE: return tr("Type");
    default: return QVariant();
    }
}

Qt::ItemFlags ConfigurableElementsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const Parameter* element = elementOf(index);
    if (element && index.column() == VALUE && isConfigurable(element))
    {
        // The filter decides by this flag which elements to hide, so a change here also changes
        // which rows are shown.
        result |= Qt::ItemIsEditable;
    }
    return result;
}

QVariant ConfigurableElementsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.model() != this)
    {
        return QVariant();
    }
    const int group = groupOf(index);
    if (group >= 0)
    {
        switch (role)
        {
        case Qt::DisplayRole:
        case Qt::EditRole: return index.column() == NAME ? QVariant(groups_[group]) : QVariant();
        case Qt::ToolTipRole:
            return designFormatter_ ? designFormatter_->replaceIdsWithNames(groups_[group]) : groups_[group];
        case Qt::FontRole: return getFontForExpressionCell(index);
        case Qt::BackgroundRole: return QColor(QStringLiteral("gainsboro"));
        case Qt::ForegroundRole: return QColor(Qt::black);
        case REMOVABLE_ROLE: return false;
        default: return QVariant();
        }
    }

    const Parameter* element = elementOf(index);
    if (!element)
    {
        return QVariant();
    }
    switch (role)
    {
    case Qt::DisplayRole: return elementDisplay(element, index.column());
    case Qt::EditRole: return expressionOrValueForIndex(index);
    case Qt::DecorationRole:
        if (index.column() == NAME && !element->getChoiceRef().isEmpty())
        {
            return QIcon(QStringLiteral(":/icons/common/graphics/paginator.png"));
        }
        return QVariant();
    case Qt::ToolTipRole: return elementToolTip(sharedElement(element), index.column());
    case Qt::FontRole: return getFontForExpressionCell(index);
    case Qt::ForegroundRole: return elementForeground(index, element);
    // Only strays can be removed; onRemoveItem applies the same test again.
    case REMOVABLE_ROLE: return isStray(element);
    default: return QVariant();
    }
}

QVariant ConfigurableElementsModel::elementDisplay(const Parameter* element, int column) const
{
    switch (column)
    {
    case NAME: return element->name();
    case VALUE:
        if (!element->getChoiceRef().isEmpty())
        {
            return formatWithChoice(element, element->getValue());
        }
        // The value is an expression of the design, so the base class formats it with the design's
        // parser. The default below goes through this class's own formatValue, which uses the
        // component's parser, because it refers to the component's parameters.
        return ParameterizableTable::formatValue(element->getValue());
    case DEFAULT_VALUE:
        if (isStray(element))
        {
            return QString();
        }
        if (!element->getChoiceRef().isEmpty())
        {
            return formatWithChoice(element, defaultValueOf(element));
        }
        return formatValue(defaultValueOf(element));
    case CHOICE: return element->getChoiceRef();
    case ARRAY_LEFT: return element->getAttribute(ARRAY_LEFT_MARKER);
    case ARRAY_RIGHT: return element->getAttribute(ARRAY_RIGHT_MARKER);
    case TYPE: return element->getType();
    default: return QVariant();
    }
}

QVariant ConfigurableElementsModel::elementToolTip(const QSharedPointer<Parameter>& element, int column) const
{
    // A stray has no parameter to describe, so this text replaces the tool tip in all its columns.
    if (isStray(element.data()))
    {
        return tr("This parameter was not found in ") + instanceName() + QStringLiteral(".");
    }
    if (column == NAME)
    {
        QString tip = element->name();
        if (!element->getChoiceRef().isEmpty())
        {
            tip += QStringLiteral("<br>") + tr("Possible values are:");
            for (const QSharedPointer<Enumeration>& enumeration : *choiceOf(element.data())->enumerations())
            {
                tip += QStringLiteral("<br>") + enumeration->getValue();
                if (!enumeration->getText().isEmpty())
                {
                    tip += QStringLiteral(" (") + enumeration->getText() + QStringLiteral(")");
                }
            }
        }
        return tip;
    }
    if (column == VALUE)
    {
        QVector<QString> errors;
        validator_->findErrorsIn(errors, element, instanceName());
        // Errors take the place of the expression, one on each line.
        if (!errors.isEmpty())
        {
            return QStringList(errors.toList()).join(QStringLiteral("\n"));
        }
        return designFormatter_ ? designFormatter_->replaceIdsWithNames(element->getValue()) : element->getValue();
    }
    if (column == DEFAULT_VALUE)
    {
        const QString text = defaultValueOf(element.data());
        return componentFormatter_ ? componentFormatter_->replaceIdsWithNames(text) : text;
    }
    const QString text = elementDisplay(element.data(), column).toString();
    return designFormatter_ ? designFormatter_->replaceIdsWithNames(text) : text;
}

// Red marks a stray or an invalid value and black a valid value that can be edited; the remaining
// cells are grey. The value is validated at each request for its colour, so it needs no stored
// state.
QVariant ConfigurableElementsModel::elementForeground(const QModelIndex& index, const Parameter* element) const
{
    if (isStray(element))
    {
        return QColor(Qt::red);
    }
    if (index.column() == VALUE && isConfigurable(element))
    {
        return validateIndex(index) ? QColor(Qt::black) : QColor(Qt::red);
    }
    return QColor(Qt::lightGray);
}

QSharedPointer<Choice> ConfigurableElementsModel::choiceOf(const Parameter* element) const
{
    if (component_)
    {
        for (const QSharedPointer<Choice>& choice : *component_->getChoices())
        {
            if (choice->name() == element->getChoiceRef())
            {
                return choice;
            }
        }
    }
    // An unknown choice yields one without enumerations, so that enumerationText finds no match
    // and returns the parsed value.
    return QSharedPointer<Choice>(new Choice());
}

// Replaces values by the texts of their enumerations, in an array element by element. With the
// texts "On" for 1 and "Off" for 0, "{1,0}" splits into "{1" and "0}", loses its braces, and comes
// back as "{On,Off}". In "{1}" the first and the last part are the same one, and both braces are
// taken from it.
QString ConfigurableElementsModel::formatWithChoice(const Parameter* element, const QString& text) const
{
    const QSharedPointer<Choice> choice = choiceOf(element);
    if (text.contains(QLatin1Char('{')) && text.contains(QLatin1Char('}')))
    {
        QStringList parts = text.split(QLatin1Char(','));
        parts.first().remove(QLatin1Char('{'));
        parts.last().remove(QLatin1Char('}'));
        for (QString& part : parts)
        {
            part = enumerationText(choice, part);
        }
        return QStringLiteral("{") + parts.join(QLatin1Char(',')) + QStringLiteral("}");
    }
    return enumerationText(choice, text);
}

QString ConfigurableElementsModel::enumerationText(const QSharedPointer<Choice>& choice, const QString& text) const
{
    // The text is parsed before the comparison, so an expression can match an enumeration by its
    // result. An enumeration without a text shows the value itself.
    const QString value = parseExpression(text);
    for (const QSharedPointer<Enumeration>& enumeration : *choice->enumerations())
    {
        if (enumeration->getValue() == value && !enumeration->getText().isEmpty())
        {
            return enumeration->getText();
        }
    }
    return value;
}

// A valid expression is computed and shown in the base it was written in, a plain value is shown
// as it is, and anything else becomes "n/a". Without a component parser the text stays unchanged.
QString ConfigurableElementsModel::formatValue(const QString& value) const
{
    if (!componentParser_)
    {
        return value;
    }
    if (componentParser_->isValidExpression(value))
    {
        return ValueFormatter().format(componentParser_->parseExpression(value),
            componentParser_->baseForExpression(value));
    }
    if (componentParser_->isPlainValue(value))
    {
        return value;
    }
    return QStringLiteral("n/a");
}

bool ConfigurableElementsModel::isValidExpressionColumn(const QModelIndex& index) const
{
    return index.column() == VALUE || index.column() == DEFAULT_VALUE;
}

// Hands the editor the stored expression, where the display shows its result; editing the result
// would lose the expression. Group rows have no element and fall back to their display text.
QVariant ConfigurableElementsModel::expressionOrValueForIndex(const QModelIndex& index) const
{
    const Parameter* element = elementOf(index);
    if (element)
    {
        switch (index.column())
        {
        case NAME: return element->name();
        case VALUE: return element->getValue();
        case DEFAULT_VALUE: return defaultValueOf(element);
        default: return elementDisplay(element, index.column());
        }
    }
    return data(index, Qt::DisplayRole);
}

bool ConfigurableElementsModel::validateIndex(const QModelIndex& index) const
{
    const Parameter* element = elementOf(index);
    if (!element)
    {
        return true;
    }
    if (index.column() == NAME)
    {
        return validator_->hasValidName(sharedElement(element));
    }
    if (index.column() == VALUE)
    {
        return validator_->hasValidValue(sharedElement(element));
    }
    return true;
}

bool ConfigurableElementsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Parameter* element = elementOf(index);
    if (role != Qt::EditRole || !element || index.column() != VALUE)
    {
        return false;
    }
    const QString text = value.toString();
    // An empty text, or the default itself, takes the value back to the default and clears the
    // mark, so commit leaves it out. With a default of 8, entering 16 marks the element and
    // entering 8 again unmarks it. A stray has no default in the component, so its text is not
    // compared with one.
    if (!value.isValid() || text.isEmpty() || (!isStray(element) && text == defaultValueOf(element)))
    {
        element->setValue(defaultValueOf(element));
        element->setAttribute(EDITED, QString());
    }
    else
    {
        element->setAttribute(EDITED, QStringLiteral("true"));
        element->setValue(text);
    }
    // The design is changed before the signals go out, so that listeners that read it find the new
    // value.
    commit();
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

void ConfigurableElementsModel::onRemoveItem(const QModelIndex& index)
{
    Parameter* element = elementOf(index);
    if (!element || !isStray(element))
    {
        return;
    }
    // The row is read before the element leaves the list; beginRemoveRows needs the position the
    // views still know.
    const int group = groupOfElement_.value(element);
    const int row = rowOfElement_.value(element);
    beginRemoveRows(createIndex(group, 0, const_cast<QString*>(&groups_[group])), row, row);
    for (int position = 0; position < elements_->size(); ++position)
    {
        if (elements_->at(position).data() == element)
        {
            // The list may hold the last reference to the element. After this line the pointer
            // serves only as a key and must not be followed.
            elements_->removeAt(position);
            break;
        }
    }
    ownParameter_.remove(element);
    strays_.remove(element);
    // Renumbers the rows behind the removed one, which have all moved up by one.
    regroup();
    endRemoveRows();
    commit();
    emit contentChanged();
}

// Sends all marked values to the design, not only the one just changed. With a view configuration,
// a component parameter's 16 goes to the instance, while a view parameter's 4, like a stray's
// value, goes to the view configuration. Without one, both go to the instance. If two elements
// share an id, the later one's value is kept.
void ConfigurableElementsModel::commit()
{
    QMap<QString, QString> instanceValues;
    QMap<QString, QString> viewValues;
    QMap<QString, QString> allValues;
    for (const QSharedPointer<Parameter>& element : *elements_)
    {
        if (!isEdited(element.data()))
        {
            continue;
        }
        // Without a view configuration every value stays with the instance, so that none is lost.
        if (ownParameter_.value(element.data()) || !viewConfiguration_)
        {
            instanceValues.insert(element->getValueId(), element->getValue());
        }
        else
        {
            viewValues.insert(element->getValueId(), element->getValue());
        }
        allValues.insert(element->getValueId(), element->getValue());
    }

    if (instance_)
    {
        QSharedPointer<QUndoCommand> command(
            new ComponentConfElementChangeCommand(instance_, viewConfiguration_, instanceValues, viewValues));
        // The command can raise editStateChanged while it is added or run, when configuredValues_
        // still holds the old values. Without this flag onEditHistoryChanged would see a
        // difference and reset the model in the middle of the edit.
        committing_ = true;
        // Without an edit provider the change is still made below, but no history records it.
        if (editProvider_)
        {
            editProvider_->addCommand(command);
        }
        command->redo();
        committing_ = false;
    }
    // From here on onEditHistoryChanged compares the design with what was just written, so only a
    // later change to these values leads to a rebuild.
    configuredValues_ = allValues;
}
