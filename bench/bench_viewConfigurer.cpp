// Measures opening the view override dialog on a generated hierarchy of four levels with about
// 2,000 instances, against walking the same documents through the library alone.
#include "BenchTiming.h"
#include "ShotSettle.h"

#include "designeditors/docks/ConfigurationFixture.h"
#include "support/TestLibrary.h"

#include <designeditors/docks/ViewConfigurer.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace ConfigurationFixture;

namespace
{
const int ROUNDS = 5;
// Instances per design, from the top design down to the designs of leaves.
const QList<int> FAN_OUT{8, 8, 8, 3};

// Level i's component "level<i>" has the hierarchical view "structure" onto a design holding
// FAN_OUT[i] instances of level i + 1; the last level is the leaf with the plain view "rtl".
void writeHierarchy(TestLibrary& library)
{
    const int levels = FAN_OUT.size();
    library.add(makeComponent(QStringLiteral("level%1").arg(levels), {"rtl"}));
    for (int level = levels - 1; level >= 0; --level)
    {
        const QString name = QStringLiteral("level%1").arg(level);
        const QString child = QStringLiteral("level%1").arg(level + 1);
        const QString childView = level + 1 == levels ? QStringLiteral("rtl") : QStringLiteral("structure");
        QList<Instance> instances;
        QList<QPair<QString, QString>> views;
        for (int i = 0; i < FAN_OUT.at(level); ++i)
        {
            const QString instanceName = QStringLiteral("%1_%2").arg(child).arg(i);
            instances.append({instanceName, child, QStringLiteral("uuid-%1-%2").arg(level).arg(i)});
            views.append({instanceName, childView});
        }
        library.add(makeDesign(name + ".design", instances));
        library.add(makeConfiguration(name + ".designcfg", name + ".design", views));
        library.add(makeComponent(name, {}, {{"structure", configuration(name + ".designcfg")}}));
    }
}

// What the dialog reads, without the tree: the component, configuration and design of every
// hierarchical instance, and the component of every instance.
int walk(LibraryInterface& library, const VLNV& componentVLNV, const QString& viewName)
{
    const auto component = library.getModelReadOnly(componentVLNV).dynamicCast<const Component>();
    const auto configuration = component
        ? library.getModelReadOnly(component->getHierRef(viewName)).dynamicCast<const DesignConfiguration>()
        : QSharedPointer<const DesignConfiguration>();
    const auto design = configuration
        ? library.getModelReadOnly(configuration->getDesignRef()).dynamicCast<const Design>()
        : QSharedPointer<const Design>();
    int instances = 0;
    if (design)
    {
        for (const QSharedPointer<ComponentInstance>& instance : *design->getComponentInstances())
        {
            instances += 1 + walk(library, *instance->getComponentRef(),
                configuration->getActiveView(instance->getInstanceName()));
        }
    }
    return instances;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir settings;
    useOwnSettings(settings.path());

    TestLibrary library;
    writeHierarchy(library);
    LibraryInterface& handler = *library.handler();
    const VLNV top = component("level0");

    QList<double> walkSamples;
    int walked = 0;
    for (int round = 0; round < ROUNDS; ++round)
    {
        QElapsedTimer timer;
        timer.start();
        walked = walk(handler, top, "structure");
        walkSamples.append(timer.nsecsElapsed() / 1e6);
    }

    QList<double> openSamples;
    int items = 0;
    for (int round = 0; round < ROUNDS; ++round)
    {
        QElapsedTimer timer;
        timer.start();
        ViewConfigurer configurer(handler.getModel(top).dynamicCast<Component>(),
            handler.getModel(design("level0.design")).dynamicCast<Design>(),
            handler.getModel(configuration("level0.designcfg")).dynamicCast<DesignConfiguration>(), &handler,
            "structure");
        openSamples.append(timer.nsecsElapsed() / 1e6);
        items = 0;
        for (QTreeWidgetItemIterator it(configurer.findChild<QTreeWidget*>()); *it; ++it)
        {
            ++items;
        }
    }

    QTextStream out(stdout);
    out << "Hierarchy: " << walked << " instances in " << FAN_OUT.size() << " levels; the tree shows "
        << items - 1 << " instances\n";
    out << "Walking the documents through the library: " << medianMs(walkSamples) << " ms (median of " << ROUNDS
        << ")\n";
    out << "Opening the view configurer: " << medianMs(openSamples) << " ms (median of " << ROUNDS << ")\n";
    return walked == items - 1 ? 0 : 1;
}
