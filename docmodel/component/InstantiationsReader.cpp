/*
 * Turns the XML of an instantiation element into a new model object. Each of the three factories
 * creates the object, reads its name group and known children through the helpers and the
 * inherited item readers, and hands children with unlisted names to the object's RetainedElements.
 * The name lists at the top decide which children count as known, so they have to agree with what
 * the factories read. The reader adds no fields of its own; the helpers take the node and either
 * return a value or fill the instantiation they are given.
 */
#include "InstantiationsReader.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/FileBuilderReader.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/ModuleParameterReader.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlBoolean.h>

#include <QDomElement>

namespace
{
// Shared start of the three lists below. These constants are initialised in the order they are
// written, so this one has to stay above the lists that are built from it.
const QStringList NAME_GROUP = {QStringLiteral("ipxact:name"), QStringLiteral("ipxact:displayName"),
                                QStringLiteral("ipxact:description")};

// Children that the component factory reads itself. A new child needs an entry here together with
// its reading code; otherwise it would be read and also retained as unknown.
const QStringList COMPONENT_INSTANTIATION_CHILDREN = NAME_GROUP + QStringList{
    QStringLiteral("ipxact:isVirtual"), QStringLiteral("ipxact:language"), QStringLiteral("ipxact:libraryName"),
    QStringLiteral("ipxact:packageName"), QStringLiteral("ipxact:moduleName"),
    QStringLiteral("ipxact:architectureName"), QStringLiteral("ipxact:configurationName"),
    QStringLiteral("ipxact:moduleParameters"), QStringLiteral("ipxact:defaultFileBuilder"),
    QStringLiteral("ipxact:fileSetRef"), QStringLiteral("ipxact:parameters"),
    QStringLiteral("ipxact:vendorExtensions")};

const QStringList DESIGN_INSTANTIATION_CHILDREN = NAME_GROUP + QStringList{
    QStringLiteral("ipxact:designRef"), QStringLiteral("ipxact:vendorExtensions")};

const QStringList DESIGN_CONFIGURATION_INSTANTIATION_CHILDREN = NAME_GROUP + QStringList{
    QStringLiteral("ipxact:language"), QStringLiteral("ipxact:designConfigurationRef"),
    QStringLiteral("ipxact:parameters"), QStringLiteral("ipxact:vendorExtensions")};

// A fileSetRef has one known child; whatever else it holds is retained per reference.
const QStringList FILE_SET_REF_CHILDREN = {QStringLiteral("ipxact:localName")};
}

InstantiationsReader::InstantiationsReader(QObject* parent) : CommonItemsReader(parent)
{
}

QSharedPointer<ComponentInstantiation> InstantiationsReader::createComponentInstantiationFrom(
    const QDomNode& node) const
{
    auto instantiation = QSharedPointer<ComponentInstantiation>::create();
    // The scope is a named object so that it lives until the factory returns and spans all the
    // parsing below; an unnamed temporary would be destroyed at the end of this statement.
    const RetentionScope retention(node.toElement(), instantiation->getRetainedElements());
    // Kept first: file builders and file set references are collected at any depth, but not
    // from inside what is kept.
    instantiation->getRetainedElements().retainUnknownChildren(node, COMPONENT_INSTANTIATION_CHILDREN);

    NameGroupReader nameReader;
    nameReader.parseNameGroup(node, instantiation);

    const QDomElement isVirtual = node.firstChildElement(QStringLiteral("ipxact:isVirtual"));
    if (!isVirtual.isNull())
    {
        const XmlBoolean flag = XmlBoolean::of(isVirtual);
        instantiation->setVirtual(flag.toBool(true));
        // The virtual flag alone can't tell a written false from an absent element, so an explicit
        // false is noted separately. The writer puts the element out when either flag is set; an
        // absent element leaves both setters uncalled.
        instantiation->setVirtualStated(flag.isFalse());
    }

    instantiation->setLanguage(parseLanguageFrom(node));
    instantiation->setLanguageStrictness(parseLanguageStrictnessFrom(node));
    instantiation->setLanguageStrictnessStated(isLanguageStrictnessStatedFalse(node));

    parseNameReferences(node, instantiation);
    parseModuleParameters(node, instantiation);
    parseDefaultFileBuilders(node, instantiation);
    parseFileSetReferences(node, instantiation);
    instantiation->setParameters(parseAndCreateParameters(node));
    parseVendorExtensions(node, instantiation);
    return instantiation;
}

QSharedPointer<DesignInstantiation> InstantiationsReader::createDesignInstantiationFrom(const QDomNode& node) const
{
    auto instantiation = QSharedPointer<DesignInstantiation>::create();
    const RetentionScope retention(node.toElement(), instantiation->getRetainedElements());

    NameGroupReader nameReader;
    nameReader.parseNameGroup(node, instantiation);

    instantiation->setDesignReference(parseConfigurableVLNVReference(
        node.firstChildElement(QStringLiteral("ipxact:designRef")), VLNV::DESIGN));
    parseVendorExtensions(node, instantiation);

    // Retaining can come last here, since the reference is taken from a direct child and this
    // factory makes no ItemElements search that could reach into unknown children.
    instantiation->getRetainedElements().retainUnknownChildren(node, DESIGN_INSTANTIATION_CHILDREN);
    return instantiation;
}

