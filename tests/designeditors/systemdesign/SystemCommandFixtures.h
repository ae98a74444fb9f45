/*
 * Loads a design built in code into a real diagram scene and checks that a command on it can be
 * applied, undone and redone. LoadedDesign runs a DesignBuilder on an empty design, hands it to
 * the diagram together with a top component, and finds the scene's items by name so that a
 * CommandMaker can act on them. checkRoundTrip takes text snapshots of the design and the top
 * component around make, undo and redo, and compares them. The maker has to return a command that
 * is already applied, because the check goes on with undo.
 */
#pragma once

#include "SystemDesignFixtures.h"

#include <designeditors/systemdesign/ApiGraphicsConnection.h>
#include <designeditors/systemdesign/ComGraphicsConnection.h>
#include <designeditors/systemdesign/SWInterfaceItem.h>
#include <designeditors/systemdesign/SWPortItem.h>
#include <designeditors/systemdesign/SystemComponentItem.h>
#include <designeditors/systemdesign/SystemDesignDiagram.h>

#include <common/GenericEditProvider.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <docmodel/design/DesignWriter.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QUndoCommand>
#include <QXmlStreamWriter>
#include <QtTest>

#include <memory>

// A SW or system design loaded into its scene, and what the command tests read back from it.
namespace SystemCommandFixtures
{
using namespace SystemDesignFixtures;

// The drawing operations that the base scene calls, reached directly.
class OpenSystemDesignDiagram : public SystemDesignDiagram
{
public:
    using SystemDesignDiagram::SystemDesignDiagram;
    using SystemDesignDiagram::addDraftItemAt;
    using SystemDesignDiagram::addTopLevelInterface;
    using SystemDesignDiagram::canCopy;
    using SystemDesignDiagram::canPaste;
    using SystemDesignDiagram::createAddCommandForConnection;
    using SystemDesignDiagram::createConnection;
    using SystemDesignDiagram::replaceComponentItem;
};

// "drv" and "drv2" of "driver"; "up" joins drv.uart to the top's "a", "down" drv.tx to "c".
inline void connectedStack(Design& design)
{
    // The ends "a" and "c" exist only on the top component "stack", so this builder belongs to
    // loads with onlySW true.
    addSW(design, "drv", "driver");
    addSW(design, "drv2", "driver");
    addApi(design, "up", "drv.uart", "a");
    addCom(design, "down", "drv.tx", "c");
}

// Holds the scene, edit provider, design and top component of one test. The lookups walk the scene
// or its layout on each call, so they see what a command has added or removed since; the pointers
// they return are not the caller's to delete.
class LoadedDesign
{
public:
    // onlySW picks the diagram's mode and both documents: stack.swdesign with the top "stack", or
    // board.sysdesign with the top "board". Members are initialized in the order of their
    // declaration, so provider has to stay declared before diagram, which is given it.
    LoadedDesign(LibraryInterface* library, bool onlySW, const DesignBuilder& build)
        : provider(QSharedPointer<GenericEditProvider>::create(50)),
          diagram(new OpenSystemDesignDiagram(onlySW, library, provider, nullptr)),
          design(QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, onlySW ? "stack.swdesign" : "board.sysdesign"))),
          top(topComponent(onlySW ? "stack" : "board"))
    {
        // The design is filled before the diagram gets it, so that setDesign sees the whole
        // content at once.
        build(*design);
        // The configuration passed is null. The result is kept in a field because a constructor
        // cannot return it; the test checks it.
        loaded = diagram->setDesign(top, design, QSharedPointer<DesignConfiguration>());
        // The records keep the routes as drawn, as they do after any re-attach.
        for (QGraphicsItem* item : diagram->items())
        {
            if (auto* connection = dynamic_cast<GraphicsConnection*>(item))
            {
                connection->setRoute(connection->route());
            }
        }
    }

    // The tab deletes its scene before its undo list, as done here.
    ~LoadedDesign()
    {
        // Without these lines the members would go in reverse of their declaration, top and design
        // before the diagram. Here the scene is destroyed while this object still holds both.
        diagram.reset();
        provider.clear();
    }

    // Returns the first box of that name in the scene's item order, or null. The cast lets through
    // any class derived from SystemComponentItem, so the caller need not say which kind of box it
    // wants.
    SystemComponentItem* box(const QString& name) const
    {
        for (QGraphicsItem* item : diagram->items())
        {
            auto* box = dynamic_cast<SystemComponentItem*>(item);
            if (box && box->name() == name)
            {
                return box;
            }
        }
        return nullptr;
    }

    // "instance.port", or the name of a top-level interface.
    ConnectionEndpoint* end(const QString& path) const
    {
        // Splits at the first dot: "drv.uart" gives dot 3, the instance "drv" and the port "uart".
        // With no dot the value is -1, and only top-level interfaces are considered.
        const int dot = path.indexOf(QLatin1Char('.'));
        for (QGraphicsItem* item : diagram->items())
        {
            if (dot < 0 && item->type() == SWInterfaceItem::TYPE)
            {
                auto* top = static_cast<SWInterfaceItem*>(item);
                if (top->name() == path)
                {
                    return top;
                }
            }
            if (dot >= 0 && item->type() == SWPortItem::TYPE)
            {
                // The type check above is what makes the static_cast valid. A port without an
                // owner item is passed over, as it has no instance name to compare.
                auto* port = static_cast<SWPortItem*>(item);
                if (port->getOwnerItem() && port->getOwnerItem()->name() == path.left(dot) &&
                    port->name() == path.mid(dot + 1))
                {
                    return port;
                }
            }
        }
        return nullptr;
    }

    // Gives the first connection of that name in the scene's item order, or null. API and COM
    // connections are not told apart, so a test that uses one name for both cannot choose between
    // them here.
    GraphicsConnection* connection(const QString& name) const
    {
        for (QGraphicsItem* item : diagram->items())
        {
            auto* connection = dynamic_cast<GraphicsConnection*>(item);
            if (connection && connection->name() == name)
            {
                return connection;
            }
        }
        return nullptr;
    }

    GraphicsColumn* column(const QString& name, int skip = 0) const
    {
        for (GraphicsColumn* column : diagram->getLayout()->getColumns())
        {
            // The decrement runs only when the name matches. With two columns of the same name and
            // skip 1, the first compares 1 with 0 and leaves 0, and the second compares 0 with 0
            // and is returned.
            if (column->name() == name && skip-- == 0)
            {
                return column;
            }
        }
        return nullptr;
    }

    QSharedPointer<GenericEditProvider> provider;
    std::unique_ptr<OpenSystemDesignDiagram> diagram;
    QSharedPointer<Design> design;
    QSharedPointer<Component> top;
    bool loaded = false;
};

