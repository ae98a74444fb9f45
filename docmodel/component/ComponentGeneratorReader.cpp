/*
 * Turns one generator element into a ComponentGenerator by looking up each part by tag name, so
 * the order of the child elements in the document does not matter. A fresh generator starts with
 * its "not given" defaults, and the helpers change a value when its element or attribute is
 * present and understood. The helpers all write to the same generator object and do not depend on
 * each other's results.
 */
#include "ComponentGeneratorReader.h"

#include "ComponentGenerator.h"
#include "ComponentXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterReader.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlBoolean.h>

#include <QDomElement>

ComponentGeneratorReader::ComponentGeneratorReader(QObject* parent) : CommonItemsReader(parent)
{
}

ComponentGeneratorReader::~ComponentGeneratorReader() = default;

QSharedPointer<ComponentGenerator> ComponentGeneratorReader::createComponentGeneratorFrom(
    const QDomNode& generatorNode) const
{
    QSharedPointer<ComponentGenerator> generator(new ComponentGenerator());
    // This has to be a named variable: it then lives until the function returns, past all the
    // child reading below, while an unnamed temporary would be destroyed at the end of this
    // statement.
    const RetentionScope retention(generatorNode.toElement(), generator->getRetainedElements());

    NameGroupReader().parseNameGroup(generatorNode, generator);
    readAttributes(generatorNode, generator);

    const QDomElement phase = generatorNode.firstChildElement(QStringLiteral("ipxact:phase"));
    // A missing element comes back as a null QDomElement, and the phase then stays empty, which
    // the validator accepts.
    if (!phase.isNull())
    {
        generator->setPhase(elementText(phase));
    }

    readParameters(generatorNode, generator);
    readApiType(generatorNode, generator);
    readTransportMethods(generatorNode, generator);

    const QDomElement exe = generatorNode.firstChildElement(QStringLiteral("ipxact:generatorExe"));
    if (!exe.isNull())
    {
        generator->setGeneratorExe(elementText(exe));
    }

    parseVendorExtensions(generatorNode, generator);
    parseGroups(generatorNode, generator);
    return generator;
}

void ComponentGeneratorReader::readAttributes(const QDomNode& generatorNode,
    QSharedPointer<ComponentGenerator> generator) const
{
    const QDomElement element = generatorNode.toElement();

    // Any other text leaves it not given.
    const XmlBoolean hidden = XmlBoolean::of(element, QStringLiteral("hidden"));
    // An attribute that is not stated must not reach setHidden(), since calling it with false
    // would turn "not given" into a given value.
    if (hidden.isStated())
    {
        generator->setHidden(hidden.isTrue());
    }

    // The match is exact and case-sensitive: "entity" gives ENTITY, while "Entity" or a missing
    // attribute, which reads as an empty text, leaves NO_SCOPE.
    const QString scope = element.attribute(QStringLiteral("scope"));
    if (scope == QLatin1String("entity"))
    {
        generator->setScope(ComponentGenerator::ENTITY);
    }
    else if (scope == QLatin1String("instance"))
    {
        generator->setScope(ComponentGenerator::INSTANCE);
    }
}

void ComponentGeneratorReader::readParameters(const QDomNode& generatorNode,
    QSharedPointer<ComponentGenerator> generator) const
{
    // Only parameter elements: a comment among them is no parameter.
    const ParameterReader reader;
    // Without this wrapper the element is null, its first child is null as well, and the loop ends
    // before its first round.
    const QDomElement list = generatorNode.firstChildElement(QStringLiteral("ipxact:parameters"));
    for (QDomElement parameter = list.firstChildElement(QStringLiteral("ipxact:parameter")); !parameter.isNull();
         parameter = parameter.nextSiblingElement(QStringLiteral("ipxact:parameter")))
    {
        // There is no setter for parameters, so they go straight into the generator's live list,
        // in document order.
        generator->getParameters()->append(reader.createParameterFrom(parameter));
    }
}

void ComponentGeneratorReader::readApiType(const QDomNode& generatorNode,
    QSharedPointer<ComponentGenerator> generator) const
{
    const QDomElement element = generatorNode.firstChildElement(QStringLiteral("ipxact:apiType"));
    if (element.isNull())
    {
        return;
    }

    const QString apiType = elementWord(element);
    // The four accepted texts mirror those in ComponentGeneratorWriter::writeApiType(), so a new
    // interface needs a branch in both places. For example, "none" becomes EMPTY_API_TYPE here and
    // "none" again there, while a text matching no branch leaves NO_API_TYPE.
    if (apiType == QLatin1String("TGI_2014_BASE"))
    {
        generator->setApiType(ComponentGenerator::TGI_2014_BASE);
    }
    else if (apiType == QLatin1String("TGI_2014_EXTENDED"))
    {
        generator->setApiType(ComponentGenerator::TGI_2014_EXTENDED);
    }
    else if (apiType == QLatin1String("TGI_2009"))
    {
        generator->setApiType(ComponentGenerator::TGI_2009);
    }
    else if (apiType == QLatin1String("none"))
    {
        generator->setApiType(ComponentGenerator::EMPTY_API_TYPE);
    }
}

void ComponentGeneratorReader::readTransportMethods(const QDomNode& generatorNode,
    QSharedPointer<ComponentGenerator> generator) const
{
    const QDomElement list = generatorNode.firstChildElement(QStringLiteral("ipxact:transportMethods"));
    if (list.isNull())
    {
        return;
    }

    QStringList methods;
    for (QDomElement method = list.firstChildElement(QStringLiteral("ipxact:transportMethod")); !method.isNull();
         method = method.nextSiblingElement(QStringLiteral("ipxact:transportMethod")))
    {
        methods.append(elementWord(method));
    }
    // The texts are collected first and set in one go, so they replace the generator's list and do
    // not add to it. A wrapper without methods sets an empty list, which equals having no wrapper.
    generator->setTransportMethods(methods);
}

void ComponentGeneratorReader::parseGroups(const QDomNode& generatorNode,
    QSharedPointer<ComponentGenerator> generator) const
{
    generator->setGroups(ComponentXml::textsBelow(generatorNode, QStringLiteral("ipxact:group")));
}
