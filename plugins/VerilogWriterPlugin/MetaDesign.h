#pragma once

#include "MetaInstance.h"
#include "MetaInterconnection.h"
#include "MetaWire.h"

#include <docmodel/common/VLNV.h>

#include <QList>
#include <QMap>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class AdHocConnection;
class Design;
class DesignConfiguration;
class ExpressionParser;
class LibraryInterface;
class ListParameterFinder;
class MessagePasser;
class View;
struct GenerationInput;

// One design level of the generation hierarchy: the component whose design it is, the models of
// its instances, the interconnections and ad-hoc wires that join their ports, and the levels
// found below its instances.
class MetaDesign
{
public:
    MetaDesign(LibraryInterface* library, MessagePasser* messages, QSharedPointer<Design> design,
               QSharedPointer<DesignConfiguration> designConfiguration, QSharedPointer<MetaInstance> topInstance);

    // Every level below the input's component, breadth first, the top design first. None when the
    // hierarchy contains itself, through the design's configuration or through any hierarchical
    // view of an instantiated component, which no tool elaborates, or when a level names two
    // instances alike; the reason goes to the refusals.
    static QList<QSharedPointer<MetaDesign>> parseHierarchy(LibraryInterface* library, const GenerationInput& input,
                                                           QSharedPointer<View> topView,
                                                           QStringList* refusals = nullptr);

    QSharedPointer<Design> getDesign() const;
    QSharedPointer<MetaInstance> getTopInstance() const;
    QSharedPointer<QMap<QString, QSharedPointer<MetaInstance>>> getSubInstances() const;
    QSharedPointer<QList<QSharedPointer<MetaInterconnection>>> getInterconnections() const;
    QSharedPointer<QList<QSharedPointer<MetaWire>>> getAdHocWires() const;
    QList<QSharedPointer<MetaDesign>> getSubDesigns() const;

    // Makes the wire cover the given bounds, always as high:low once it has bounds.
    static void assignLargerBounds(QSharedPointer<MetaWire> wire, const QPair<QString, QString>& bounds);

private:
    void parseInstances();
    void findHierarchy(QSharedPointer<MetaInstance> instance);
    void parseInterconnections();
    void assignWires(QSharedPointer<MetaInterface> metaInterface,
                     QSharedPointer<MetaInterconnection> interconnection, bool hierarchical);
    void parseAdHocs();
    void removeUnconnected();
    // Empty, reported, for a tied value that is no valid expression.
    QString writtenTiedValue(const AdHocConnection& connection, const ExpressionParser& parser) const;

    // The instance of that name; a missing one is reported for the connection that refers to it.
    QSharedPointer<MetaInstance> findInstance(const QString& instanceName, const QString& referrer) const;
    void reportMissing(const QString& element, const QString& referrer, const QSharedPointer<MetaInstance>& owner) const;
    QString designName() const;
    void sendError(const QString& message) const;

    LibraryInterface* library;
    MessagePasser* messages;
    QSharedPointer<Design> design;
    QSharedPointer<DesignConfiguration> designConfiguration;
    QSharedPointer<MetaInstance> topInstance;
    QSharedPointer<ListParameterFinder> topFinder;
    QSharedPointer<QMap<QString, QSharedPointer<MetaInstance>>> subInstances;
    QSharedPointer<QList<QSharedPointer<MetaInterconnection>>> interconnections;
    QSharedPointer<QList<QSharedPointer<MetaWire>>> adHocWires;
    QList<QSharedPointer<MetaDesign>> subDesigns;
    // The components of this level and of every level above it.
    QList<VLNV> enclosingComponents;
    // Why no level is written: a cycle, or two instances of one name.
    QString refusal;
};
