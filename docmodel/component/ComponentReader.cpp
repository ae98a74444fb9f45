/*
 * Builds a Component from an IP-XACT document by running one parse step per section of the root
 * element. Most sections go through forEachItem(), which first retains foreign elements of the
 * section's wrapper and then hands each item to the reader for its kind, whose result is appended
 * to the component's live list. The model section is gathered in a separate Model that is attached
 * at the end, and the tool's own vendor extensions are converted child by child with readItems().
 * All steps share the component and its retained elements, which must hold whatever is not
 * modelled so that it is not lost.
 */
#include "ComponentReader.h"

#include "AddressSpace.h"
#include "AddressSpaceReader.h"
#include "BusInterface.h"
#include "BusinterfaceReader.h"
#include "CPUReader.h"
#include "Channel.h"
#include "ChannelReader.h"
#include "Component.h"
#include "ComponentGenerator.h"
#include "ComponentGeneratorReader.h"
#include "ComponentXml.h"
#include "Cpu.h"
#include "FileSet.h"
#include "FileSetReader.h"
#include "InstantiationsReader.h"
#include "MemoryMap.h"
#include "MemoryMapReader.h"
#include "Model.h"
#include "OtherClockDriver.h"
#include "OtherClockDriverReader.h"
#include "PortReader.h"
#include "RemapState.h"
#include "RemapStateReader.h"
#include "ViewReader.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/Choice.h>
#include <docmodel/common/ChoiceReader.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/RetainedElements.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlUtils.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/ComProperty.h>
#include <docmodel/designconfiguration/FileDependency.h>
#include <docmodel/designconfiguration/SystemView.h>

#include <QDomElement>

#include <functional>

namespace
{
// The root's elements that the component models; anything else of the standard is kept as is.
const QStringList KNOWN_ELEMENTS = { QStringLiteral("ipxact:vendor"), QStringLiteral("ipxact:library"),
    QStringLiteral("ipxact:name"), QStringLiteral("ipxact:version"), QStringLiteral("ipxact:busInterfaces"),
    QStringLiteral("ipxact:channels"), QStringLiteral("ipxact:remapStates"), QStringLiteral("ipxact:addressSpaces"),
    QStringLiteral("ipxact:memoryMaps"), QStringLiteral("ipxact:model"), QStringLiteral("ipxact:componentGenerators"),
    QStringLiteral("ipxact:choices"), QStringLiteral("ipxact:fileSets"), QStringLiteral("ipxact:cpus"),
    QStringLiteral("ipxact:otherClockDrivers"), QStringLiteral("ipxact:description"),
    QStringLiteral("ipxact:parameters"), QStringLiteral("ipxact:assertions"),
    QStringLiteral("ipxact:vendorExtensions") };

// Items standing outside their wrapper are neither read nor kept.
const QStringList ITEM_ELEMENTS = { QStringLiteral("ipxact:busInterface"), QStringLiteral("ipxact:channel"),
    QStringLiteral("ipxact:remapState"), QStringLiteral("ipxact:addressSpace"), QStringLiteral("ipxact:memoryMap"),
    QStringLiteral("ipxact:componentGenerator"), QStringLiteral("ipxact:choice"), QStringLiteral("ipxact:fileSet"),
    QStringLiteral("ipxact:cpu"), QStringLiteral("ipxact:otherClockDriver") };


// Every item element among the descendants of the parent's first wrapper, in document order, but
// none from inside what is kept whole. An element of another kind in the wrapper, unless it
// holds items, is kept in its place at the wrapper's path (by default its name).
void forEachItem(const QDomNode& parent, const QString& wrapperName, const QString& itemName,
    RetainedElements& retained, const std::function<void(const QDomNode&)>& read, QString listPath = QString())
{
    // Only the first wrapper of this name is looked at. A missing one is normal and leaves the
    // target list as it was.
    const QDomElement wrapper = parent.firstChildElement(wrapperName);
    if (wrapper.isNull())
    {
        return;
    }

    // The item name is passed along so that items are not retained as strangers, since the loop
    // below reads them. The path records where the kept elements belong: the top-level sections
    // use the wrapper name, while lists inside the model pass a path of their own.
    retained.retainStrangers(wrapper, listPath.isEmpty() ? wrapperName : listPath, {itemName},
        RetainedElements::ItemDepth::AnyDepth);
    for (const QDomElement& item : ItemElements::find(wrapper, itemName))
    {
        // The callback runs here, before the function returns, which is why callers can pass
        // lambdas that capture their local readers by reference.
        read(item);
    }
}

// One item per element child of the group; comments and other nodes make none.
template <typename T>
QList<QSharedPointer<T>> readItems(const QDomNode& groupNode, const std::function<void(const QDomElement&, const QSharedPointer<T>&)>& read)
{
    QList<QSharedPointer<T>> items;
    // The tag name is not checked, so each element child of the group makes an item whatever it is
    // called.
    for (QDomElement child = groupNode.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        // T needs a default constructor, and the callback fills the new object through the
        // pointer. Parts it does not set keep the defaults of T.
        QSharedPointer<T> item(new T());
        read(child, item);
        items.append(item);
    }
    return items;
}

bool isTrue(const QDomElement& element, const QString& attribute)
{
    // There is no "not given" state here: a missing attribute and any word other than "true" both
    // count as false.
    return attributeWord(element, attribute) == QLatin1String("true");
}

QStringList childTexts(const QDomNode& groupNode)
{
    QStringList texts;
    // As in readItems(), the tag name of the children does not matter. Repeated texts are kept,
    // and the order is that of the document.
    for (QDomElement child = groupNode.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        texts.append(elementText(child));
    }
    return texts;
}
}

