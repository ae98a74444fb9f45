/*
 * Builds the page for one view and keeps three selectors, the references stored in the view and
 * the widgets that depend on them in step. Picking an instantiation runs one of three change
 * handlers, which writes the name into the view, looks the instantiation up in the component,
 * updates the matching display and reports contentChanged() if the name differs from the stored
 * one. refresh() runs the same handlers with the view's own references, so loading and editing
 * share one path. The group around the two design displays depends on both design selectors.
 */
#include "ViewEditor.h"

#include "EnvIdentifierEditor.h"

#include <common/NameGroupEditor.h>
#include <componenteditor/other/SinglePageFrame.h>
#include <common/VLNVDisplayer.h>
#include <componenteditor/instantiations/ComponentInstantiationDisplayer.h>
#include <componenteditor/instantiations/ModuleParameterEditor.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/View.h>
#include <expressions/editors/ReferenceSelector.h>

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace
{
// The instantiation of that name; the last one wins when several bear it.
template <typename Instantiation>
QSharedPointer<Instantiation> lastNamed(const QList<QSharedPointer<Instantiation>>& instantiations,
    const QString& name)
{
    // Stays null when no instantiation bears the name; the handlers test for that and hide their
    // display.
    QSharedPointer<Instantiation> found;
    for (const QSharedPointer<Instantiation>& instantiation : instantiations)
    {
        if (instantiation->name() == name)
        {
            // The search goes on after a match: with the names a, b, a, looking for a returns the
            // third entry.
            found = instantiation;
        }
    }
    return found;
}

// Keeps the order of the component's list and its duplicates, so two instantiations named rtl give
// two equal names.
template <typename Instantiation>
QStringList namesOf(const QList<QSharedPointer<Instantiation>>& instantiations)
{
    QStringList names;
    for (const QSharedPointer<Instantiation>& instantiation : instantiations)
    {
        names.append(instantiation->name());
    }
    return names;
}
}

ViewEditor::ViewEditor(QSharedPointer<Component> component, QSharedPointer<View> view, LibraryInterface* handler,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QWidget* parent) :
    ItemEditor(component, handler, parent),
    view_(view),
    nameEditor_(new NameGroupEditor(view, this, tr("View name and description"))),
    envIdentifiers_(new EnvIdentifierEditor(view, this)),
    componentInstanceSelector_(new ReferenceSelector(this)),
    designConfigurationInstanceSelector_(new ReferenceSelector(this)),
    designInstanceSelector_(new ReferenceSelector(this)),
    componentInstanceDisplay_(new ComponentInstantiationDisplayer(this)),
    hierarchyGroup_(new QGroupBox(tr("Design and configuration"), this)),
    designConfigurationDisplay_(new VLNVDisplayer(hierarchyGroup_)),
    designDisplay_(new VLNVDisplayer(hierarchyGroup_)),
    moduleParameters_(new ModuleParameterEditor(QSharedPointer<QList<QSharedPointer<ModuleParameter>>>::create(),
        component->getChoices(), parameterFinder, expressionFormatter, this))
{
    // This page only shows the module parameters. The editor starts on an empty list and gets a
    // real one from onComponentInstanceChanged().
    moduleParameters_->disableEditing();
    designConfigurationDisplay_->setTitle(tr("Design configuration"));
    designDisplay_->setTitle(tr("Design"));

    const auto unique = Qt::UniqueConnection;
    connect(nameEditor_, &NameGroupEditor::contentChanged, this, &ViewEditor::contentChanged, unique);
    connect(envIdentifiers_, &EnvIdentifierEditor::contentChanged, this, &ViewEditor::contentChanged, unique);
    connect(componentInstanceSelector_, &ReferenceSelector::itemSelected, this,
        &ViewEditor::onComponentInstanceChanged, unique);
    connect(designConfigurationInstanceSelector_, &ReferenceSelector::itemSelected, this,
        &ViewEditor::onDesignConfigurationInstanceChanged, unique);
    connect(designInstanceSelector_, &ReferenceSelector::itemSelected, this, &ViewEditor::onDesignInstanceChanged,
        unique);

    setupLayout();
    // Runs with the selectors already connected. The handlers called from refresh() still report
    // no change of their own, because each gets the name the view already holds.
    refresh();
}

