// Measures the component instance dock on an instance of a component with 2,000 parameters
// (every tenth configured) under a top component with 2,000 parameters: showing the instance,
// its first paint, and one pass over the completion list's decoration column against the same
// pass over a plain completion model.
#include "BenchTiming.h"
#include "ShotSettle.h"

#include <designeditors/diagramkit/TestBox.h>
#include <designeditors/docks/InstanceFixture.h>

#include <common/GenericEditProvider.h>
#include <designeditors/docks/ComponentInstanceEditor.h>
#include <designeditors/docks/DesignCompletionModel.h>
#include <docmodel/design/Design.h>
#include <expressions/ListParameterFinder.h>
#include <expressions/MultipleParameterFinder.h>
#include <expressions/TopComponentParameterFinder.h>

#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

using namespace InstanceFixture;

namespace
{
// Generates a top and a leaf component, ties every tenth leaf parameter to one of the top's by an
// expression, and takes two separate measurements. The first gives the instance to a shown editor
// and then grabs the dock, so filling and painting are timed apart. The second walks two
// completion models built over the same finder. The parameter ids link the parts: generated()
// makes them from a prefix, and main() writes the same prefixes out again for the configured map.
const int PARAMETERS = 2000;
const int ROUNDS = 5;

QSharedPointer<Component> generated(const QString& name, const QString& idPrefix)
{
    auto result = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "bench", name, "1.0"));
    for (int i = 0; i < PARAMETERS; ++i)
    {
        // For the leaf, i = 30 gives the name leaf_30, the id uuid_leaf_30 and the text 30.
        result->getParameters()->append(parameter(QStringLiteral("%1_%2").arg(name).arg(i),
            QStringLiteral("%1%2").arg(idPrefix).arg(i), QString::number(i)));
    }
    return result;
}

double decorationPass(QAbstractItemModel& model)
{
    QElapsedTimer timer;
    timer.start();
    int icons = 0;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        // rowCount() is asked again for each row, so its cost is part of the time for both models.
        icons += model.index(row, 0).data(Qt::DecorationRole).isValid() ? 1 : 0;
    }
    Q_UNUSED(icons);
    return timer.nsecsElapsed() / 1e6;
}
}

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(corvena);
    QApplication application(argc, argv);
    QTemporaryDir settings;
    useOwnSettings(settings.path());

    QSharedPointer<Component> top = generated("top", "uuid_top_");
    QSharedPointer<Component> leaf = generated("leaf", "uuid_leaf_");
    QMap<QString, QString> configured;
    for (int i = 0; i < PARAMETERS; i += 10)
    {
        // Steps of ten give 200 entries, for example uuid_leaf_30 set to uuid_top_30 + 1. The top
        // parameter named exists, since both components have the same number of them.
        configured.insert(QStringLiteral("uuid_leaf_%1").arg(i), QStringLiteral("uuid_top_%1 + 1").arg(i));
    }
    // The qualified name is needed: in its own initialiser the new variable already hides the
    // function called instance.
    QSharedPointer<ComponentInstance> instance = InstanceFixture::instance(configured);
    auto design = QSharedPointer<Design>::create();
    design->getComponentInstances()->append(instance);
    auto editProvider = QSharedPointer<GenericEditProvider>::create(10);
    TestBox box(instance, leaf);

    QDockWidget dock;
    auto* editor = new ComponentInstanceEditor(&dock);
    dock.setWidget(editor);
    dock.resize(500, 900);
    dock.show();
    editor->setContext(top, QSharedPointer<DesignConfiguration>::create(), editProvider);

    QList<double> showSamples;
    QList<double> paintSamples;
    for (int round = 0; round < ROUNDS; ++round)
    {
        // Clearing comes before the timer starts, so a round begins with a cleared editor and the
        // cost of clearing is not counted.
        editor->clear();
        QElapsedTimer timer;
        timer.start();
        editor->setComponentInstance(&box, editProvider, design, QSharedPointer<DesignConfiguration>::create(),
            QString());
        showSamples.append(timer.nsecsElapsed() / 1e6);
        timer.restart();
        // grab() renders the widget into a pixmap before it returns, so the paint is timed without
        // waiting for the event loop.
        dock.grab();
        paintSamples.append(timer.nsecsElapsed() / 1e6);
    }

    auto topFinder = QSharedPointer<TopComponentParameterFinder>::create(top);
    auto list = QSharedPointer<QList<QSharedPointer<Parameter>>>::create(*leaf->getParameters());
    auto instanceFinder = QSharedPointer<ListParameterFinder>::create();
    instanceFinder->setParameterList(list);
    auto designFinder = QSharedPointer<MultipleParameterFinder>::create();
    designFinder->addFinder(instanceFinder);
    designFinder->addFinder(topFinder);
    // Both models get the same combined finder, the leaf's list first and the top second; the
    // design model also gets the top's finder by itself.
    DesignCompletionModel designModel(topFinder, designFinder);
    ComponentParameterModel plainModel(designFinder);
    QList<double> designSamples;
    QList<double> plainSamples;
    for (int round = 0; round < ROUNDS; ++round)
    {
        designSamples.append(decorationPass(designModel));
        plainSamples.append(decorationPass(plainModel));
    }

    QTextStream out(stdout);
    out << "Instance of " << PARAMETERS << " parameters (" << configured.size() << " configured) under a top of "
        << PARAMETERS << " parameters; medians of " << ROUNDS << "\n";
    out << "setComponentInstance: " << medianMs(showSamples) << " ms\n";
    out << "First paint of the dock: " << medianMs(paintSamples) << " ms\n";
    out << "Decoration column of the completion list (" << designModel.rowCount()
        << " rows): " << medianMs(designSamples) << " ms; plain completion model: " << medianMs(plainSamples)
        << " ms\n";
    return 0;
}
