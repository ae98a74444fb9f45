#pragma once

// The hardware side of a system design, imported from the design hierarchy of a component view.

#include <docmodel/common/VLNV.h>

#include <QList>
#include <QSharedPointer>

class ApiInterconnection;
class ComponentInstance;
class Design;
class DesignConfiguration;
class LibraryInterface;
class SWInstance;

// Fills a new system design with the imported hardware instances of the reference.
void generateSystemDesign(LibraryInterface* library, const VLNV& hwReference, QSharedPointer<Design> design);

// Brings the imported hardware and software instances and API connections of the system design
// up to date with the hierarchy; the user's own items stay. An unresolvable reference leaves the
// design as it is.
void updateSystemDesign(LibraryInterface* library, const VLNV& hwReference, QSharedPointer<Design> design,
    QSharedPointer<DesignConfiguration> configuration);

// The design of a design or design configuration reference; the reference becomes the design's.
bool getDesignAndConfig(LibraryInterface* library, VLNV& reference, QSharedPointer<const Design>& design,
    QSharedPointer<const DesignConfiguration>& configuration);

// The CPUs and COM-capable components below the reference, depth first, names made unique.
void collectHWInstances(LibraryInterface* library, const VLNV& reference,
    QList<QSharedPointer<ComponentInstance>>& instances);

// The index of the imported counterpart of the connection in the system design, -1 when none.
int findImportedApiConnection(const QList<QSharedPointer<ApiInterconnection>>& connections,
    const QList<QSharedPointer<SWInstance>>& swInstances, const QSharedPointer<ApiInterconnection>& connection,
    const QString& hwKey);
