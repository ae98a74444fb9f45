// A remap state of 64 ports of 64 bits, each bit with a value (4,096 stored remap ports): the
// condition page's rows built from them, one per-bit edit stored back, and one repaint of the
// table, against copying the stored list. Run by hand: ./bench_remapCondition
#include "BenchTiming.h"

#include <componenteditor/remapStates/RemapConditionEditor.h>
#include <componenteditor/remapStates/RemapConditionModel.h>

#include <common/EditableTableView.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/RemapPort.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

namespace
{
const int ports = 64;
const int bits = 64;
const int samples = 15;

// Runs the operation once and returns its wall time in milliseconds: 2,500,000 ns divided by 1e6
// gives 2.5. Whatever a sample needs but should not count has to stay outside the callable.
double elapsedMs(const std::function<void()>& operation)
{
    QElapsedTimer timer;
    timer.start();
    operation();
    return timer.nsecsElapsed() / 1e6;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "acme.example", "ip", "wide", "1.0")));
    auto stored = QSharedPointer<QList<QSharedPointer<RemapPort>>>::create();
    for (int p = 0; p < ports; ++p)
    {
        const QString name = QStringLiteral("p%1").arg(p);
        auto port = QSharedPointer<Port>::create(name);
        port->setLeftBound(QString::number(bits - 1));
        port->setRightBound(QStringLiteral("0"));
        component->getPorts()->append(port);
        // Each bit gets a remap port of its own under the port's name, told apart by the index.
        // The values alternate 0, 1, 0, 1, so no port has one value for all its bits.
        for (int b = 0; b < bits; ++b)
        {
            auto remapPort = QSharedPointer<RemapPort>::create(name);
            remapPort->setPortIndex(QString::number(b));
            remapPort->setValue(QString::number(b % 2));
            stored->append(remapPort);
        }
    }
    QSharedPointer<ParameterFinder> finder(new ParameterCache(component));
    QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(finder));
    QSharedPointer<ExpressionFormatter> formatter(new ExpressionFormatter(finder));

    QList<double> copy, build, edit, repaint;
    for (int i = 0; i < samples; ++i)
    {
        // The baseline is a deep copy: create(*remapPort) copy-constructs a new object for each
        // entry instead of sharing the pointer. The copied list dies inside the callable, so
        // freeing it is part of the time.
        copy.append(elapsedMs([&stored]() {
            QList<QSharedPointer<RemapPort>> copied;
            for (const QSharedPointer<RemapPort>& remapPort : *stored)
            {
                copied.append(QSharedPointer<RemapPort>::create(*remapPort));
            }
        }));

        // Declared outside the timed callable, so destroying the model at the end of the pass is
        // not measured. Each pass builds a new model, but all of them are given the same stored
        // list.
        QScopedPointer<RemapConditionModel> model;
        build.append(elapsedMs([&]() {
            model.reset(new RemapConditionModel(stored, component->getPorts(), parser, finder, formatter));
        }));
        // Row 32 of the 64, in the middle of the table.
        const QModelIndex value = model->index(ports / 2, RemapConditionModel::VALUE);
        QString text = value.data(Qt::EditRole).toString();
        // Swaps only the second character of the text, for 0 and 1 in turn, so consecutive samples
        // ask for different values. This is done before timing starts, so only setData() is
        // measured.
        text.replace(1, 1, QString::number(i % 2));
        edit.append(elapsedMs([&]() { model->setData(value, text); }));
    }

    RemapConditionEditor editor(stored, component, finder, formatter);
    editor.resize(1200, 900);
    editor.show();
    // Handles the events pending from show() first, so that the window's initial events do not
    // fall into the first repaint sample.
    application.processEvents();
    auto* view = editor.findChild<EditableTableView*>();
    for (int i = 0; i < samples; ++i)
    {
        // repaint() paints before it returns. update() would only queue a paint event, and the
        // timer would stop before any painting.
        repaint.append(elapsedMs([view]() { view->viewport()->repaint(); }));
    }

    // The size is read after the edits, so it shows the list as the timed steps left it.
    QTextStream(stdout) << ports << " ports x " << bits << " bits (" << stored->size() << " remap ports), median of "
                        << samples << ":\n"
                        << "  copying the stored list " << medianMs(copy) << " ms\n"
                        << "  rows built " << medianMs(build) << " ms\n"
                        << "  one edit stored " << medianMs(edit) << " ms\n"
                        << "  one repaint of the table " << medianMs(repaint) << " ms\n";
    return 0;
}
