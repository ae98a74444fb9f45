/*
 * Writes a component as an IP-XACT XML document and puts the elements retained besides its own
 * data back at their places. Control runs from writeComponent through RetainedOutput into
 * writeDocumentContent, which emits the sections in a fixed order and, after each one, the
 * retained elements filed under its name. Plain lists go through writeList. The model nests three
 * lists and decides beforehand whether it has content, and the instantiations merge three typed
 * lists into one sequence. Saving can change the component, since pending file dependencies are
 * stored on it.
 */
#include "ComponentWriter.h"

#include "AddressSpace.h"
#include "AddressSpaceWriter.h"
#include "BusInterface.h"
#include "BusInterfaceWriter.h"
#include "CPUWriter.h"
#include "Channel.h"
#include "ChannelWriter.h"
#include "Component.h"
#include "ComponentGenerator.h"
#include "ComponentGeneratorWriter.h"
#include "ComponentXml.h"
#include "Cpu.h"
#include "FileSet.h"
#include "FileSetWriter.h"
#include "InstantiationsWriter.h"
#include "MemoryMap.h"
#include "MemoryMapWriter.h"
#include "Model.h"
#include "OtherClockDriver.h"
#include "OtherClockDriverWriter.h"
#include "PortWriter.h"
#include "RemapState.h"
#include "RemapStateWriter.h"
#include "ViewWriter.h"

#include "ComponentXml.h"

#include <docmodel/common/Choice.h>
#include <docmodel/common/ChoiceWriter.h>
#include <docmodel/common/RetainedList.h>
#include <docmodel/common/RetainedOutput.h>

#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>

namespace
{
// Null entries do not count: they are never written.
template <typename T>
bool hasItems(const QSharedPointer<QList<QSharedPointer<T>>>& items)
{
    // The pointer is tested first, so a missing list counts as empty. A list of two null entries
    // gives false, and one null followed by a real item gives true.
    return items && std::any_of(items->cbegin(), items->cend(), [](const QSharedPointer<T>& item) { return !item.isNull(); });
}

// The wrapper with one element per item, each named itemName, and the elements of other kinds
// it held in their places; nothing at all, not even the wrapper, without either.
template <typename T>
void writeList(QXmlStreamWriter& writer, const RetainedElements& retained, const QString& listPath,
    const QString& itemName, const QSharedPointer<QList<QSharedPointer<T>>>& items,
    const std::function<void(QSharedPointer<T>)>& writeItem)
{
    RetainedList list(writer, retained, listPath);
    // The list object pairs the wrapper with the retained elements filed under listPath, so a
    // wrapper without items still appears when it holds such elements.
    if (!list.start(hasItems(items)))
    {
        return;
    }
    for (const QSharedPointer<T>& item : *items)
    {
        if (item)
        {
            writeItem(item);
            // Reported only after the item is out, because retained elements that stood behind it
            // have to follow it. Null entries are not reported, so the list counts just the items
            // that are really in the output.
            list.itemWritten(itemName);
        }
    }
    // Reached only when start has returned true, which keeps start and end paired.
    list.end();
}


// The instantiations of one kind, written one by one in list order; null entries are skipped.
template <typename T>
class InstantiationQueue
{
public:
    // The list is kept by reference and must outlive the queue, while the function is copied.
    // Whatever the function captures by reference must live as long as the queue is used.
    InstantiationQueue(const QList<QSharedPointer<T>>& items, const std::function<void(QSharedPointer<T>)>& write)
        : items_(items), write_(write)
    {
    }

    // Writes at most one item. With the entries null, A, B the first call skips the null, writes A
    // and leaves next_ at 2, and the second call writes B. Once the list is used up a call does
    // nothing, so an order that names more items than the list holds does no harm.
    void writeNext()
    {
        while (next_ < items_.size() && !items_.at(next_))
        {
            ++next_;
        }
        if (next_ < items_.size())
        {
            write_(items_.at(next_++));
        }
    }

    void writeRest()
    {
        // Each pass moves next_ forward by at least one, even when only null entries remain, so
        // the loop ends.
        while (next_ < items_.size())
        {
            writeNext();
        }
    }

private:
    const QList<QSharedPointer<T>>& items_;
    std::function<void(QSharedPointer<T>)> write_;
    // Entries before this index are either written or null. That is what lets writeRest continue
    // where writeNext stopped without writing an item twice.
    int next_ = 0;
};
}

ComponentWriter::ComponentWriter(QObject* parent) : DocumentWriter(parent)
{
}

ComponentWriter::~ComponentWriter() = default;

