/*
 * Assembles the general page of a bus interface from several sub-editors that work on the same
 * BusInterface object. Edits in the sub-editors for names, details, mode options and parameters
 * are relayed as contentChanged(), while the two definition editors hand over identifiers that
 * this class stores itself. A new bus definition can also bring in a matching abstraction
 * definition, and each definition editor can supply the other's value. The constructor only builds
 * and connects; refresh() loads the stored definitions and has the sub-editors reload.
 */
#include "BusIfGeneralTab.h"

#include "BusIfGeneralDetails.h"
#include "InterfaceModeStack.h"

#include <common/NameGroupEditor.h>
#include <common/VLNVEditor.h>
#include <componenteditor/other/SinglePageFrame.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <expressions/editors/ParameterGroupBox.h>

#include <QGridLayout>
#include <QHBoxLayout>

BusIfGeneralTab::BusIfGeneralTab(LibraryInterface* libHandler, QSharedPointer<BusInterface> busif,
    QSharedPointer<Component> component, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
    QWidget* parent, QWidget* parentWnd) :
    QWidget(parent),
    busif_(busif),
    libHandler_(libHandler),
    nameEditor_(nullptr),
    busType_(nullptr),
    absType_(nullptr),
    modeStack_(nullptr),
    details_(nullptr),
    parameters_(nullptr)
{
    QWidget* content = SinglePageFrame::expandingScrolledContent(this);
    nameEditor_ = new NameGroupEditor(busif, content, tr("Name and description"));
    busType_ = new VLNVEditor(VLNV::BUSDEFINITION, libHandler, parentWnd, content);
    busType_->setTitle(tr("Bus definition"));
    absType_ = new VLNVEditor(VLNV::ABSTRACTIONDEFINITION, libHandler, parentWnd, content);
    absType_->setTitle(tr("Abstraction definition"));
    absType_->setMandatory(false);
    modeStack_ = new InterfaceModeStack(busif, component, parameterFinder, libHandler, expressionParser, this);
    details_ = new BusIfGeneralDetails(busif, content);
    parameters_ = new ParameterGroupBox(busif->getParameters(), component->getChoices(), parameterFinder,
        expressionFormatter, content);
    // The stack was created as a child of the tab, so it is moved into the scrolled content that
    // holds the other editors.
    modeStack_->setParent(content);

    auto* layout = new QGridLayout(content);
    layout->addWidget(nameEditor_, 0, 0);
    // Spans rows 0 and 1, beside the name editor and the general details.
    layout->addWidget(modeStack_, 0, 1, 2, 1);
    layout->addWidget(details_, 1, 0);
    auto* definitions = new QHBoxLayout();
    definitions->addWidget(busType_);
    definitions->addWidget(absType_);
    layout->addLayout(definitions, 2, 0, 1, 2);
    layout->addWidget(parameters_, 3, 0, 1, 2);
    // The factors add up to 100, so the parameter table in the last row takes about 80 parts of
    // the spare height and the rows above share the other 20.
    layout->setRowStretch(0, 5);
    layout->setRowStretch(1, 5);
    layout->setRowStretch(2, 10);
    layout->setRowStretch(3, 80);

    connect(parameters_, &ParameterGroupBox::increaseReferences, this, &BusIfGeneralTab::increaseReferences,
        Qt::UniqueConnection);
    connect(parameters_, &ParameterGroupBox::decreaseReferences, this, &BusIfGeneralTab::decreaseReferences,
        Qt::UniqueConnection);
    connect(parameters_, &ParameterGroupBox::openReferenceTree, this, &BusIfGeneralTab::openReferenceTree,
        Qt::UniqueConnection);
    connect(parameters_, &ParameterGroupBox::contentChanged, this, &BusIfGeneralTab::contentChanged,
        Qt::UniqueConnection);
    connect(modeStack_, &InterfaceModeStack::increaseReferences, this, &BusIfGeneralTab::increaseReferences,
        Qt::UniqueConnection);
    connect(modeStack_, &InterfaceModeStack::decreaseReferences, this, &BusIfGeneralTab::decreaseReferences,
        Qt::UniqueConnection);
    connect(modeStack_, &InterfaceModeStack::contentChanged, this, &BusIfGeneralTab::contentChanged,
        Qt::UniqueConnection);
    connect(nameEditor_, &NameGroupEditor::contentChanged, this, &BusIfGeneralTab::contentChanged,
        Qt::UniqueConnection);
    connect(details_, &BusIfGeneralDetails::contentChanged, this, &BusIfGeneralTab::contentChanged,
        Qt::UniqueConnection);
    connect(details_, &BusIfGeneralDetails::modeSelected, this, &BusIfGeneralTab::onModeChanged,
        Qt::UniqueConnection);
    connect(busType_, &VLNVEditor::vlnvEdited, this, &BusIfGeneralTab::onBusTypeChanged, Qt::UniqueConnection);
    connect(absType_, &VLNVEditor::vlnvEdited, this, &BusIfGeneralTab::onAbsTypeChanged, Qt::UniqueConnection);
    // These two connections cross over: the bus definition editor supplies an abstraction
    // definition, and the abstraction editor a bus definition.
    connect(busType_, &VLNVEditor::setAbsDef, this, &BusIfGeneralTab::onSetAbsType, Qt::UniqueConnection);
    connect(absType_, &VLNVEditor::setBusDef, this, &BusIfGeneralTab::onSetBusType, Qt::UniqueConnection);
}

