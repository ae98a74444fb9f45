#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Document.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class AddressSpace;
class ApiInterface;
class ComInterface;
class ComProperty;
class FileDependency;
class SystemView;
class VendorExtension;
class BusInterface;
class Channel;
class Choice;
class ComponentGenerator;
class ComponentInstantiation;
class Cpu;
class DesignConfigurationInstantiation;
class DesignInstantiation;
class File;
class FileSet;
class MemoryMap;
class Model;
class OtherClockDriver;
class Port;
class RemapState;
class View;

// The component document: one piece of hardware or software with its interfaces, memories,
// implementation views and files. Collections are handed out as the component's own shared
// lists. Data that the standard has no element for live among the vendor extensions.
class DOCMODEL_EXPORT Component : public Document
{
public:
    Component();
    explicit Component(const VLNV& vlnv);
    // Deep, null entries left out.
    Component(const Component& other);
    // Keeps this component's list objects, refilled with copies; the old model is dropped.
    Component& operator=(const Component& other);
    ~Component() override;

    QSharedPointer<Document> clone() const override;

    QStringList getDependentFiles() const override;
    QStringList getDependentDirs() const override;
    QList<VLNV> getDependentVLNVs() const override;

    // Setters marked "empties" first empty the list held before in place, unless it is the
    // given one. A null list is held as a new empty one.
    QSharedPointer<QList<QSharedPointer<BusInterface>>> getBusInterfaces() const;
    void setBusInterfaces(QSharedPointer<QList<QSharedPointer<BusInterface>>> busInterfaces);

    QSharedPointer<QList<QSharedPointer<Channel>>> getChannels() const;
    // Empties.
    void setChannels(QSharedPointer<QList<QSharedPointer<Channel>>> channels);

    QSharedPointer<QList<QSharedPointer<RemapState>>> getRemapStates() const;
    void setRemapStates(QSharedPointer<QList<QSharedPointer<RemapState>>> remapStates);

    QSharedPointer<QList<QSharedPointer<AddressSpace>>> getAddressSpaces() const;
    // Empties.
    void setAddressSpaces(QSharedPointer<QList<QSharedPointer<AddressSpace>>> addressSpaces);

    QSharedPointer<QList<QSharedPointer<MemoryMap>>> getMemoryMaps() const;
    // Empties.
    void setMemoryMaps(QSharedPointer<QList<QSharedPointer<MemoryMap>>> memoryMaps);

    QSharedPointer<Model> getModel() const;
    // The old model is left as it was; a null model is held as a new empty one.
    void setModel(QSharedPointer<Model> model);

    QSharedPointer<QList<QSharedPointer<ComponentGenerator>>> getComponentGenerators() const;
    // Empties.
    void setComponentGenerators(QSharedPointer<QList<QSharedPointer<ComponentGenerator>>> generators);

    QSharedPointer<QList<QSharedPointer<Choice>>> getChoices() const;
    void setChoices(QSharedPointer<QList<QSharedPointer<Choice>>> choices);

    QSharedPointer<QList<QSharedPointer<FileSet>>> getFileSets() const;
    // Empties.
    void setFileSets(QSharedPointer<QList<QSharedPointer<FileSet>>> fileSets);

    QSharedPointer<QList<QSharedPointer<Cpu>>> getCpus() const;
    // Empties.
    void setCpus(QSharedPointer<QList<QSharedPointer<Cpu>>> cpus);

    QSharedPointer<QList<QSharedPointer<OtherClockDriver>>> getOtherClockDrivers() const;
    // Empties.
    void setOtherClockDrivers(QSharedPointer<QList<QSharedPointer<OtherClockDriver>>> drivers);

    // Forwarded to the model.
    QSharedPointer<QList<QSharedPointer<View>>> getViews() const;
    void setViews(QSharedPointer<QList<QSharedPointer<View>>> views);
    QSharedPointer<QList<QSharedPointer<ComponentInstantiation>>> getComponentInstantiations() const;
    void setComponentInstantiations(QSharedPointer<QList<QSharedPointer<ComponentInstantiation>>> instantiations);
    QSharedPointer<QList<QSharedPointer<DesignInstantiation>>> getDesignInstantiations() const;
    void setDesignInstantiations(QSharedPointer<QList<QSharedPointer<DesignInstantiation>>> instantiations);
    QSharedPointer<QList<QSharedPointer<DesignConfigurationInstantiation>>> getDesignConfigurationInstantiations() const;
    void setDesignConfigurationInstantiations(
        QSharedPointer<QList<QSharedPointer<DesignConfigurationInstantiation>>> instantiations);
    QSharedPointer<QList<QSharedPointer<Port>>> getPorts() const;
    void setPorts(QSharedPointer<QList<QSharedPointer<Port>>> ports);

