/*
 * Builds the summary table of memory maps and wires its parts together. The model works on the
 * component, a sorting proxy stands between it and the view, and the delegate supplies cell
 * editors with parameter completion. Row commands go from the view straight to the model's slots,
 * and the signals of model and delegate are passed on as signals of this widget, so its owner
 * needs to know neither of them.
 */
#include "MemoryMapsEditor.h"

#include "MemoryMapsDelegate.h"
#include "MemoryMapsModel.h"
#include "MemoryMapsView.h"
#include "MemoryTableSetup.h"

#include <common/SummaryLabel.h>
#include <docmodel/component/Component.h>
#include <expressions/editors/ComponentParameterModel.h>
#include <expressions/editors/ParameterCompleter.h>

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

MemoryMapsEditor::MemoryMapsEditor(QSharedPointer<Component> component,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ExpressionFormatter> expressionFormatter, LibraryInterface* handler,
    QSharedPointer<MemoryMapValidator> memoryMapValidator) :
    ItemEditor(component, handler),
    view_(new MemoryMapsView(this)),
    proxy_(new QSortFilterProxyModel(this)),
    model_(new MemoryMapsModel(component, parameterFinder, expressionParser, expressionFormatter,
        memoryMapValidator, this)),
    delegate_(nullptr)
{
    auto* summaryLabel = new SummaryLabel(tr("Memory maps summary"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summaryLabel, 0, Qt::AlignCenter);
    layout->addWidget(view_);
    layout->setContentsMargins(0, 0, 0, 0);

    proxy_->setSourceModel(model_);
    view_->setModel(proxy_);
    // With case ignored, "alpha" sorts before "Beta"; the proxy's default order would put the
    // capital letter first.
    proxy_->setSortCaseSensitivity(Qt::CaseInsensitive);

    view_->setDefaultImportExportPath(
        MemoryTableSetup::csvFilePath(handler, component, QStringLiteral("memMapsList.csv")));
    view_->setAllowImportExport(true);
    view_->setSortingEnabled(true);
    // Each column opens wide enough for its header's lines and the sort arrow.
    QHeaderView* header = view_->header();
    // The header has no sections until the view has its model, so this has to follow setModel(). A
    // section 100 wide with a hint of 140 grows to 140, and one already 160 wide stays.
    for (int section = 0; section < header->count(); ++section)
    {
        header->resizeSection(section, qMax(header->sectionSize(section), header->sectionSizeHint(section)));
    }

    auto* parameterModel = new ComponentParameterModel(parameterFinder, this);
    parameterModel->setExpressionParser(expressionParser);
    auto* completer = new ParameterCompleter(this);
    completer->setModel(parameterModel);

    // Created here rather than in the initializer list because it needs the completer, which in
    // turn needs the parameter model.
    delegate_ = new MemoryMapsDelegate(completer, parameterFinder, component->getRemapStateNames(), this);
    view_->setItemDelegate(delegate_);

    // Runs last, since it connects delegate_, which is null until it is created above.
    connectSignals();
}

void MemoryMapsEditor::refresh()
{
    // The delegate holds its own list of names, so states added to or removed from the component
    // reach its selectors only through this call.
    delegate_->setRemapStateNames(component()->getRemapStateNames());
    // The model reads the component's objects each time a cell is painted, so a repaint is enough
    // to show a value changed elsewhere.
    view_->viewport()->update();
    view_->expandAll();
}

QSize MemoryMapsEditor::sizeHint() const
{
    return QSize(700, 300);
}

void MemoryMapsEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/memorymaps.html"));
}

void MemoryMapsEditor::onDoubleClick(const QModelIndex& index)
{
    // The view works with the proxy's indexes, whose rows follow the sorting. Sorted, row 0 may be
    // row 4 of the model.
    const QModelIndex sourceIndex = proxy_->mapToSource(index);
    if (!sourceIndex.isValid() || sourceIndex.column() != MemoryMapsModel::SLAVE_BINDING)
    {
        return;
    }
    // The user role gives the bound interfaces as a list, not as the joined text of the cell. With
    // none or with several there is no single one to select, so nothing is emitted.
    const QStringList interfaces = sourceIndex.data(Qt::UserRole).toStringList();
    if (interfaces.size() == 1)
    {
        emit selectBusInterface(interfaces.first());
    }
}

void MemoryMapsEditor::connectSignals()
{
    connect(model_, &MemoryMapsModel::contentChanged, this, &MemoryMapsEditor::contentChanged, Qt::UniqueConnection);
    connect(model_, &MemoryMapsModel::graphicsChanged, this, &MemoryMapsEditor::graphicsChanged,
        Qt::UniqueConnection);
    connect(model_, &MemoryMapsModel::memoryMapAdded, this, &MemoryMapsEditor::childAdded, Qt::UniqueConnection);
    connect(model_, &MemoryMapsModel::memoryMapRemoved, this, &MemoryMapsEditor::childRemoved,
        Qt::UniqueConnection);
    connect(model_, &MemoryMapsModel::increaseReferences, this, &MemoryMapsEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(model_, &MemoryMapsModel::decreaseReferences, this, &MemoryMapsEditor::decreaseReferences,
        Qt::UniqueConnection);
    // The presence cells count their references as the user edits them, as every other
    // expression of the component does.
    connect(delegate_, &MemoryMapsDelegate::increaseReferences, this, &MemoryMapsEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(delegate_, &MemoryMapsDelegate::decreaseReferences, this, &MemoryMapsEditor::decreaseReferences,
        Qt::UniqueConnection);
    connect(model_, &MemoryMapsModel::memoryRemapAdded, this, &MemoryMapsEditor::memoryRemapAdded,
        Qt::UniqueConnection);
    connect(model_, &MemoryMapsModel::memoryRemapRemoved, this, &MemoryMapsEditor::memoryRemapRemoved,
        Qt::UniqueConnection);
    connect(model_, &MemoryMapsModel::aubChangedOnRow, this, &MemoryMapsEditor::changeInAddressUnitBitsOnRow,
        Qt::UniqueConnection);

    // These commands bypass the proxy, so the indexes they carry must already belong to the model,
    // which recognizes its rows by the pointer inside the index.
    connect(view_, &MemoryMapsView::addItem, model_, &MemoryMapsModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &MemoryMapsView::removeItem, model_, &MemoryMapsModel::onRemoveItem, Qt::UniqueConnection);
    connect(view_, &MemoryMapsView::addMemoryRemapItem, model_, &MemoryMapsModel::onAddMemoryRemap,
        Qt::UniqueConnection);
    connect(view_, &MemoryMapsView::doubleClicked, this, &MemoryMapsEditor::onDoubleClick, Qt::UniqueConnection);
    connect(view_, &MemoryMapsView::copyRows, model_, &MemoryMapsModel::onCopyRows, Qt::UniqueConnection);
    connect(view_, &MemoryMapsView::pasteRows, model_, &MemoryMapsModel::onPasteRows, Qt::UniqueConnection);
}
