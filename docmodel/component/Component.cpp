/*
 * Holds a component's contents and answers questions about them. Most parts sit in shared lists
 * owned by the object, views, instantiations and ports are kept in its Model, and properties,
 * system views, software interfaces, file dependencies, directories and author live in the vendor
 * extensions and are looked up there on each call. The constructors and setters keep the lists and
 * the model non-null, which lets the queries dereference them without a test. Entries inside a
 * list may still be null, so loops over these lists test each one.
 */
#include "Component.h"

#include "AbstractionType.h"
#include "AddressSpace.h"
#include "BusInterface.h"
#include "Channel.h"
#include "ComponentGenerator.h"
#include "Cpu.h"
#include "File.h"
#include "FileSet.h"
#include "ListCopy.h"
#include "MemoryMap.h"
#include "Model.h"
#include "OtherClockDriver.h"
#include "RemapState.h"

#include <docmodel/common/Choice.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/ComProperty.h>
#include <docmodel/designconfiguration/FileDependency.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/CorvenaValue.h>
#include <docmodel/design/VendorData.h>

#include <algorithm>

namespace
{
// Element names in the vendor extensions. Each group name is paired with the name of its members;
// the author stands alone because it is a single value without a group.
const QString SOURCE_DIRECTORIES = QStringLiteral("corvena:sourceDirectories");
const QString SOURCE_DIRECTORY = QStringLiteral("corvena:sourceDirectory");
const QString IGNORED_FILES = QStringLiteral("corvena:ignoredFiles");
const QString IGNORED_FILE = QStringLiteral("corvena:ignoredFile");
const QString AUTHOR = QStringLiteral("corvena:author");
const QString PROPERTIES = QStringLiteral("corvena:properties");
const QString PROPERTY = QStringLiteral("corvena:property");
const QString SYSTEM_VIEWS = QStringLiteral("corvena:systemViews");
const QString SYSTEM_VIEW = QStringLiteral("corvena:systemView");
const QString COM_INTERFACES = QStringLiteral("corvena:comInterfaces");
const QString COM_INTERFACE = QStringLiteral("corvena:comInterface");
const QString API_INTERFACES = QStringLiteral("corvena:apiInterfaces");
const QString API_INTERFACE = QStringLiteral("corvena:apiInterface");
const QString FILE_DEPENDENCIES = QStringLiteral("corvena:fileDependencies");
const QString FILE_DEPENDENCY = QStringLiteral("corvena:fileDependency");

template <typename T>
QSharedPointer<QList<QSharedPointer<T>>> newList()
{
    return QSharedPointer<QList<QSharedPointer<T>>>::create();
}

// The holding setters: the old list stays as it was.
template <typename T>
void hold(QSharedPointer<QList<QSharedPointer<T>>>& held, const QSharedPointer<QList<QSharedPointer<T>>>& given)
{
    // A null argument becomes an empty list, so the held pointer stays usable. Otherwise the
    // component and the caller share one list afterwards, and a change by either is seen by both.
    held = given ? given : newList<T>();
}

// Returns the first entry with the name, or a null pointer. The list itself must not be null.
template <typename T>
QSharedPointer<T> findByName(const QSharedPointer<QList<QSharedPointer<T>>>& list, const QString& name)
{
    for (const QSharedPointer<T>& item : *list)
    {
        if (item && item->name() == name)
        {
            return item;
        }
    }
    return QSharedPointer<T>();
}

// Keeps the order of the list but drops null entries, so positions may shift: a list of a, null
// and b gives the names a and b, with b at index 1.
template <typename T>
QStringList namesOf(const QSharedPointer<QList<QSharedPointer<T>>>& list)
{
    QStringList names;
    for (const QSharedPointer<T>& item : *list)
    {
        if (item)
        {
            names.append(item->name());
        }
    }
    return names;
}

// Mirrored masters count as masters here, which is what both getMasterInterfaces overloads rely
// on.
bool isMasterMode(General::InterfaceMode mode)
{
    return mode == General::MASTER || mode == General::MIRROREDMASTER;
}
}

Component::Component() : Component(VLNV())
{
}

