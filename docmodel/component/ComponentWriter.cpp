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

#include <docmodel/common/Choice.h>
#include <docmodel/common/ChoiceWriter.h>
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
    return items && std::any_of(items->cbegin(), items->cend(), [](const QSharedPointer<T>& item) { return !item.isNull(); });
}

// The wrapper with one element per item; nothing at all, not even the wrapper, without items.
template <typename T>
void writeList(QXmlStreamWriter& writer, const QString& wrapperName,
    const QSharedPointer<QList<QSharedPointer<T>>>& items, const std::function<void(QSharedPointer<T>)>& writeItem)
{
    if (!hasItems(items))
    {
        return;
    }

    writer.writeStartElement(wrapperName);
    for (const QSharedPointer<T>& item : *items)
    {
        if (item)
        {
            writeItem(item);
        }
    }
    writer.writeEndElement();
}

// The instantiations of one kind, written one by one in list order; null entries are skipped.
template <typename T>
class InstantiationQueue
{
public:
    InstantiationQueue(const QList<QSharedPointer<T>>& items, const std::function<void(QSharedPointer<T>)>& write)
        : items_(items), write_(write)
    {
    }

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
        while (next_ < items_.size())
        {
            writeNext();
        }
    }

private:
    const QList<QSharedPointer<T>>& items_;
    std::function<void(QSharedPointer<T>)> write_;
    int next_ = 0;
};
}

ComponentWriter::ComponentWriter(QObject* parent) : DocumentWriter(parent)
{
}

ComponentWriter::~ComponentWriter() = default;

void ComponentWriter::writeComponent(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    RetainedOutput::write(writer,
        [this, &component](QXmlStreamWriter& buffer) { writeDocumentContent(buffer, component); });
}

void ComponentWriter::writeDocumentContent(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    if (!component)
    {
        return;
    }
    const RetainedElements& retained = component->getRetainedElements();

    writer.writeStartDocument();
    writeTopComments(writer, component);
    writeXMLProcessingInstructions(writer, component);

    writer.writeStartElement(QStringLiteral("ipxact:component"));
    writeNamespaceDeclarations(writer, component);
    retained.write(writer, QString());
    writeVLNVElements(writer, component->getVlnv());
    retained.write(writer, QStringLiteral("ipxact:vendor"));
    retained.write(writer, QStringLiteral("ipxact:library"));
    retained.write(writer, QStringLiteral("ipxact:name"));
    retained.write(writer, QStringLiteral("ipxact:version"));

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

void ComponentWriter::writeBusInterfaces(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const BusInterfaceWriter itemWriter;
    writeList<BusInterface>(writer, QStringLiteral("ipxact:busInterfaces"), component->getBusInterfaces(),
        [&](QSharedPointer<BusInterface> item) { itemWriter.writebusinterface(writer, item); });
}

void ComponentWriter::writeChannels(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const ChannelWriter itemWriter;
    writeList<Channel>(writer, QStringLiteral("ipxact:channels"), component->getChannels(),
        [&](QSharedPointer<Channel> item) { itemWriter.writeChannel(writer, item); });
}

void ComponentWriter::writeRemapStates(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const RemapStateWriter itemWriter;
    writeList<RemapState>(writer, QStringLiteral("ipxact:remapStates"), component->getRemapStates(),
        [&](QSharedPointer<RemapState> item) { itemWriter.writeRemapState(writer, item); });
}

void ComponentWriter::writeAddressSpaces(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const AddressSpaceWriter itemWriter;
    writeList<AddressSpace>(writer, QStringLiteral("ipxact:addressSpaces"), component->getAddressSpaces(),
        [&](QSharedPointer<AddressSpace> item) { itemWriter.writeAddressSpace(writer, item); });
}

void ComponentWriter::writeMemoryMaps(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const MemoryMapWriter itemWriter;
    writeList<MemoryMap>(writer, QStringLiteral("ipxact:memoryMaps"), component->getMemoryMaps(),
        [&](QSharedPointer<MemoryMap> item) { itemWriter.writeMemoryMap(writer, item); });
}

void ComponentWriter::writeModel(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    if (!hasItems(component->getViews()) && !hasItems(component->getComponentInstantiations()) &&
        !hasItems(component->getDesignInstantiations()) && !hasItems(component->getDesignConfigurationInstantiations()) &&
        !hasItems(component->getPorts()))
    {
        return;
    }

    writer.writeStartElement(QStringLiteral("ipxact:model"));
    writeViews(writer, component);
    writeInstantiations(writer, component);
    writePorts(writer, component);
    writer.writeEndElement();
}

void ComponentWriter::writeViews(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const ViewWriter itemWriter;
    writeList<View>(writer, QStringLiteral("ipxact:views"), component->getViews(),
        [&](QSharedPointer<View> item) { itemWriter.writeView(writer, item); });
}

void ComponentWriter::writeInstantiations(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const auto componentInstantiations = component->getComponentInstantiations();
    const auto designInstantiations = component->getDesignInstantiations();
    const auto configurationInstantiations = component->getDesignConfigurationInstantiations();
    if (!hasItems(componentInstantiations) && !hasItems(designInstantiations) && !hasItems(configurationInstantiations))
    {
        return;
    }

    // The kinds come in the order the file gave them, each list in its own order; what the
    // order does not reach (added since, or made by the program) follows, kind by kind.
    const InstantiationsWriter itemWriter;
    InstantiationQueue<ComponentInstantiation> components(*componentInstantiations,
        [&](QSharedPointer<ComponentInstantiation> item) { itemWriter.writeComponentInstantiation(writer, item); });
    InstantiationQueue<DesignInstantiation> designs(*designInstantiations,
        [&](QSharedPointer<DesignInstantiation> item) { itemWriter.writeDesignInstantiation(writer, item); });
    InstantiationQueue<DesignConfigurationInstantiation> configurations(*configurationInstantiations,
        [&](QSharedPointer<DesignConfigurationInstantiation> item) {
            itemWriter.writeDesignConfigurationInstantiation(writer, item);
        });
    writer.writeStartElement(QStringLiteral("ipxact:instantiations"));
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
            configurations.writeNext();
        }
    }
    components.writeRest();
    designs.writeRest();
    configurations.writeRest();
    writer.writeEndElement();
}

