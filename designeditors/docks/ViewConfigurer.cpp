#include "ViewConfigurer.h"

#include "ViewConfigurerDelegate.h"

#include <common/UserDialogs.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace
{
enum Column
{
    VLNV_COLUMN = 0,
    INSTANCE_COLUMN,
    VIEW_COLUMN,
    ID_COLUMN,
    COLUMN_COUNT
};

QIcon hierarchicalIcon()
{
    return QIcon(QStringLiteral(":/icons/common/graphics/hier-hw-component.png"));
}

QIcon componentIcon()
{
    return QIcon(QStringLiteral(":/icons/common/graphics/hw-component.png"));
}

const Qt::ItemFlags INSTANCE_FLAGS = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;

void removeChildren(QTreeWidgetItem* item)
{
    const QList<QTreeWidgetItem*> children = item->takeChildren();
    qDeleteAll(children);
}

bool isPlaceholder(const QString& view)
{
    return view == ViewConfigurer::noViewText() || view == ViewConfigurer::cyclicText();
}
}

ViewConfigurer::ViewConfigurer(QSharedPointer<Component> component, QSharedPointer<Design> design,
    QSharedPointer<DesignConfiguration> configuration, LibraryInterface* library, const QString& openViewName,
    QWidget* parent)
    : QDialog(parent),
      configuration_(configuration),
      tree_(new QTreeWidget(this)),
      library_(library),
      saveButton_(new QPushButton(QIcon(QStringLiteral(":/icons/common/graphics/file-save.png")), tr("Save"), this)),
      clearButton_(new QPushButton(QIcon(QStringLiteral(":/icons/common/graphics/cleanup.png")), tr("Clear"), this))
{
    clearButton_->setEnabled(false);
    setMinimumSize(600, 400);

    tree_->setColumnCount(COLUMN_COUNT);
    tree_->setHeaderLabels({tr("VLNV"), tr("Instance"), tr("View"), tr("ID")});
    tree_->setColumnHidden(ID_COLUMN, true);
    tree_->setIndentation(15);
    tree_->setAlternatingRowColors(true);
    tree_->setItemDelegate(new ViewConfigurerDelegate(library_, this));

    auto* top = new QTreeWidgetItem();
    const VLNV componentVLNV = component ? component->getVlnv() : VLNV();
    const QString topText = componentVLNV.toString(QStringLiteral(":"));
    if (design || configuration)
    {
        path_.append(topText);
        top->setIcon(VLNV_COLUMN, hierarchicalIcon());
    }
    else
    {
        top->setFlags(INSTANCE_FLAGS);
        top->setIcon(VLNV_COLUMN, componentIcon());
    }
    top->setText(VLNV_COLUMN, topText);
    top->setText(INSTANCE_COLUMN, componentVLNV.getName());
    if (openViewName.isEmpty())
    {
        top->setText(VIEW_COLUMN, noViewText());
        top->setForeground(VIEW_COLUMN, Qt::red);
    }
    else
    {
        top->setText(VIEW_COLUMN, openViewName);
    }
    tree_->addTopLevelItem(top);

    if (design)
    {
        createChildTree(design, configuration, top);
        applyViewOverrides();
    }

    tree_->expandAll();
    for (int column : {VLNV_COLUMN, INSTANCE_COLUMN, VIEW_COLUMN})
    {
        tree_->resizeColumnToContents(column);
    }

    auto* closeButton = new QPushButton(tr("Close"), this);
    connect(clearButton_, &QPushButton::released, this, &ViewConfigurer::clearViewOverrides);
    connect(saveButton_, &QPushButton::released, this, &ViewConfigurer::saveAndCloseConfigurer);
    connect(closeButton, &QPushButton::released, this, &ViewConfigurer::reject);
    auto* buttons = new QDialogButtonBox(Qt::Horizontal, this);
    buttons->addButton(clearButton_, QDialogButtonBox::ActionRole);
    buttons->addButton(saveButton_, QDialogButtonBox::ActionRole);
    buttons->addButton(closeButton, QDialogButtonBox::ActionRole);

    setWindowTitle(tr("Configure view overrides"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_);
    layout->addWidget(buttons);

    connect(tree_, &QTreeWidget::itemChanged, this, &ViewConfigurer::onInstanceViewChanged);
    updateSaveButton();
}

QString ViewConfigurer::noViewText()
{
    return tr("No view selected");
}

QString ViewConfigurer::cyclicText()
{
    return tr("Cyclic instantiation");
}

void ViewConfigurer::createChildTree(QSharedPointer<const Design> design,
    QSharedPointer<const DesignConfiguration> configuration, QTreeWidgetItem* parentItem)
{
    if (!design || !design->getComponentInstances())
    {
        return;
    }
    for (const QSharedPointer<ComponentInstance>& instance : *design->getComponentInstances())
    {
        if (!instance || instance->isDraft())
        {
            continue;
        }
        const VLNV vlnv = instance->getComponentRef() ? VLNV(*instance->getComponentRef()) : VLNV();
        const QSharedPointer<const Component> component =
            library_ ? library_->getModelReadOnly(vlnv).dynamicCast<const Component>()
                     : QSharedPointer<const Component>();
        const QString view = configuration ? configuration->getActiveView(instance->getInstanceName()) : QString();

        auto* item = new QTreeWidgetItem(parentItem);
        const QString vlnvText = vlnv.toString(QStringLiteral(":"));
        item->setText(VLNV_COLUMN, vlnvText);
        item->setText(INSTANCE_COLUMN, instance->getInstanceName());
        item->setText(VIEW_COLUMN, view.isEmpty() ? noViewText() : view);
        if (view.isEmpty() || !component || !component->getViewNames().contains(view))
        {
            item->setForeground(VIEW_COLUMN, Qt::red);
        }
        item->setText(ID_COLUMN, instance->getUuid());
        item->setFlags(INSTANCE_FLAGS);
        item->setIcon(VLNV_COLUMN, componentIcon());

        if (path_.contains(vlnvText))
        {
            markCyclic(item);
            continue;
        }

        path_.append(vlnvText);
        createSubTree(component, item->text(VIEW_COLUMN), item);
        path_.removeLast();
    }
}

void ViewConfigurer::markCyclic(QTreeWidgetItem* item)
{
    item->setText(VIEW_COLUMN, cyclicText());
    for (int column : {VLNV_COLUMN, INSTANCE_COLUMN, VIEW_COLUMN})
    {
        item->setForeground(column, Qt::red);
    }
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void ViewConfigurer::rebuildSubTree(QSharedPointer<const Component> component, const QString& viewName,
    QTreeWidgetItem* item)
{
    // The branch down to the item, whatever was built before: a component met again on it is a cycle.
    const QStringList outerPath = path_;
    path_.clear();
    for (const QTreeWidgetItem* onBranch = item; onBranch; onBranch = onBranch->parent())
    {
        path_.prepend(onBranch->text(VLNV_COLUMN));
    }
    createSubTree(component, viewName, item);
    path_ = outerPath;
}

void ViewConfigurer::createSubTree(QSharedPointer<const Component> component, const QString& viewName,
    QTreeWidgetItem* item)
{
    // A component the library lacks has no views to follow.
    if (!component || viewName.isEmpty() || !library_)
    {
        return;
    }
    const VLNV reference = component->getHierRef(viewName);
    if (!reference.isValid())
    {
        return;
    }
    // A view that names a design directly has no configuration to take the views from.
    const QSharedPointer<const DesignConfiguration> subConfiguration =
        library_->getModelReadOnly(reference).dynamicCast<const DesignConfiguration>();
    if (!subConfiguration)
    {
        return;
    }
    const QSharedPointer<const Design> subDesign =
        library_->getModelReadOnly(subConfiguration->getDesignRef()).dynamicCast<const Design>();
    if (!subDesign)
    {
        return;
    }

    item->setIcon(VLNV_COLUMN, hierarchicalIcon());
    createChildTree(subDesign, subConfiguration, item);
    item->setExpanded(true);
}

void ViewConfigurer::applyViewOverrides()
{
    if (!configuration_)
    {
        return;
    }
    const QMap<QString, QString> overrides = configuration_->getCorvenaViewOverrides();
    if (overrides.isEmpty())
    {
        return;
    }
    clearButton_->setEnabled(true);
    // The top items stand for the top component itself, which no override names.
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
    {
        QTreeWidgetItem* top = tree_->topLevelItem(i);
        for (int child = 0; child < top->childCount(); ++child)
        {
            applyViewOverrides(top->child(child), overrides);
        }
    }
}

void ViewConfigurer::applyViewOverrides(QTreeWidgetItem* item, const QMap<QString, QString>& overrides)
{
    // Below a cycle there is nothing to override: the same instances would follow again and again.
    if (item->text(VIEW_COLUMN) == cyclicText())
    {
        return;
    }
    const QString id = item->text(ID_COLUMN);
    const QString view = id.isEmpty() ? QString() : overrides.value(id);
    if (!view.isEmpty())
    {
        item->setText(VIEW_COLUMN, view);
        onInstanceViewChanged(item, VIEW_COLUMN);
    }
    for (int child = 0; child < item->childCount(); ++child)
    {
        applyViewOverrides(item->child(child), overrides);
    }
}

void ViewConfigurer::onInstanceViewChanged(QTreeWidgetItem* changedItem, int column)
{
    if (!changedItem || column != VIEW_COLUMN)
    {
        return;
    }
    removeChildren(changedItem);
    changedItem->setIcon(VLNV_COLUMN, componentIcon());

    const QSharedPointer<const Component> component = componentOf(changedItem);
    const QString view = changedItem->text(VIEW_COLUMN);
    const bool topLevel = changedItem->parent() == nullptr;

    if (topLevel)
    {
        clearButton_->setEnabled(false);
        configuration_.clear();
        const VLNV reference = component ? component->getHierRef(view) : VLNV();
        if (reference.isValid() && library_)
        {
            configuration_ = library_->getModel(reference).dynamicCast<DesignConfiguration>();
        }
    }

    const bool wasBlocked = tree_->blockSignals(true);
    rebuildSubTree(component, view, changedItem);

    const bool bad = view == noViewText() || !component || !component->getViewNames().contains(view);
    if (bad)
    {
        changedItem->setForeground(VIEW_COLUMN, Qt::red);
    }
    else
    {
        changedItem->setForeground(VIEW_COLUMN, changedItem->foreground(VLNV_COLUMN));
    }

    if (topLevel)
    {
        applyViewOverrides();
    }
    tree_->blockSignals(wasBlocked);
    updateSaveButton();
}

void ViewConfigurer::saveAndCloseConfigurer()
{
    if (configuration_)
    {
        QMap<QString, QString> overrides;
        for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        {
            QTreeWidgetItem* top = tree_->topLevelItem(i);
            for (int child = 0; child < top->childCount(); ++child)
            {
                collectViewOverrides(top->child(child), overrides);
            }
        }
        configuration_->setCorvenaViewOverrides(overrides);
        if (!writeConfiguration())
        {
            return;
        }
    }
    accept();
}

void ViewConfigurer::collectViewOverrides(QTreeWidgetItem* item, QMap<QString, QString>& overrides) const
{
    const QString view = item->text(VIEW_COLUMN);
    if (isPlaceholder(view))
    {
        return;
    }
    // An instance without uuid cannot be named again on the next opening.
    const QString id = item->text(ID_COLUMN);
    if (!id.isEmpty())
    {
        overrides.insert(id, view);
    }
    for (int child = 0; child < item->childCount(); ++child)
    {
        collectViewOverrides(item->child(child), overrides);
    }
}

void ViewConfigurer::clearViewOverrides()
{
    if (!configuration_)
    {
        return;
    }
    configuration_->setCorvenaViewOverrides(QMap<QString, QString>());
    const bool written = writeConfiguration();

    disconnect(tree_, &QTreeWidget::itemChanged, this, &ViewConfigurer::onInstanceViewChanged);
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
    {
        QTreeWidgetItem* top = tree_->topLevelItem(i);
        removeChildren(top);
        rebuildSubTree(componentOf(top), top->text(VIEW_COLUMN), top);
    }
    connect(tree_, &QTreeWidget::itemChanged, this, &ViewConfigurer::onInstanceViewChanged);

    // Nothing is stored any more when the write went through; otherwise the file still has them.
    clearButton_->setEnabled(!written);
    updateSaveButton();
}

void ViewConfigurer::updateSaveButton()
{
    bool blocked = false;
    for (QTreeWidgetItemIterator it(tree_); *it && !blocked; ++it)
    {
        blocked = isPlaceholder((*it)->text(VIEW_COLUMN));
    }
    saveButton_->setEnabled(!blocked);
}

bool ViewConfigurer::writeConfiguration()
{
    if (library_ && library_->writeModelToFile(configuration_))
    {
        return true;
    }
    UserDialogs::warning(this, windowTitle(),
        tr("The view overrides could not be written into the design configuration %1.")
            .arg(configuration_->getVlnv().toString(QStringLiteral(":"))));
    return false;
}

QSharedPointer<const Component> ViewConfigurer::componentOf(const QTreeWidgetItem* item) const
{
    if (!library_)
    {
        return QSharedPointer<const Component>();
    }
    return library_->getModelReadOnly(VLNV(VLNV::COMPONENT, item->text(VLNV_COLUMN), QStringLiteral(":")))
        .dynamicCast<const Component>();
}
