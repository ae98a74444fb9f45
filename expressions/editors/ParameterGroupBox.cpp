/*
 * Assembles a complete parameter table inside a group box. The view shows the model through a
 * sorting proxy, and the delegate supplies the editors, with a completer for parameter names.
 * Edits go through the delegate into the model; changes, messages and reference counts come back
 * as signals, which the box passes on to its owner.
 */
#include "ParameterGroupBox.h"

#include "ParameterCompleter.h"
#include "ParameterDelegate.h"
#include "ParameterTableSetup.h"
#include "ParametersModel.h"

#include <common/EditableTableView.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <expressions/IPXactSystemVerilogParser.h>

#include <QSortFilterProxyModel>
#include <QVBoxLayout>

ParameterGroupBox::ParameterGroupBox(QSharedPointer<QList<QSharedPointer<Parameter>>> parameters,
    QSharedPointer<QList<QSharedPointer<Choice>>> choices, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent) :
    QGroupBox(tr("Parameters"), parent),
    view_(new EditableTableView(this)),
    proxy_(new QSortFilterProxyModel(this)),
    model_(nullptr)
{
    ParameterTableSetup::installColumnHeader(view_);
    ParameterTableSetup::setUpRowHeader(view_);

    // One parser and one finder serve the validator, the model and the completer, so they resolve
    // parameter references alike. The model needs the parser and validator, which is why it is
    // created here and not in the initialiser list.
    const QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(parameterFinder));
    const QSharedPointer<ParameterValidator2014> validator(new ParameterValidator2014(parser, choices));

    model_ = new ParametersModel(parameters, choices, validator, parser, parameterFinder, expressionFormatter, this);

    connect(model_, &ParametersModel::contentChanged, this, &ParameterGroupBox::contentChanged);
    // An edited cell is reported by dataChanged, so it is passed on as a content change as well.
    connect(model_, &ParametersModel::dataChanged, this, &ParameterGroupBox::contentChanged);
    connect(model_, &ParametersModel::errorMessage, this, &ParameterGroupBox::errorMessage);
    connect(model_, &ParametersModel::noticeMessage, this, &ParameterGroupBox::noticeMessage);
    ParameterTableSetup::connectRows(view_, model_);

    view_->setSortingEnabled(true);
    view_->setItemsDraggable(false);

    ParameterCompleter* completer = ParameterTableSetup::createCompleter(parameterFinder, parser, this);

    auto* delegate = new ParameterDelegate(choices, completer, parameterFinder, expressionFormatter, this);
    view_->setItemDelegate(delegate);
    connect(delegate, &ParameterDelegate::increaseReferences, this, &ParameterGroupBox::increaseReferences);
    connect(delegate, &ParameterDelegate::decreaseReferences, this, &ParameterGroupBox::decreaseReferences);
    connect(delegate, &ParameterDelegate::openReferenceTree, this, &ParameterGroupBox::openReferenceTree);
    // The model can drop references too, without an editor being involved, so its signal joins the
    // delegate's.
    connect(model_, &ParametersModel::decreaseReferences, this, &ParameterGroupBox::decreaseReferences);

    ParameterTableSetup::showThroughProxy(view_, proxy_, model_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
}

void ParameterGroupBox::refresh()
{
    // Makes the proxy sort and filter again from the model's current data; the repaint then covers
    // cells whose text changed without a signal.
    proxy_->invalidate();
    view_->viewport()->update();
}
