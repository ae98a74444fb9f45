/*
 * Puts the address spaces of a component into an editable table. Data passes from
 * AddressSpacesModel through ExpressionProxyModel to the view, with AddressSpacesDelegate
 * supplying the cell editors. Row commands from the view go straight to the model's slots, while
 * the model's notices of changes, added and removed spaces and parameter references are passed on
 * as signals of this page. A double click on a binding cell is mapped back to the model and may
 * end in selectBusInterface.
 */
#include "AddressSpacesEditor.h"

#include "AddressSpacesDelegate.h"
#include "AddressSpacesModel.h"

#include <common/EditableTableView.h>
#include <common/SummaryLabel.h>
#include <componenteditor/memoryMaps/ExpressionProxyModel.h>
#include <componenteditor/memoryMaps/MemoryTableSetup.h>
#include <expressions/editors/ParameterCompleter.h>
#include <expressions/editors/ParameterTableSetup.h>

#include <QVBoxLayout>

AddressSpacesEditor::AddressSpacesEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<AddressSpaceValidator> addressSpaceValidator) :
    ItemEditor(component, handler),
    view_(new EditableTableView(this)),
    model_(new AddressSpacesModel(component, parameterFinder, expressionFormatter, addressSpaceValidator, this)),
    proxy_(nullptr)
{
    model_->setExpressionParser(expressionParser);

    auto* proxy = new ExpressionProxyModel(expressionParser, this);
    proxy->setColumnToAcceptExpressions(AddressSpacesModel::RANGE);
    proxy->setColumnToAcceptExpressions(AddressSpacesModel::WIDTH);
    proxy->setSourceModel(model_);
    proxy_ = proxy;
    view_->setModel(proxy_);

    MemoryTableSetup::setUpView(view_,
        MemoryTableSetup::csvFilePath(handler, component, QStringLiteral("addrSpaceList.csv")));

    ParameterCompleter* completer = ParameterTableSetup::createCompleter(parameterFinder, expressionParser, this);
    auto* delegate = new AddressSpacesDelegate(completer, parameterFinder, this);
    view_->setItemDelegate(delegate);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new SummaryLabel(tr("Address spaces summary"), this), 0, Qt::AlignCenter);
    layout->addWidget(view_);
    layout->setContentsMargins(0, 0, 0, 0);

    // With Qt::UniqueConnection, connecting the same signal and slot again fails instead of
    // running the slot twice per signal.
    const auto unique = Qt::UniqueConnection;
    connect(model_, &AddressSpacesModel::contentChanged, this, &AddressSpacesEditor::contentChanged, unique);
    connect(model_, &AddressSpacesModel::addrSpaceAdded, this, &AddressSpacesEditor::childAdded, unique);
    connect(model_, &AddressSpacesModel::addrSpaceRemoved, this, &AddressSpacesEditor::childRemoved, unique);
    connect(view_, &EditableTableView::addItem, model_, &AddressSpacesModel::onAddItem, unique);
    connect(view_, &EditableTableView::removeItem, model_, &AddressSpacesModel::onRemoveItem, unique);
    connect(view_, &EditableTableView::doubleClicked, this, &AddressSpacesEditor::onDoubleClick, unique);
    // Reference changes come from two sides, the delegate and, further down, the model, which
    // reports cleared, removed or pasted expressions. Both feed the same two signals of the page.
    connect(delegate, &AddressSpacesDelegate::increaseReferences, this, &AddressSpacesEditor::increaseReferences,
        unique);
    connect(delegate, &AddressSpacesDelegate::decreaseReferences, this, &AddressSpacesEditor::decreaseReferences,
        unique);
    connect(model_, &AddressSpacesModel::decreaseReferences, this, &AddressSpacesEditor::decreaseReferences, unique);
    connect(model_, &AddressSpacesModel::increaseReferences, this, &AddressSpacesEditor::increaseReferences, unique);
    connect(view_, &EditableTableView::copyRows, model_, &AddressSpacesModel::onCopyRows, unique);
    connect(view_, &EditableTableView::pasteRows, model_, &AddressSpacesModel::onPasteRows, unique);
    connect(model_, &AddressSpacesModel::aubChangedOnRow, this, &AddressSpacesEditor::aubChangedOnRow, unique);
}

void AddressSpacesEditor::refresh()
{
    // Updating a scroll area does not repaint its viewport, where the cells are drawn, so the
    // viewport is asked as well.
    view_->update();
    view_->viewport()->update();
}

void AddressSpacesEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/addressspaces.html"));
}

void AddressSpacesEditor::onDoubleClick(const QModelIndex& index)
{
    // The index belongs to the proxy, whose rows can differ from those of the model, so it is
    // mapped before the column is compared.
    const QModelIndex sourceIndex = proxy_->mapToSource(index);
    if (!sourceIndex.isValid() || sourceIndex.column() != AddressSpacesModel::MASTER_BINDING)
    {
        return;
    }
    // The model answers Qt::UserRole with the list of bound interface names. The displayed text
    // would not do, as it reads "No binding" or joins several names. With no name or with two
    // there is no single target, and the click does nothing.
    const QStringList interfaces = sourceIndex.data(Qt::UserRole).toStringList();
    if (interfaces.size() == 1)
    {
        emit selectBusInterface(interfaces.first());
    }
}
