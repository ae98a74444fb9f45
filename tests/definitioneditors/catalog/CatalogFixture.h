/*
 * Supplies the identifiers, documents and entries that the catalog tests share, and turns a
 * catalog model into plain strings for comparison. addDocuments() builds its documents in memory
 * and adds them to a TestLibrary, so a test that needs them must call it before it looks them up.
 * The functions and constants are inline because more than one test source includes them.
 */
#pragma once

#include "support/TestLibrary.h"

#include <definitioneditors/catalog/CatalogFileModel.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/definitions/Catalog.h>
#include <docmodel/definitions/IpxactFile.h>
#include <docmodel/designconfiguration/ComInterface.h>

#include <QStringList>

// The test library's catalog acme:catalogs:all:1.0 (empty) and what a catalog test adds to it:
//   acme:ip:bridge:1.0     a component on the apb bus (with its abstraction), on a bus the
//                          library lacks, and with a COM interface
//   acme:catalogs:other:1.0 a catalog that lists the timer component
namespace CatalogFixture
{
// Splits the text at its colons: "acme:ip:timer:1.0" is vendor acme, library ip, name timer and
// version 1.0.
inline VLNV vlnv(VLNV::IPXactType type, const QString& text)
{
    return VLNV(type, text, QStringLiteral(":"));
}

inline const VLNV CATALOG = vlnv(VLNV::CATALOG, "acme:catalogs:all:1.0");
inline const VLNV OTHER_CATALOG = vlnv(VLNV::CATALOG, "acme:catalogs:other:1.0");
inline const VLNV BRIDGE = vlnv(VLNV::COMPONENT, "acme:ip:bridge:1.0");
inline const VLNV TIMER = vlnv(VLNV::COMPONENT, "acme:ip:timer:1.0");

inline QSharedPointer<BusInterface> busInterface(const QString& name, const VLNV& bus, const VLNV& abstraction)
{
    auto interface = QSharedPointer<BusInterface>::create();
    interface->setName(name);
    interface->setInterfaceMode(General::MASTER);
    interface->setBusType(ConfigurableVLNVReference(bus));
    // An invalid VLNV means no abstraction: the interface then keeps an empty list instead of an
    // entry with an invalid reference.
    if (abstraction.isValid())
    {
        auto type = QSharedPointer<AbstractionType>::create();
        type->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(abstraction));
        interface->getAbstractionTypes()->append(type);
    }
    return interface;
}

// True only if both documents were added; when the bridge fails, the other catalog isn't tried.
inline bool addDocuments(TestLibrary& library)
{
    auto bridge = QSharedPointer<Component>::create(BRIDGE);
    bridge->getBusInterfaces()->append(busInterface("apb", TestLibrary::busDefinition("apb"),
        TestLibrary::abstractionDefinition("apb.absDef")));
    // Refers to a bus that can't be found, so a dependency without a file can be tested.
    bridge->getBusInterfaces()->append(busInterface("lost", TestLibrary::busDefinition("missing"), VLNV()));
    auto messages = QSharedPointer<ComInterface>::create();
    messages->setName("messages");
    messages->setComType(vlnv(VLNV::COMDEFINITION, "acme:sw:messages:1.0"));
    bridge->setComInterfaces({messages});

    auto other = QSharedPointer<Catalog>::create(OTHER_CATALOG);
    auto timer = QSharedPointer<IpxactFile>::create();
    timer->setVlnv(TIMER);
    // Relative to the catalog's own file, not to the working directory.
    timer->setName("../../ip/timer/timer.1.0.xml");
    other->getComponents()->append(timer);
    return library.add(bridge) && library.add(other);
}

inline QSharedPointer<IpxactFile> entry(const VLNV& vlnv, const QString& path)
{
    auto file = QSharedPointer<IpxactFile>::create();
    file->setVlnv(vlnv);
    file->setName(path);
    return file;
}

// Every entry as "category/vendor:library:name:version/path", categories in row order.
inline QStringList entries(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int category = 0; category < model.rowCount(); ++category)
    {
        const QModelIndex parent = model.index(category, 0);
        for (int row = 0; row < model.rowCount(parent); ++row)
        {
            QStringList parts;
            // The columns before PATH are the four parts of the VLNV.
            for (int column = 0; column < CatalogFileModel::PATH; ++column)
            {
                parts << model.index(row, column, parent).data().toString();
            }
            texts << parent.data().toString() + "/" + parts.join(':') + "/"
                    + model.index(row, CatalogFileModel::PATH, parent).data().toString();
        }
    }
    return texts;
}
}