// The written design's lines, sorted: setting a list of the design moves its element to the end
// of the vendor extensions, which changes no content.
inline QString designText(const QSharedPointer<Design>& design)
{
    // Comparing sorted lines covers which lines exist and how often, but neither their order nor
    // the element they stand under. designSummary keeps the order of the lists.
    QString text;
    QXmlStreamWriter writer(&text);
    // Sorting needs the line breaks that auto formatting writes between elements.
    writer.setAutoFormatting(true);
    DesignWriter().writeDesign(writer, design);
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

inline QString referenceText(const QSharedPointer<HierInterface>& reference)
{
    if (!reference)
    {
        return QStringLiteral("none");
    }
    // An ActiveInterface is a HierInterface too, so it has to be tried first; the last return
    // would drop the instance name. The results read "drv.uart" for an instance and "a" for the
    // top component.
    if (const auto active = reference.dynamicCast<ActiveInterface>())
    {
        return active->getComponentReference() + QLatin1Char('.') + active->getBusReference();
    }
    return reference->getBusReference();
}

// Serves API and COM records alike, since it needs only a name and two ends. An API connection
// "up" from drv.uart to the top's "a" reads "up: drv.uart - a".
template <typename Record> QString recordText(const QSharedPointer<Record>& record)
{
    return record->name() + QStringLiteral(": ") + referenceText(record->getStartInterface()) +
        QStringLiteral(" - ") + referenceText(record->getEndInterface());
}

// QMap iterates in key order, so the text does not depend on the order of insertion. A "uart" at
// (10, 20) reads "uart@10,20"; QString::number keeps six significant digits, and finer differences
// do not show.
inline QString namesOf(const QMap<QString, QPointF>& positions)
{
    QStringList names;
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
    {
        names.append(it.key() + QStringLiteral("@") + QString::number(it.value().x()) + QLatin1Char(',') +
            QString::number(it.value().y()));
    }
    return names.join(QLatin1Char(' '));
}

// The parts of the design and of its top component that the commands change, one line each.
inline QStringList designSummary(const QSharedPointer<Design>& design, const QSharedPointer<Component>& top)
{
    // Each list keeps the model's order, so an element that undo puts back at another place counts
    // as a change.
    QStringList api;
    for (const QSharedPointer<ApiInterconnection>& connection : design->getApiConnections())
    {
        api.append(recordText(connection));
    }
    QStringList com;
    for (const QSharedPointer<ComInterconnection>& connection : design->getComConnections())
    {
        com.append(recordText(connection));
    }
    QStringList routes;
    for (const QSharedPointer<ConnectionRoute>& route : design->getRoutes())
    {
        routes.append(route->name());
    }
    QStringList instances;
    for (const QSharedPointer<SWInstance>& instance : design->getSWInstances())
    {
        // An instance "app" mapped to "{uuid-cpu0}" with no stored positions reads
        // "app>{uuid-cpu0} api[] com[]".
        instances.append(instance->getInstanceName() + QLatin1Char('>') + instance->getMapping() +
            QStringLiteral(" api[") + namesOf(instance->getApiInterfacePositions()) + QStringLiteral("] com[") +
            namesOf(instance->getComInterfacePositions()) + QLatin1Char(']'));
    }
    QStringList hardware;
    for (const QSharedPointer<ComponentInstance>& instance : *design->getComponentInstances())
    {
        hardware.append(instance->getInstanceName());
    }
    QStringList columns;
    for (const QSharedPointer<ColumnDesc>& column : design->getColumns())
    {
        columns.append(column->name());
    }
    QStringList layouts;
    for (const QSharedPointer<InterfaceGraphicsData>& record : design->getInterfaceGraphicsData())
    {
        layouts.append(record->getName());
    }
    QStringList topApi;
    for (const QSharedPointer<ApiInterface>& apiInterface : top->getApiInterfaces())
    {
        topApi.append(apiInterface->name());
    }
    QStringList topCom;
    for (const QSharedPointer<ComInterface>& comInterface : top->getComInterfaces())
    {
        topCom.append(comInterface->name());
    }
    const QString separator = QStringLiteral(", ");
    // The number and order of these lines are fixed, because changes() pairs them by index. An
    // empty list still gives its line, with the label and a trailing space.
    return {QStringLiteral("api ") + api.join(separator), QStringLiteral("com ") + com.join(separator),
        QStringLiteral("routes ") + routes.join(separator), QStringLiteral("sw ") + instances.join(separator),
        QStringLiteral("hw ") + hardware.join(separator), QStringLiteral("columns ") + columns.join(separator),
        QStringLiteral("layouts ") + layouts.join(separator), QStringLiteral("top api ") + topApi.join(separator),
        QStringLiteral("top com ") + topCom.join(separator)};
}

inline QStringList designSummary(const LoadedDesign& loaded)
{
    return designSummary(loaded.design, loaded.top);
}

// Makes a command on the loaded design and applies it as its creator would.
using CommandMaker = std::function<QSharedPointer<QUndoCommand>(LoadedDesign&)>;

// The lines of the summary that differ, as "before -> after".
inline QStringList changes(const QStringList& before, const QStringList& after)
{
    QStringList result;
    for (int i = 0; i < before.size() && i < after.size(); ++i)
    {
        if (before.at(i) != after.at(i))
        {
            // Removing the only API connection "up" gives "api up: drv.uart - a -> api ", and the
            // expected text needs that trailing space too.
            result.append(before.at(i) + QStringLiteral(" -> ") + after.at(i));
        }
    }
    return result;
}
}