// Creates every list and the model up front; the rest of the class depends on none of them being
// null.
Component::Component(const VLNV& vlnv)
    : Document(vlnv),
      busInterfaces_(newList<BusInterface>()),
      channels_(newList<Channel>()),
      remapStates_(newList<RemapState>()),
      addressSpaces_(newList<AddressSpace>()),
      memoryMaps_(newList<MemoryMap>()),
      model_(new Model()),
      componentGenerators_(newList<ComponentGenerator>()),
      choices_(newList<Choice>()),
      fileSets_(newList<FileSet>()),
      cpus_(newList<Cpu>()),
      otherClockDrivers_(newList<OtherClockDriver>())
{
}

// The model is left out of the initialisers because copyElements sets it. The pending file
// dependencies are copied as a list of shared pointers, so both components refer to the same
// dependency objects.
Component::Component(const Component& other)
    : Document(other),
      busInterfaces_(newList<BusInterface>()),
      channels_(newList<Channel>()),
      remapStates_(newList<RemapState>()),
      addressSpaces_(newList<AddressSpace>()),
      memoryMaps_(newList<MemoryMap>()),
      componentGenerators_(newList<ComponentGenerator>()),
      choices_(newList<Choice>()),
      fileSets_(newList<FileSet>()),
      cpus_(newList<Cpu>()),
      otherClockDrivers_(newList<OtherClockDriver>()),
      pendingFileDependencies_(other.pendingFileDependencies_)
{
    // Runs in the body because the target lists have to exist before anything is copied into them.
    copyElements(other);
}

Component& Component::operator=(const Component& other)
{
    // Without this test, assigning a component to itself would empty the very lists it is about to
    // copy from.
    if (this != &other)
    {
        Document::operator=(other);
        pendingFileDependencies_ = other.pendingFileDependencies_;
        // Has to come before copyElements, so that the old entries do not mix with the copied
        // ones.
        emptyLists();
        copyElements(other);
    }
    return *this;
}

Component::~Component() = default;

// Clears the lists in place and keeps the list objects, so anyone holding one of them sees the
// change. The model is different: only the pointer is dropped, and it stays null until
// copyElements sets it, so no query may run between the two.
void Component::emptyLists()
{
    busInterfaces_->clear();
    channels_->clear();
    remapStates_->clear();
    addressSpaces_->clear();
    memoryMaps_->clear();
    model_.clear();
    componentGenerators_->clear();
    choices_->clear();
    fileSets_->clear();
    cpus_->clear();
    otherClockDrivers_->clear();
}

void Component::copyElements(const Component& other)
{
    // Both callers pass in empty target lists: freshly created ones in the copy constructor,
    // cleared ones in the assignment.
    ListCopy::copyInto(other.busInterfaces_, busInterfaces_);
    ListCopy::copyInto(other.channels_, channels_);
    ListCopy::copyInto(other.remapStates_, remapStates_);
    ListCopy::copyInto(other.addressSpaces_, addressSpaces_);
    ListCopy::copyInto(other.memoryMaps_, memoryMaps_);
    // Every component holds a model, so a source without one gives a new empty one.
    model_ = QSharedPointer<Model>(other.model_ ? new Model(*other.model_) : new Model());
    ListCopy::copyInto(other.componentGenerators_, componentGenerators_);
    ListCopy::copyInto(other.choices_, choices_);
    ListCopy::copyInto(other.fileSets_, fileSets_);
    ListCopy::copyInto(other.cpus_, cpus_);
    ListCopy::copyInto(other.otherClockDrivers_, otherClockDrivers_);
}

QSharedPointer<Document> Component::clone() const
{
    // Goes through the copy constructor, so a new member has to be added there, and to the
    // assignment, to appear in clones.
    return QSharedPointer<Document>(new Component(*this));
}

// Lists the file names of the file sets first and then the generator executables. Duplicates are
// kept, so a file named in two sets appears twice.
QStringList Component::getDependentFiles() const
{
    QStringList files;
    for (const QSharedPointer<FileSet>& fileSet : *fileSets_)
    {
        if (fileSet)
        {
            files.append(fileSet->getFileNames());
        }
    }
    for (const QSharedPointer<ComponentGenerator>& generator : *componentGenerators_)
    {
        if (generator)
        {
            files.append(generator->getGeneratorExe());
        }
    }
    return files;
}

