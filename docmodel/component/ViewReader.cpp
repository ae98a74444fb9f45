/*
 * Turns a view element into a View by running four parse steps over the same node, each filling
 * its own fields of one shared view. A child that is absent leaves the field at its default, so a
 * bare element still gives a usable object. Values are stored as read; judging them is left to
 * ViewValidator.
 */
#include "ViewReader.h"

#include "ComponentXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/RetentionScope.h>

#include <QDomElement>

namespace
{
const QString ENV_IDENTIFIER = QStringLiteral("ipxact:envIdentifier");
const QString COMPONENT_INSTANTIATION_REF = QStringLiteral("ipxact:componentInstantiationRef");
const QString DESIGN_INSTANTIATION_REF = QStringLiteral("ipxact:designInstantiationRef");
const QString DESIGN_CONFIGURATION_INSTANTIATION_REF = QStringLiteral("ipxact:designConfigurationInstantiationRef");
}

ViewReader::ViewReader(QObject* parent) : QObject(parent)
{
}

QSharedPointer<View> ViewReader::createViewFrom(const QDomNode& viewNode) const
{
    auto view = QSharedPointer<View>::create();
    // The scope is bound to the new view's own retained elements, so the view has to exist first.
    // It stays open until the return and so spans all four parse steps.
    const RetentionScope retention(viewNode.toElement(), view->getRetainedElements());
    parseNameGroup(viewNode, view);
    parseIsPresent(viewNode, view);
    parseEnvIdentifiers(viewNode, view);
    parseInstantiationRefs(viewNode, view);
    return view;
}

void ViewReader::parseNameGroup(const QDomNode& viewNode, QSharedPointer<View> view) const
{
    NameGroupReader nameReader;
    nameReader.parseNameGroup(viewNode, view);
}

void ViewReader::parseIsPresent(const QDomNode& viewNode, QSharedPointer<View> view) const
{
    const QString isPresent = childText(viewNode, QStringLiteral("ipxact:isPresent"));
    // An empty presence element is treated like a missing one.
    if (!isPresent.isEmpty())
        view->setIsPresent(isPresent);
}

// Identifiers are added in the order in which textsBelow delivers them. A node that is not an
// element adds none.
void ViewReader::parseEnvIdentifiers(const QDomNode& viewNode, QSharedPointer<View> view) const
{
    if (!viewNode.isElement())
        return;

    for (const QString& text : ComponentXml::textsBelow(viewNode, ENV_IDENTIFIER))
    {
        const QStringList parts = text.split(QLatin1Char(':'));
        auto identifier = QSharedPointer<View::EnvironmentIdentifier>::create();
        // value() returns an empty string past the end of the list, so "VHDL" alone sets the
        // language and leaves the other two parts empty.
        identifier->language = parts.value(0);
        identifier->tool = parts.value(1);
        identifier->vendorSpecific = parts.value(2);
        view->addEnvIdentifier(identifier);
    }
}

// Takes the first child of each name. A missing child gives a null element, and that reference
// then stays empty.
void ViewReader::parseInstantiationRefs(const QDomNode& viewNode, QSharedPointer<View> view) const
{
    const QDomElement componentRef = viewNode.firstChildElement(COMPONENT_INSTANTIATION_REF);
    if (!componentRef.isNull())
        view->setComponentInstantiationRef(elementText(componentRef));

    const QDomElement designRef = viewNode.firstChildElement(DESIGN_INSTANTIATION_REF);
    if (!designRef.isNull())
        view->setDesignInstantiationRef(elementText(designRef));

    const QDomElement configurationRef = viewNode.firstChildElement(DESIGN_CONFIGURATION_INSTANTIATION_REF);
    if (!configurationRef.isNull())
        view->setDesignConfigurationInstantiationRef(elementText(configurationRef));
}