void BusIfGeneralTab::refresh()
{
    nameEditor_->refresh();
    busType_->setVLNV(busif_->getBusType());
    // Stays a default VLNV when there is no abstraction type or it has no reference, so the editor
    // does not go on showing the previous value. Only the first abstraction type is shown, the
    // same one that copyAbstraction() writes to.
    VLNV abstraction;
    QSharedPointer<QList<QSharedPointer<AbstractionType>>> abstractions = busif_->getAbstractionTypes();
    if (abstractions && !abstractions->isEmpty() && abstractions->first()->getAbstractionRef())
    {
        abstraction = *abstractions->first()->getAbstractionRef();
    }
    absType_->setVLNV(abstraction);
    modeStack_->refresh();
    details_->refresh();
    parameters_->refresh();
}

VLNV BusIfGeneralTab::getAbsType() const
{
    // Read from the editor, not from the bus interface, so it tells what is displayed at the
    // moment.
    return absType_->getVLNV();
}

void BusIfGeneralTab::setDefinitionsEditable(bool editable)
{
    busType_->setEnabled(editable);
    absType_->setEnabled(editable);
}

void BusIfGeneralTab::setAbstractionMandatory(bool mandatory)
{
    absType_->setMandatory(mandatory);
}

void BusIfGeneralTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Sent each time the tab is shown, so the help page follows the visible tab.
    emit helpUrlRequested(QStringLiteral("componenteditor/businterfacegeneral.html"));
}

void BusIfGeneralTab::onBusTypeChanged()
{
    const VLNV busType = busType_->getVLNV();
    // Stored before the validity test, so an incomplete or cleared definition also reaches the bus
    // interface. The whole reference is replaced by a new one, unlike the abstraction reference,
    // which is updated in place.
    busif_->setBusType(ConfigurableVLNVReference(busType));
    if (busType.isValid())
    {
        QList<VLNV> children;
        libHandler_->getChildren(children, busType);
        if (!children.isEmpty())
        {
            // The first child that the library lists for the bus definition becomes the
            // abstraction definition. If it lists A and then B, A is taken; if it lists none, the
            // present abstraction definition is kept.
            absType_->setVLNV(children.first());
            onAbsTypeChanged();
            // onAbsTypeChanged() has already emitted contentChanged(), so returning here avoids a
            // second signal from the line below.
            return;
        }
    }
    emit contentChanged();
}

void BusIfGeneralTab::onAbsTypeChanged()
{
    copyAbstraction(absType_->getVLNV(), VLNV::ABSTRACTIONDEFINITION);
    emit contentChanged();
}

void BusIfGeneralTab::copyAbstraction(const VLNV& vlnv, VLNV::IPXactType newReferenceType)
{
    QSharedPointer<QList<QSharedPointer<AbstractionType>>> abstractions = busif_->getAbstractionTypes();
    // An empty list gets its first entry here, so first() below has an element to return.
    if (abstractions->isEmpty())
    {
        abstractions->append(QSharedPointer<AbstractionType>::create());
    }
    QSharedPointer<AbstractionType> first = abstractions->first();
    if (!first->getAbstractionRef())
    {
        auto reference = QSharedPointer<ConfigurableVLNVReference>::create();
        // The given type is applied only to a newly made reference. onAbsTypeChanged() passes the
        // fixed abstraction definition type, onSetAbsType() the type of the VLNV it received.
        reference->setType(newReferenceType);
        first->setAbstractionRef(reference);
    }
    // Type and configurable element values of a kept reference stay as they are.
    QSharedPointer<ConfigurableVLNVReference> reference = first->getAbstractionRef();
    // The four parts are copied one by one into the existing object, as assigning a whole new
    // reference would lose what it holds besides them.
    reference->setVendor(vlnv.getVendor());
    reference->setLibrary(vlnv.getLibrary());
    reference->setName(vlnv.getName());
    reference->setVersion(vlnv.getVersion());
}

void BusIfGeneralTab::onModeChanged(General::InterfaceMode mode)
{
    // The mode options switch before the change is reported, so listeners find the stack already
    // in the new mode. BusIfGeneralDetails does not report a mode change as an edit, so it is done
    // here.
    modeStack_->setMode(mode);
    emit contentChanged();
}

void BusIfGeneralTab::onSetBusType(const VLNV& busDefVLNV)
{
    // Stores the value directly and does not go through onBusTypeChanged(), which could replace
    // the abstraction definition that this bus definition was derived from.
    busif_->setBusType(ConfigurableVLNVReference(busDefVLNV));
    busType_->setVLNV(busDefVLNV);
    emit contentChanged();
}

void BusIfGeneralTab::onSetAbsType(const VLNV& absDefVLNV)
{
    // The bus interface is updated before the editor, so the stored reference is already current
    // when the editor shows the new value.
    copyAbstraction(absDefVLNV, absDefVLNV.getType());
    absType_->setVLNV(absDefVLNV);
    emit contentChanged();
}