void ComponentWriter::writePorts(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const PortWriter itemWriter;
    writeList<Port>(writer, QStringLiteral("ipxact:ports"), component->getPorts(),
        [&](QSharedPointer<Port> item) { itemWriter.writePort(writer, item); });
}

void ComponentWriter::writeComponentGenerators(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const ComponentGeneratorWriter itemWriter;
    writeList<ComponentGenerator>(writer, QStringLiteral("ipxact:componentGenerators"),
        component->getComponentGenerators(),
        [&](QSharedPointer<ComponentGenerator> item) { itemWriter.writeComponentGenerator(writer, item); });
}

void ComponentWriter::writeChoices(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const ChoiceWriter itemWriter;
    writeList<Choice>(writer, QStringLiteral("ipxact:choices"), component->getChoices(),
        [&](QSharedPointer<Choice> item) { itemWriter.writeChoice(writer, item); });
}

void ComponentWriter::writeFileSets(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const FileSetWriter itemWriter;
    writeList<FileSet>(writer, QStringLiteral("ipxact:fileSets"), component->getFileSets(),
        [&](QSharedPointer<FileSet> item) { itemWriter.writeFileSet(writer, item); });
}

void ComponentWriter::writeCPUs(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const CPUWriter itemWriter;
    writeList<Cpu>(writer, QStringLiteral("ipxact:cpus"), component->getCpus(),
        [&](QSharedPointer<Cpu> item) { itemWriter.writeCPU(writer, item); });
}

void ComponentWriter::writeOtherClockDrivers(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    const OtherClockDriverWriter itemWriter;
    writeList<OtherClockDriver>(writer, QStringLiteral("ipxact:otherClockDrivers"), component->getOtherClockDrivers(),
        [&](QSharedPointer<OtherClockDriver> item) { itemWriter.writeOtherClockDriver(writer, item); });
}

void ComponentWriter::writeComponentExtensions(QXmlStreamWriter& writer, QSharedPointer<Component> component) const
{
    // Pending dependencies are stored now and stay pending, so every later write stores them again.
    if (!component->getPendingFileDependencies().isEmpty())
    {
        component->setFileDependendencies(component->getPendingFileDependencies());
    }
    writeVendorExtensions(writer, component);
}
