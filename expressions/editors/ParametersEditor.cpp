/*
 * Assembles the parameter editing page: a table view shows the parameters model through a sorting
 * proxy, and a delegate with a completer handles the cell editing. Edits, messages and reference
 * changes from the model and the delegate are passed on as the editor's own signals. The
 * constructor does all the wiring, and its order matters because the column header is replaced on
 * the way and the view gets its model late.
 */
#include "ParametersEditor.h"

#include "ParameterCompleter.h"
#include "ParameterDelegate.h"
#include "ParameterTableSetup.h"
#include "ParametersModel.h"

#include <common/EditableTableView.h>
#include <common/SummaryLabel.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

ParametersEditor::ParametersEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    QSharedPointer<ParameterValidator2014> validator, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter) :
    ItemEditor(component, handler, nullptr),
    view_(new EditableTableView(this)),
    model_(nullptr)
{
    ParameterTableSetup::setUpRowHeader(view_);

    // A null component is allowed: the model and the delegate then receive null lists. With a
    // component, both get its choices from the same getter.
    model_ = new ParametersModel(component ? component->getParameters() : nullptr,
        component ? component->getChoices() : nullptr, validator, expressionParser, parameterFinder,
        expressionFormatter, this);

    ParameterCompleter* completer =
        ParameterTableSetup::createCompleter(parameterFinder, expressionParser, this);

    connect(model_, &ParametersModel::contentChanged, this, &ParametersEditor::contentChanged);
    // Connected alongside the model's own contentChanged, so a plain cell edit that only announces
    // dataChanged is reported as a change too.
    connect(model_, &ParametersModel::dataChanged, this, &ParametersEditor::contentChanged);
    connect(model_, &ParametersModel::errorMessage, this, &ParametersEditor::errorMessage);
    connect(model_, &ParametersModel::noticeMessage, this, &ParametersEditor::noticeMessage);
    ParameterTableSetup::connectRows(view_, model_);

    // The handler and the component may each be null, so both are checked before the folder is
    // looked up. A folder "/lib/uart" gives "/lib/uart/parameterList.csv" as the suggested import
    // and export path.
    const QString folder = handler && component ? handler->getDirectoryPath(component->getVlnv()) : QString();
    const QString csvPath = QStringLiteral("%1/parameterList.csv").arg(folder);

    ParameterTableSetup::installColumnHeader(view_);
    // Set after installColumnHeader, since the setting belongs to the header object and would be
    // lost with the old one.
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->setDefaultImportExportPath(csvPath);
    view_->setImportExportEnabled(true);
    view_->setSortingEnabled(true);
    view_->setItemsDraggable(false);

    // A view does not take ownership of its delegate, so the editor is passed as the parent.
    auto* delegate = new ParameterDelegate(component ? component->getChoices() : nullptr, completer,
        parameterFinder, expressionFormatter, this);
    view_->setItemDelegate(delegate);
    connect(delegate, &ParameterDelegate::increaseReferences, this, &ParametersEditor::increaseReferences);
    connect(delegate, &ParameterDelegate::decreaseReferences, this, &ParametersEditor::decreaseReferences);
    // The model can release references as well as the delegate, and both end in the same signal;
    // increases come from the delegate alone.
    connect(model_, &ParametersModel::decreaseReferences, this, &ParametersEditor::decreaseReferences);
    connect(delegate, &ParameterDelegate::openReferenceTree, this, &ParametersEditor::openReferenceTree);

    auto* proxy = new QSortFilterProxyModel(this);
    // Names differing only in case sort together, so "alpha" comes before "Beta"; a case-sensitive
    // order would put the capitals first.
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    ParameterTableSetup::showThroughProxy(view_, proxy, model_);
    // Has to follow showThroughProxy, because the widths are computed from the contents of the
    // model set there.
    view_->resizeColumnsToContents();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new SummaryLabel(tr("Parameters"), this), 0, Qt::AlignCenter);
    layout->addWidget(view_);
    layout->setContentsMargins(0, 0, 0, 0);
}

void ParametersEditor::refresh()
{
    // Only repaints: the visible cells are asked for their data again, while the model is not
    // reset, so selection, sorting and scroll position stay.
    view_->viewport()->update();
}

void ParametersEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    // Sent on every show event, so the help page follows when the user returns to this editor.
    emit helpUrlRequested(QStringLiteral("componenteditor/params.html"));
}