ComponentReader::ComponentReader(QObject* parent) : DocumentReader(parent)
{
}

ComponentReader::~ComponentReader() = default;

QSharedPointer<Component> ComponentReader::createComponentFrom(const QDomDocument& document) const
{
    QSharedPointer<Component> component(new Component());
    // Comments and processing instructions at the top stand beside the root element, not in it, so
    // these two steps get the document and not the root.
    parseTopComments(document, component);
    parseXMLProcessingInstructions(document, component);

    const QDomElement root = document.firstChildElement();
    // Named so that it lives until the component is returned and covers all the steps below; a
    // temporary would end with this statement.
    const RetentionScope retention(root, component->getRetainedElements());
    parseNamespaceDeclarations(root, component);
    parseVLNVElements(root, component, VLNV::COMPONENT);
    // Names in either list are not retained. A section that gains a parse step must also be added
    // to KNOWN_ELEMENTS, or it would be both read and kept as unknown. For example, "ipxact:cpus"
    // is listed and handled by parseCPUs(), while a root child in neither list is retained.
    component->getRetainedElements().retainUnknownChildren(root, KNOWN_ELEMENTS + ITEM_ELEMENTS);

    // The steps from here to the clock drivers find their section by tag name and fill separate
    // parts of the component, so they do not rely on the order of the sections in the document.
    parseBusInterfaces(root, component);
    parseChannels(root, component);
    parseRemapStates(root, component);
    parseAddressSpaces(root, component);
    parseMemoryMaps(root, component);
    parseModel(root, component);
    parseComponentGenerators(root, component);
    parseChoices(root, component);
    parseFileSets(root, component);
    parseCPUs(root, component);
    parseOtherClockDrivers(root, component);

    parseDescription(root, component);
    parseParameters(root, component);
    parseAssertions(root, component);
    // Gets the root and not the extensions element, because the shared extension handling at its
    // end starts from the root too.
    parseComponentExtensions(root, component);
    return component;
}

void ComponentReader::parseBusInterfaces(const QDomNode& root, QSharedPointer<Component> component) const
{
    // One reader serves all items of the section. The same pattern is used by the section methods
    // that follow: the getter returns the live list, so the append changes the component directly.
    const BusinterfaceReader reader;
    forEachItem(root, QStringLiteral("ipxact:busInterfaces"), QStringLiteral("ipxact:busInterface"),
        component->getRetainedElements(),
        [&](const QDomNode& item) { component->getBusInterfaces()->append(reader.createbusinterfaceFrom(item)); });
}

