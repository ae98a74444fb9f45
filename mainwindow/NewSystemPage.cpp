#include "NewSystemPage.h"

#include <common/VLNVEditor.h>
#include <library/LibraryItem.h>

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
QLabel* explanationLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("QLabel { padding-left: 19px; }"));
    return label;
}
}

NewSystemPage::NewSystemPage(LibraryInterface* libraryInterface, QWidget* dialog)
    : NewPage(libraryInterface, VLNV::COMPONENT, tr("New System"),
          tr("Creates SW architecture that can be mapped to HW"), dialog),
      unmappedButton_(new QRadioButton(tr("Leave initially unmapped"), this)),
      mapButton_(new QRadioButton(tr("Map to specific HW now"), this)),
      actionGroup_(new QButtonGroup(this)),
      treeLabel_(new QLabel(tr("Select top-level HW component:"), this)),
      componentTree_(new QTreeWidget(this)),
      viewLabel_(new QLabel(tr("Select view of top-level HW component:"), this)),
      viewSelector_(new QComboBox(this))
{
    vlnvEditor()->setImplementationFilter(true, CorvenaAttribute::SYSTEM);
    vlnvEditor()->addNameExtension(QStringLiteral(".sysdesign"));
    vlnvEditor()->addNameExtension(QStringLiteral(".sysdesigncfg"));

    componentTree_->setColumnCount(1);
    componentTree_->setHeaderHidden(true);
    componentTree_->setIconSize(QSize(20, 20));
    componentTree_->setSelectionMode(QAbstractItemView::SingleSelection);
    fillComponentTree();

    pageLayout()->addWidget(createMappingOptions());

    unmappedButton_->setChecked(true);
    for (QWidget* widget : {static_cast<QWidget*>(treeLabel_), static_cast<QWidget*>(componentTree_),
             static_cast<QWidget*>(viewLabel_), static_cast<QWidget*>(viewSelector_)})
    {
        widget->setEnabled(false);
        connect(mapButton_, &QRadioButton::toggled, widget, &QWidget::setEnabled);
    }

    connect(actionGroup_, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
        &NewSystemPage::actionChanged);
    connect(componentTree_, &QTreeWidget::currentItemChanged, this, &NewSystemPage::onTreeItemChanged);
}

QWidget* NewSystemPage::createMappingOptions()
{
    auto* group = new QGroupBox(tr("Mapping options"), this);
    QFont bold = unmappedButton_->font();
    bold.setBold(true);
    for (QRadioButton* button : {unmappedButton_, mapButton_})
    {
        button->setFont(bold);
        button->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 15px; height: 15px; }"));
        actionGroup_->addButton(button);
    }

    auto* viewRow = new QHBoxLayout();
    viewRow->addWidget(viewLabel_);
    viewRow->addWidget(viewSelector_, 1);

    auto* layout = new QVBoxLayout(group);
    layout->addWidget(unmappedButton_);
    layout->addWidget(explanationLabel(
        tr("Creates an unmapped SW architecture. A new system component will be created."), group));
    layout->addWidget(mapButton_);
    layout->addWidget(explanationLabel(tr("Creates a SW architecture and maps it to selected top-level HW. A system "
                                          "view will be created for the HW component to reference the new system "
                                          "design."), group));
    layout->addWidget(treeLabel_);
    layout->addWidget(componentTree_, 1);
    layout->addLayout(viewRow);
    return group;
}

bool NewSystemPage::prevalidate() const
{
    if (mapButton_->isChecked() && !selectedComponent().isValid())
    {
        return false;
    }
    return baseIsValid();
}

void NewSystemPage::apply()
{
    if (mapButton_->isChecked())
    {
        emit createSystem(selectedComponent(), viewSelector_->currentText(), vlnvEditor()->getVLNV(), selectedPath());
    }
    else
    {
        emit createSystem(VLNV(), QString(), vlnvEditor()->getVLNV(), selectedPath());
    }
}

bool NewSystemPage::onPageChange()
{
    componentTree_->collapseAll();
    componentTree_->setCurrentItem(nullptr);
    return NewPage::onPageChange();
}

