/*
 * Builds the registers table of an address block and connects it to the surrounding page. The
 * model works on the block's register data, an expression-aware proxy sorts it, and the view shows
 * the proxy. One parser is shared by the model, the completer and the proxy, so they evaluate
 * expressions against the same parameters. Changes, errors, references and added or removed
 * children are passed on as signals of this widget, while the address unit size travels the other
 * way, from the page into the model.
 */
#include "AddressBlockEditor.h"

#include "AddressBlockDelegate.h"
#include "AddressBlockModel.h"
#include "ExpressionProxyModel.h"
#include "MemoryTableSetup.h"

#include <common/EditableTableView.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/editors/ParameterCompleter.h>
#include <expressions/editors/ParameterTableSetup.h>

#include <QVBoxLayout>

// The model is created in the body because it needs the parser, which does not exist yet in the
// initializer list. The address block must not be null, since the model reads its register data at
// once.
AddressBlockEditor::AddressBlockEditor(QSharedPointer<AddressBlock> addressBlock,
    QSharedPointer<Component> component, LibraryInterface* library, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<RegisterValidator> validator,
    QWidget* parent) :
    QGroupBox(tr("Registers summary"), parent),
    view_(new EditableTableView(this)),
    model_(nullptr)
{
    ParameterTableSetup::setUpRowHeader(view_);

    const QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(parameterFinder));
    model_ = new AddressBlockModel(addressBlock, parser, parameterFinder, expressionFormatter, validator, this);
    ParameterCompleter* completer = ParameterTableSetup::createCompleter(parameterFinder, parser, this);

    auto* proxy = new ExpressionProxyModel(parser, this);
    for (int column : {AddressBlockModel::OFFSET, AddressBlockModel::SIZE, AddressBlockModel::DIMENSION,
             AddressBlockModel::IS_PRESENT})
    {
        // Marks the columns whose cells hold expressions and not plain values, so that the proxy
        // can treat them accordingly. The columns must match those in the delegate and the model.
        proxy->setColumnToAcceptExpressions(column);
    }
    proxy->setSourceModel(model_);
    view_->setModel(proxy);

    MemoryTableSetup::setUpView(view_,
        MemoryTableSetup::csvFilePath(library, component, QStringLiteral("registerList.csv")));

    auto* delegate = new AddressBlockDelegate(completer, parameterFinder, this);
    view_->setItemDelegate(delegate);
    // This comes after the proxy has been given to the view, because sorting acts on the model the
    // view holds at that moment. The order on screen is thus the proxy's, and the register data
    // itself is not rearranged.
    view_->sortByColumn(AddressBlockModel::OFFSET, Qt::AscendingOrder);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);

    // The signal of this widget drives the model's slot. The model divides register sizes by this
    // number when it proposes an offset for a new register.
    connect(this, &AddressBlockEditor::addressUnitBitsChanged, model_, &AddressBlockModel::addressUnitBitsChanged,
        Qt::UniqueConnection);
    connect(model_, &AddressBlockModel::contentChanged, this, &AddressBlockEditor::contentChanged,
        Qt::UniqueConnection);
    connect(model_, &AddressBlockModel::graphicsChanged, this, &AddressBlockEditor::graphicsChanged,
        Qt::UniqueConnection);
    connect(model_, &AddressBlockModel::errorMessage, this, &AddressBlockEditor::errorMessage, Qt::UniqueConnection);
    // The numbers passed on here are positions in the block's register data and not rows on
    // screen, which the proxy may have sorted differently.
    connect(model_, &AddressBlockModel::itemAdded, this, &AddressBlockEditor::childAdded, Qt::UniqueConnection);
    connect(model_, &AddressBlockModel::itemRemoved, this, &AddressBlockEditor::childRemoved, Qt::UniqueConnection);
    connect(view_, &EditableTableView::addItem, model_, &AddressBlockModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &AddressBlockModel::onRemoveItem, Qt::UniqueConnection);
    connect(delegate, &AddressBlockDelegate::increaseReferences, this, &AddressBlockEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(delegate, &AddressBlockDelegate::decreaseReferences, this, &AddressBlockEditor::decreaseReferences,
        Qt::UniqueConnection);
    connect(model_, &AddressBlockModel::decreaseReferences, this, &AddressBlockEditor::decreaseReferences,
        Qt::UniqueConnection);
    connect(model_, &AddressBlockModel::increaseReferences, this, &AddressBlockEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(view_, &EditableTableView::copyRows, model_, &AddressBlockModel::onCopyRows, Qt::UniqueConnection);
    connect(view_, &EditableTableView::pasteRows, model_, &AddressBlockModel::onPasteRows, Qt::UniqueConnection);
}

void AddressBlockEditor::refresh()
{
    // This only schedules a repaint of the visible cells. The model is not reset, so the selection
    // and scroll position stay as they are.
    view_->viewport()->update();
}
