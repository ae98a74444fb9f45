/*
 * Edits the local memory map of an address space through name fields, a check box and a table of
 * address blocks. The name fields and the table model work on the map held here, while the space
 * points to that map only as long as the box is ticked. Table edits pass from the view through the
 * proxy to the model, whose signals the box sends on as its own. A tick by the user is written to
 * the space and then reported, while refresh() goes the other way and reads the space silently.
 */
#include "LocalMemoryMapEditor.h"

#include <common/EditableTableView.h>
#include <common/NameGroupEditor.h>
#include <common/SummaryLabel.h>
#include <componenteditor/memoryMaps/ExpressionProxyModel.h>
#include <componenteditor/memoryMaps/MemoryMapDelegate.h>
#include <componenteditor/memoryMaps/MemoryMapModel.h>
#include <componenteditor/memoryMaps/MemoryRemapExpressionGatherer.h>
#include <componenteditor/memoryMaps/MemoryTableRules.h>
#include <componenteditor/memoryMaps/MemoryTableSetup.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/MemoryMapBase.h>
#include <docmodel/component/MemoryMapBaseValidator.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/editors/ParameterCompleter.h>
#include <expressions/editors/ParameterTableSetup.h>

#include <QVBoxLayout>

LocalMemoryMapEditor::LocalMemoryMapEditor(QSharedPointer<AddressSpace> addrSpace,
    QSharedPointer<Component> component, LibraryInterface* handler, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<MemoryMapBaseValidator> memoryMapValidator, QWidget* parent) :
    QGroupBox(tr("Local memory map"), parent),
    addressSpace_(addrSpace),
    localMemoryMap_(addrSpace->getLocalMemoryMap()),
    nameEditor_(nullptr),
    view_(new EditableTableView(this)),
    model_(nullptr),
    component_(component),
    handler_(handler),
    parameterFinder_(parameterFinder)
{
    // Without a map in the space, an empty one is held here so that the name editor and the model
    // have something to work on. The space does not receive it until the box is ticked.
    if (!localMemoryMap_)
    {
        localMemoryMap_.reset(new MemoryMapBase());
    }
    nameEditor_ = new NameGroupEditor(localMemoryMap_, this, tr("Names"));
    nameEditor_->setTitle(tr("Memory map name and description"));

    // Ticked whenever the space has a local map: an empty map is one the schema allows.
    setCheckable(true);
    // Set before toggled is connected below. Otherwise opening the page would run
    // onToggledByUser() and report rows and references that are already known.
    setChecked(addressSpace_->hasLocalMemoryMap());

    // The model, the completer and the proxy share this parser, so they resolve parameters through
    // the same finder.
    QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(parameterFinder));
    // The address unit bits are handed over as they are now; later values arrive through
    // assignNewAddressUnitBits.
    model_ = new MemoryMapModel(localMemoryMap_, parser, parameterFinder, expressionFormatter,
        memoryMapValidator->getAddressBlockValidator(), addressSpace_->getAddressUnitBits(), this);

    ParameterCompleter* completer = ParameterTableSetup::createCompleter(parameterFinder, parser, this);

    auto* proxy = new ExpressionProxyModel(parser, this);
    proxy->setColumnToAcceptExpressions(MemoryMapModel::BASE_ADDRESS);
    proxy->setColumnToAcceptExpressions(MemoryMapModel::RANGE);
    proxy->setSourceModel(model_);
    view_->setModel(proxy);

    auto* summaryLabel = new SummaryLabel(tr("Address blocks"), this);

    MemoryTableSetup::setUpView(view_,
        MemoryTableSetup::csvFilePath(handler, component, QStringLiteral("localAddrBlockList.csv")));
    auto* delegate = new MemoryMapDelegate(completer, parameterFinder, this);
    view_->setItemDelegate(delegate);
    view_->sortByColumn(MemoryMapModel::BASE_ADDRESS, Qt::AscendingOrder);

    const auto unique = Qt::UniqueConnection;
    connect(this, &QGroupBox::toggled, this, &LocalMemoryMapEditor::onToggledByUser, unique);
    connect(nameEditor_, &NameGroupEditor::contentChanged, this, &LocalMemoryMapEditor::contentChanged, unique);
    connect(model_, &MemoryMapModel::contentChanged, this, &LocalMemoryMapEditor::contentChanged, unique);
    connect(model_, &MemoryMapModel::errorMessage, this, &LocalMemoryMapEditor::errorMessage, unique);
    connect(model_, &MemoryMapModel::itemAdded, this, &LocalMemoryMapEditor::itemAdded, unique);
    connect(model_, &MemoryMapModel::itemRemoved, this, &LocalMemoryMapEditor::itemRemoved, unique);
    connect(model_, &MemoryMapModel::graphicsChanged, this, &LocalMemoryMapEditor::graphicsChanged, unique);
    // Adding or removing a row changes the picture too, so these signals are sent on a second time
    // as graphicsChanged. Slots run in the order of connection, so listeners hear of the row first
    // and of the picture second.
    connect(model_, &MemoryMapModel::itemAdded, this, &LocalMemoryMapEditor::graphicsChanged, unique);
    connect(model_, &MemoryMapModel::itemRemoved, this, &LocalMemoryMapEditor::graphicsChanged, unique);
    connect(view_, &EditableTableView::addItem, model_, &MemoryMapModel::onAddItem, unique);
    connect(view_, &EditableTableView::removeItem, model_, &MemoryMapModel::onRemoveItem, unique);
    connect(delegate, &MemoryMapDelegate::increaseReferences, this, &LocalMemoryMapEditor::increaseReferences,
        unique);
    connect(delegate, &MemoryMapDelegate::decreaseReferences, this, &LocalMemoryMapEditor::decreaseReferences,
        unique);
    connect(model_, &MemoryMapModel::decreaseReferences, this, &LocalMemoryMapEditor::decreaseReferences, unique);
    connect(model_, &MemoryMapModel::increaseReferences, this, &LocalMemoryMapEditor::increaseReferences, unique);
    connect(view_, &EditableTableView::copyRows, model_, &MemoryMapModel::onCopyRows, unique);
    connect(view_, &EditableTableView::pasteRows, model_, &MemoryMapModel::onPasteRows, unique);
    // This one runs inward: the box emits the signal and its own model receives it.
    connect(this, &LocalMemoryMapEditor::assignNewAddressUnitBits, model_, &MemoryMapModel::addressUnitBitsUpdated,
        unique);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameEditor_);
    layout->addWidget(summaryLabel, 0, Qt::AlignCenter);
    layout->addWidget(view_);
}

