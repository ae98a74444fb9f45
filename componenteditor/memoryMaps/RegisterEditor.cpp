/*
 * Assembles the fields table of one register and passes its signals on. The view reads the model
 * through a sorting proxy, while the delegate supplies the cell editors. After construction the
 * widget holds no field data of its own: edits go straight into the model, and what the model and
 * the delegate report leaves as the editor's own signals.
 */
#include "RegisterEditor.h"

#include "ExpressionProxyModel.h"
#include "MemoryTableSetup.h"
#include "RegisterDelegate.h"
#include "RegisterTableModel.h"

#include <common/EditableTableView.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/editors/ParameterCompleter.h>
#include <expressions/editors/ParameterTableSetup.h>

#include <QVBoxLayout>

RegisterEditor::RegisterEditor(QSharedPointer<Register> targetRegister, QSharedPointer<Component> component,
    LibraryInterface* library, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<FieldValidator> validator,
    QWidget* parent) :
    QGroupBox(tr("Fields summary"), parent),
    view_(new EditableTableView(this)),
    model_(nullptr)
{
    ParameterTableSetup::setUpRowHeader(view_);

    // One parser serves the model, the completer and the proxy, so an expression has the same
    // value wherever it is evaluated.
    const QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(parameterFinder));
    model_ = new RegisterTableModel(targetRegister, parser, parameterFinder, expressionFormatter, validator, this);
    ParameterCompleter* completer = ParameterTableSetup::createCompleter(parameterFinder, parser, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);

    // The reset value and mask sort as text.
    auto* proxy = new ExpressionProxyModel(parser, this);
    // These columns are the ones not left to text order, in which 10 would come before 9.
    for (int column : {RegisterTableModel::OFFSET, RegisterTableModel::WIDTH, RegisterTableModel::IS_PRESENT})
    {
        proxy->setColumnToAcceptExpressions(column);
    }
    proxy->setSourceModel(model_);
    view_->setModel(proxy);

    MemoryTableSetup::setUpView(view_,
        MemoryTableSetup::csvFilePath(library, component, QStringLiteral("fieldListing.csv")));

    // A view does not take ownership of its delegate or its model, hence the parent given to the
    // delegate, the proxy and the table model.
    auto* delegate = new RegisterDelegate(completer, parameterFinder, this);
    view_->setItemDelegate(delegate);
    // Sorting happens in the proxy, so a row's place on the screen need not be its place in the
    // register's field list.
    view_->sortByColumn(RegisterTableModel::OFFSET, Qt::AscendingOrder);

    connect(model_, &RegisterTableModel::graphicsChanged, this, &RegisterEditor::graphicsChanged,
        Qt::UniqueConnection);
    // Both contentChanged and dataChanged of the model end in the editor's contentChanged. One
    // successful cell edit raises both, so receivers must cope with repeated signals.
    connect(model_, &RegisterTableModel::contentChanged, this, &RegisterEditor::contentChanged, Qt::UniqueConnection);
    connect(model_, &RegisterTableModel::fieldAdded, this, &RegisterEditor::childAdded, Qt::UniqueConnection);
    connect(model_, &RegisterTableModel::fieldRemoved, this, &RegisterEditor::childRemoved, Qt::UniqueConnection);
    connect(model_, &RegisterTableModel::dataChanged, this, &RegisterEditor::contentChanged, Qt::UniqueConnection);
    // Usage counts change from two sides: the delegate reports for edited expressions, the model
    // for cleared cells and for rows that are removed or pasted.
    connect(delegate, &RegisterDelegate::increaseReferences, this, &RegisterEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(delegate, &RegisterDelegate::decreaseReferences, this, &RegisterEditor::decreaseReferences,
        Qt::UniqueConnection);
    connect(view_, &EditableTableView::addItem, model_, &RegisterTableModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &RegisterTableModel::onRemoveItem, Qt::UniqueConnection);
    connect(model_, &RegisterTableModel::decreaseReferences, this, &RegisterEditor::decreaseReferences,
        Qt::UniqueConnection);
    connect(model_, &RegisterTableModel::increaseReferences, this, &RegisterEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(view_, &EditableTableView::copyRows, model_, &RegisterTableModel::onCopyRows, Qt::UniqueConnection);
    connect(view_, &EditableTableView::pasteRows, model_, &RegisterTableModel::onPasteRows, Qt::UniqueConnection);
}

void RegisterEditor::refresh()
{
    // Only schedules a repaint, so the selection stays. Rows added to or removed from the field
    // list behind the model's back are not announced to the view by this.
    view_->viewport()->update();
}