// Joins the dependencies of all file sets in list order, without removing duplicates.
QStringList Component::getDependentDirs() const
{
    QStringList folders;
    for (const QSharedPointer<FileSet>& fileSet : *fileSets_)
    {
        if (fileSet)
        {
            folders.append(*fileSet->getDependencies());
        }
    }
    return folders;
}

// Collects the references of bus interfaces, model views, system views, COM interfaces and API
// interfaces, in that order. A reference used in several places appears several times, so callers
// that need a set must remove duplicates.
QList<VLNV> Component::getDependentVLNVs() const
{
    QList<VLNV> references;
    for (const QSharedPointer<BusInterface>& busInterface : *busInterfaces_)
    {
        if (!busInterface)
        {
            continue;
        }
        const VLNV busType = busInterface->getBusType();
        if (busType.isValid())
        {
            references.append(busType);
        }
        for (const QSharedPointer<AbstractionType>& abstraction : *busInterface->getAbstractionTypes())
        {
            // The reference pointer itself can be null, so it is tested before its validity is
            // asked for.
            if (abstraction && abstraction->getAbstractionRef() && abstraction->getAbstractionRef()->isValid())
            {
                references.append(*abstraction->getAbstractionRef());
            }
        }
    }
    // Taken over as the model returns them; no validity test is made here, unlike for the other
    // kinds.
    references.append(model_->getViewReferences());
    references.append(getHierSystemRefs());
    for (const QSharedPointer<ComInterface>& comInterface : getComInterfaces())
    {
        // Used without a null test, which relies on groupMembersAs returning no null members. The
        // other loops over vendor extension groups in this class do the same.
        if (comInterface->getComType().isValid())
        {
            references.append(comInterface->getComType());
        }
    }
    for (const QSharedPointer<ApiInterface>& apiInterface : getApiInterfaces())
    {
        if (apiInterface->getApiType().isValid())
        {
            references.append(apiInterface->getApiType());
        }
    }
    return references;
}

QSharedPointer<QList<QSharedPointer<BusInterface>>> Component::getBusInterfaces() const
{
    return busInterfaces_;
}

void Component::setBusInterfaces(QSharedPointer<QList<QSharedPointer<BusInterface>>> busInterfaces)
{
    // The component keeps the caller's list itself, so a later append through either pointer
    // changes both.
    hold(busInterfaces_, busInterfaces);
}

QSharedPointer<QList<QSharedPointer<Channel>>> Component::getChannels() const
{
    return channels_;
}

void Component::setChannels(QSharedPointer<QList<QSharedPointer<Channel>>> channels)
{
    // Uses ListCopy::emptyAndReplace where setBusInterfaces uses hold. The two kinds of setter
    // differ in what becomes of the old list, so they are not interchangeable for code that still
    // holds it.
    ListCopy::emptyAndReplace(channels_, channels);
}

QSharedPointer<QList<QSharedPointer<RemapState>>> Component::getRemapStates() const
{
    return remapStates_;
}

void Component::setRemapStates(QSharedPointer<QList<QSharedPointer<RemapState>>> remapStates)
{
    hold(remapStates_, remapStates);
}

QSharedPointer<QList<QSharedPointer<AddressSpace>>> Component::getAddressSpaces() const
{
    return addressSpaces_;
}

void Component::setAddressSpaces(QSharedPointer<QList<QSharedPointer<AddressSpace>>> addressSpaces)
{
    ListCopy::emptyAndReplace(addressSpaces_, addressSpaces);
}

QSharedPointer<QList<QSharedPointer<MemoryMap>>> Component::getMemoryMaps() const
{
    return memoryMaps_;
}

void Component::setMemoryMaps(QSharedPointer<QList<QSharedPointer<MemoryMap>>> memoryMaps)
{
    ListCopy::emptyAndReplace(memoryMaps_, memoryMaps);
}

QSharedPointer<Model> Component::getModel() const
{
    return model_;
}