QRadioButton* NewSystemPage::unmappedButton() const
{
    return unmappedButton_;
}

QRadioButton* NewSystemPage::mapButton() const
{
    return mapButton_;
}

QTreeWidget* NewSystemPage::componentTree() const
{
    return componentTree_;
}

QComboBox* NewSystemPage::viewSelector() const
{
    return viewSelector_;
}

void NewSystemPage::onTreeItemChanged(QTreeWidgetItem* current, QTreeWidgetItem*)
{
    const VLNV vlnv = current ? current->data(0, Qt::UserRole).value<VLNV>() : VLNV();
    if (vlnv.isValid())
    {
        viewSelector_->clear();
        if (auto component = library()->getModelReadOnly(vlnv).dynamicCast<const Component>())
        {
            viewSelector_->addItems(component->getHierViews());
        }
    }
    emit contentChanged();
}

void NewSystemPage::actionChanged(QAbstractButton* button)
{
    if (button == unmappedButton_)
    {
        componentTree_->setCurrentItem(nullptr);
        viewSelector_->clear();
    }
    emit contentChanged();
}

QList<VLNV> NewSystemPage::vlnvsToCheck() const
{
    QList<VLNV> vlnvs;
    if (unmappedButton_->isChecked())
    {
        vlnvs.append(vlnvEditor()->getVLNV());
    }
    vlnvs.append(derivedVLNV(VLNV::DESIGN, QStringLiteral(".sysdesign")));
    vlnvs.append(derivedVLNV(VLNV::DESIGNCONFIGURATION, QStringLiteral(".sysdesigncfg")));
    return vlnvs;
}

void NewSystemPage::fillComponentTree()
{
    const LibraryItem* root = library() ? library()->getTreeRoot() : nullptr;
    if (!root)
    {
        return;
    }
    QList<QTreeWidgetItem*> topItems;
    for (int i = 0; i < root->getNumberOfChildren(); ++i)
    {
        if (QTreeWidgetItem* item = createItem(root->getChild(i)))
        {
            topItems.append(item);
        }
    }
    componentTree_->addTopLevelItems(topItems);
    componentTree_->sortItems(0, Qt::AscendingOrder);
}

QTreeWidgetItem* NewSystemPage::createItem(const LibraryItem* libraryItem) const
{
    if (libraryItem->getNumberOfChildren() == 0)
    {
        const VLNV vlnv = libraryItem->getVLNV();
        if (!isHierarchicalHWComponent(vlnv))
        {
            return nullptr;
        }
        auto* item = new QTreeWidgetItem(QStringList{libraryItem->name()});
        item->setData(0, Qt::UserRole, QVariant::fromValue(vlnv));
        item->setIcon(0, QIcon(QStringLiteral(":icons/common/graphics/hier-hw-component.png")));
        return item;
    }

    QList<QTreeWidgetItem*> children;
    for (int i = 0; i < libraryItem->getNumberOfChildren(); ++i)
    {
        if (QTreeWidgetItem* child = createItem(libraryItem->getChild(i)))
        {
            children.append(child);
        }
    }
    if (children.isEmpty())
    {
        return nullptr;
    }
    auto* item = new QTreeWidgetItem(QStringList{libraryItem->name()});
    item->addChildren(children);
    return item;
}

bool NewSystemPage::isHierarchicalHWComponent(const VLNV& vlnv) const
{
    if (!vlnv.isValid() || vlnv.getType() != VLNV::COMPONENT)
    {
        return false;
    }
    // The library's own copy: the page only looks, and the whole library is walked each time.
    auto component = library()->getModelReadOnly(vlnv).dynamicCast<const Component>();
    return component && component->getImplementation() == CorvenaAttribute::HW && !component->getHierViews().isEmpty();
}

VLNV NewSystemPage::selectedComponent() const
{
    QTreeWidgetItem* current = componentTree_->currentItem();
    return current ? current->data(0, Qt::UserRole).value<VLNV>() : VLNV();
}
