/*
 * Builds the page of one address space from four sub-editors, for names, general settings,
 * segments and the local memory map, which all work on the same shared AddressSpace object. Their
 * change, message and reference signals are relayed as the page's own, so listeners need to know
 * only the page. A change of address unit bits also travels sideways, from the general editor to
 * the local memory map. refresh() reloads all four from the model, and the constructor calls it
 * last, when the sub-editors are connected and laid out.
 */
#include "AddressSpaceEditor.h"

#include "AddressSpaceGeneralEditor.h"
#include "LocalMemoryMapEditor.h"
#include "SegmentEditor.h"

#include <common/NameGroupEditor.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/AddressSpaceValidator.h>
#include <docmodel/component/Component.h>

#include <QGridLayout>
#include <QVBoxLayout>

namespace
{
constexpr int NAME_EDITOR_MAXIMUM_HEIGHT = 160;
}

// The component, address space and validator are dereferenced while the members are built, so they
// must not be null. A null handler is allowed for in the segment editor's path, which is then
// empty.
AddressSpaceEditor::AddressSpaceEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    QSharedPointer<AddressSpace> addrSpace, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<AddressSpaceValidator> addressSpaceValidator) :
    SingleElementEditor(component, handler, parameterFinder, expressionParser,
        QStringLiteral("componenteditor/addressspace.html")),
    addrSpace_(addrSpace),
    nameEditor_(new NameGroupEditor(addrSpace, this, tr("Names"))),
    generalEditor_(new AddressSpaceGeneralEditor(addrSpace, component->getMasterInterfaces(addrSpace->name()),
        parameterFinder, expressionParser, this)),
    segmentsEditor_(new SegmentEditor(addrSpace, component,
        handler ? handler->getDirectoryPath(component->getVlnv()) : QString(), parameterFinder, expressionParser,
        expressionFormatter, this)),
    localMemMapEditor_(new LocalMemoryMapEditor(addrSpace, component, handler, parameterFinder, expressionFormatter,
        addressSpaceValidator->getLocalMemoryMapValidator(), this))
{
    nameEditor_->setTitle(tr("Address space name and description"));
    // The cap keeps the name box compact when the general editor beside it makes the grid row
    // taller.
    nameEditor_->setMaximumHeight(NAME_EDITOR_MAXIMUM_HEIGHT);

    connectSignals();
    setupLayout();
    refresh();
}

void AddressSpaceEditor::refresh()
{
    // Looked up by the current name at each refresh, because the general editor is handed a
    // finished list of bindings and not the component. After a rename, the list follows the new
    // name from the next refresh on.
    const QStringList bindings = component()->getMasterInterfaces(addrSpace_->name());
    nameEditor_->refresh();
    generalEditor_->refresh(bindings);
    segmentsEditor_->refresh();
    localMemMapEditor_->refresh();
}