void ComponentWriter::writeComponent(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    // The content goes to the writer handed to the lambda, not to the one passed in by the caller.
    // Code further down must therefore use its own writer argument throughout.
    RetainedOutput::write(writer,
        [this, &component](QXmlStreamWriter& buffer) { writeDocumentContent(buffer, component); });
}

void ComponentWriter::writeDocumentContent(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    // A null component adds no content at all, not even the XML declaration.
    if (!component)
    {
        return;
    }
    const RetainedElements& retained = component->getRetainedElements();

    // The XML declaration has to be the very first thing in a document, so the comments and
    // processing instructions come after it.
    writer.writeStartDocument();
    writeTopComments(writer, component);
    writeXMLProcessingInstructions(writer, component);

    writer.writeStartElement(QStringLiteral("ipxact:component"));
    // Namespace declarations belong to the start tag. They must be written before any child
    // element, as the first child closes that tag.
    writeNamespaceDeclarations(writer, component);
    // No section comes before this point, so this call covers the retained elements that stand
    // ahead of the identifier.
    retained.write(writer, QString());
    // The four identifier elements are written by one call, so what was retained behind any of
    // them is written after the whole group, in the order of the four calls below.
    writeVLNVElements(writer, component->getVlnv());
    retained.write(writer, QStringLiteral("ipxact:vendor"));
    retained.write(writer, QStringLiteral("ipxact:library"));
    retained.write(writer, QStringLiteral("ipxact:name"));
    retained.write(writer, QStringLiteral("ipxact:version"));

    // The IP-XACT schema prescribes the order of these sections. Each is followed by a retained
    // write under the same name, made even when the section itself was empty, so that elements
    // kept behind an absent section are not lost. A new section needs both calls.
    writeBusInterfaces(writer, component);
    retained.write(writer, QStringLiteral("ipxact:busInterfaces"));
    writeChannels(writer, component);
    retained.write(writer, QStringLiteral("ipxact:channels"));
    writeRemapStates(writer, component);
    retained.write(writer, QStringLiteral("ipxact:remapStates"));
    writeAddressSpaces(writer, component);
    retained.write(writer, QStringLiteral("ipxact:addressSpaces"));
    writeMemoryMaps(writer, component);
    retained.write(writer, QStringLiteral("ipxact:memoryMaps"));
    writeModel(writer, component);
    retained.write(writer, QStringLiteral("ipxact:model"));
    writeComponentGenerators(writer, component);
    retained.write(writer, QStringLiteral("ipxact:componentGenerators"));
    writeChoices(writer, component);
    retained.write(writer, QStringLiteral("ipxact:choices"));
    writeFileSets(writer, component);
    retained.write(writer, QStringLiteral("ipxact:fileSets"));
    writeCPUs(writer, component);
    retained.write(writer, QStringLiteral("ipxact:cpus"));
    writeOtherClockDrivers(writer, component);
    retained.write(writer, QStringLiteral("ipxact:otherClockDrivers"));

    writeDescription(writer, component);
    retained.write(writer, QStringLiteral("ipxact:description"));
    writeParameters(writer, component);
    retained.write(writer, QStringLiteral("ipxact:parameters"));
    writeAssertions(writer, component);
    retained.write(writer, QStringLiteral("ipxact:assertions"));
    writeComponentExtensions(writer, component);
    retained.write(writer, QStringLiteral("ipxact:vendorExtensions"));

    writer.writeEndElement();
    writer.writeEndDocument();
}

// The single-list methods share this shape. The item writer is a local captured by reference,
// which is valid because writeList runs the lambda before it returns. The list name must equal the
// one writeDocumentContent uses for the section.
void ComponentWriter::writeBusInterfaces(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const BusInterfaceWriter itemWriter;
    // The item type is spelled out because it cannot be deduced from a lambda where a
    // std::function is expected.
    writeList<BusInterface>(writer, component->getRetainedElements(), QStringLiteral("ipxact:busInterfaces"),
        QStringLiteral("ipxact:busInterface"), component->getBusInterfaces(),
        [&](QSharedPointer<BusInterface> item) { itemWriter.writebusinterface(writer, item); });
}

void ComponentWriter::writeChannels(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const ChannelWriter itemWriter;
    writeList<Channel>(writer, component->getRetainedElements(), QStringLiteral("ipxact:channels"),
        QStringLiteral("ipxact:channel"), component->getChannels(),
        [&](QSharedPointer<Channel> item) { itemWriter.writeChannel(writer, item); });
}

void ComponentWriter::writeRemapStates(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const RemapStateWriter itemWriter;
    writeList<RemapState>(writer, component->getRetainedElements(), QStringLiteral("ipxact:remapStates"),
        QStringLiteral("ipxact:remapState"), component->getRemapStates(),
        [&](QSharedPointer<RemapState> item) { itemWriter.writeRemapState(writer, item); });
}

