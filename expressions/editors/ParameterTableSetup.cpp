/*
 * Builds the pieces of a parameter table one step at a time, leaving the caller to combine them
 * with its own model and delegate. The functions keep no state; they work on the view, model and
 * owner passed in. Replacing the column header discards the previous one, so header settings have
 * to follow installColumnHeader.
 */
#include "ParameterTableSetup.h"

#include "ComponentParameterModel.h"
#include "ParameterCompleter.h"
#include "ParameterEditorHeaderView.h"
#include "ParametersModel.h"

#include <common/EditableTableView.h>

#include <QHeaderView>
#include <QSortFilterProxyModel>

namespace ParameterTableSetup
{
void setUpRowHeader(EditableTableView* view)
{
    QHeaderView* header = view->horizontalHeader();
    QHeaderView* rowHeader = view->verticalHeader();
    rowHeader->show();
    rowHeader->setMaximumWidth(300);
    // The width is measured in the column header's font: if "Name" takes 35 pixels, the minimum
    // becomes 70.
    rowHeader->setMinimumWidth(header->fontMetrics().horizontalAdvance(QObject::tr("Name")) * 2);
    rowHeader->setSectionResizeMode(QHeaderView::Fixed);
}

void installColumnHeader(EditableTableView* view)
{
    auto* header = new ParameterEditorHeaderView(Qt::Horizontal, view);
    header->setHighlightSections(true);
    // A header created by hand is not clickable by default, and without this a click on a column
    // title could not sort.
    header->setSectionsClickable(true);
    view->setHorizontalHeader(header);
}

ParameterCompleter* createCompleter(QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionParser> expressionParser, QObject* owner)
{
    // The model and the completer both get the same owner, so neither has to be deleted by the
    // caller.
    auto* completionModel = new ComponentParameterModel(parameterFinder, owner);
    completionModel->setExpressionParser(expressionParser);
    auto* completer = new ParameterCompleter(owner);
    completer->setModel(completionModel);
    return completer;
}

void connectRows(EditableTableView* view, AbstractParameterModel* model)
{
    // The view is wired straight to the source model, not to the proxy that showThroughProxy puts
    // between them.
    QObject::connect(view, &EditableTableView::addItem, model, &AbstractParameterModel::onAddItem);
    QObject::connect(view, &EditableTableView::removeItem, model, &AbstractParameterModel::onRemoveItem);
}

void showThroughProxy(EditableTableView* view, QSortFilterProxyModel* proxy, AbstractParameterModel* model)
{
    proxy->setSourceModel(model);
    // The model has to be set before the next two calls, as sorting and hiding act on columns that
    // exist only once the view has a model. Sorting reorders the proxy's rows and leaves the
    // source order as it is.
    view->setModel(proxy);
    view->sortByColumn(ParametersModel::NAME, Qt::AscendingOrder);
    view->setColumnHidden(ParametersModel::ID, true);
}
}