    // System-level data kept as vendor extensions. A group setter moves its group behind every
    // other extension; an empty list removes the group. Getters read the first group of the name
    // and hand out the items themselves in a new list.
    QSharedPointer<QList<QSharedPointer<ComProperty>>> getSWProperties() const;
    void setSWProperties(const QList<QSharedPointer<ComProperty>>& properties);
    QList<QSharedPointer<SystemView>> getSystemViews() const;
    void setSystemViews(const QList<QSharedPointer<SystemView>>& systemViews);
    QList<QSharedPointer<ComInterface>> getComInterfaces() const;
    void setComInterfaces(const QList<QSharedPointer<ComInterface>>& comInterfaces);
    QList<QSharedPointer<ApiInterface>> getApiInterfaces() const;
    void setApiInterfaces(const QList<QSharedPointer<ApiInterface>>& apiInterfaces);
    QList<QSharedPointer<FileDependency>> getFileDependencies() const;
    void setFileDependendencies(const QList<QSharedPointer<FileDependency>>& dependencies);
    QStringList getSourceDirectories() const;
    void setSourceDirectories(const QStringList& directories);
    QStringList getIgnoredFiles() const;
    void setIgnoredFiles(const QStringList& files);
    QString getAuthor() const;
    // An empty text removes the author.
    void setAuthor(const QString& author);

    // File dependencies handed over to be stored at the next write; shared by copies.
    QList<QSharedPointer<FileDependency>> getPendingFileDependencies() const;
    void setPendingFileDependencies(const QList<QSharedPointer<FileDependency>>& dependencies);

    // Classification.
    bool isHierarchical() const;
    bool isChannel() const;
    bool isBridge() const;
    bool isBus() const;
    bool isCpu() const;

    // Presence; names compare exactly.
    bool hasViews() const;
    bool hasView(const QString& viewName) const;
    bool hasPorts() const;
    bool hasPort(const QString& portName) const;
    bool hasInterfaces() const;
    bool hasInterface(const QString& interfaceName) const;
    bool hasFileSets() const;
    bool hasFileSet(const QString& fileSetName) const;
    bool hasFile(const QString& fileName) const;
    bool hasLocalMemoryMaps() const;
    bool hasSystemViews() const;
    bool hasSystemView(const QString& name) const;

    // Names in list order, duplicates kept.
    QStringList getBusInterfaceNames() const;
    QStringList getAddressSpaceNames() const;
    QStringList getMemoryMapNames() const;
    QStringList getRemapStateNames() const;
    QStringList getCpuNames() const;
    QStringList getFileSetNames() const;
    QStringList getViewNames() const;
    QStringList getHierViews() const;
    QStringList getFlatViews() const;
    QStringList getPortNames() const;
    QStringList getSystemViewNames() const;

    // The first match, null when nothing matches.
    QSharedPointer<BusInterface> getBusInterface(const QString& name) const;
    QSharedPointer<FileSet> getFileSet(const QString& name) const;
    QSharedPointer<FileSet> findFileSetById(const QString& fileSetId) const;
    QSharedPointer<Port> getPort(const QString& name) const;
    QSharedPointer<BusInterface> getInterfaceForPort(const QString& portName) const;
    QSharedPointer<SystemView> findSystemView(const QString& name) const;
    // By the hierarchy reference, compared as identifiers are: without case or type.
    QSharedPointer<SystemView> findSystemView(const VLNV& hierarchyRef) const;
    QSharedPointer<ComInterface> getComInterface(const QString& name) const;
    QSharedPointer<ApiInterface> getApiInterface(const QString& name) const;

    VLNV getHierRef(const QString& viewName) const;
    QList<VLNV> getHierRefs() const;
    // The first system view of the name; for an empty name also the first with a valid reference.
    VLNV getHierSystemRef(const QString& viewName) const;
    QList<VLNV> getHierSystemRefs() const;

    QList<QSharedPointer<File>> getFiles(const QString& fileName) const;
    QStringList findFilesByFileType(const QString& fileType) const;
    // Each file once per selected file set, at its first type that is asked for.
    QStringList getFilesFromFileSets(const QStringList& fileSetNames, const QStringList& fileTypes) const;

    // Master and mirrored master interfaces.
    QStringList getMasterInterfaces() const;
    QStringList getMasterInterfaces(const QString& addressSpaceName) const;
    QStringList getSlaveInterfaces(const QString& memoryMapName) const;
    QSharedPointer<QList<QSharedPointer<BusInterface>>> getInterfacesUsedByPort(const QString& portName) const;
    // The interface's ports in the component's port order, each once.
    QList<QSharedPointer<Port>> getPorts(const QString& interfaceName) const;
private:
    void copyElements(const Component& other);
    void emptyLists();

    QSharedPointer<QList<QSharedPointer<BusInterface>>> busInterfaces_;
    QSharedPointer<QList<QSharedPointer<Channel>>> channels_;
    QSharedPointer<QList<QSharedPointer<RemapState>>> remapStates_;
    QSharedPointer<QList<QSharedPointer<AddressSpace>>> addressSpaces_;
    QSharedPointer<QList<QSharedPointer<MemoryMap>>> memoryMaps_;
    QSharedPointer<Model> model_;
    QSharedPointer<QList<QSharedPointer<ComponentGenerator>>> componentGenerators_;
    QSharedPointer<QList<QSharedPointer<Choice>>> choices_;
    QSharedPointer<QList<QSharedPointer<FileSet>>> fileSets_;
    QSharedPointer<QList<QSharedPointer<Cpu>>> cpus_;
    QSharedPointer<QList<QSharedPointer<OtherClockDriver>>> otherClockDrivers_;
    QList<QSharedPointer<FileDependency>> pendingFileDependencies_;
};
