/*
 * Shows the segments of an address space in a table that can be edited, copied and pasted. The
 * view talks to the model through a sorting proxy, and the signals of the model and the delegate
 * leave through the box's own signals. One expression parser serves the model, the completer and
 * the proxy, so a cell is evaluated the same way in each.
 */
#include "SegmentEditor.h"

#include "SegmentDelegate.h"
#include "SegmentsModel.h"

#include <common/EditableTableView.h>
#include <componenteditor/memoryMaps/ExpressionProxyModel.h>
#include <componenteditor/memoryMaps/MemoryTableSetup.h>
#include <expressions/editors/ParameterCompleter.h>
#include <expressions/editors/ParameterTableSetup.h>

#include <QVBoxLayout>

SegmentEditor::SegmentEditor(QSharedPointer<AddressSpace> addrSpace, QSharedPointer<Component>,
    const QString& componentPath, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QWidget* parent) :
    QGroupBox(tr("Segments"), parent),
    view_(new EditableTableView(this)),
    model_(new SegmentsModel(addrSpace, parameterFinder, expressionFormatter, this))
{
    // Given before the model is attached to the view, because the model evaluates expressions when
    // it checks a presence cell and when it works out the offset of a new segment.
    model_->setExpressionParser(expressionParser);

    const auto unique = Qt::UniqueConnection;
    connect(model_, &SegmentsModel::contentChanged, this, &SegmentEditor::contentChanged, unique);
    // A cell edit makes the model emit dataChanged but not contentChanged, which it keeps for
    // added, removed and pasted rows. Both are needed here to report every kind of change.
    connect(model_, &SegmentsModel::dataChanged, this, &SegmentEditor::contentChanged, unique);
    connect(model_, &SegmentsModel::errorMessage, this, &SegmentEditor::errorMessage, unique);
    connect(model_, &SegmentsModel::noticeMessage, this, &SegmentEditor::noticeMessage, unique);
    connect(model_, &SegmentsModel::segmentAdded, this, &SegmentEditor::segmentAdded, unique);
    connect(model_, &SegmentsModel::segmentRemoved, this, &SegmentEditor::segmentRemoved, unique);
    connect(model_, &SegmentsModel::segmentRenamed, this, &SegmentEditor::segmentRenamed, unique);
    connect(model_, &SegmentsModel::segmentChanged, this, &SegmentEditor::segmentChanged, unique);
    connect(view_, &EditableTableView::addItem, model_, &SegmentsModel::onAddItem, unique);
    connect(view_, &EditableTableView::removeItem, model_, &SegmentsModel::onRemoveItem, unique);

    MemoryTableSetup::setUpView(view_, componentPath + QStringLiteral("/segmentList.csv"));

    ParameterCompleter* completer = ParameterTableSetup::createCompleter(parameterFinder, expressionParser, this);
    auto* delegate = new SegmentDelegate(completer, parameterFinder, this);
    view_->setItemDelegate(delegate);

    auto* proxy = new ExpressionProxyModel(expressionParser, this);
    proxy->setColumnToAcceptExpressions(SegmentsModel::OFFSET);
    proxy->setColumnToAcceptExpressions(SegmentsModel::RANGE);
    proxy->setSourceModel(model_);
    view_->setModel(proxy);
    // Has to follow setModel(), since sorting acts on the model the view has at that moment.
    view_->sortByColumn(SegmentsModel::OFFSET, Qt::AscendingOrder);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);

    connect(delegate, &SegmentDelegate::increaseReferences, this, &SegmentEditor::increaseReferences, unique);
    connect(delegate, &SegmentDelegate::decreaseReferences, this, &SegmentEditor::decreaseReferences, unique);
    // The delegate and the model both report references. The model does so for cleared cells and
    // for removed or pasted rows, which do not pass through a cell editor.
    connect(model_, &SegmentsModel::decreaseReferences, this, &SegmentEditor::decreaseReferences, unique);
    connect(model_, &SegmentsModel::increaseReferences, this, &SegmentEditor::increaseReferences, unique);
    connect(view_, &EditableTableView::copyRows, model_, &SegmentsModel::onCopyRows, unique);
    connect(view_, &EditableTableView::pasteRows, model_, &SegmentsModel::onPasteRows, unique);
}

void SegmentEditor::refresh()
{
    // The value behind an expression can change without a signal from the model, for instance when
    // a parameter is edited, so the visible cells are drawn again before sorting.
    view_->viewport()->update();
    view_->sortByColumn(SegmentsModel::OFFSET, Qt::AscendingOrder);
}
