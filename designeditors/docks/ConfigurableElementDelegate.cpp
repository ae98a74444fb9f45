/*
 * Picks and drives the editor of a value cell: an ArrayView in a QScrollArea where the row gives
 * two usable integer bounds, an expression editor for other values. The item view calls the
 * methods one by one for the same editor, so each asks arrayViewOf again which kind it got and
 * leaves anything but an array to the base class. For an array, setEditorData fills a
 * ParameterArrayModel from the cell's text, and setModelData writes that model back as one text.
 * The row's bounds, type and choice are read from sibling columns of the edited index.
 */
#include "ConfigurableElementDelegate.h"

#include "ConfigurableElementsModel.h"

#include <docmodel/common/Choice.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/editors/ArrayDelegate.h>
#include <expressions/editors/ArrayView.h>
#include <expressions/editors/ExpressionEditor.h>
#include <expressions/editors/ParameterArrayModel.h>

#include <QPainter>
#include <QScrollArea>

namespace
{
// Larger arrays would take a row each; their values are edited as one text.
constexpr qint64 MAXIMUM_ELEMENT_COUNT = 65536;

constexpr int ROW_HEIGHT = 20;
}

ConfigurableElementDelegate::ConfigurableElementDelegate(QCompleter* parameterCompleter,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> designFormatter,
    QObject* parent) :
    ChoiceCreatorDelegate(parameterCompleter, parameterFinder, parent),
    designFormatter_(designFormatter)
{
}

void ConfigurableElementDelegate::setChoices(QSharedPointer<QList<QSharedPointer<Choice>>> choices)
{
    ChoiceCreatorDelegate::setChoices(choices);
}

void ConfigurableElementDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    QStyleOptionViewItem decoratedRight(option);
    decoratedRight.decorationPosition = QStyleOptionViewItem::Right;
    // The base of the base class is called directly, so that the option with the icon moved to the
    // right is what gets drawn.
    QStyledItemDelegate::paint(painter, decoratedRight, index);

    // Only elements have a parent; group rows stay without the line.
    if (index.parent().isValid())
    {
        const QPen oldPen = painter->pen();
        QPen gridPen(Qt::lightGray);
        gridPen.setWidth(1);
        painter->setPen(gridPen);
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        // The painter goes on to other cells, which must not inherit the grid's pen.
        painter->setPen(oldPen);
    }
}

QSize ConfigurableElementDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(ChoiceCreatorDelegate::sizeHint(option, index).width(), ROW_HEIGHT);
}

QWidget* ConfigurableElementDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() == valueColumn())
    {
        if (isArrayElement(index))
        {
            auto* scrollArea = new QScrollArea(parent);
            scrollArea->setWidgetResizable(true);
            auto* view = new ArrayView(scrollArea);
            scrollArea->setWidget(view);
            if (scrollArea->parentWidget())
            {
                // Qt drops an event filter when the filtering object is destroyed, so the view
                // needs no removal when the editor closes.
                scrollArea->parentWidget()->installEventFilter(view);
            }
            return scrollArea;
        }
        return createExpressionEditor(parent);
    }
    return MultilineDescriptionDelegate::createEditor(parent, option, index);
}

void ConfigurableElementDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    ArrayView* view = arrayViewOf(editor);
    if (!view || index.column() != valueColumn())
    {
        ChoiceCreatorDelegate::setEditorData(editor, index);
        return;
    }

    const Bounds bounds = arrayBounds(index);
    const QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(getParameterFinder()));
    const QSharedPointer<Choice> choice = findChoice(index);
    // Bounds 7 and 0 give |7 - 0| + 1 = 8 elements, numbered from the smaller bound, 0. The casts
    // to int hold because isArrayElement admitted only bounds less than 65536 apart.
    auto* arrayModel = new ParameterArrayModel(static_cast<int>(qAbs(bounds.left - bounds.right) + 1), parser,
        getParameterFinder(), designFormatter_, choice, QColor(QStringLiteral("LemonChiffon")),
        static_cast<int>(qMin(bounds.left, bounds.right)), view);
    arrayModel->setArrayData(index.sibling(index.row(), valueColumn()).data(Qt::EditRole).toString());
    arrayModel->setParameterType(
        index.sibling(index.row(), ConfigurableElementsModel::TYPE).data(Qt::DisplayRole).toString());

    auto* elementDelegate = new ArrayDelegate(getParameterCompleter(), getParameterFinder(), choice,
        parent() ? parent() : view);
    view->setItemDelegate(elementDelegate);
    view->setModel(arrayModel);
    view->setSortingEnabled(false);
    view->resizeColumnsToContents();

    // This method is const, but connect needs a receiver it may change; reference counts changed
    // by single elements are passed on through this delegate.
    auto* self = const_cast<ConfigurableElementDelegate*>(this);
    connect(elementDelegate, &ArrayDelegate::increaseReferences, self,
        &ConfigurableElementDelegate::increaseReferences);
    connect(elementDelegate, &ArrayDelegate::decreaseReferences, self,
        &ConfigurableElementDelegate::decreaseReferences);
}

void ConfigurableElementDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
    const QModelIndex& index) const
{
    ArrayView* view = arrayViewOf(editor);
    if (!view || index.column() != valueColumn())
    {
        ChoiceCreatorDelegate::setModelData(editor, model, index);
        return;
    }
    // The view has no model until setEditorData has run; then nothing is written.
    if (auto* arrayModel = qobject_cast<ParameterArrayModel*>(view->model()))
    {
        model->setData(index, arrayModel->getArrayData(), Qt::EditRole);
    }
}

void ConfigurableElementDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    ChoiceCreatorDelegate::updateEditorGeometry(editor, option, index);
    if (!arrayViewOf(editor) || index.column() != valueColumn())
    {
        return;
    }

    const Bounds bounds = arrayBounds(index);
    QWidget* area = editor->parentWidget();
    if (area)
    {
        editor->setFixedWidth(qMax(area->width() - option.rect.left(), 0));
    }

    // The height grows with the array: bounds 7 and 0 ask for 8 * (3 * 7 + 6) = 216 pixels. In an
    // area 300 high, a row at 50 leaves 250, so the editor opens at the row. A row at 200 leaves
    // only 100, so the editor moves up to 300 - 216 = 84 and ends at the area's lower edge. An
    // array taller than the area starts at 0 and is cut to the area's height.
    const qint64 wanted = 8 * (3 * qAbs(bounds.left - bounds.right) + 6);
    const qint64 available = area ? area->height() : wanted;
    if (wanted < available - option.rect.top())
    {
        editor->move(option.rect.topLeft());
    }
    else
    {
        editor->move(option.rect.left(), static_cast<int>(qMax<qint64>(available - wanted, 0)));
    }
    editor->setFixedHeight(static_cast<int>(qMin(wanted, available)));
}

bool ConfigurableElementDelegate::isArrayElement(const QModelIndex& index) const
{
    const Bounds bounds = arrayBounds(index);
    // The difference is one less than the element count, so bounds 65535 and 0, with 65536
    // elements, are the largest pair that passes.
    return bounds.valid && qAbs(bounds.left - bounds.right) < MAXIMUM_ELEMENT_COUNT;
}

int ConfigurableElementDelegate::descriptionColumn() const
{
    // No valid index has column -1, so no column here is the description column.
    return -1;
}

bool ConfigurableElementDelegate::columnAcceptsExpression(int column) const
{
    return column == ConfigurableElementsModel::VALUE;
}

QString ConfigurableElementDelegate::choiceNameOnRow(const QModelIndex& index) const
{
    return index.sibling(index.row(), ConfigurableElementsModel::CHOICE).data(Qt::DisplayRole).toString();
}

int ConfigurableElementDelegate::valueColumn() const
{
    return ConfigurableElementsModel::VALUE;
}

// Reads the bounds from the row's display texts. An empty text or one that is not a plain integer
// fails toInt and leaves valid false. The qint64 fields keep the difference of two extreme int
// bounds from overflowing.
ConfigurableElementDelegate::Bounds ConfigurableElementDelegate::arrayBounds(const QModelIndex& index) const
{
    Bounds bounds;
    if (!index.isValid())
    {
        return bounds;
    }
    bool leftOk = false;
    bool rightOk = false;
    bounds.left = index.sibling(index.row(), ConfigurableElementsModel::ARRAY_LEFT)
                      .data(Qt::DisplayRole).toString().toInt(&leftOk);
    bounds.right = index.sibling(index.row(), ConfigurableElementsModel::ARRAY_RIGHT)
                       .data(Qt::DisplayRole).toString().toInt(&rightOk);
    bounds.valid = leftOk && rightOk;
    return bounds;
}

ArrayView* ConfigurableElementDelegate::arrayViewOf(QWidget* editor)
{
    auto* scrollArea = qobject_cast<QScrollArea*>(editor);
    return scrollArea ? qobject_cast<ArrayView*>(scrollArea->widget()) : nullptr;
}
