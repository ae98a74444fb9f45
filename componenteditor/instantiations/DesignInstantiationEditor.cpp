/*
 * Fills in the generic document page for a design: the reference is taken from the instantiation
 * once, at construction, so the instantiation must not be null.
 */
#include "DesignInstantiationEditor.h"

#include <docmodel/component/DesignInstantiation.h>

DesignInstantiationEditor::DesignInstantiationEditor(QSharedPointer<Component> component,
    QSharedPointer<DesignInstantiation> instantiation, LibraryInterface* handler, QWidget* parent) :
    DocumentInstantiationEditor(component, handler, instantiation, instantiation->getDesignReference(), VLNV::DESIGN,
        tr("Design instance name and description"), tr("Design reference"), QStringLiteral("designInstantiation.html"), parent)
{
}
