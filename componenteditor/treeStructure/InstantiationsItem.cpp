/*
 * Ties the three instantiation groups to one shared validator and one combined page. The
 * constructor builds the groups and appends them as this item's children. editor() makes the page
 * on demand and sends the added and removed signals of each table to the matching group, so the
 * rows follow edits made on this page too. A reference tree request from the component group is
 * passed on as this item's own signal.
 */
#include "InstantiationsItem.h"

#include "ComponentInstantiationsItem.h"
#include "DesignConfigurationInstantiationsItem.h"
#include "DesignInstantiationsItem.h"

#include <componenteditor/instantiations/InstantiationsEditor.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/InstantiationsValidator.h>

InstantiationsItem::InstantiationsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    expressionParser_(expressionParser),
    validator_(new InstantiationsValidator(expressionParser, component->getFileSets(),
        QSharedPointer<ParameterValidator2014>(new ParameterValidator2014(expressionParser, component->getChoices())),
        libHandler))
{
    // The groups are given validator_, so it has to exist by now; the initialiser list has already
    // built it.
    componentInstantiations_.reset(new ComponentInstantiationsItem(model, libHandler, component, validator_,
        referenceCounter, parameterFinder, expressionFormatter, expressionParser, this));
    designConfigurationInstantiations_.reset(
        new DesignConfigurationInstantiationsItem(model, libHandler, component, validator_, this));
    designInstantiations_.reset(new DesignInstantiationsItem(model, libHandler, component, validator_, this));

    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
    connect(componentInstantiations_.data(), &ComponentEditorItem::openReferenceTree, this,
        &ComponentEditorItem::openReferenceTree, Qt::UniqueConnection);

    // The append order is the child order: component instantiations at 0, design configurations at
    // 1, designs at 2.
    childItems_.append(componentInstantiations_);
    childItems_.append(designConfigurationInstantiations_);
    childItems_.append(designInstantiations_);
}

QFont InstantiationsItem::getFont() const
{
    // Asks the component's lists, because childItems_ holds the three groups even when they have
    // no rows. One design instantiation, with the other two lists empty, is enough to make the
    // condition true.
    return fontBoldWhen(!component_->getComponentInstantiations()->isEmpty() ||
        !component_->getDesignConfigurationInstantiations()->isEmpty() ||
        !component_->getDesignInstantiations()->isEmpty());
}

QString InstantiationsItem::getTooltip() const
{
    return tr("Contains the instantiations of the component");
}

QString InstantiationsItem::text() const
{
    return tr("Instantiations");
}

ItemEditor* InstantiationsItem::editor()
{
    if (!editor_)
    {
        auto* page = new InstantiationsEditor(component_, parameterFinder_, libHandler_, validator_);
        editor_ = page;
        connectPage(page);
        const auto unique = Qt::UniqueConnection;
        // A row added or removed in one of the page's tables is a row of the matching group.
        ComponentInstantiationsItem* components = componentInstantiations_.data();
        DesignConfigurationInstantiationsItem* configurations = designConfigurationInstantiations_.data();
        DesignInstantiationsItem* designs = designInstantiations_.data();
        // The groups are the receivers, not this item: a row in the design table corresponds to a
        // child of designs, while this item's own children are the groups. The slots can be named
        // here because InstantiationGroupItem makes them public.
        connect(page, &InstantiationsEditor::componentInstanceAdded, components,
            &ComponentInstantiationsItem::onAddChild, unique);
        connect(page, &InstantiationsEditor::componentInstanceRemoved, components,
            &ComponentInstantiationsItem::onRemoveChild, unique);
        connect(page, &InstantiationsEditor::designConfigurationInstanceAdded, configurations,
            &DesignConfigurationInstantiationsItem::onAddChild, unique);
        connect(page, &InstantiationsEditor::designConfigurationInstanceRemoved, configurations,
            &DesignConfigurationInstantiationsItem::onRemoveChild, unique);
        connect(page, &InstantiationsEditor::designInstanceAdded, designs, &DesignInstantiationsItem::onAddChild,
            unique);
        connect(page, &InstantiationsEditor::designInstanceRemoved, designs, &DesignInstantiationsItem::onRemoveChild,
            unique);
        // Called last, when editor_ already holds the page; the page is not passed as an argument.
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}
