// One full repaint of a component editor's navigation tree, whose row colours run the validators
// of every row: a component with 5,000 ports and 1,000 parameters. The repeated-name tests keep
// the names in a hash; the pairwise test they replace is timed beside them for the same answer.
// After an edit the tree asks its shown rows for their validity once more: that check is timed
// too, with the repaint of the edited row, from the edit's announcement to the end of both.
//   QT_QPA_PLATFORM=offscreen bench_componentEditorTree

#include "BenchLibrary.h"
#include "BenchTiming.h"

#include <componenteditor/ComponentEditor.h>
#include <componenteditor/treeStructure/ComponentEditorItem.h>
#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <pluginhost/PluginManager.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeView>

namespace
{
QSharedPointer<Component> largeComponent(int ports, int parameters)
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "bench", "wide", "1.0"));
    component->setImplementation(CorvenaAttribute::HW);
    for (int i = 0; i < ports; ++i)
    {
        auto port = QSharedPointer<Port>::create(QStringLiteral("data_%1").arg(i), DirectionTypes::IN);
        port->setLeftBound(QStringLiteral("31"));
        port->setRightBound(QStringLiteral("0"));
        component->getPorts()->append(port);
    }
    for (int i = 0; i < parameters; ++i)
    {
        auto parameter = QSharedPointer<Parameter>::create();
        parameter->setName(QStringLiteral("P_%1").arg(i));
        parameter->setValueId(QStringLiteral("uuid_%1").arg(i));
        parameter->setValue(QString::number(i));
        component->getParameters()->append(parameter);
    }
    return component;
}

// The test the hash replaces: each name against every name before it.
bool namesUniquePairwise(const QList<QSharedPointer<Port>>& ports)
{
    for (int i = 0; i < ports.size(); ++i)
    {
        for (int j = 0; j < i; ++j)
        {
            if (ports.at(i)->name() == ports.at(j)->name())
            {
                return false;
            }
        }
    }
    return true;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir settingsFolder;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());

    BenchLibrary library;
    PluginManager plugins;
    QSharedPointer<Component> component = largeComponent(5000, 1000);
    ComponentEditor editor(&library, plugins, component, nullptr);
    editor.resize(1100, 700);
    editor.show();
    QCoreApplication::processEvents();
    auto view = editor.findChild<QTreeView*>();

    QList<double> repaints;
    for (int round = 0; round < 15; ++round)
    {
        QElapsedTimer timer;
        timer.start();
        view->viewport()->repaint();
        repaints.append(timer.nsecsElapsed() / 1e6);
    }

    const QModelIndex portsRow = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, "Ports").value(0);
    auto* tree = editor.findChild<ComponentEditorTreeModel*>("ComponentEditorTreeModel");
    auto* portsItem = static_cast<ComponentEditorItem*>(
        qobject_cast<QSortFilterProxyModel*>(view->model())->mapToSource(portsRow).internalPointer());
    QList<double> checks;
    for (int round = 0; round < 15; ++round)
    {
        QElapsedTimer timer;
        timer.start();
        tree->onContentChanged(portsItem);
        QCoreApplication::processEvents();
        checks.append(timer.nsecsElapsed() / 1e6);
    }
    QElapsedTimer timer;
    timer.start();
    const bool rowValid = portsRow.data(Qt::ForegroundRole).value<QColor>() != Qt::red;
    const double portsRowMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    const bool pairwise = namesUniquePairwise(*component->getPorts());
    const double pairwiseMs = timer.nsecsElapsed() / 1e6;

    QTextStream out(stdout);
    out << "full tree repaint, 5000 ports, 1000 parameters: median " << medianMs(repaints) << " ms of "
        << repaints.size() << " repaints\n";
    out << "an edit of the Ports row: its repaint and the validity check of the shown rows: median " << medianMs(checks) << " ms of "
        << checks.size() << " edits\n";
    out << "Ports row colour: " << portsRowMs << " ms (valid " << rowValid << "); pairwise name test alone: "
        << pairwiseMs << " ms (unique " << pairwise << ")\n";
    return rowValid == pairwise ? 0 : 1;
}
