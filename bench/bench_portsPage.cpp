// The ports page over 10,000 ports: every cell read with the roles that painting asks for
// (data calls per second), one repaint of the shown view, and a sort by name through the page's
// proxy, against a bare loop over the port getters.
//   bench_portsPage [ports]

#include <componenteditor/ports/PortsEditor.h>
#include <componenteditor/ports/PortsModel.h>

#include <common/EditableTableView.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortValidator.h>
#include <docmodel/component/View.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // Has to come before the QApplication, which picks its platform plugin when it is constructed.
    // It replaces a value already set in the environment, so the program needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // toInt() gives 0 for text that is not a number, and the loops over the ports then have
    // nothing to visit.
    const int portCount = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;

    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "wide", "1.0")));
    // The parameter behind the expression uuid_width-1 used by the ports. With the value 32 that
    // expression stands for 31.
    QSharedPointer<Parameter> width(new Parameter());
    width->setValueId(QStringLiteral("uuid_width"));
    width->setName(QStringLiteral("WIDTH"));
    width->setValue(QStringLiteral("32"));
    component->getParameters()->append(width);
    // The number in the name is padded to six digits, so that sorting as text equals sorting by
    // number up to 999,999: port_000009 comes before port_000010, while without padding port_10
    // would come before port_9.
    for (int i = 0; i < portCount; ++i)
    {
        // Names in reverse order, so that the sort has work to do.
        QSharedPointer<Port> port(new Port(QStringLiteral("port_%1").arg(portCount - i, 6, 10, QLatin1Char('0')),
            i % 2 ? DirectionTypes::OUT : DirectionTypes::IN));
        // Ports 0, 3, 6 and so on take a bound that has to be evaluated and the rest a plain
        // number below 64, so the cell reads cover both cases.
        port->setLeftBound(i % 3 ? QString::number(i % 64) : QStringLiteral("uuid_width-1"));
        port->setRightBound(QStringLiteral("0"));
        port->setTypeName(QStringLiteral("std_logic_vector"));
        port->setDescription(QStringLiteral("Signal %1\nsecond line").arg(i));
        component->getPorts()->append(port);
    }

    QSharedPointer<ParameterCache> finder(new ParameterCache(component));
    QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(finder));
    QSharedPointer<ExpressionFormatter> formatter(new ExpressionFormatter(finder));
    // The list of views is empty but not null.
    QSharedPointer<PortValidator> validator(
        new PortValidator(parser, QSharedPointer<QList<QSharedPointer<View>>>(new QList<QSharedPointer<View>>())));
    PortsEditor page(component, nullptr, finder, formatter, validator);
    page.resize(1600, 900);
    page.show();
    // Handles the pending show and paint events now, so that they do not fall into one of the
    // timed steps.
    QCoreApplication::processEvents();
    auto* view = page.findChild<EditableTableView*>();
    // The cells are read from the source model itself. The sort further down goes through the view
    // and its proxy instead.
    PortsModel* model = page.findChild<PortsModel*>();

    const QList<int> roles = {Qt::DisplayRole, Qt::ForegroundRole, Qt::BackgroundRole, Qt::TextAlignmentRole,
        Qt::CheckStateRole, Qt::ToolTipRole};
    QElapsedTimer timer;
    timer.start();
    qint64 calls = 0;
    // Collects something from each result and is printed at the end, so the compiler cannot drop
    // the calls as unused.
    int sink = 0;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        for (int column = 0; column < model->columnCount(); ++column)
        {
            const QModelIndex index = model->index(row, column);
            // With six roles the call count is rows * columns * 6, including cells far outside the
            // visible part of the table.
            for (int role : roles)
            {
                sink += model->data(index, role).isValid() ? 1 : 0;
                ++calls;
            }
        }
    }
    const double allCellsMs = timer.nsecsElapsed() / 1e6;

    timer.restart();
    // Sums sizes and flags from the port getters as a lower mark for the model's cost, and is
    // printed for the same reason as the sum above.
    int bare = 0;
    for (const QSharedPointer<Port>& port : *component->getPorts())
    {
        bare += port->name().size() + port->getLeftBound().size() + port->getRightBound().size() +
            port->getTypeName().size() + port->getTypeDefinition(port->getTypeName()).size() +
            port->getDefaultValue().size() + port->getArrayLeft().size() + port->getArrayRight().size() +
            port->getPortTags().size() + port->description().size() + (port->isAdHocVisible() ? 1 : 0) +
            int(port->getDirection());
    }
    const double bareMs = timer.nsecsElapsed() / 1e6;

    timer.restart();
    // Paints at once, without waiting for the event loop, so the time is complete when the call
    // returns.
    view->viewport()->repaint();
    const double repaintMs = timer.nsecsElapsed() / 1e6;

    timer.restart();
    // The names were created from the highest number down, so an ascending sort has to turn the
    // whole order round and bring port_000001 to the top.
    view->sortByColumn(PortsModel::NAME, Qt::AscendingOrder);
    const double sortMs = timer.nsecsElapsed() / 1e6;

    // The rate goes from milliseconds to seconds: 600,000 calls in 300 ms give 2,000,000 per
    // second. The first row is read through the view's model, so the printed name shows whether
    // the sort took effect.
    QTextStream(stdout) << portCount << " ports: every cell with " << roles.size() << " roles, " << calls
                        << " data calls in " << allCellsMs << " ms (" << qRound64(calls / (allCellsMs / 1000.0))
                        << " calls/s); bare getter loop " << bareMs << " ms; repaint of the shown view " << repaintMs
                        << " ms; sort by name " << sortMs << " ms; first row "
                        << view->model()->index(0, PortsModel::NAME).data().toString() << " (" << sink + bare
                        << ")\n";
    return 0;
}