void Component::setModel(QSharedPointer<Model> model)
{
    // Null is replaced by an empty model, because the view, port and instantiation methods
    // dereference the model without a test.
    model_ = model ? model : QSharedPointer<Model>(new Model());
}

QSharedPointer<QList<QSharedPointer<ComponentGenerator>>> Component::getComponentGenerators() const
{
    return componentGenerators_;
}

void Component::setComponentGenerators(QSharedPointer<QList<QSharedPointer<ComponentGenerator>>> generators)
{
    ListCopy::emptyAndReplace(componentGenerators_, generators);
}

QSharedPointer<QList<QSharedPointer<Choice>>> Component::getChoices() const
{
    return choices_;
}

void Component::setChoices(QSharedPointer<QList<QSharedPointer<Choice>>> choices)
{
    hold(choices_, choices);
}

QSharedPointer<QList<QSharedPointer<FileSet>>> Component::getFileSets() const
{
    return fileSets_;
}

void Component::setFileSets(QSharedPointer<QList<QSharedPointer<FileSet>>> fileSets)
{
    ListCopy::emptyAndReplace(fileSets_, fileSets);
}

QSharedPointer<QList<QSharedPointer<Cpu>>> Component::getCpus() const
{
    return cpus_;
}

void Component::setCpus(QSharedPointer<QList<QSharedPointer<Cpu>>> cpus)
{
    ListCopy::emptyAndReplace(cpus_, cpus);
}

QSharedPointer<QList<QSharedPointer<OtherClockDriver>>> Component::getOtherClockDrivers() const
{
    return otherClockDrivers_;
}

void Component::setOtherClockDrivers(QSharedPointer<QList<QSharedPointer<OtherClockDriver>>> drivers)
{
    ListCopy::emptyAndReplace(otherClockDrivers_, drivers);
}

QSharedPointer<QList<QSharedPointer<View>>> Component::getViews() const
{
    // Views, instantiations and ports belong to the model, so setModel exchanges all of them at
    // once.
    return model_->getViews();
}

void Component::setViews(QSharedPointer<QList<QSharedPointer<View>>> views)
{
    model_->setViews(views);
}

QSharedPointer<QList<QSharedPointer<ComponentInstantiation>>> Component::getComponentInstantiations() const
{
    return model_->getComponentInstantiations();
}

void Component::setComponentInstantiations(QSharedPointer<QList<QSharedPointer<ComponentInstantiation>>> instantiations)
{
    model_->setComponentInstantiations(instantiations);
}

QSharedPointer<QList<QSharedPointer<DesignInstantiation>>> Component::getDesignInstantiations() const
{
    return model_->getDesignInstantiations();
}

void Component::setDesignInstantiations(QSharedPointer<QList<QSharedPointer<DesignInstantiation>>> instantiations)
{
    model_->setDesignInstantiations(instantiations);
}

QSharedPointer<QList<QSharedPointer<DesignConfigurationInstantiation>>>
Component::getDesignConfigurationInstantiations() const
{
    return model_->getDesignConfigurationInstantiations();
}

void Component::setDesignConfigurationInstantiations(
    QSharedPointer<QList<QSharedPointer<DesignConfigurationInstantiation>>> instantiations)
{
    model_->setDesignConfigurationInstantiations(instantiations);
}

QSharedPointer<QList<QSharedPointer<Port>>> Component::getPorts() const
{
    return model_->getPorts();
}

void Component::setPorts(QSharedPointer<QList<QSharedPointer<Port>>> ports)
{
    model_->setPorts(ports);
}

// Builds a new list on each call. Appending to it does not change the component; a changed list
// has to be passed to setSWProperties.
QSharedPointer<QList<QSharedPointer<ComProperty>>> Component::getSWProperties() const
{
    return QSharedPointer<QList<QSharedPointer<ComProperty>>>(new QList<QSharedPointer<ComProperty>>(
        VendorData::groupMembersAs<ComProperty>(*getVendorExtensions(), PROPERTIES, PROPERTY)));
}

void Component::setSWProperties(const QList<QSharedPointer<ComProperty>>& properties)
{
    // Works on the vendor extension list of the document, so the group is stored there and not in
    // a field of this class.
    VendorData::replaceGroupWith(*getVendorExtensions(), PROPERTIES, properties);
}