// Takes each selector through the same steps: refill it, select the stored reference, then call
// the handler directly. The direct call brings the displays up to date whether or not selectItem()
// emits itemSelected().
void ViewEditor::refresh()
{
    nameEditor_->refresh();
    envIdentifiers_->refresh();

    const QSharedPointer<Component> owner = component();
    componentInstanceSelector_->refresh(namesOf(*owner->getComponentInstantiations()));
    componentInstanceSelector_->selectItem(view_->getComponentInstantiationRef());
    onComponentInstanceChanged(view_->getComponentInstantiationRef());

    designConfigurationInstanceSelector_->refresh(namesOf(*owner->getDesignConfigurationInstantiations()));
    designConfigurationInstanceSelector_->selectItem(view_->getDesignConfigurationInstantiationRef());
    // The design selector is not refilled yet, so the visibility of the group may be provisional
    // here. The design handler at the end decides it again with both selectors up to date.
    onDesignConfigurationInstanceChanged(view_->getDesignConfigurationInstantiationRef());

    designInstanceSelector_->refresh(namesOf(*owner->getDesignInstantiations()));
    designInstanceSelector_->selectItem(view_->getDesignInstantiationRef());
    onDesignInstanceChanged(view_->getDesignInstantiationRef());
}

ReferenceSelector* ViewEditor::componentInstantiationSelector() const
{
    return componentInstanceSelector_;
}

ReferenceSelector* ViewEditor::designConfigurationInstantiationSelector() const
{
    return designConfigurationInstanceSelector_;
}

ReferenceSelector* ViewEditor::designInstantiationSelector() const
{
    return designInstanceSelector_;
}

ComponentInstantiationDisplayer* ViewEditor::componentInstantiationDisplayer() const
{
    return componentInstanceDisplay_;
}

QGroupBox* ViewEditor::hierarchyGroup() const
{
    return hierarchyGroup_;
}

VLNVDisplayer* ViewEditor::designConfigurationDisplayer() const
{
    return designConfigurationDisplay_;
}

VLNVDisplayer* ViewEditor::designDisplayer() const
{
    return designDisplay_;
}

ModuleParameterEditor* ViewEditor::moduleParameterEditor() const
{
    return moduleParameters_;
}

void ViewEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/view.html"));
    // Instantiations can be added, renamed or removed while the page is hidden, so the selectors
    // are rebuilt each time it is shown.
    refresh();
}

void ViewEditor::onComponentInstanceChanged(QString instanceName)
{
    // Read before the setter below overwrites it; the comparison at the end tells a real change
    // from a reload by refresh().
    const QString oldReference = view_->getComponentInstantiationRef();
    view_->setComponentInstantiationRef(instanceName);

    // An empty name means that the view refers to nothing, so the model is not searched.
    const QSharedPointer<ComponentInstantiation> instantiation = instanceName.isEmpty() ?
        QSharedPointer<ComponentInstantiation>() : component()->getModel()->findComponentInstantiation(instanceName);
    componentInstanceDisplay_->setInstantiation(instantiation);
    componentInstanceDisplay_->refresh();
    if (instantiation)
    {
        // Without an instantiation the former list stays in the editor, which is hidden below
        // instead of being emptied.
        moduleParameters_->setModuleParameters(instantiation->getModuleParameters());
    }
    moduleParameters_->setVisible(!instantiation.isNull());

    if (oldReference != instanceName)
    {
        // Comes last, so that listeners find the new reference in the view and the widgets already
        // updated.
        emit contentChanged();
    }
}

