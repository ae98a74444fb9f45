/*
 * Passes the base class what sets this page apart: the reference of the given instantiation, the
 * VLNV type it must have, the titles and the help page. The instantiation must not be null, as its
 * reference is read here.
 */
#include "DesignConfigurationInstantiationEditor.h"

#include <docmodel/component/DesignConfigurationInstantiation.h>

DesignConfigurationInstantiationEditor::DesignConfigurationInstantiationEditor(QSharedPointer<Component> component,
    QSharedPointer<DesignConfigurationInstantiation> instantiation, LibraryInterface* handler, QWidget* parent) :
    DocumentInstantiationEditor(component, handler, instantiation, instantiation->getDesignConfigurationReference(), VLNV::DESIGNCONFIGURATION,
        tr("Design configuration instance name and description"), tr("Design configuration reference"), QStringLiteral("designConfigurationInstantiation.html"), parent)
{
}