QList<QSharedPointer<SystemView>> Component::getSystemViews() const
{
    // Collected from the vendor extensions at every call. Code that needs several answers does
    // better to keep the returned list than to call this in a loop.
    return VendorData::groupMembersAs<SystemView>(*getVendorExtensions(), SYSTEM_VIEWS, SYSTEM_VIEW);
}

void Component::setSystemViews(const QList<QSharedPointer<SystemView>>& systemViews)
{
    VendorData::replaceGroupWith(*getVendorExtensions(), SYSTEM_VIEWS, systemViews);
}

QList<QSharedPointer<ComInterface>> Component::getComInterfaces() const
{
    return VendorData::groupMembersAs<ComInterface>(*getVendorExtensions(), COM_INTERFACES, COM_INTERFACE);
}

void Component::setComInterfaces(const QList<QSharedPointer<ComInterface>>& comInterfaces)
{
    VendorData::replaceGroupWith(*getVendorExtensions(), COM_INTERFACES, comInterfaces);
}

QList<QSharedPointer<ApiInterface>> Component::getApiInterfaces() const
{
    return VendorData::groupMembersAs<ApiInterface>(*getVendorExtensions(), API_INTERFACES, API_INTERFACE);
}

void Component::setApiInterfaces(const QList<QSharedPointer<ApiInterface>>& apiInterfaces)
{
    VendorData::replaceGroupWith(*getVendorExtensions(), API_INTERFACES, apiInterfaces);
}

QList<QSharedPointer<FileDependency>> Component::getFileDependencies() const
{
    return VendorData::groupMembersAs<FileDependency>(*getVendorExtensions(), FILE_DEPENDENCIES, FILE_DEPENDENCY);
}

void Component::setFileDependendencies(const QList<QSharedPointer<FileDependency>>& dependencies)
{
    VendorData::replaceGroupWith(*getVendorExtensions(), FILE_DEPENDENCIES, dependencies);
}

// Pending dependencies are kept in a field of their own, apart from the vendor extensions, so
// getFileDependencies does not return them.
QList<QSharedPointer<FileDependency>> Component::getPendingFileDependencies() const
{
    return pendingFileDependencies_;
}

void Component::setPendingFileDependencies(const QList<QSharedPointer<FileDependency>>& dependencies)
{
    pendingFileDependencies_ = dependencies;
}

QStringList Component::getSourceDirectories() const
{
    // Directories and ignored files are plain strings, so the value helpers are used here instead
    // of the ones for typed members.
    return VendorData::groupValues(*getVendorExtensions(), SOURCE_DIRECTORIES, SOURCE_DIRECTORY);
}

void Component::setSourceDirectories(const QStringList& directories)
{
    VendorData::replaceGroupValues(*getVendorExtensions(), SOURCE_DIRECTORIES, SOURCE_DIRECTORY, directories);
}

QStringList Component::getIgnoredFiles() const
{
    return VendorData::groupValues(*getVendorExtensions(), IGNORED_FILES, IGNORED_FILE);
}

void Component::setIgnoredFiles(const QStringList& files)
{
    VendorData::replaceGroupValues(*getVendorExtensions(), IGNORED_FILES, IGNORED_FILE, files);
}

QString Component::getAuthor() const
{
    const QSharedPointer<CorvenaValue> value = VendorData::findFirstAs<CorvenaValue>(*getVendorExtensions(), AUTHOR);
    // Without an author entry the pointer is null and the result is an empty string.
    return value ? value->value() : QString();
}

void Component::setAuthor(const QString& author)
{
    auto extensions = getVendorExtensions();
    // Removes every author entry, not just the first, so that getAuthor cannot find an older one
    // afterwards. Null entries are left in place, as the test skips them before asking for the
    // type.
    extensions->erase(std::remove_if(extensions->begin(), extensions->end(),
        [](const QSharedPointer<VendorExtension>& extension) { return extension && extension->type() == AUTHOR; }),
        extensions->end());

    // An empty author only removes: after setAuthor("A") and then setAuthor(""), no entry is left.
    // A new value is added at the end of the extensions, whatever place the old one had.
    if (!author.isEmpty())
    {
        extensions->append(QSharedPointer<VendorExtension>(new CorvenaValue(AUTHOR, author)));
    }
}

