/*
 * Chooses and fills the cell editors of the remap condition table. Name cells get a selector of
 * free port names, value cells of vector ports get a ValueOrIndexedValueEditor, and the rest falls
 * through to ExpressionDelegate. Whether a row holds a vector is worked out anew from its bound
 * cells by vectorBoundsOf(), which creation, filling and geometry share. The list of free names
 * has to be kept current from outside through setNewPortNames().
 */
#include "RemapConditionDelegate.h"

#include "RemapConditionModel.h"
#include "ValueOrIndexedValueEditor.h"

#include <docmodel/common/ExpressionParser.h>
#include <expressions/editors/ReferenceSelector.h>

#include <QAbstractItemView>

RemapConditionDelegate::RemapConditionDelegate(const QStringList& portNames, QCompleter* parameterCompleter,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QObject* parent) :
    ExpressionDelegate(parameterCompleter, parameterFinder, parent),
    availablePortNames_(portNames),
    expressionParser_(expressionParser),
    expressionFormatter_(expressionFormatter)
{
}

QWidget* RemapConditionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() == RemapConditionModel::NAME)
    {
        auto* selector = new ReferenceSelector(parent);
        QStringList names = availablePortNames_;
        const QString current = index.data(Qt::DisplayRole).toString();
        // The free names leave out the ports that rows already use, this row's own port among
        // them. It is added back so that the selector can show the current choice, but only if the
        // component still has that port.
        if (allPortNames_.contains(current) && !names.contains(current))
        {
            names.append(current);
        }
        selector->refresh(names);
        return selector;
    }
    if (index.column() == RemapConditionModel::VALUE && vectorBoundsOf(index).isVector)
    {
        QWidget* viewport = parent;
        auto* editor = new ValueOrIndexedValueEditor(getParameterFinder(), expressionParser_, expressionFormatter_,
            viewport);
        // Qt drops an event filter when the filtering object is destroyed, so a closed editor
        // leaves nothing behind on the viewport.
        viewport->installEventFilter(editor);
        connect(editor, &ValueOrIndexedValueEditor::increaseReferences, this,
            &RemapConditionDelegate::increaseReferences, Qt::UniqueConnection);
        connect(editor, &ValueOrIndexedValueEditor::decreaseReferences, this,
            &RemapConditionDelegate::decreaseReferences, Qt::UniqueConnection);
        return editor;
    }
    return ExpressionDelegate::createEditor(parent, option, index);
}

void RemapConditionDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (index.column() == RemapConditionModel::NAME)
    {
        if (auto* selector = qobject_cast<ReferenceSelector*>(editor))
        {
            selector->selectItem(index.data(Qt::DisplayRole).toString());
            return;
        }
    }
    // The editor's type decides here, not the column, so this test has to match what
    // createEditor() built for the cell.
    if (auto* valueEditor = qobject_cast<ValueOrIndexedValueEditor*>(editor))
    {
        const VectorBounds bounds = vectorBoundsOf(index);
        valueEditor->setRemapValue(index.data(Qt::EditRole).toString(), bounds.left, bounds.right);
        return;
    }
    ExpressionDelegate::setEditorData(editor, index);
}

void RemapConditionDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (index.column() == RemapConditionModel::NAME)
    {
        if (auto* selector = qobject_cast<ReferenceSelector*>(editor))
        {
            model->setData(index, selector->currentText(), Qt::EditRole);
            return;
        }
    }
    if (auto* valueEditor = qobject_cast<ValueOrIndexedValueEditor*>(editor))
    {
        model->setData(index, valueEditor->getRemapValue(), Qt::EditRole);
        return;
    }
    ExpressionDelegate::setModelData(editor, model, index);
}

void RemapConditionDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    ExpressionDelegate::updateEditorGeometry(editor, option, index);
    const VectorBounds bounds = vectorBoundsOf(index);
    if (index.column() != RemapConditionModel::VALUE || !bounds.isVector || !editor->parentWidget())
    {
        return;
    }
    // The height grows by 23 for each bit. Bounds 7 and 0 give 23 * 8 + 92 = 276. In a viewport
    // 400 high, a cell at 100 leaves 300, so the editor starts at 80; a cell at 200 leaves too
    // little, so it moves up to 124 and ends at the lower edge. In a viewport only 200 high, top
    // is held at 0 and the height is cut to 200.
    const int wanted = static_cast<int>(23 * (qAbs(bounds.left - bounds.right) + 1) + 92);
    const int available = editor->parentWidget()->height();
    const int cellTop = option.rect.top();
    int top = wanted < available - cellTop ? cellTop - 20 : available - wanted;
    top = qMax(top, 0);
    editor->move(option.rect.left(), top);
    editor->setFixedHeight(qMin(available, wanted));
}

void RemapConditionDelegate::setAllPortNames(const QStringList& portNames)
{
    allPortNames_ = portNames;
}

// Affects the selectors created from now on; one that is already open keeps the names it was
// filled with.
void RemapConditionDelegate::setNewPortNames(const QStringList& portNames)
{
    availablePortNames_ = portNames;
}

int RemapConditionDelegate::descriptionColumn() const
{
    return -1;
}

bool RemapConditionDelegate::columnAcceptsExpression(int column) const
{
    return column == RemapConditionModel::VALUE;
}

// Reads the row only through siblings and roles of the index, so it works the same on a sorting
// proxy as on the model itself. Bounds 7 and 0 make a vector, while 3 and 3 do not.
RemapConditionDelegate::VectorBounds RemapConditionDelegate::vectorBoundsOf(const QModelIndex& index) const
{
    VectorBounds bounds;
    // Bounds in any base count by their value, as the model reads them.
    auto boundOf = [this, &index](int column, bool* isNumber) {
        const QString expression = index.sibling(index.row(), column).data(Qt::EditRole).toString();
        return expressionParser_->parseExpression(expression).toLongLong(isNumber, 10);
    };
    bool leftIsNumber = false;
    bool rightIsNumber = false;
    bounds.left = boundOf(RemapConditionModel::LEFT_BOUND, &leftIsNumber);
    bounds.right = boundOf(RemapConditionModel::RIGHT_BOUND, &rightIsNumber);
    // A port too wide for one array text, and the row of a single bit kept outside the array
    // text, have their value edited as one expression.
    const bool singleBit = !index.data(RemapConditionModel::KEPT_INDEX_ROLE).toString().isEmpty();
    bounds.isVector = leftIsNumber && rightIsNumber && bounds.left != bounds.right && !singleBit &&
        RemapConditionModel::hasArrayWidth(bounds.left, bounds.right);
    return bounds;
}
