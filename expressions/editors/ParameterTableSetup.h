#pragma once

#include <QSharedPointer>

class EditableTableView;
class ExpressionFormatter;
class ExpressionParser;
class ParameterCompleter;
class ParameterDelegate;
class ParameterFinder;
class AbstractParameterModel;
class QObject;
class QSortFilterProxyModel;

// The parts that the parameters page and the parameter group box build alike around their
// parameter table.
namespace ParameterTableSetup
{
// Shows the parameter names as row headers, at most 300 pixels and at least twice the width of
// "Name" wide.
void setUpRowHeader(EditableTableView* view);

// The header that separates the column groups.
void installColumnHeader(EditableTableView* view);

// The completion model over the finder, given the parser, inside a new completer of the owner.
ParameterCompleter* createCompleter(QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionParser> expressionParser, QObject* owner);

// The model's and the view's row signals.
void connectRows(EditableTableView* view, AbstractParameterModel* model);

// Sorted by name, the id column hidden: every parameter table has its name first and its id fourth.
void showThroughProxy(EditableTableView* view, QSortFilterProxyModel* proxy, AbstractParameterModel* model);
}