bool Component::isHierarchical() const
{
    return model_->hasHierView();
}

bool Component::isChannel() const
{
    // Any entry in the list is enough; the channels themselves are not looked at.
    return !channels_->isEmpty();
}

// One bus interface with a bridge makes the whole component a bridge.
bool Component::isBridge() const
{
    for (const QSharedPointer<BusInterface>& busInterface : *busInterfaces_)
    {
        if (busInterface && busInterface->hasBridge())
        {
            return true;
        }
    }
    return false;
}

bool Component::isBus() const
{
    // Either property is enough, so a component with channels is a bus even if no interface has a
    // bridge.
    return isChannel() || isBridge();
}

bool Component::isCpu() const
{
    return !cpus_->isEmpty();
}

bool Component::hasViews() const
{
    return model_->hasViews();
}

bool Component::hasView(const QString& viewName) const
{
    return !findByName(model_->getViews(), viewName).isNull();
}

bool Component::hasPorts() const
{
    return model_->hasPorts();
}

bool Component::hasPort(const QString& portName) const
{
    return model_->hasPort(portName);
}

bool Component::hasInterfaces() const
{
    return !busInterfaces_->isEmpty();
}

bool Component::hasInterface(const QString& interfaceName) const
{
    return !getBusInterface(interfaceName).isNull();
}

bool Component::hasFileSets() const
{
    return !fileSets_->isEmpty();
}

bool Component::hasFileSet(const QString& fileSetName) const
{
    return !getFileSet(fileSetName).isNull();
}

bool Component::hasFile(const QString& fileName) const
{
    // Stops at the first file set that contains the name; getFiles returns all the matches
    // instead.
    for (const QSharedPointer<FileSet>& fileSet : *fileSets_)
    {
        if (fileSet && fileSet->contains(fileName))
        {
            return true;
        }
    }
    return false;
}

bool Component::hasLocalMemoryMaps() const
{
    for (const QSharedPointer<AddressSpace>& space : *addressSpaces_)
    {
        if (space && space->hasLocalMemoryMap())
        {
            return true;
        }
    }
    return false;
}

bool Component::hasSystemViews() const
{
    // Builds the whole list just to see whether it is empty, as there is no stored count to ask.
    return !getSystemViews().isEmpty();
}

bool Component::hasSystemView(const QString& name) const
{
    return !findSystemView(name).isNull();
}

QStringList Component::getBusInterfaceNames() const
{
    return namesOf(busInterfaces_);
}

QStringList Component::getAddressSpaceNames() const
{
    return namesOf(addressSpaces_);
}

QStringList Component::getMemoryMapNames() const
{
    return namesOf(memoryMaps_);
}

QStringList Component::getRemapStateNames() const
{
    return namesOf(remapStates_);
}

QStringList Component::getCpuNames() const
{
    return namesOf(cpus_);
}

QStringList Component::getFileSetNames() const
{
    return namesOf(fileSets_);
}

QStringList Component::getViewNames() const
{
    return model_->getViewNames();
}

QStringList Component::getHierViews() const
{
    return model_->getHierViews();
}

QStringList Component::getFlatViews() const
{
    return model_->getFlatViews();
}

QStringList Component::getPortNames() const
{
    return model_->getPortNames();
}

// Has its own loop because namesOf takes a shared pointer to a list, while getSystemViews returns
// the list by value.
QStringList Component::getSystemViewNames() const
{
    QStringList names;
    for (const QSharedPointer<SystemView>& view : getSystemViews())
    {
        names.append(view->name());
    }
    return names;
}

QSharedPointer<BusInterface> Component::getBusInterface(const QString& name) const
{
    return findByName(busInterfaces_, name);
}

QSharedPointer<FileSet> Component::getFileSet(const QString& name) const
{
    return findByName(fileSets_, name);
}

