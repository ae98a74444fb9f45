/*
 * Opens a design in a tab, either by looking it up through the library or from documents handed
 * over directly. Both setDesign overloads lead to open, which first sets up the base tab and then
 * the diagram, if there is one. The lookup goes from component to view reference to design, with
 * the diagram's present design as a fallback.
 */
#include "TestDesignTab.h"

#include "TestDiagram.h"

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

TestDesignTab::TestDesignTab(LibraryInterface* library, bool withDiagram) : DesignWidget(library, nullptr)
{
    if (withDiagram)
    {
        // The diagram works on the tab's own edit provider, so both share one undo history.
        diagram_ = new TestDiagram(library, getEditProvider(), this);
        setDiagram(diagram_);
    }
}

TestDiagram* TestDesignTab::diagram() const
{
    return diagram_;
}

bool TestDesignTab::setDesign(QSharedPointer<Component> component, const QString& viewName)
{
    if (!component || !library())
    {
        return false;
    }
    const QSharedPointer<Document> referenced = library()->getModel(component->getHierRef(viewName));
    QSharedPointer<DesignConfiguration> configuration = referenced.dynamicCast<DesignConfiguration>();
    // A configuration names its design by a second reference, which takes another lookup;
    // otherwise the document is itself the design. A failed cast gives null in either case.
    QSharedPointer<Design> design = configuration
        ? library()->getModel(configuration->getDesignRef()).dynamicCast<Design>() : referenced.dynamicCast<Design>();
    // A view without a design of its own keeps the design shown, as a refresh of it does.
    if (!design && diagram_)
    {
        design = diagram_->getDesign();
        // Design and configuration are replaced together, so that a configuration whose design was
        // not found is not paired with the old design.
        configuration = diagram_->getDesignConfiguration();
    }
    // With no design at all the result is false and open is not called, which leaves the tab as it
    // was.
    return design && open(component, viewName, design, configuration);
}

bool TestDesignTab::setDesign(const VLNV& componentVLNV, const QString& viewName)
{
    // A VLNV that yields no component becomes a null pointer here, which the other overload turns
    // into false.
    return library() && setDesign(library()->getModel(componentVLNV).dynamicCast<Component>(), viewName);
}

int TestDesignTab::getImplementation() const
{
    return 0;
}

unsigned int TestDesignTab::getSupportedDrawModes() const
{
    return isProtected() ? MODE_SELECT
                         : MODE_SELECT | MODE_CONNECT | MODE_INTERFACE | MODE_DRAFT | MODE_TOGGLE_OFFPAGE | MODE_STICKY_NOTE;
}

void TestDesignTab::addColumn()
{
}

bool TestDesignTab::open(QSharedPointer<Component> component, const QString& viewName, QSharedPointer<Design> design,
    QSharedPointer<DesignConfiguration> configuration)
{
    DesignWidget::setDesign(component, viewName);
    if (diagram_)
    {
        diagram_->setDesign(component, design, configuration);
    }
    // A direct caller may pass a null design; the document name is then empty.
    setDocumentName(design ? design->getVlnv().getName() : QString());
    setDocumentType(QStringLiteral("Test Design"));
    return true;
}
