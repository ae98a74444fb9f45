// Measures the ad hoc visibility table's data calls over an instance of 5,000 ports in a design
// of 2,000 ad hoc connections: the colour and the tool tip of a row walk every connection.
#include "BenchTiming.h"

#include <designeditors/docks/AdHocVisibilityModel.h>
#include <designeditors/docks/AdHocVisibilityRule.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/PortReference.h>

#include <QApplication>
#include <QTextStream>

namespace
{
// Builds one wide instance and a list of connections that never refer to it, then asks the table
// model for one role at a time. The rule gets the item and the connections, and the model is built
// on that rule and given the same item. All measurements go through one lambda, which moves to the
// next row after each call, so the calls are spread over the ports.
const int PORTS = 5000;
const int CONNECTIONS = 2000;
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "bench", "wide", "1.0"));
    for (int i = 0; i < PORTS; ++i)
    {
        component->getPorts()->append(QSharedPointer<Port>::create(QStringLiteral("p%1").arg(i)));
    }
    auto instance = QSharedPointer<ComponentInstance>::create(QStringLiteral("u1"),
        QSharedPointer<ConfigurableVLNVReference>::create(component->getVlnv()));
    HWComponentItem item(nullptr, instance, component);

    // Tie-offs of another instance: no row finds its own, so every call walks the whole list.
    auto connections = QSharedPointer<QList<QSharedPointer<AdHocConnection>>>::create();
    for (int i = 0; i < CONNECTIONS; ++i)
    {
        auto connection = QSharedPointer<AdHocConnection>::create(QStringLiteral("c%1").arg(i));
        connection->setTiedValue(QStringLiteral("1"));
        // The port names p0 to p1999 also exist on the measured instance; only the instance name
        // u2 instead of u1 keeps these references from being its own.
        connection->getInternalPortReferences()->append(
            QSharedPointer<PortReference>::create(QStringLiteral("p%1").arg(i), QStringLiteral("u2")));
        connections->append(connection);
    }

    auto rule = QSharedPointer<AdHocVisibilityRule>::create();
    rule->setDataSource(&item, connections);
    AdHocVisibilityModel model(rule, nullptr);
    model.setDataSource(&item, QSharedPointer<IEditProvider>());

    // Captured by reference, so it carries over from one measurement to the next; after row 4999
    // it wraps to 0.
    int row = 0;
    const auto call = [&model, &row](int role)
    {
        model.data(model.index(row, 0), role);
        row = (row + 1) % PORTS;
    };
    QTextStream out(stdout);
    out << "ports " << PORTS << ", ad hoc connections " << CONNECTIONS << "\n";
    // The measurement runs while the line is being printed, and the last argument is its length in
    // seconds.
    out << "data, foreground role: " << qRound(perSecond([&call]() { call(Qt::ForegroundRole); }, 2.0))
        << " calls/s\n";
    out << "data, tool tip role: " << qRound(perSecond([&call]() { call(Qt::ToolTipRole); }, 2.0)) << " calls/s\n";
    out << "data, display role: " << qRound(perSecond([&call]() { call(Qt::DisplayRole); }, 1.0)) << " calls/s\n";
    return 0;
}
