/*
 * Joins the builder table from its parts: the model works on the shared builder list, a sorting
 * proxy stands between it and the view, and the delegate supplies the cell editors. Add and remove
 * requests go from the view to the model, while changes, messages and reference counts are passed
 * on through this widget's own signals. An owner therefore needs to connect to this widget alone.
 */
#include "FileBuildersEditor.h"

#include "FileBuildersDelegate.h"
#include "FileBuildersModel.h"

#include <common/EditableTableView.h>
#include <expressions/editors/ComponentParameterModel.h>
#include <expressions/editors/ParameterCompleter.h>

#include <QVBoxLayout>

FileBuildersEditor::FileBuildersEditor(QSharedPointer<QList<QSharedPointer<FileBuilder>>> fileBuilders,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent) :
    QGroupBox(tr("Default file build commands"), parent),
    view_(new EditableTableView(this)),
    model_(new FileBuildersModel(fileBuilders, parameterFinder, expressionFormatter, expressionParser, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);

    // The view sees proxy rows, whose numbers can differ from positions in the builder list: a
    // list of types b, a shows a in row 0, though it is at position 1.
    proxy_.setSourceModel(model_);
    view_->setModel(&proxy_);

    auto* parameterModel = new ComponentParameterModel(parameterFinder, this);
    auto* completer = new ParameterCompleter(this);
    completer->setModel(parameterModel);
    auto* delegate = new FileBuildersDelegate(completer, parameterFinder, this);
    view_->setItemDelegate(delegate);

    // The table shows the builders by file type; the list keeps its own order.
    view_->setSortingEnabled(true);
    // Sets the starting order; the user can still sort by another column through the header.
    view_->sortByColumn(FileBuildersModel::FILE_TYPE, Qt::AscendingOrder);
    view_->setItemsDraggable(false);
    view_->setImportExportEnabled(false);

    const auto unique = Qt::UniqueConnection;
    connect(model_, &FileBuildersModel::contentChanged, this, &FileBuildersEditor::contentChanged, unique);
    connect(model_, &FileBuildersModel::errorMessage, this, &FileBuildersEditor::errorMessage, unique);
    connect(model_, &FileBuildersModel::noticeMessage, this, &FileBuildersEditor::noticeMessage, unique);
    connect(view_, &EditableTableView::addItem, model_, &FileBuildersModel::onAddItem, unique);
    connect(view_, &EditableTableView::removeItem, model_, &FileBuildersModel::onRemoveItem, unique);
    // References reach the owner by two ways. The delegate reports those that change while an
    // expression is edited, and the model reports those that vanish with a removed or cleared
    // expression, where no editor is involved.
    connect(delegate, &FileBuildersDelegate::increaseReferences, this, &FileBuildersEditor::increaseReferences,
        unique);
    connect(delegate, &FileBuildersDelegate::decreaseReferences, this, &FileBuildersEditor::decreaseReferences,
        unique);
    connect(model_, &FileBuildersModel::decreaseReferences, this, &FileBuildersEditor::decreaseReferences, unique);
}

bool FileBuildersEditor::isValid() const
{
    // Builders are not checked, so empty cells and unfinished expressions pass as well; a subclass
    // can be stricter.
    return true;
}

EditableTableView* FileBuildersEditor::view() const
{
    return view_;
}

FileBuildersModel* FileBuildersEditor::model() const
{
    return model_;
}

void FileBuildersEditor::refresh()
{
    view_->update();
}
