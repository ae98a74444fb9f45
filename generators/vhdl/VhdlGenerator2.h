#pragma once

#include "VhdlConnectionEndPoint.h"
#include "VhdlPortMapAlignment.h"
#include "VhdlPortSorter.h"

#include <docmodel/common/General.h>
#include <docmodel/common/VLNV.h>

#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>

class ActiveInterface;
class BusInterface;
class Component;
class ComponentInstance;
class Design;
class DesignConfiguration;
class DesignConfigurationValidator;
class DesignValidator;
class ExpressionParser;
class HierInterface;
class Interconnection;
class LibraryInterface;
class PortReference;
class Port;
class PortMap;
class QIODevice;
class QTextStream;
class VhdlComponentDeclaration;
class VhdlComponentInstance;
class VhdlDeclarativeRegion;
class VhdlGeneric;
class VhdlPort;
class VhdlSignal;
class VhdlValueResolver;

// One instance port taking part in a connection, with the bits that take part.
struct InstancePortSlice
{
    QSharedPointer<VhdlComponentInstance> instance;
    QString portName;
    qint64 left = 0;
    qint64 right = 0;
};

// The structural VHDL generator: a top component, flat or through a hierarchical view, becomes
// one VHDL file. parse reads the models, generate writes the file, addGeneratedFileToMetadata
// records it in the top component.
class VhdlGenerator2 : public QObject
{
    Q_OBJECT

public:
    VhdlGenerator2(QSharedPointer<ExpressionParser> parser, LibraryInterface* library, QObject* parent = nullptr);
    ~VhdlGenerator2() override;

    // True when the file can be written.
    bool parse(QSharedPointer<Component> topComponent, const QString& viewName);

    // Writes the file; the old file stays when it cannot be read or written. True when written.
    bool generate(const QString& outputPath);

    bool addGeneratedFileToMetadata(const QString& vhdlFilePath);

signals:
    void noticeMessage(QString noticeMessage);
    void errorMessage(QString errorMessage);

private:
    // Helpers that read the instances, write the file and complete the port maps from the tables
    // below.
    friend class VhdlFileWriter;
    friend class VhdlInstanceReader;
    friend class VhdlPortMapCompleter;
    friend class VhdlTopPortConnector;

    bool parseDesignAndConfiguration();
    // True, with the integrity check's message, when the design instantiates the top component
    // inside itself, directly or through others.
    bool instantiatesItself();
    // False, with a message naming the component, when its ports cannot be written as VHDL.
    bool isWritableAsVhdl(const Component& component);
    // The use clauses and libraries of the port types of the component for the views.
    void addTypeDefinitions(const Component& component, const QStringList& viewNames);
    void parseTopGenerics(const QString& viewName);
    void parseTopPorts();
    void declareEveryTopPort();
    // Names the components and the instance labels in the region of the entity, whose generics
    // and ports hold their names already; signals take their names there as they are made.
    void nameRegion();
    // The entities, architectures and libraries that the file names, in their legal forms.
    void nameReferences();
    QString signalNameFor(const QString& name);
    void parseInterconnections();
    // The bus interface that an interconnection end names, with its instance; null, with a
    // message, when either is missing.
    QSharedPointer<BusInterface> endInterface(QSharedPointer<ActiveInterface> end,
        QSharedPointer<VhdlComponentInstance>& instance);
    void connectInstanceInterfaces(QSharedPointer<Interconnection> interconnection, bool& invalid,
        QSharedPointer<VhdlComponentInstance> instance1, QSharedPointer<BusInterface> interface1,
        QSharedPointer<ActiveInterface> otherEnd);
    void connectHierarchicalInterface(QSharedPointer<VhdlComponentInstance> instance1,
        QSharedPointer<BusInterface> interface1, QSharedPointer<HierInterface> hierInterface);
    void connectInterfacePorts(const QString& name, const QString& description,
        QSharedPointer<VhdlComponentInstance> instance1, QSharedPointer<BusInterface> interface1,
        QSharedPointer<VhdlComponentInstance> instance2, QSharedPointer<BusInterface> interface2);
    // The component's port that the port map names; null, with a message, when there is none,
    // and null without one for a phantom port, which the VHDL never holds.
    QSharedPointer<Port> mappedPort(QSharedPointer<Component> component, QSharedPointer<PortMap> portMap);
    // The other end ties the logical port off: the port of this end takes the tie-off value.
    void tieOffPort(const QString& connectionName, QSharedPointer<VhdlComponentInstance> instance,
        QSharedPointer<PortMap> portMap, QSharedPointer<PortMap> tiedMap);
    void reportMisalignment(QSharedPointer<PortMap> portMap, const QString& name1, const QString& port1,
        const QString& name2, const QString& port2);
    void connectEndPoints(const QString& signalName, const QString& description,
        const QList<InstancePortSlice>& slices);
    void assignEndPointToSignal(const VhdlConnectionEndPoint& endPoint, QSharedPointer<VhdlSignal> signal);
    void mapPortsToSignals();

    QString interfaceNameForPort(QSharedPointer<Component> component, const QString& portName) const;
    QSharedPointer<VhdlPort> findTopPort(const QString& portName) const;
    VhdlValueResolver& resolverOf(QSharedPointer<VhdlComponentInstance> instance) const;
    QSharedPointer<ExpressionParser> parserOf(QSharedPointer<VhdlComponentInstance> instance) const;
    bool isWholePort(QSharedPointer<VhdlComponentInstance> instance, const QString& portName, const QString& left,
        const QString& right);
    bool isWholeTopPort(const QString& portName, const QString& left, const QString& right);
    QString architectureName() const;

    bool readUserCode(QIODevice& file);

    LibraryInterface* library;
    QSharedPointer<Component> topComponent;
    QSharedPointer<Design> design;
    QSharedPointer<DesignConfiguration> designConfiguration;
    QString viewName;
    QString entityName;
    QStringList libraries;
    QStringList useClauses;
    QString userDeclarations;
    QString userAssignments;
    QMap<QString, QSharedPointer<VhdlGeneric>> topGenerics;
    QMap<VhdlPortSorter, QSharedPointer<VhdlPort>> topPorts;
    QMap<VhdlConnectionEndPoint, QSharedPointer<VhdlSignal>> signalTable;
    QMap<VLNV, QSharedPointer<VhdlComponentDeclaration>> componentDeclarations;
    QMap<QString, QSharedPointer<VhdlComponentInstance>> instances;
    QSharedPointer<DesignValidator> designValidator;
    QSharedPointer<DesignConfigurationValidator> configurationValidator;
    QSharedPointer<ExpressionParser> topParser;

    QSharedPointer<VhdlValueResolver> topResolver_;
    QSharedPointer<VhdlDeclarativeRegion> region_;
    QMap<QString, QSharedPointer<VhdlValueResolver>> instanceResolvers_;
    // Components of the design that VHDL cannot express; the run writes no file then.
    bool unwritable_ = false;
    // False when a component declaration holds a name that VHDL cannot take.
    bool declarationNamesWritable_ = true;
    // Concurrent assignments, "target <= value": tied values of top ports, and signals joined
    // to the top ports that the same instance ports reach.
    QStringList connectionAssignments_;
    // Signals that take the bits of a partly connected port that no connection reaches.
    QList<QSharedPointer<VhdlSignal>> fillerSignals_;
};