void AddressSpaceEditor::connectSignals()
{
    // A repeated call would then add no second delivery of a signal. Qt can detect such duplicates
    // only for member function pointers, so a lambda could not be used with this flag.
    const auto unique = Qt::UniqueConnection;
    connect(nameEditor_, &NameGroupEditor::contentChanged, this, &AddressSpaceEditor::contentChanged, unique);

    connect(generalEditor_, &AddressSpaceGeneralEditor::contentChanged, this, &AddressSpaceEditor::contentChanged,
        unique);
    connect(generalEditor_, &AddressSpaceGeneralEditor::graphicsChanged, this, &AddressSpaceEditor::graphicsChanged,
        unique);
    // Both directions have to be relayed: if only one arrived, the usage count of a parameter
    // would drift from its real uses.
    connect(generalEditor_, &AddressSpaceGeneralEditor::increaseReferences, this,
        &AddressSpaceEditor::increaseReferences, unique);
    connect(generalEditor_, &AddressSpaceGeneralEditor::decreaseReferences, this,
        &AddressSpaceEditor::decreaseReferences, unique);

    // Every segment change moves the segments in the drawing.
    connect(segmentsEditor_, &SegmentEditor::contentChanged, this, &AddressSpaceEditor::contentChanged, unique);
    connect(segmentsEditor_, &SegmentEditor::contentChanged, this, &AddressSpaceEditor::graphicsChanged, unique);
    connect(segmentsEditor_, &SegmentEditor::errorMessage, this, &AddressSpaceEditor::errorMessage, unique);
    connect(segmentsEditor_, &SegmentEditor::noticeMessage, this, &AddressSpaceEditor::noticeMessage, unique);
    connect(segmentsEditor_, &SegmentEditor::increaseReferences, this, &AddressSpaceEditor::increaseReferences,
        unique);
    connect(segmentsEditor_, &SegmentEditor::decreaseReferences, this, &AddressSpaceEditor::decreaseReferences,
        unique);

    // Unlike the segment editor, this one reports content and drawing changes by separate signals,
    // so neither is derived from the other.
    connect(localMemMapEditor_, &LocalMemoryMapEditor::contentChanged, this, &AddressSpaceEditor::contentChanged,
        unique);
    connect(localMemMapEditor_, &LocalMemoryMapEditor::graphicsChanged, this, &AddressSpaceEditor::graphicsChanged,
        unique);
    connect(localMemMapEditor_, &LocalMemoryMapEditor::errorMessage, this, &AddressSpaceEditor::errorMessage, unique);
    connect(localMemMapEditor_, &LocalMemoryMapEditor::increaseReferences, this,
        &AddressSpaceEditor::increaseReferences, unique);
    connect(localMemMapEditor_, &LocalMemoryMapEditor::decreaseReferences, this,
        &AddressSpaceEditor::decreaseReferences, unique);
    // The child signals of the page come from the local memory map alone; adding or removing a
    // segment raises only the content and drawing signals.
    connect(localMemMapEditor_, &LocalMemoryMapEditor::itemAdded, this, &AddressSpaceEditor::childAdded, unique);
    connect(localMemMapEditor_, &LocalMemoryMapEditor::itemRemoved, this, &AddressSpaceEditor::childRemoved, unique);

    // The local memory map gets new address unit bits by two routes: straight from the general
    // editor, and through the page's own signal of the same name.
    connect(generalEditor_, &AddressSpaceGeneralEditor::assignNewAddressUnitBits, localMemMapEditor_,
        &LocalMemoryMapEditor::assignNewAddressUnitBits, unique);
    connect(this, &AddressSpaceEditor::assignNewAddressUnitBits, localMemMapEditor_,
        &LocalMemoryMapEditor::assignNewAddressUnitBits, unique);
    // Passed on under a different name on purpose: relaying it as the page's
    // assignNewAddressUnitBits would reach the local memory map a second time through the
    // connection above.
    connect(generalEditor_, &AddressSpaceGeneralEditor::assignNewAddressUnitBits, this,
        &AddressSpaceEditor::newAddressUnitBitsForAddressSpaceChildItems, unique);
}

void AddressSpaceEditor::setupLayout()
{
    auto* upperWidget = new QWidget();
    upperWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* upperLayout = new QGridLayout(upperWidget);
    // Adding an editor to this layout moves it from the page to upperWidget, which becomes its
    // parent, so the editor is shown and destroyed with that pane. The top alignment leaves spare
    // height below the capped name box.
    upperLayout->addWidget(nameEditor_, 0, 0, Qt::AlignTop);
    upperLayout->addWidget(generalEditor_, 0, 1);
    // Row 1, column 0, spanning one row and two columns: the segments take the full width below
    // the two editors.
    upperLayout->addWidget(segmentsEditor_, 1, 0, 1, 2);
    // Equal stretch factors share spare width evenly between the two columns.
    upperLayout->setColumnStretch(0, 1);
    upperLayout->setColumnStretch(1, 1);
    upperLayout->setContentsMargins(0, 0, 0, 0);

    auto* lowerWidget = new QWidget();
    lowerWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* lowerLayout = new QVBoxLayout(lowerWidget);
    lowerLayout->addWidget(localMemMapEditor_);
    lowerLayout->setContentsMargins(0, 0, 0, 0);

    // Both panes were created without a parent, so they must be handed over here to become part of
    // the page.
    layOutSplitFrame(upperWidget, lowerWidget);
}
