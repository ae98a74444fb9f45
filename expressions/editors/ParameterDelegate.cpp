/*
 * Chooses, fills, places and reads back the editor of each cell in a parameter table. The column
 * decides the editor in createEditor; setEditorData, updateEditorGeometry and setModelData then
 * work on that widget, and what they don't handle goes to ChoiceCreatorDelegate. The value of an
 * array gets a scroll area around an ArrayView, with its own ParameterArrayModel and
 * ArrayDelegate, and the later steps recognise it through arrayViewOf. Whether a value is an array
 * is worked out afresh from the two bound cells of its row on each call.
 */
#include "ParameterDelegate.h"

#include "ArrayDelegate.h"
#include "ArrayView.h"
#include "ParameterArrayModel.h"
#include "ParametersModel.h"

#include <common/UiColors.h>
#include <docmodel/common/Choice.h>
#include <docmodel/common/NameValidator.h>
#include <expressions/IPXactSystemVerilogParser.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QTextEdit>

namespace
{
// Shown in the choice list for no choice; setModelData turns it back into an empty string, so the
// text itself is not stored.
const QString NO_CHOICE = QStringLiteral("<none>");

// Larger arrays would take a row each; their values are edited as one text.
constexpr qint64 MAXIMUM_EDITED_ARRAY_SIZE = 65536;

constexpr int ARRAY_EDITOR_WIDTH = 300;
}

// The bounds may come in either order: 7 and 0 give 8 elements, as do 0 and 7, and equal bounds
// give 1. Unset bounds also give 1, so valid has to be checked first.
qint64 ParameterDelegate::ArrayBounds::size() const
{
    return qAbs(left - right) + 1;
}

ParameterDelegate::ParameterDelegate(QSharedPointer<QList<QSharedPointer<Choice>>> choices,
    QCompleter* parameterNameCompleter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QObject* parent) :
    ChoiceCreatorDelegate(parameterNameCompleter, parameterFinder, parent),
    expressionFormatter_(expressionFormatter)
{
    // The base constructor is not given the choices; createChoiceSelector reads them back through
    // getChoices.
    setChoices(choices);
}

QWidget* ParameterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    const int column = index.column();
    if (column == nameColumn())
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* lineEdit = qobject_cast<QLineEdit*>(editor))
        {
            // The line edit is the validator's parent, so the validator is deleted together with
            // the editor.
            lineEdit->setValidator(new NameValidator(lineEdit));
        }
        return editor;
    }
    if (column == choiceColumn())
    {
        return createChoiceSelector(parent);
    }
    if (column == typeColumn())
    {
        return createTypeSelector(parent);
    }
    if (column == resolveColumn())
    {
        return createResolveSelector(parent);
    }
    if (column == usageCountColumn())
    {
        const QString id = index.sibling(index.row(), idColumn()).data(Qt::DisplayRole).toString();
        // Signals are not const while createEditor is, hence the cast. Returning null tells the
        // view that there is no editor to open.
        emit const_cast<ParameterDelegate*>(this)->openReferenceTree(id);
        return nullptr;
    }
    // Tested before the base class gets the cell, as the base would otherwise supply the editor
    // for this value column too.
    if (isArrayValueCell(index))
    {
        return createArrayEditor(parent);
    }
    return ChoiceCreatorDelegate::createEditor(parent, option, index);
}

void ParameterDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The column is checked as well as the widget, so an ArrayView editor in another column is
    // left to the base class.
    if (ArrayView* view = arrayViewOf(editor); view && index.column() == valueColumn())
    {
        setArrayEditorData(view, index);
        return;
    }
    if (auto* selector = qobject_cast<QComboBox*>(editor))
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        // Text that matches no entry gives index -1, which leaves the combo box with nothing
        // selected.
        selector->setCurrentIndex(selector->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    if (index.column() == usageCountColumn())
    {
        return;
    }
    ChoiceCreatorDelegate::setEditorData(editor, index);
}

void ParameterDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (ArrayView* view = arrayViewOf(editor); view && index.column() == valueColumn())
    {
        // Opened and closed with no element changed, a plain value stays as it was, not made
        // an array of it.
        auto* arrayModel = qobject_cast<ParameterArrayModel*>(view->model());
        // The whole array goes back as one text in a single setData call on the value cell; the
        // element edits before that stay in the array model.
        if (arrayModel && arrayModel->isEdited())
        {
            model->setData(index, arrayModel->getArrayData(), Qt::EditRole);
        }
        return;
    }
    if (auto* selector = qobject_cast<QComboBox*>(editor))
    {
        const QString text = selector->currentText();
        model->setData(index, text == NO_CHOICE ? QString() : text, Qt::EditRole);
        return;
    }
    ChoiceCreatorDelegate::setModelData(editor, model, index);
}

void ParameterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    ChoiceCreatorDelegate::paint(painter, option, index);

    const int column = index.column();
    if (column == valueColumn() || column == maximumColumn() || column == arrayRightColumn())
    {
        // The painter is shared with the cells painted after this one, so its pen is put back once
        // the line is drawn.
        const QPen oldPen = painter->pen();
        painter->setPen(QPen(Qt::lightGray, 2));
        // QRect::right() is left + width - 1: a cell starting at 100 and 50 wide has 149 there, so
        // the line runs at 150, just past the cell.
        const int x = option.rect.right() + 1;
        painter->drawLine(x, option.rect.top() + 1, x, option.rect.bottom() + 1);
        painter->setPen(oldPen);
    }
}

void ParameterDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    // Runs first for each editor; for an array editor the position and size it sets are then
    // replaced below.
    ChoiceCreatorDelegate::updateEditorGeometry(editor, option, index);
    if (!arrayViewOf(editor) || index.column() != valueColumn())
    {
        return;
    }

    const ArrayBounds bounds = arrayBounds(index);
    editor->setFixedWidth(ARRAY_EDITOR_WIDTH);

    // 24 pixels a row plus 48; the list opens upwards when there is no room below the cell.
    const qint64 wanted = (3 * qAbs(bounds.left - bounds.right) + 6) * 8;
    const int available = editor->parentWidget() ? editor->parentWidget()->height() : static_cast<int>(wanted);
    // Bounds 7 and 0 want (3 * 7 + 6) * 8 = 216 pixels. In a parent 400 high, a cell at 100 leaves
    // 300, so the editor starts at the cell; a cell at 250 leaves 150, so it starts at 400 - 216 =
    // 184. In a parent 150 high it starts at 0 and is cut to 150.
    if (available - option.rect.top() > wanted)
    {
        editor->move(option.rect.topLeft());
    }
    else
    {
        editor->move(option.rect.left(), static_cast<int>(qMax<qint64>(available - wanted, 0)));
    }
    editor->setFixedHeight(static_cast<int>(qMin<qint64>(wanted, available)));
}

// The upper limit also keeps the size within an int, which setArrayEditorData relies on when it
// casts it.
bool ParameterDelegate::valueIsArray(const QModelIndex& index) const
{
    const ArrayBounds bounds = arrayBounds(index);
    return bounds.valid && bounds.size() > 0 && bounds.size() <= MAXIMUM_EDITED_ARRAY_SIZE;
}

int ParameterDelegate::descriptionColumn() const
{
    return ParametersModel::DESCRIPTION;
}

// Minimum and maximum are not among these columns, so they are not offered as expressions.
bool ParameterDelegate::columnAcceptsExpression(int column) const
{
    return column == valueColumn() || column == vectorLeftColumn() || column == vectorRightColumn() ||
        column == arrayLeftColumn() || column == arrayRightColumn();
}

QString ParameterDelegate::choiceNameOnRow(const QModelIndex& index) const
{
    return index.sibling(index.row(), choiceColumn()).data(Qt::DisplayRole).toString();
}

// The code above asks for columns through these virtual functions, so a subclass for a table with
// another layout can override them and keep the rest.
int ParameterDelegate::valueColumn() const { return ParametersModel::VALUE; }
int ParameterDelegate::nameColumn() const { return ParametersModel::NAME; }
int ParameterDelegate::choiceColumn() const { return ParametersModel::CHOICE; }
int ParameterDelegate::typeColumn() const { return ParametersModel::TYPE; }
int ParameterDelegate::vectorLeftColumn() const { return ParametersModel::BITWIDTH_LEFT; }
int ParameterDelegate::vectorRightColumn() const { return ParametersModel::BITWIDTH_RIGHT; }
int ParameterDelegate::minimumColumn() const { return ParametersModel::MINIMUM; }
int ParameterDelegate::maximumColumn() const { return ParametersModel::MAXIMUM; }
int ParameterDelegate::resolveColumn() const { return ParametersModel::RESOLVE; }
int ParameterDelegate::arrayLeftColumn() const { return ParametersModel::ARRAY_LEFT; }
int ParameterDelegate::arrayRightColumn() const { return ParametersModel::ARRAY_RIGHT; }
int ParameterDelegate::usageCountColumn() const { return ParametersModel::USAGE_COUNT; }
int ParameterDelegate::idColumn() const { return ParametersModel::ID; }