void ComponentReader::parseChannels(const QDomNode& root, QSharedPointer<Component> component) const
{
    const ChannelReader reader;
    forEachItem(root, QStringLiteral("ipxact:channels"), QStringLiteral("ipxact:channel"),
        component->getRetainedElements(),
        [&](const QDomNode& item) { component->getChannels()->append(reader.createChannelFrom(item)); });
}

void ComponentReader::parseRemapStates(const QDomNode& root, QSharedPointer<Component> component) const
{
    // The reader is const because the creating call is a const method; nothing is carried over
    // from one remap state to the next.
    const RemapStateReader reader;
    forEachItem(root, QStringLiteral("ipxact:remapStates"), QStringLiteral("ipxact:remapState"),
        component->getRetainedElements(),
        [&](const QDomNode& item) { component->getRemapStates()->append(reader.createRemapStateFrom(item)); });
}

void ComponentReader::parseAddressSpaces(const QDomNode& root, QSharedPointer<Component> component) const
{
    const AddressSpaceReader reader;
    forEachItem(root, QStringLiteral("ipxact:addressSpaces"), QStringLiteral("ipxact:addressSpace"),
        component->getRetainedElements(),
        [&](const QDomNode& item) { component->getAddressSpaces()->append(reader.createAddressSpaceFrom(item)); });
}

void ComponentReader::parseMemoryMaps(const QDomNode& root, QSharedPointer<Component> component) const
{
    const MemoryMapReader reader;
    forEachItem(root, QStringLiteral("ipxact:memoryMaps"), QStringLiteral("ipxact:memoryMap"),
        component->getRetainedElements(),
        [&](const QDomNode& item) { component->getMemoryMaps()->append(reader.createMemoryMapFrom(item)); });
}

void ComponentReader::parseModel(const QDomNode& root, QSharedPointer<Component> component) const
{
    const QDomElement modelElement = root.firstChildElement(QStringLiteral("ipxact:model"));
    // Without a model element the component keeps whatever model it was constructed with.
    if (modelElement.isNull())
    {
        return;
    }

    QSharedPointer<Model> model(new Model());
    // The strangers of the model and of its lists are stored with the component, not with the
    // Model, so this reference is passed down to the three steps below.
    RetainedElements& retained = component->getRetainedElements();
    // The three wrappers named here are excluded because the steps below read them; other children
    // of the model element are kept.
    retained.retainStrangers(modelElement, QStringLiteral("ipxact:model"),
        {QStringLiteral("ipxact:views"), QStringLiteral("ipxact:instantiations"), QStringLiteral("ipxact:ports")});
    parseViews(modelElement, model, retained);
    parseInstantiations(modelElement, model, retained);
    parsePorts(modelElement, model, retained);
    // Attached after the three steps have filled it, and also if they found nothing, so an empty
    // model element still replaces the component's former model.
    component->setModel(model);
}

void ComponentReader::parseComponentGenerators(const QDomNode& root, QSharedPointer<Component> component) const
{
    const ComponentGeneratorReader reader;
    forEachItem(root, QStringLiteral("ipxact:componentGenerators"), QStringLiteral("ipxact:componentGenerator"),
        component->getRetainedElements(), [&](const QDomNode& item) {
            // The result of the generator reader is never null, so it can be appended without a
            // test.
            component->getComponentGenerators()->append(reader.createComponentGeneratorFrom(item));
        });
}

void ComponentReader::parseChoices(const QDomNode& root, QSharedPointer<Component> component) const
{
    // Choices come from the common reader shared across the document model, but are collected in
    // the same way as the component's own sections.
    const ChoiceReader reader;
    forEachItem(root, QStringLiteral("ipxact:choices"), QStringLiteral("ipxact:choice"),
        component->getRetainedElements(),
        [&](const QDomNode& item) { component->getChoices()->append(reader.createChoiceFrom(item)); });
}

