/*
 * Puts the active view table together: the model feeds a sorting proxy, the proxy feeds the view,
 * and a combo box delegate edits the cells. setDesign passes the open design to the model, and
 * changes the model reports come back out as contentChanged.
 */
#include "ActiveViewEditor.h"

#include "ActiveViewDelegate.h"

#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DesignWidget.h>

#include <QHeaderView>
#include <QVBoxLayout>

ActiveViewEditor::ActiveViewEditor(QWidget* parent)
    : QGroupBox(tr("Active views"), parent),
      view_(this),
      filter_(this),
      model_(this)
{
    view_.horizontalHeader()->setStretchLastSection(true);
    view_.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view_.setSelectionMode(QAbstractItemView::SingleSelection);
    view_.setSelectionBehavior(QAbstractItemView::SelectItems);
    view_.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
        QAbstractItemView::EditKeyPressed);
    view_.setWordWrap(true);
    view_.setSortingEnabled(true);
    view_.verticalHeader()->hide();
    // The view does not take ownership of a delegate, so the group box is made its parent.
    view_.setItemDelegate(new ActiveViewDelegate(this));

    filter_.setSourceModel(&model_);
    view_.setModel(&filter_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&view_, 1);

    // Edits and renames emit dataChanged; loads and setActiveView reset the model instead and so
    // do not reach contentChanged.
    connect(&model_, &QAbstractItemModel::dataChanged, this, &ActiveViewEditor::contentChanged,
        Qt::UniqueConnection);
}

void ActiveViewEditor::setDesign(DesignWidget* designWidget)
{
    if (!designWidget)
    {
        model_.clear();
        view_.setEnabled(false);
        return;
    }
    const QSharedPointer<DesignConfiguration> configuration = designWidget->getDiagram()
        ? designWidget->getDiagram()->getDesignConfiguration() : QSharedPointer<DesignConfiguration>();
    // Without a configuration the table is disabled, and the model stays empty.
    view_.setEnabled(configuration && !designWidget->isProtected());
    model_.setDesign(designWidget, configuration);
    view_.resizeRowsToContents();
}

ActiveViewModel* ActiveViewEditor::model()
{
    return &model_;
}

QTableView* ActiveViewEditor::view()
{
    return &view_;
}