void ComponentWriter::writeAddressSpaces(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const AddressSpaceWriter itemWriter;
    writeList<AddressSpace>(writer, component->getRetainedElements(), QStringLiteral("ipxact:addressSpaces"),
        QStringLiteral("ipxact:addressSpace"), component->getAddressSpaces(),
        [&](QSharedPointer<AddressSpace> item) { itemWriter.writeAddressSpace(writer, item); });
}

void ComponentWriter::writeMemoryMaps(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const MemoryMapWriter itemWriter;
    writeList<MemoryMap>(writer, component->getRetainedElements(), QStringLiteral("ipxact:memoryMaps"),
        QStringLiteral("ipxact:memoryMap"), component->getMemoryMaps(),
        [&](QSharedPointer<MemoryMap> item) { itemWriter.writeMemoryMap(writer, item); });
}

void ComponentWriter::writeModel(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const RetainedElements& retained = component->getRetainedElements();
    // The three flags are worked out first, since the model wrapper must be opened before any of
    // its lists is written. Each repeats the condition under which the list's own wrapper appears:
    // a non-null item, or retained elements of other kinds under the same path. If the two drifted
    // apart, the model could be left out although a list had content.
    const bool views =
        hasItems(component->getViews()) ||
        retained.holdsStrangers(ComponentXml::modelListPath(QStringLiteral("ipxact:views")));
    const bool instantiations = hasItems(component->getComponentInstantiations()) ||
        hasItems(component->getDesignInstantiations()) || hasItems(component->getDesignConfigurationInstantiations()) ||
        retained.holdsStrangers(ComponentXml::modelListPath(QStringLiteral("ipxact:instantiations")));
    const bool ports =
        hasItems(component->getPorts()) ||
        retained.holdsStrangers(ComponentXml::modelListPath(QStringLiteral("ipxact:ports")));

    // The model is handled as a list whose items are the three inner wrappers, so elements
    // retained between them also find their places.
    RetainedList model(writer, retained, QStringLiteral("ipxact:model"));
    if (!model.start(views || instantiations || ports))
    {
        return;
    }
    // Called without looking at the flag, as it writes nothing for an empty list. The flag only
    // decides whether the wrapper is reported. With one design instantiation and neither views nor
    // ports, only the instantiations are written and reported.
    writeViews(writer, component);
    if (views)
    {
        model.itemWritten(QStringLiteral("ipxact:views"));
    }
    writeInstantiations(writer, component);
    if (instantiations)
    {
        model.itemWritten(QStringLiteral("ipxact:instantiations"));
    }
    writePorts(writer, component);
    if (ports)
    {
        model.itemWritten(QStringLiteral("ipxact:ports"));
    }
    model.end();
}

void ComponentWriter::writeViews(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const ViewWriter itemWriter;
    // Lists inside the model are looked up by a path from modelListPath instead of a bare name. It
    // must be the same path that writeModel passes to holdsStrangers.
    writeList<View>(writer, component->getRetainedElements(),
        ComponentXml::modelListPath(QStringLiteral("ipxact:views")),
        QStringLiteral("ipxact:view"), component->getViews(),
        [&](QSharedPointer<View> item) { itemWriter.writeView(writer, item); });
}