void ComponentReader::parseFileSets(const QDomNode& root, QSharedPointer<Component> component) const
{
    // Each file set is read completely by its own reader; this step adds it to the component in
    // the order in which the items are found.
    const FileSetReader reader;
    forEachItem(root, QStringLiteral("ipxact:fileSets"), QStringLiteral("ipxact:fileSet"),
        component->getRetainedElements(),
        [&](const QDomNode& item) { component->getFileSets()->append(reader.createFileSetFrom(item)); });
}

void ComponentReader::parseCPUs(const QDomNode& root, QSharedPointer<Component> component) const
{
    const CPUReader reader;
    forEachItem(root, QStringLiteral("ipxact:cpus"), QStringLiteral("ipxact:cpu"),
        component->getRetainedElements(),
        [&](const QDomNode& item) { component->getCpus()->append(reader.createCPUFrom(item)); });
}

void ComponentReader::parseOtherClockDrivers(const QDomNode& root, QSharedPointer<Component> component) const
{
    const OtherClockDriverReader reader;
    forEachItem(root, QStringLiteral("ipxact:otherClockDrivers"), QStringLiteral("ipxact:otherClockDriver"),
        component->getRetainedElements(), [&](const QDomNode& item) {
            component->getOtherClockDrivers()->append(reader.createOtherClockDriverFrom(item));
        });
}

void ComponentReader::parseViews(const QDomNode& modelNode, QSharedPointer<Model> model,
    RetainedElements& retained) const
{
    const ViewReader reader;
    // The explicit path at the end is needed because the default would be the bare wrapper name,
    // as used for sections directly below the root, and would not tell that the list belongs to
    // the model.
    forEachItem(modelNode, QStringLiteral("ipxact:views"), QStringLiteral("ipxact:view"), retained,
        [&](const QDomNode& item) { model->getViews()->append(reader.createViewFrom(item)); },
        ComponentXml::modelListPath(QStringLiteral("ipxact:views")));
}

void ComponentReader::parseInstantiations(const QDomNode& modelNode, QSharedPointer<Model> model,
    RetainedElements& retained) const
{
    const QDomElement instantiations = modelNode.firstChildElement(QStringLiteral("ipxact:instantiations"));
    // Without the wrapper the three lists get no items and no order is set on the model.
    if (instantiations.isNull())
    {
        return;
    }
    // Three kinds share this wrapper, so forEachItem() does not fit: it knows a single item name
    // and would take the other two kinds for strangers. This list serves both the retaining and
    // the order below.
    const QStringList kinds = {QStringLiteral("ipxact:componentInstantiation"),
        QStringLiteral("ipxact:designInstantiation"), QStringLiteral("ipxact:designConfigurationInstantiation")};
    // Called once for the three kinds together. One call per kind would retain the elements of the
    // other two.
    retained.retainStrangers(instantiations, ComponentXml::modelListPath(QStringLiteral("ipxact:instantiations")),
        kinds, RetainedElements::ItemDepth::AnyDepth);
    // Each step searches the same wrapper for its own tag name, so the items land in three
    // separate lists, each in document order.
    parseComponentInstantiations(instantiations, model);
    parseDesignInstantiations(instantiations, model);
    parseDesignConfigurationInstantiations(instantiations, model);

    // Splitting the items into three lists loses how the kinds were mixed, so the sequence of tag
    // names is stored as well. With a component, a design and another component instantiation, the
    // lists hold two and one items, and the order holds the three names. Taking the next item of
    // the named list for each entry gives the sequence back.
    QStringList order;
    for (QDomElement child = instantiations.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        // Other elements in the wrapper are skipped, so the order holds nothing but the three
        // kinds.
        if (kinds.contains(child.tagName()))
        {
            order.append(child.tagName());
        }
    }
    model->setInstantiationOrder(order);
}

