/*
 * Builds the summary table of address blocks and wires it up, leaving the data work to the model.
 * Cell data runs from the map's blocks through MemoryMapModel and an expression proxy to the view,
 * and the delegate supplies the editors for the cells. Row commands go from the view's signals to
 * the model's slots. Changes, errors and parameter reference updates that the model and the
 * delegate report are passed on as the editor's own signals.
 */
#include "MemoryMapEditor.h"

#include "ExpressionProxyModel.h"
#include "MemoryMapDelegate.h"
#include "MemoryMapModel.h"
#include "MemoryTableSetup.h"

#include <common/EditableTableView.h>
#include <expressions/editors/ParameterCompleter.h>
#include <expressions/editors/ParameterTableSetup.h>

#include <QVBoxLayout>

MemoryMapEditor::MemoryMapEditor(QSharedPointer<Component> component, LibraryInterface* library,
    QSharedPointer<MemoryMapBase> memoryMapBase, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<AddressBlockValidator> validator, const QString& addressUnitBits, QWidget* parent) :
    QGroupBox(tr("Address blocks summary"), parent),
    view_(new EditableTableView(this)),
    model_(new MemoryMapModel(memoryMapBase, expressionParser, parameterFinder, expressionFormatter, validator,
        addressUnitBits, this))
{
    ParameterCompleter* completer = ParameterTableSetup::createCompleter(parameterFinder, expressionParser, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);

    auto* proxy = new ExpressionProxyModel(expressionParser, this);
    // These are the same four columns that isExpressionColumn() in the model names, so a column
    // that starts or stops holding expressions has to change in both places.
    for (int column : {MemoryMapModel::BASE_ADDRESS, MemoryMapModel::RANGE, MemoryMapModel::WIDTH,
             MemoryMapModel::IS_PRESENT})
    {
        proxy->setColumnToAcceptExpressions(column);
    }
    proxy->setSourceModel(model_);
    view_->setModel(proxy);

    MemoryTableSetup::setUpView(view_,
        MemoryTableSetup::csvFilePath(library, component, QStringLiteral("addrBlockList.csv")));

    // A view does not take ownership of its delegate or model, so the delegate, like the proxy,
    // has this editor as its parent and is deleted with it.
    auto* delegate = new MemoryMapDelegate(completer, parameterFinder, this);
    view_->setItemDelegate(delegate);
    // The sort is done by the proxy: rows appear from the lowest base address upwards while the
    // map's list keeps its own order.
    view_->sortByColumn(MemoryMapModel::BASE_ADDRESS, Qt::AscendingOrder);

    connect(model_, &MemoryMapModel::contentChanged, this, &MemoryMapEditor::contentChanged, Qt::UniqueConnection);
    connect(model_, &MemoryMapModel::graphicsChanged, this, &MemoryMapEditor::graphicsChanged, Qt::UniqueConnection);
    connect(model_, &MemoryMapModel::errorMessage, this, &MemoryMapEditor::errorMessage, Qt::UniqueConnection);
    connect(model_, &MemoryMapModel::itemAdded, this, &MemoryMapEditor::childAdded, Qt::UniqueConnection);
    connect(model_, &MemoryMapModel::itemRemoved, this, &MemoryMapEditor::childRemoved, Qt::UniqueConnection);
    connect(view_, &EditableTableView::addItem, model_, &MemoryMapModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &MemoryMapModel::onRemoveItem, Qt::UniqueConnection);
    // References are reported from two sides, by the delegate and by the model, which does so when
    // rows are removed or pasted or an expression is cleared. Both need forwarding for the usage
    // counts to stay right.
    connect(delegate, &MemoryMapDelegate::increaseReferences, this, &MemoryMapEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(delegate, &MemoryMapDelegate::decreaseReferences, this, &MemoryMapEditor::decreaseReferences,
        Qt::UniqueConnection);
    connect(model_, &MemoryMapModel::decreaseReferences, this, &MemoryMapEditor::decreaseReferences,
        Qt::UniqueConnection);
    connect(model_, &MemoryMapModel::increaseReferences, this, &MemoryMapEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(view_, &EditableTableView::copyRows, model_, &MemoryMapModel::onCopyRows, Qt::UniqueConnection);
    connect(view_, &EditableTableView::pasteRows, model_, &MemoryMapModel::onPasteRows, Qt::UniqueConnection);
    connect(this, &MemoryMapEditor::assignNewAddressUnitBits, model_, &MemoryMapModel::addressUnitBitsUpdated,
        Qt::UniqueConnection);
}

void MemoryMapEditor::refresh()
{
    view_->viewport()->update();
}