// Compares the id, not the name. An empty id is treated like any other and finds the first file
// set whose id is empty too.
QSharedPointer<FileSet> Component::findFileSetById(const QString& fileSetId) const
{
    for (const QSharedPointer<FileSet>& fileSet : *fileSets_)
    {
        if (fileSet && fileSet->getFileSetId() == fileSetId)
        {
            return fileSet;
        }
    }
    return QSharedPointer<FileSet>();
}

QSharedPointer<Port> Component::getPort(const QString& name) const
{
    return model_->getPort(name);
}

// Gives the first interface that maps the port. A port can be mapped by more than one;
// getInterfacesUsedByPort returns them all.
QSharedPointer<BusInterface> Component::getInterfaceForPort(const QString& portName) const
{
    for (const QSharedPointer<BusInterface>& busInterface : *busInterfaces_)
    {
        if (busInterface && busInterface->hasPhysicalPort(portName))
        {
            return busInterface;
        }
    }
    return QSharedPointer<BusInterface>();
}

QSharedPointer<SystemView> Component::findSystemView(const QString& name) const
{
    // The list returned by value lives until the loop ends, and the shared pointer handed back
    // keeps the found view alive after that.
    for (const QSharedPointer<SystemView>& view : getSystemViews())
    {
        if (view->name() == name)
        {
            return view;
        }
    }
    return QSharedPointer<SystemView>();
}

// Searches by the referenced document instead of the name. If several views refer to the same one,
// the first is returned.
QSharedPointer<SystemView> Component::findSystemView(const VLNV& hierarchyRef) const
{
    for (const QSharedPointer<SystemView>& view : getSystemViews())
    {
        if (view->getHierarchyRef() == hierarchyRef)
        {
            return view;
        }
    }
    return QSharedPointer<SystemView>();
}

QSharedPointer<ComInterface> Component::getComInterface(const QString& name) const
{
    for (const QSharedPointer<ComInterface>& comInterface : getComInterfaces())
    {
        if (comInterface->name() == name)
        {
            return comInterface;
        }
    }
    return QSharedPointer<ComInterface>();
}

QSharedPointer<ApiInterface> Component::getApiInterface(const QString& name) const
{
    for (const QSharedPointer<ApiInterface>& apiInterface : getApiInterfaces())
    {
        if (apiInterface->name() == name)
        {
            return apiInterface;
        }
    }
    return QSharedPointer<ApiInterface>();
}

// With a name, returns the reference of that view even if it is invalid. With an empty name, the
// first view with a valid reference also matches. For views a without and b with a valid
// reference, "" gives the reference of b, while "a" gives the invalid one of a.
VLNV Component::getHierSystemRef(const QString& viewName) const
{
    for (const QSharedPointer<SystemView>& view : getSystemViews())
    {
        if (view->name() == viewName || (viewName.isEmpty() && view->getHierarchyRef().isValid()))
        {
            return view->getHierarchyRef();
        }
    }
    // No match gives a default VLNV, so callers need not handle a missing view in another way than
    // an unset reference.
    return VLNV();
}

// Lists the valid references only, so its length can be smaller than the number of system views.
QList<VLNV> Component::getHierSystemRefs() const
{
    QList<VLNV> references;
    for (const QSharedPointer<SystemView>& view : getSystemViews())
    {
        if (view->getHierarchyRef().isValid())
        {
            references.append(view->getHierarchyRef());
        }
    }
    return references;
}

VLNV Component::getHierRef(const QString& viewName) const
{
    // Concerns the views of the model; the references of system views come from getHierSystemRef.
    return model_->getHierRef(viewName);
}

QList<VLNV> Component::getHierRefs() const
{
    return model_->getHierarchyRefs();
}

// Returns every match, since the same file name can occur in several file sets. The File objects
// are shared with the component, so changing one changes the component.
QList<QSharedPointer<File>> Component::getFiles(const QString& fileName) const
{
    QList<QSharedPointer<File>> files;
    for (const QSharedPointer<FileSet>& fileSet : *fileSets_)
    {
        if (!fileSet)
        {
            continue;
        }
        for (const QSharedPointer<File>& file : *fileSet->getFiles())
        {
            if (file && file->name() == fileName)
            {
                files.append(file);
            }
        }
    }
    return files;
}