void ComponentReader::parsePorts(const QDomNode& modelNode, QSharedPointer<Model> model,
    RetainedElements& retained) const
{
    const PortReader reader;
    // Passes the model path for the same reason as parseViews(): the wrapper stands inside the
    // model element and not below the root.
    forEachItem(modelNode, QStringLiteral("ipxact:ports"), QStringLiteral("ipxact:port"), retained,
        [&](const QDomNode& item) { model->getPorts()->append(reader.createPortFrom(item)); },
        ComponentXml::modelListPath(QStringLiteral("ipxact:ports")));
}

void ComponentReader::parseComponentInstantiations(const QDomNode& instantiationsNode,
    QSharedPointer<Model> model) const
{
    const InstantiationsReader reader;
    const QString itemName = QStringLiteral("ipxact:componentInstantiation");
    // Uses the same search as forEachItem(), but without retaining, which parseInstantiations()
    // has already done for the whole wrapper.
    for (const QDomElement& item : ItemElements::find(instantiationsNode, itemName))
    {
        model->getComponentInstantiations()->append(reader.createComponentInstantiationFrom(item));
    }
}

void ComponentReader::parseDesignInstantiations(const QDomNode& instantiationsNode, QSharedPointer<Model> model) const
{
    const InstantiationsReader reader;
    // Appends to the design list alone; the position among the other kinds is recorded by the
    // caller.
    for (const QDomElement& item : ItemElements::find(instantiationsNode, QStringLiteral("ipxact:designInstantiation")))
    {
        model->getDesignInstantiations()->append(reader.createDesignInstantiationFrom(item));
    }
}

void ComponentReader::parseDesignConfigurationInstantiations(const QDomNode& instantiationsNode,
    QSharedPointer<Model> model) const
{
    const InstantiationsReader reader;
    const QString itemName = QStringLiteral("ipxact:designConfigurationInstantiation");
    // The item name must stay the same as the one in the kinds list of parseInstantiations(), or
    // these elements would be retained as strangers or be missing from the order.
    for (const QDomElement& item : ItemElements::find(instantiationsNode, itemName))
    {
        model->getDesignConfigurationInstantiations()->append(
            reader.createDesignConfigurationInstantiationFrom(item));
    }
}

void ComponentReader::parseComponentExtensions(const QDomNode& root, QSharedPointer<Component> component) const
{
    // If there are no vendor extensions, this element is null and the loop does not run, but the
    // shared handling after it is still called.
    const QDomElement extensions = root.firstChildElement(QStringLiteral("ipxact:vendorExtensions"));
    for (QDomElement child = extensions.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        // The name includes its prefix, so the comparisons below match the literal "corvena:"
        // prefix. An element that fits no branch is passed over here without an error.
        const QString name = child.tagName();
        if (name == QLatin1String("corvena:properties"))
        {
            parseSwProperties(child, component);
        }
        else if (name == QLatin1String("corvena:systemViews"))
        {
            parseSystemViews(child, component);
        }
        else if (name == QLatin1String("corvena:comInterfaces"))
        {
            parseComInterfaces(child, component);
        }
        else if (name == QLatin1String("corvena:apiInterfaces"))
        {
            parseApiInterfaces(child, component);
        }
        else if (name == QLatin1String("corvena:fileDependencies"))
        {
            parseFileDependencies(child, component);
        }
        else if (name == QLatin1String("corvena:sourceDirectories"))
        {
            // Each branch hands its whole group to a setter and does not append, so the entries of
            // two groups with the same name are not merged here.
            parseSourceDirectories(child, component);
        }
        else if (name == QLatin1String("corvena:ignoredFiles"))
        {
            parseIgnoredFiles(child, component);
        }
        else if (name == QLatin1String("corvena:author"))
        {
            parseAuthor(child, component);
        }
    }

    // Called once after the loop, and with the root, whichever groups were found.
    parseCorvenaAndVendorExtensions(root, component);
}

