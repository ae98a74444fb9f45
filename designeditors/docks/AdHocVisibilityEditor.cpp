/*
 * Lists the ports of a component or design in a sortable table where their ad hoc visibility can
 * be ticked. setDataSource hands the same source to the rule and the model and attaches the editor
 * to it; clear undoes this and folds the dock. The model holds the rule from its construction, so
 * the two have to be switched together.
 */
#include "AdHocVisibilityEditor.h"

#include "DockHeight.h"

#include "AdHocVisibilityDelegate.h"
#include "AdHocVisibilityModel.h"
#include "AdHocVisibilityRule.h"

#include <designeditors/framework/AdHocEnabled.h>
#include <docmodel/design/Design.h>

#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
constexpr int CHECK_COLUMN_WIDTH = 70;
}

AdHocVisibilityEditor::AdHocVisibilityEditor(QWidget* parent) :
    QWidget(parent),
    rule_(new AdHocVisibilityRule()),
    nameLabel_(new QLabel(tr("Component: "), this)),
    view_(new QTableView(this)),
    model_(new AdHocVisibilityModel(rule_, this))
{
    // The title and name of the main window's dock that holds the editor.
    setWindowTitle(tr("Ad hoc Visibility"));
    setObjectName(QStringLiteral("Ad-hoc Visibility"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    // Sorting takes place in the proxy, so the model keeps its own row order and the view's
    // indexes are proxy indexes.
    auto* proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(model_);
    view_->setModel(proxy);
    view_->setSortingEnabled(true);
    view_->sortByColumn(0, Qt::AscendingOrder);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A view does not take ownership of its delegate, so the parent given here is what deletes it.
    view_->setItemDelegate(new AdHocVisibilityDelegate(view_));
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column : {1, 2})
    {
        view_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
        view_->setColumnWidth(column, CHECK_COLUMN_WIDTH);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameLabel_);
    layout->addWidget(view_, 1);
}

void AdHocVisibilityEditor::setDataSource(AdHocEnabled* dataSource, QSharedPointer<Design> design,
    QSharedPointer<IEditProvider> editProvider, bool locked)
{
    if (parentWidget())
    {
        parentWidget()->raise();
    }
    // Detaching comes before the new source is stored, while the old one is still known. A source
    // given twice in a row is thus detached and attached again, not attached twice.
    if (dataSource_)
    {
        dataSource_->detach(this);
    }

    dataSource_ = dataSource;
    // sender() yields a QObject, so clear needs the source in this form for its comparison.
    sourceObject_ = dynamic_cast<QObject*>(dataSource);
    nameLabel_->setText(tr("Component: %1").arg(dataSource_ ? dataSource_->adHocIdentifier() : QString()));
    view_->setEnabled(!locked);
    // The rule comes before the model, so that it already knows the new source when the model is
    // switched. Without a design it gets no connections.
    rule_->setDataSource(dataSource_, design ? design->getAdHocConnections() : nullptr);
    model_->setDataSource(dataSource_, editProvider);
    view_->resizeRowsToContents();
    view_->show();
    if (dataSource_)
    {
        dataSource_->attach(this);
    }
    DockHeight::release(this);
}

void AdHocVisibilityEditor::clear()
{
    // Called by the source's destruction, the source is half gone and only forgotten; otherwise
    // it is alive, since its destruction would have cleared the editor before.
    if (dataSource_ && sender() != sourceObject_)
    {
        dataSource_->detach(this);
    }
    dataSource_ = nullptr;
    sourceObject_ = nullptr;
    // The model lets go of the source first, and only then is the rule it uses emptied.
    model_->setDataSource(nullptr, QSharedPointer<IEditProvider>());
    rule_->clear();
    view_->hide();
    DockHeight::limit(this, DockHeight::FOLDED);
}

void AdHocVisibilityEditor::onContentChanged()
{
    model_->updateVisibilities();
}