QSharedPointer<DesignConfigurationInstantiation> InstantiationsReader::createDesignConfigurationInstantiationFrom(
    const QDomNode& node) const
{
    auto instantiation = QSharedPointer<DesignConfigurationInstantiation>::create();
    const RetentionScope retention(node.toElement(), instantiation->getRetainedElements());

    NameGroupReader nameReader;
    nameReader.parseNameGroup(node, instantiation);

    instantiation->setLanguage(parseLanguageFrom(node));
    instantiation->setLanguageStrict(parseLanguageStrictnessFrom(node));
    instantiation->setLanguageStrictnessStated(isLanguageStrictnessStatedFalse(node));
    instantiation->setDesignConfigurationReference(parseConfigurableVLNVReference(
        node.firstChildElement(QStringLiteral("ipxact:designConfigurationRef")), VLNV::DESIGNCONFIGURATION));
    instantiation->setParameters(parseAndCreateParameters(node));
    parseVendorExtensions(node, instantiation);

    instantiation->getRetainedElements().retainUnknownChildren(node, DESIGN_CONFIGURATION_INSTANTIATION_CHILDREN);
    return instantiation;
}

QString InstantiationsReader::parseLanguageFrom(const QDomNode& node) const
{
    return childText(node, QStringLiteral("ipxact:language"));
}

// A missing language gives a null element, which has no attributes, so the result is false just as
// for a language without strict.
bool InstantiationsReader::parseLanguageStrictnessFrom(const QDomNode& node) const
{
    const QDomElement language = node.firstChildElement(QStringLiteral("ipxact:language"));
    if (!language.hasAttribute(QStringLiteral("strict")))
        return false;
    return XmlBoolean::of(language, QStringLiteral("strict")).toBool(true);
}

// Tells an explicit false from an absent attribute, a difference that the plain strictness flag
// can't carry. The writer passes both on when it writes the attribute.
bool InstantiationsReader::isLanguageStrictnessStatedFalse(const QDomNode& node) const
{
    const QDomElement language = node.firstChildElement(QStringLiteral("ipxact:language"));
    return XmlBoolean::fromText(language.attribute(QStringLiteral("strict"))).isFalse();
}

void InstantiationsReader::parseNameReferences(const QDomNode& node,
                                               QSharedPointer<ComponentInstantiation> instantiation) const
{
    // Pairs each element name with the setter for its text, so a further name needs one more row
    // here and an entry in the list of known children.
    const QList<QPair<QString, void (ComponentInstantiation::*)(const QString&)>> names = {
        {QStringLiteral("ipxact:libraryName"), &ComponentInstantiation::setLibraryName},
        {QStringLiteral("ipxact:packageName"), &ComponentInstantiation::setPackageName},
        {QStringLiteral("ipxact:moduleName"), &ComponentInstantiation::setModuleName},
        {QStringLiteral("ipxact:architectureName"), &ComponentInstantiation::setArchitectureName},
        {QStringLiteral("ipxact:configurationName"), &ComponentInstantiation::setConfigurationName}};

    for (const auto& name : names)
    {
        const QDomElement element = node.firstChildElement(name.first);
        // An absent element leaves the setter uncalled, while a present but empty one still calls
        // it. The pointer is unwrapped with data() because QSharedPointer has no ->* operator.
        if (!element.isNull())
            (instantiation.data()->*name.second)(elementText(element));
    }
}

void InstantiationsReader::parseModuleParameters(const QDomNode& node,
                                                 QSharedPointer<ComponentInstantiation> instantiation) const
{
    // The search starts from the list element, not from the instantiation, so parameters are taken
    // only from inside moduleParameters.
    const QDomElement listElement = node.firstChildElement(QStringLiteral("ipxact:moduleParameters"));
    if (listElement.isNull())
        return;

    ModuleParameterReader parameterReader;
    for (const QDomElement& parameter : ItemElements::find(listElement, QStringLiteral("ipxact:moduleParameter")))
        instantiation->getModuleParameters()->append(parameterReader.createModuleParameterFrom(parameter));
}

// Builders have no list element around them, so the search starts at the instantiation node
// itself. It therefore depends on the unknown children having been retained beforehand.
void InstantiationsReader::parseDefaultFileBuilders(const QDomNode& node,
                                                    QSharedPointer<ComponentInstantiation> instantiation) const
{
    FileBuilderReader builderReader;
    for (const QDomElement& builder : ItemElements::find(node, QStringLiteral("ipxact:defaultFileBuilder")))
        instantiation->getDefaultFileBuilders()->append(builderReader.createDefaultFileBuilderFrom(builder));
}

// Puts each name into the list and, in the same pass, hands over that reference's unknown children
// under the same name. The hand-over is made even when nothing was retained: with references a, b,
// a it happens twice for a, in line with the occurrence numbers 0 and 1 that the writer asks for.
void InstantiationsReader::parseFileSetReferences(const QDomNode& node,
                                                  QSharedPointer<ComponentInstantiation> instantiation) const
{
    for (const QDomElement& reference : ItemElements::find(node, QStringLiteral("ipxact:fileSetRef")))
    {
        const QString localName = childText(reference, QStringLiteral("ipxact:localName"));
        instantiation->getFileSetReferences()->append(localName);

        // A new holder for each reference keeps the children of one from mixing with those of the
        // next.
        RetainedElements content;
        content.retainUnknownChildren(reference, FILE_SET_REF_CHILDREN);
        instantiation->retainFileSetRefContent(localName, content);
    }
}
