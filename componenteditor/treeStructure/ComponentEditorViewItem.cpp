/*
 * Shows one view as a tree row and opens the design it refers to. Text, icon and validity are
 * worked out from the shared view and validator on each call, so the row holds no copy that could
 * go stale. The page is created on first request, and the Edit action leads to openItem, which
 * sends out the component's VLNV and the view's name.
 */
#include "ComponentEditorViewItem.h"

#include <componenteditor/views/ViewEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>
#include <docmodel/component/ViewValidator.h>

#include <QAction>

ComponentEditorViewItem::ComponentEditorViewItem(QSharedPointer<View> view, ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ViewValidator> viewValidator,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    view_(view),
    editAction_(new QAction(tr("Edit"), this)),
    expressionParser_(expressionParser),
    viewValidator_(viewValidator)
{
    // These two members are inherited, so they can't stand in the initializer list.
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
    connect(editAction_, &QAction::triggered, this, &ComponentEditorViewItem::openItem, Qt::UniqueConnection);
}

QString ComponentEditorViewItem::getTooltip() const
{
    return tr("Specifies a representation level of the component");
}

QString ComponentEditorViewItem::text() const
{
    return view_->name();
}

bool ComponentEditorViewItem::isValid() const
{
    return viewValidator_->validate(view_);
}

ItemEditor* ComponentEditorViewItem::editor()
{
    // The page is built and connected once; later calls return the same one.
    if (!editor_)
    {
        auto* page = new ViewEditor(component_, view_, libHandler_, parameterFinder_, expressionFormatter_);
        editor_ = page;
        connectPage(page);
        connectItemEditorToReferenceCounter();
        connect(page, &ItemEditor::openReferenceTree, this, &ComponentEditorItem::openReferenceTree,
            Qt::UniqueConnection);
    }
    return editor_;
}

bool ComponentEditorViewItem::canBeOpened() const
{
    // One usable reference is enough: a view with an invalid design reference still opens through
    // a valid design configuration reference. An empty reference is ruled out before the validator
    // is asked about it.
    if (!view_->getDesignInstantiationRef().isEmpty() && viewValidator_->hasValidDesignInstantiationReference(view_))
    {
        return true;
    }
    return !view_->getDesignConfigurationInstantiationRef().isEmpty() &&
        viewValidator_->hasValidDesignConfigurationInstantiationReference(view_);
}

QList<QAction*> ComponentEditorViewItem::getActions() const
{
    return {editAction_};
}

bool ComponentEditorViewItem::hasIcon() const
{
    return isHierarchical();
}

QIcon ComponentEditorViewItem::getIcon() const
{
    return isHierarchical() ? QIcon(QStringLiteral(":/icons/common/graphics/hierarchy.png")) : QIcon();
}

bool ComponentEditorViewItem::isHierarchical() const
{
    return view_->isHierarchical();
}

void ComponentEditorViewItem::setReferenceCounter(QSharedPointer<ReferenceCounter> referenceCounter)
{
    referenceCounter_ = referenceCounter;
}

void ComponentEditorViewItem::openItem()
{
    // Tested here as well because the tree view calls openItem on a double click without asking
    // canBeOpened.
    if (canBeOpened())
    {
        emit openDesign(component_->getVlnv(), view_->name());
    }
}