void ComponentReader::parseSwProperties(const QDomNode& groupNode, QSharedPointer<Component> component) const
{
    // The properties are held completely in attributes, so no child elements are read. A missing
    // attribute gives an empty text, and a property without "required" is set as not required.
    component->setSWProperties(readItems<ComProperty>(groupNode, [](const QDomElement& element, const QSharedPointer<ComProperty>& property) {
        property->setName(element.attribute(QStringLiteral("name")));
        property->setType(element.attribute(QStringLiteral("propertyType")));
        property->setDefaultValue(element.attribute(QStringLiteral("defaultValue")));
        property->setDescription(element.attribute(QStringLiteral("description")));
        property->setRequired(isTrue(element, QStringLiteral("required")));
    }));
}

void ComponentReader::parseSystemViews(const QDomNode& groupNode, QSharedPointer<Component> component) const
{
    const NameGroupReader nameReader;
    // The name reader is created outside the lambda and captured by reference, so one object
    // serves all views; this holds because readItems() finishes calling the lambda before it
    // returns.
    component->setSystemViews(readItems<SystemView>(groupNode, [&](const QDomElement& element, const QSharedPointer<SystemView>& view) {
        nameReader.parseNameGroup(element, view);
        const QDomElement hierarchyRef = element.firstChildElement(QStringLiteral("corvena:hierarchyRef"));
        // The reference is set only if its element exists, so a view without it keeps the default
        // of SystemView. The second argument of the call below gives the kind of document the
        // reference points to.
        if (!hierarchyRef.isNull())
        {
            view->setHierarchyRef(parseVLNVAttributes(hierarchyRef, VLNV::DESIGN));
        }
        const QDomElement hwViewRef = element.firstChildElement(QStringLiteral("corvena:hwViewRef"));
        if (!hwViewRef.isNull())
        {
            view->setHWViewRef(elementText(hwViewRef));
        }
        // Set without a test: a view that names no file sets gets the list that the search returns
        // for none.
        view->setFileSetRefs(ComponentXml::textsBelow(element, QStringLiteral("corvena:fileSetRef")));
    }));
}

void ComponentReader::parseComInterfaces(const QDomNode& groupNode, QSharedPointer<Component> component) const
{
    const NameGroupReader nameReader;
    // The optional parts follow one pattern: look up the child, and call the setter only if it is
    // there. A missing child therefore leaves the ComInterface default, which is not the same as
    // setting an empty value.
    component->setComInterfaces(readItems<ComInterface>(groupNode, [&](const QDomElement& element, const QSharedPointer<ComInterface>& com) {
        nameReader.parseNameGroup(element, com);
        const QDomElement comType = element.firstChildElement(QStringLiteral("corvena:comType"));
        if (!comType.isNull())
        {
            com->setComType(parseVLNVAttributes(comType, VLNV::COMDEFINITION));
        }
        const QDomElement transferType = element.firstChildElement(QStringLiteral("corvena:transferType"));
        if (!transferType.isNull())
        {
            com->setTransferType(elementText(transferType));
        }
        const QDomElement direction = element.firstChildElement(QStringLiteral("corvena:comDirection"));
        if (!direction.isNull())
        {
            // DIRECTION_INVALID is the fallback for a word that names no direction. It applies
            // only when the element exists; without the element the direction is not set at all.
            com->setDirection(
                DirectionTypes::str2Direction(elementWord(direction), DirectionTypes::DIRECTION_INVALID));
        }
        const QDomElement propertyValues = element.firstChildElement(QStringLiteral("corvena:propertyValues"));
        if (!propertyValues.isNull())
        {
            // Keyed by property name, so the document order is not kept.
            QMap<QString, QString> values;
            for (QDomElement value = propertyValues.firstChildElement(); !value.isNull();
                 value = value.nextSiblingElement())
            {
                // QMap::insert() replaces an existing entry: with the name "speed" given first as
                // "1" and then as "2", the map ends with "2". A value without a name is stored
                // under the empty key.
                values.insert(value.attribute(QStringLiteral("name")), value.attribute(QStringLiteral("value")));
            }
            // Also called with an empty map when the element is there but has no children.
            com->setPropertyValues(values);
        }
        const QDomElement implementation = element.firstChildElement(QStringLiteral("corvena:comImplementationRef"));
        if (!implementation.isNull())
        {
            // The implementation is referred to as a component, while the communication type above
            // is referred to as a COM definition; the kind is supplied here and not by the
            // element.
            com->setComImplementation(parseVLNVAttributes(implementation, VLNV::COMPONENT));
        }
        const QDomElement position = element.firstChildElement(QStringLiteral("corvena:position"));
        if (!position.isNull())
        {
            // Without a position element no default position is set, so a point is not made up for
            // the interface.
            com->setDefaultPos(XmlUtils::parsePoint(position));
        }
    }));
}