void ViewEditor::onDesignConfigurationInstanceChanged(QString instanceName)
{
    const QString oldReference = view_->getDesignConfigurationInstantiationRef();
    view_->setDesignConfigurationInstantiationRef(instanceName);

    const QSharedPointer<DesignConfigurationInstantiation> instantiation =
        lastNamed(*component()->getDesignConfigurationInstantiations(), instanceName);
    // The group goes by the name, the display by the instantiation found. If the view refers to
    // cfg and the component has no such instantiation, the group stays visible while the display
    // in it is hidden.
    updateHierarchyGroup(instanceName, designInstanceSelector_);
    designConfigurationDisplay_->setVisible(!instantiation.isNull());
    // An instantiation that is found must have a reference, since it is dereferenced here. With
    // none found, an empty VLNV replaces the one shown before.
    designConfigurationDisplay_->setVLNV(instantiation ? VLNV(*instantiation->getDesignConfigurationReference()) :
        VLNV(), false);

    if (oldReference != instanceName)
    {
        emit contentChanged();
    }
}

// Mirrors the handler for design configurations, with the other selector as the counterpart that
// can keep the group visible.
void ViewEditor::onDesignInstanceChanged(QString instanceName)
{
    const QString oldReference = view_->getDesignInstantiationRef();
    view_->setDesignInstantiationRef(instanceName);

    const QSharedPointer<DesignInstantiation> instantiation =
        lastNamed(*component()->getDesignInstantiations(), instanceName);
    updateHierarchyGroup(instanceName, designConfigurationInstanceSelector_);
    designDisplay_->setVisible(!instantiation.isNull());
    designDisplay_->setVLNV(instantiation ? VLNV(*instantiation->getDesignReference()) : VLNV(), false);

    if (oldReference != instanceName)
    {
        emit contentChanged();
    }
}

// Either reference is enough to show the group. The caller passes the new name of its own
// selector, and the other side is read from its selector: an empty name with cfg in the other
// selector keeps the group visible, two empty ones hide it.
void ViewEditor::updateHierarchyGroup(const QString& instanceName, const ReferenceSelector* otherSelector)
{
    hierarchyGroup_->setVisible(!instanceName.isEmpty() || !otherSelector->currentText().isEmpty());
}

void ViewEditor::setupLayout()
{
    auto* instantiationsBox = new QGroupBox(tr("Instantiations"), this);
    auto* instantiationsLayout = new QFormLayout(instantiationsBox);
    instantiationsLayout->addRow(tr("Component instantiation:"), componentInstanceSelector_);
    instantiationsLayout->addRow(tr("Design configuration instantiation:"), designConfigurationInstanceSelector_);
    instantiationsLayout->addRow(tr("Design instantiation:"), designInstanceSelector_);

    auto* hierarchyLayout = new QVBoxLayout(hierarchyGroup_);
    hierarchyLayout->addWidget(designConfigurationDisplay_);
    hierarchyLayout->addWidget(designDisplay_);
    // Takes up the spare height, so that a single visible display stays at the top of the group.
    hierarchyLayout->addStretch();

    // The grid sits on the scrolled content, not on the page itself; adding the widgets to it
    // moves them under that content widget.
    QWidget* content = SinglePageFrame::scrolledContent(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(nameEditor_, 0, 0);
    // Spans rows 0 and 1, next to both the names and the instantiation selectors.
    grid->addWidget(envIdentifiers_, 0, 1, 2, 1);
    grid->addWidget(instantiationsBox, 1, 0);
    grid->addWidget(componentInstanceDisplay_, 2, 0);
    grid->addWidget(hierarchyGroup_, 2, 1);
    grid->addWidget(moduleParameters_, 3, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(2, 1);
    // Spare height is shared 1:1:1:5. Of 800 extra pixels, the module parameters get about 500 and
    // each row above them about 100, as far as the size limits of the widgets allow.
    grid->setRowStretch(3, 5);
}
