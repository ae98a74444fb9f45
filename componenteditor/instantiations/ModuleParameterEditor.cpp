/*
 * Assembles the module parameter table: model, sorting proxy, view, header and delegate are
 * created and joined in the constructor. Edits run from the delegate into the model, whose signals
 * the group box passes on as its own, so that an owner need listen to this widget alone. Reference
 * changes come from both the delegate and the model. Later calls swap the list, lock the table or
 * sort it again without rebuilding any of these objects.
 */
#include "ModuleParameterEditor.h"

#include "ModuleParameterDelegate.h"
#include "ModuleParameterHeaderView.h"
#include "ModuleParameterModel.h"

#include <common/EditableTableView.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/editors/ParameterCompleter.h>
#include <expressions/editors/ParameterTableSetup.h>

#include <QSortFilterProxyModel>
#include <QVBoxLayout>

// The view and the proxy are made in the initializer list, but the model has to wait for the
// parser, which is created in the body. All three have this widget as parent and are destroyed
// with it.
ModuleParameterEditor::ModuleParameterEditor(QSharedPointer<QList<QSharedPointer<ModuleParameter>>> moduleParameters,
    QSharedPointer<QList<QSharedPointer<Choice>>> choices, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent) :
    QGroupBox(tr("Module parameters"), parent),
    view_(new EditableTableView(this)),
    proxy_(new QSortFilterProxyModel(this)),
    model_(nullptr)
{
    // The table evaluates with a parser of its own, shared by the model and the completion.
    const QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(parameterFinder));
    model_ = new ModuleParameterModel(moduleParameters, choices, parser, parameterFinder, expressionFormatter, this);

    // The replacement header is installed before sorting is enabled further down, so the sorting
    // is set up on this header and not on the view's default one.
    view_->setHorizontalHeader(new ModuleParameterHeaderView(Qt::Horizontal, view_));
    ParameterTableSetup::setUpRowHeader(view_);
    ParameterCompleter* completer = ParameterTableSetup::createCompleter(parameterFinder, parser, this);
    auto* delegate = new ModuleParameterDelegate(choices, completer, parameterFinder, expressionFormatter, this);
    view_->setItemDelegate(delegate);

    const auto unique = Qt::UniqueConnection;
    connect(model_, &ModuleParameterModel::contentChanged, this, &ModuleParameterEditor::contentChanged, unique);
    // An edit of the data type or usage type announces itself through dataChanged alone. Without
    // this connection such an edit would not be reported as a change of content.
    connect(model_, &ModuleParameterModel::dataChanged, this, &ModuleParameterEditor::contentChanged, unique);
    connect(model_, &ModuleParameterModel::errorMessage, this, &ModuleParameterEditor::errorMessage, unique);
    connect(model_, &ModuleParameterModel::noticeMessage, this, &ModuleParameterEditor::noticeMessage, unique);
    ParameterTableSetup::connectRows(view_, model_);
    connect(delegate, &ModuleParameterDelegate::increaseReferences, this,
        &ModuleParameterEditor::increaseReferences, unique);
    connect(delegate, &ModuleParameterDelegate::decreaseReferences, this,
        &ModuleParameterEditor::decreaseReferences, unique);
    connect(delegate, &ModuleParameterDelegate::openReferenceTree, this, &ModuleParameterEditor::openReferenceTree,
        unique);
    connect(model_, &ModuleParameterModel::decreaseReferences, this, &ModuleParameterEditor::decreaseReferences,
        unique);

    view_->setSortingEnabled(true);
    view_->setItemsDraggable(false);
    ParameterTableSetup::showThroughProxy(view_, proxy_, model_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
}

void ModuleParameterEditor::setModuleParameters(
    QSharedPointer<QList<QSharedPointer<ModuleParameter>>> moduleParameters)
{
    // The model's reset emits neither contentChanged nor dataChanged, so the change is announced
    // here explicitly.
    model_->setModuleParameters(moduleParameters);
    emit contentChanged();
}

void ModuleParameterEditor::disableEditing()
{
    model_->setReadOnly(true);
}

void ModuleParameterEditor::refresh()
{
    // Invalidating the proxy makes it sort and filter again from the model's current data; the
    // model itself is not reset.
    proxy_->invalidate();
}

EditableTableView* ModuleParameterEditor::view() const
{
    return view_;
}

ModuleParameterModel* ModuleParameterEditor::model() const
{
    return model_;
}