// The macro specializes a Qt template and has to stand at global scope, which is why the namespace
// is closed and opened again around it. It lets a maker be a column of a test's data table.
Q_DECLARE_METATYPE(SystemCommandFixtures::CommandMaker)

namespace SystemCommandFixtures
{
// Applies, undoes and redoes the command on a loaded design, comparing the summaries and the
// written design; then drops it applied, and on a second load drops it reverted.
inline void checkRoundTrip(LibraryInterface* library, bool onlySW, const DesignBuilder& build,
    const CommandMaker& make, const QStringList& applied, const QStringList& undone, bool exact)
{
    {
        LoadedDesign loaded(library, onlySW, build);
        // A failing check returns from this helper only, not from the test that called it.
        QVERIFY(loaded.loaded);
        // The snapshots have to precede make, which returns the command already applied.
        const QStringList before = designSummary(loaded);
        const QString textBefore = designText(loaded.design);
        QSharedPointer<QUndoCommand> command = make(loaded);
        QVERIFY(command);
        const QStringList after = designSummary(loaded);
        const QString textAfter = designText(loaded.design);
        QCOMPARE(changes(before, after).join(QLatin1Char('\n')), applied.join(QLatin1Char('\n')));

        command->undo();

        // Still measured against the first snapshot: undone lists what undo leaves different, and
        // is empty when the summary is fully restored.
        QCOMPARE(changes(before, designSummary(loaded)).join(QLatin1Char('\n')), undone.join(QLatin1Char('\n')));
        // With exact false the written design may differ after undo; the summary check above still
        // holds.
        if (exact)
        {
            QCOMPARE(designText(loaded.design), textBefore);
        }
        command->redo();
        // Redo has to reach the same state as the first application, whatever undo left behind.
        QCOMPARE(designSummary(loaded), after);
        QCOMPARE(designText(loaded.design), textAfter);
        // Releases the command in its applied state while the scene still exists.
        command.clear();
    }
    {
        // A fresh load is needed to release a command after undo alone. Nothing is compared: the
        // block exercises destruction in the reverted state. A null command would already have
        // ended the function in the first block.
        LoadedDesign loaded(library, onlySW, build);
        QSharedPointer<QUndoCommand> command = make(loaded);
        command->undo();
        command.clear();
    }
}
}