QStringList Component::findFilesByFileType(const QString& fileType) const
{
    QStringList names;
    for (const QSharedPointer<FileSet>& fileSet : *fileSets_)
    {
        if (fileSet)
        {
            names.append(fileSet->findFilesByFileType(fileType));
        }
    }
    return names;
}

// Gives the names of files that are in one of the named sets and have at least one of the wanted
// types. The result follows the order of the component's file sets, not that of fileSetNames, and
// an empty list of types gives no files.
QStringList Component::getFilesFromFileSets(const QStringList& fileSetNames, const QStringList& fileTypes) const
{
    QStringList names;
    for (const QSharedPointer<FileSet>& fileSet : *fileSets_)
    {
        if (!fileSet || !fileSetNames.contains(fileSet->name()))
        {
            continue;
        }
        for (const QSharedPointer<File>& file : *fileSet->getFiles())
        {
            if (!file)
            {
                continue;
            }
            for (const QString& type : *file->getFileTypes())
            {
                if (fileTypes.contains(type))
                {
                    names.append(file->name());
                    // One matching type is enough. Without the break, a file with two wanted types
                    // would be listed twice.
                    break;
                }
            }
        }
    }
    return names;
}

QStringList Component::getMasterInterfaces() const
{
    QStringList names;
    for (const QSharedPointer<BusInterface>& busInterface : *busInterfaces_)
    {
        if (busInterface && isMasterMode(busInterface->getInterfaceMode()))
        {
            names.append(busInterface->name());
        }
    }
    return names;
}

// Narrows the masters to those that refer to the given address space. An empty name is compared
// like any other and so selects masters whose reference is empty.
QStringList Component::getMasterInterfaces(const QString& addressSpaceName) const
{
    QStringList names;
    for (const QSharedPointer<BusInterface>& busInterface : *busInterfaces_)
    {
        if (busInterface && isMasterMode(busInterface->getInterfaceMode()) &&
            busInterface->getAddressSpaceRef() == addressSpaceName)
        {
            names.append(busInterface->name());
        }
    }
    return names;
}

QStringList Component::getSlaveInterfaces(const QString& memoryMapName) const
{
    QStringList names;
    for (const QSharedPointer<BusInterface>& busInterface : *busInterfaces_)
    {
        // Accepts plain slaves only. Mirrored slaves are left out, unlike the mirrored masters in
        // getMasterInterfaces.
        if (busInterface && busInterface->getInterfaceMode() == General::SLAVE &&
            busInterface->getMemoryMapRef() == memoryMapName)
        {
            names.append(busInterface->name());
        }
    }
    return names;
}

// The list is new and may be changed freely, but its entries are the component's own interfaces.
// It is empty, never null, when no interface maps the port.
QSharedPointer<QList<QSharedPointer<BusInterface>>> Component::getInterfacesUsedByPort(const QString& portName) const
{
    QSharedPointer<QList<QSharedPointer<BusInterface>>> interfaces = newList<BusInterface>();
    for (const QSharedPointer<BusInterface>& busInterface : *busInterfaces_)
    {
        if (busInterface && busInterface->hasPhysicalPort(portName))
        {
            interfaces->append(busInterface);
        }
    }
    return interfaces;
}

QList<QSharedPointer<Port>> Component::getPorts(const QString& interfaceName) const
{
    QList<QSharedPointer<Port>> ports;
    const QSharedPointer<BusInterface> busInterface = getBusInterface(interfaceName);
    // An unknown interface gives an empty list, the same result as an interface without mapped
    // ports.
    if (!busInterface)
    {
        return ports;
    }

    // Fetched once before the loop, as it does not change from port to port.
    const QStringList physicalNames = busInterface->getPhysicalPortNames();
    // Walks the ports of the model and not the mapped names, so the result has the model's order
    // and no port is repeated for being mapped twice. If the interface maps clk, rst and x, and
    // the model has rst, data and clk, the result is rst and clk: x has no port and data is not
    // mapped.
    for (const QSharedPointer<Port>& port : *model_->getPorts())
    {
        if (port && physicalNames.contains(port->name()))
        {
            ports.append(port);
        }
    }
    return ports;
}