void LocalMemoryMapEditor::refresh()
{
    nameEditor_->refresh();
    view_->viewport()->update();
    // A changed check state would emit toggled, and onToggledByUser() would then report rows and
    // references although the user did nothing. The earlier blocking state is restored, not simply
    // cleared, so that a block set by a caller stays in force.
    const bool wasBlocked = blockSignals(true);
    setChecked(addressSpace_->hasLocalMemoryMap());
    blockSignals(wasBlocked);
}

void LocalMemoryMapEditor::onCheckStateChanged()
{
    // A null pointer takes the map away from the space, while localMemoryMap_ keeps the map and
    // its blocks alive.
    addressSpace_->setLocalMemoryMap(isChecked() ? localMemoryMap_ : QSharedPointer<MemoryMapBase>());
}

void LocalMemoryMapEditor::onToggledByUser()
{
    // Goes first, so that listeners to the signals below find the space in its new state.
    onCheckStateChanged();
    const QList<QSharedPointer<MemoryBlockBase>>& blocks = *localMemoryMap_->getMemoryBlocks();
    // Read from the map held here, since after an untick the space no longer has one.
    const QStringList expressions = MemoryRemapExpressionGatherer().getExpressions(localMemoryMap_);
    if (isChecked())
    {
        // Counting upwards makes each index the next free row: 0, then 1, then 2.
        for (int index = 0; index < blocks.size(); ++index)
        {
            emit itemAdded(index);
        }
        MemoryTableRules::reportReferences(model_, parameterFinder_, expressions,
            MemoryTableRules::Direction::ENTERING);
    }
    else
    {
        MemoryTableRules::reportReferences(model_, parameterFinder_, expressions,
            MemoryTableRules::Direction::LEAVING);
        // Goes from the last row to the first so that the remaining indexes stay right. With three
        // blocks it reports 2, 1, 0; going upwards, removing row 0 would move the others to 0 and
        // 1, and index 1 would then hit the wrong row.
        for (int index = blocks.size() - 1; index >= 0; --index)
        {
            emit itemRemoved(index);
        }
    }
    emit contentChanged();
    emit graphicsChanged();
}