ParameterDelegate::ArrayBounds ParameterDelegate::arrayBounds(const QModelIndex& index) const
{
    ArrayBounds bounds;
    if (!index.isValid())
    {
        return bounds;
    }
    bool leftOk = false;
    bool rightOk = false;
    // The tool tip text of the bound cells is parsed, and it has to be a plain decimal integer. An
    // empty cell or other text fails to parse, and the row then counts as having no array.
    bounds.left = index.sibling(index.row(), arrayLeftColumn()).data(Qt::ToolTipRole).toString().toLongLong(&leftOk);
    bounds.right =
        index.sibling(index.row(), arrayRightColumn()).data(Qt::ToolTipRole).toString().toLongLong(&rightOk);
    // Bounds near the ends of the 64-bit range give no countable size.
    const qint64 limit = Q_INT64_C(1) << 62;
    // With both magnitudes under 2^62 their difference stays under 2^63, so size() can't overflow.
    bounds.valid = leftOk && rightOk && qAbs(bounds.left) < limit && qAbs(bounds.right) < limit;
    return bounds;
}

bool ParameterDelegate::isArrayValueCell(const QModelIndex& index) const
{
    return index.column() == valueColumn() && valueIsArray(index);
}

// Gives null for a null editor, for an editor that is no scroll area and for a scroll area around
// some other widget, so callers can use the result as the test for an array editor.
ArrayView* ParameterDelegate::arrayViewOf(QWidget* editor)
{
    auto* scrollArea = qobject_cast<QScrollArea*>(editor);
    return scrollArea ? qobject_cast<ArrayView*>(scrollArea->widget()) : nullptr;
}

QWidget* ParameterDelegate::createChoiceSelector(QWidget* parent) const
{
    auto* selector = new QComboBox(parent);
    selector->addItem(NO_CHOICE);
    // Neither the list of choices nor an entry in it may be null here.
    for (const QSharedPointer<Choice>& choice : *getChoices())
    {
        selector->addItem(choice->name());
    }
    return selector;
}

QWidget* ParameterDelegate::createTypeSelector(QWidget* parent) const
{
    auto* selector = new QComboBox(parent);
    // The empty first entry lets the user leave the type unset.
    selector->addItems({QString(), QStringLiteral("bit"), QStringLiteral("byte"), QStringLiteral("shortint"),
        QStringLiteral("int"), QStringLiteral("longint"), QStringLiteral("shortreal"), QStringLiteral("real"),
        QStringLiteral("string")});
    return selector;
}

QWidget* ParameterDelegate::createResolveSelector(QWidget* parent) const
{
    auto* selector = new QComboBox(parent);
    selector->addItems({QStringLiteral("immediate"), QStringLiteral("user"), QStringLiteral("generated")});
    return selector;
}

QWidget* ParameterDelegate::createArrayEditor(QWidget* parent) const
{
    auto* scrollArea = new QScrollArea(parent);
    scrollArea->setWidgetResizable(true);
    auto* view = new ArrayView(scrollArea);
    // The scroll area takes over the view and deletes it with itself, so closing the editor also
    // frees the array model, whose parent is the view.
    scrollArea->setWidget(view);
    // While the element editor is open, the table's own keys must not reach the table.
    if (parent)
    {
        // Qt drops the filter by itself when the view is destroyed, so it isn't removed by hand.
        parent->installEventFilter(view);
    }
    return scrollArea;
}

void ParameterDelegate::setArrayEditorData(ArrayView* view, const QModelIndex& index) const
{
    const ArrayBounds bounds = arrayBounds(index);
    const QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(getParameterFinder()));
    const QSharedPointer<Choice> choice = findChoice(index);

    // The rows start at the lower bound whichever side it is on: bounds 10 and 3 give 8 rows with
    // start index 3.
    auto* arrayModel = new ParameterArrayModel(static_cast<int>(bounds.size()), parser, getParameterFinder(),
        expressionFormatter_, choice, UiColors::MANDATORY_FIELD, static_cast<int>(qMin(bounds.left, bounds.right)),
        view);
    arrayModel->setArrayData(index.data(Qt::EditRole).toString());
    arrayModel->setParameterType(index.sibling(index.row(), typeColumn()).data(Qt::EditRole).toString());

    // The delegate's owner keeps the element delegate; without one the view does.
    QObject* delegateOwner = parent() ? parent() : view;
    auto* elementDelegate = new ArrayDelegate(getParameterCompleter(), getParameterFinder(), choice, delegateOwner);
    view->setItemDelegate(elementDelegate);
    view->setModel(arrayModel);
    view->setSortingEnabled(false);
    view->resizeColumnsToContents();

    auto* self = const_cast<ParameterDelegate*>(this);
    // Connected after the value and type are loaded, so signals sent while loading are not passed
    // on as changes by the user. Reference changes made in the element editors are forwarded the
    // same way as those of this delegate.
    connect(arrayModel, &ParameterArrayModel::contentChanged, self, &ParameterDelegate::contentChanged);
    connect(arrayModel, &QAbstractItemModel::dataChanged, self, &ParameterDelegate::contentChanged);
    connect(elementDelegate, &ArrayDelegate::increaseReferences, self, &ParameterDelegate::increaseReferences);
    connect(elementDelegate, &ArrayDelegate::decreaseReferences, self, &ParameterDelegate::decreaseReferences);
}