void ComponentWriter::writeInstantiations(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    // These local pointers keep the lists alive while the queues below refer to them.
    const auto componentInstantiations = component->getComponentInstantiations();
    const auto designInstantiations = component->getDesignInstantiations();
    const auto configurationInstantiations = component->getDesignConfigurationInstantiations();
    // One retained list spans all three kinds, so that elements of other kinds can be placed
    // between instantiations of different types.
    RetainedList list(writer, component->getRetainedElements(),
        ComponentXml::modelListPath(QStringLiteral("ipxact:instantiations")));
    if (!list.start(hasItems(componentInstantiations) || hasItems(designInstantiations) ||
            hasItems(configurationInstantiations)))
    {
        return;
    }

    // The kinds come in the order the file gave them, each list in its own order; what the
    // order does not reach (added since, or made by the program) follows, kind by kind.
    const InstantiationsWriter itemWriter;
    // Reporting to the list happens inside the callback, so an entry the queue skips is never
    // reported, and each item is reported under the name of its own kind.
    InstantiationQueue<ComponentInstantiation> components(*componentInstantiations,
        [&](QSharedPointer<ComponentInstantiation> item) {
            itemWriter.writeComponentInstantiation(writer, item);
            list.itemWritten(QStringLiteral("ipxact:componentInstantiation"));
        });
    InstantiationQueue<DesignInstantiation> designs(*designInstantiations,
        [&](QSharedPointer<DesignInstantiation> item) {
            itemWriter.writeDesignInstantiation(writer, item);
            list.itemWritten(QStringLiteral("ipxact:designInstantiation"));
        });
    InstantiationQueue<DesignConfigurationInstantiation> configurations(*configurationInstantiations,
        [&](QSharedPointer<DesignConfigurationInstantiation> item) {
            itemWriter.writeDesignConfigurationInstantiation(writer, item);
            list.itemWritten(QStringLiteral("ipxact:designConfigurationInstantiation"));
        });
    // The order holds kinds, not items. For the kinds component, design, component with component
    // instantiations A, B, C and design instantiation D, the loop writes A, D, B, and C follows
    // from writeRest. If A is removed from the list, B moves up into its place.
    for (const QString& kind : component->getModel()->getInstantiationOrder())
    {
        if (kind == QLatin1String("ipxact:componentInstantiation"))
        {
            components.writeNext();
        }
        else if (kind == QLatin1String("ipxact:designInstantiation"))
        {
            designs.writeNext();
        }
        else
        {
            // Any kind other than the two tested above takes the next design configuration
            // instantiation.
            configurations.writeNext();
        }
    }
    // With an empty order these three calls write everything, grouped by kind. Otherwise they add
    // only what the loop left over.
    components.writeRest();
    designs.writeRest();
    configurations.writeRest();
    list.end();
}

void ComponentWriter::writePorts(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const PortWriter itemWriter;
    // The path has to match the one behind the ports flag in writeModel, which reports this
    // wrapper to the model.
    writeList<Port>(writer, component->getRetainedElements(),
        ComponentXml::modelListPath(QStringLiteral("ipxact:ports")),
        QStringLiteral("ipxact:port"), component->getPorts(),
        [&](QSharedPointer<Port> item) { itemWriter.writePort(writer, item); });
}

void ComponentWriter::writeComponentGenerators(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const ComponentGeneratorWriter itemWriter;
    // The plural name is the wrapper and the key of its retained elements, while the singular one
    // is reported for each generator written.
    writeList<ComponentGenerator>(writer, component->getRetainedElements(),
        QStringLiteral("ipxact:componentGenerators"),
        QStringLiteral("ipxact:componentGenerator"), component->getComponentGenerators(),
        [&](QSharedPointer<ComponentGenerator> item) { itemWriter.writeComponentGenerator(writer, item); });
}

void ComponentWriter::writeChoices(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const ChoiceWriter itemWriter;
    writeList<Choice>(writer, component->getRetainedElements(), QStringLiteral("ipxact:choices"),
        QStringLiteral("ipxact:choice"), component->getChoices(),
        [&](QSharedPointer<Choice> item) { itemWriter.writeChoice(writer, item); });
}

void ComponentWriter::writeFileSets(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const FileSetWriter itemWriter;
    writeList<FileSet>(writer, component->getRetainedElements(), QStringLiteral("ipxact:fileSets"),
        QStringLiteral("ipxact:fileSet"), component->getFileSets(),
        [&](QSharedPointer<FileSet> item) { itemWriter.writeFileSet(writer, item); });
}

void ComponentWriter::writeCPUs(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const CPUWriter itemWriter;
    writeList<Cpu>(writer, component->getRetainedElements(), QStringLiteral("ipxact:cpus"),
        QStringLiteral("ipxact:cpu"), component->getCpus(),
        [&](QSharedPointer<Cpu> item) { itemWriter.writeCPU(writer, item); });
}

void ComponentWriter::writeOtherClockDrivers(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const OtherClockDriverWriter itemWriter;
    writeList<OtherClockDriver>(writer, component->getRetainedElements(),
        QStringLiteral("ipxact:otherClockDrivers"),
        QStringLiteral("ipxact:otherClockDriver"), component->getOtherClockDrivers(),
        [&](QSharedPointer<OtherClockDriver> item) { itemWriter.writeOtherClockDriver(writer, item); });
}

void ComponentWriter::writeComponentExtensions(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    // Pending dependencies are stored now and stay pending, so every later write stores them again.
    if (!component->getPendingFileDependencies().isEmpty())
    {
        // This changes the component being saved, although the method is const for the writer.
        // When nothing is pending, the dependencies already stored are left as they are.
        component->setFileDependendencies(component->getPendingFileDependencies());
    }
    // Comes after the pending dependencies are stored, so the extensions are written from the
    // updated component.
    writeVendorExtensions(writer, component);
}