void ComponentReader::parseApiInterfaces(const QDomNode& groupNode, QSharedPointer<Component> component) const
{
    const NameGroupReader nameReader;
    // Built in the same way as the COM interfaces, with the name group first and then the optional
    // children, each guarded by its own null test.
    component->setApiInterfaces(readItems<ApiInterface>(groupNode, [&](const QDomElement& element, const QSharedPointer<ApiInterface>& api) {
        nameReader.parseNameGroup(element, api);
        const QDomElement apiType = element.firstChildElement(QStringLiteral("corvena:apiType"));
        if (!apiType.isNull())
        {
            api->setApiType(parseVLNVAttributes(apiType, VLNV::APIDEFINITION));
        }
        const QDomElement direction = element.firstChildElement(QStringLiteral("corvena:dependencyDirection"));
        if (!direction.isNull())
        {
            // Here a word that names no direction falls back to DEPENDENCY_PROVIDER, a usable
            // value, whereas parseComInterfaces() falls back to an invalid one.
            api->setDependencyDirection(str2DependencyDirection(elementWord(direction), DEPENDENCY_PROVIDER));
        }
        const QDomElement position = element.firstChildElement(QStringLiteral("corvena:position"));
        if (!position.isNull())
        {
            api->setDefaultPos(XmlUtils::parsePoint(position));
        }
    }));
}

void ComponentReader::parseFileDependencies(const QDomNode& groupNode, QSharedPointer<Component> component) const
{
    component->setFileDependendencies(readItems<FileDependency>(groupNode,
        [](const QDomElement& element, const QSharedPointer<FileDependency>& dependency) {
            // The texts are set without a null test, so a missing child is handled by childText().
            // The file references are in the tool's own prefix, while the description uses the
            // standard's prefix.
            dependency->setFile1(childText(element, QStringLiteral("corvena:fileRef1")));
            dependency->setFile2(childText(element, QStringLiteral("corvena:fileRef2")));
            dependency->setDescription(
                childText(element, QStringLiteral("ipxact:description")));
            // The three flags go through isTrue(), so a dependency that does not mention them is
            // unlocked, one-way and not manual.
            dependency->setLocked(isTrue(element, QStringLiteral("locked")));
            dependency->setBidirectional(isTrue(element, QStringLiteral("bidirectional")));
            dependency->setManual(isTrue(element, QStringLiteral("manual")));
        }));
}

void ComponentReader::parseSourceDirectories(const QDomNode& groupNode, QSharedPointer<Component> component) const
{
    // Each child element gives one directory, and the whole list is handed over at once.
    component->setSourceDirectories(childTexts(groupNode));
}

void ComponentReader::parseIgnoredFiles(const QDomNode& groupNode, QSharedPointer<Component> component) const
{
    // Same form as the source directories: one text per child element, whatever the tag name of
    // the child.
    component->setIgnoredFiles(childTexts(groupNode));
}

void ComponentReader::parseAuthor(const QDomNode& authorNode, QSharedPointer<Component> component) const
{
    // The author is the text of the element itself and not of a child, unlike the other groups.
    component->setAuthor(elementText(authorNode));
}
