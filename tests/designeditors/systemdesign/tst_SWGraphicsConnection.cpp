/*
 * Checks that an API or COM connection between two SW ports keeps the design's interconnection and
 * route records in step with itself. Before each test, init() builds a scene with a requester port
 * on "app" and a provider port on "drv", plus an unnamed interconnection and an unnamed route. The
 * tests construct a connection on these and compare what it reports with what the records hold.
 * The connections are locals of the test functions, so they are gone before cleanup() destroys the
 * scene and the ports they refer to.
 */
#include "SystemFixtures.h"

#include <designeditors/systemdesign/ApiGraphicsConnection.h>
#include <designeditors/systemdesign/ComGraphicsConnection.h>
#include <designeditors/systemdesign/SWPortItem.h>

#include <docmodel/design/ActiveInterface.h>
#include <docmodel/designconfiguration/ApiInterconnection.h>
#include <docmodel/designconfiguration/ComInterconnection.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

#include <QGraphicsScene>
#include <QtTest>

using namespace SystemFixtures;

namespace
{
// Adds a box for a component with this one interface and returns the port the box made for it,
// found among its child items by type(), which is what makes the static_cast valid. The scene owns
// the box and the box its port, so callers must not delete the result. It is nullptr when the box
// has no port.
template <typename Interface>
SWPortItem* portOn(QGraphicsScene& scene, const QString& instance, QSharedPointer<Interface> interface, QPointF at)
{
    auto owner = component(instance + QStringLiteral("_comp"));
    // The two setters take lists of different types, so the choice must be made at compile time;
    // with a plain if, both calls would have to compile for either Interface.
    if constexpr (std::is_same<Interface, ApiInterface>::value)
    {
        owner->setApiInterfaces({interface});
    }
    else
    {
        owner->setComInterfaces({interface});
    }
    auto* box = new SWComponentItem(nullptr, owner, swInstance(owner, instance));
    scene.addItem(box);
    box->setPos(at);
    for (QGraphicsItem* child : box->childItems())
    {
        if (child->type() == SWPortItem::TYPE)
        {
            return static_cast<SWPortItem*>(child);
        }
    }
    return nullptr;
}
}

// What the API and COM connection items write through to the design's records.
class tst_SWGraphicsConnection : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test slot, so no names or routes carry
    // over from one test to the next.
    void init();
    void cleanup();
    void typesTellKindsApart();
    void namesAndDescriptionsWrittenThrough();
    void routesStoredAtOnce();
    void instanceRenameIsCaseSensitive();

private:
    QScopedPointer<QGraphicsScene> scene_;
    // The scene owns both ports; the pointers dangle from cleanup() until the next init().
    SWPortItem* user_ = nullptr;
    SWPortItem* provider_ = nullptr;
    QSharedPointer<ApiInterconnection> interconnection_;
    QSharedPointer<ConnectionRoute> route_;
};

void tst_SWGraphicsConnection::init()
{
    scene_.reset(new QGraphicsScene);
    user_ = portOn(*scene_, "app", api("use", DEPENDENCY_REQUESTER), QPointF(0, 100));
    provider_ = portOn(*scene_, "drv", api("offer", DEPENDENCY_PROVIDER), QPointF(400, 100));
    // All three strings are empty, so a name found on the record later must have come from the
    // connection.
    interconnection_ = QSharedPointer<ApiInterconnection>::create(QString(), QString(), QString(),
        QSharedPointer<ActiveInterface>::create("app", "use"), QSharedPointer<ActiveInterface>::create("drv", "offer"));
    route_ = QSharedPointer<ConnectionRoute>::create(QString());
}

void tst_SWGraphicsConnection::cleanup()
{
    scene_.reset();
}

void tst_SWGraphicsConnection::typesTellKindsApart()
{
    ApiGraphicsConnection apiConnection(user_, provider_, interconnection_, route_, true, nullptr);
    auto comInterconnection = QSharedPointer<ComInterconnection>::create(QStringLiteral("wire"), QString(), QString(),
        QSharedPointer<ActiveInterface>::create("app", "use"), QSharedPointer<ActiveInterface>::create("drv", "offer"));
    ComGraphicsConnection comConnection(user_, provider_, comInterconnection,
        QSharedPointer<ConnectionRoute>::create(QStringLiteral("wire")), false, nullptr);
    // QGraphicsItem::UserType is 65536, so these are UserType + 29 and UserType + 28. Written as
    // plain numbers, they fail if either value shifts.
    QCOMPARE(apiConnection.type(), 65565);
    QCOMPARE(comConnection.type(), 65564);
}

void tst_SWGraphicsConnection::namesAndDescriptionsWrittenThrough()
{
    ApiGraphicsConnection connection(user_, provider_, interconnection_, route_, true, nullptr);
    // The generated name is the design's too.
    QCOMPARE(interconnection_->name(), QStringLiteral("app_use_to_drv_offer"));
    QCOMPARE(connection.name(), interconnection_->name());

    connection.setName(QStringLiteral("uplink"));
    QCOMPARE(interconnection_->name(), QStringLiteral("uplink"));
    QCOMPARE(route_->name(), QStringLiteral("uplink"));
    // This change bypasses the connection, so name() must reflect the record and not a copy kept
    // since setName().
    interconnection_->setName(QStringLiteral("renamed"));
    QCOMPARE(connection.name(), QStringLiteral("renamed"));

    connection.setDescription(QStringLiteral("driver calls"));
    QCOMPARE(interconnection_->description(), QStringLiteral("driver calls"));
    interconnection_->setDescription(QStringLiteral("changed"));
    QCOMPARE(connection.description(), QStringLiteral("changed"));
}

void tst_SWGraphicsConnection::routesStoredAtOnce()
{
    // The record has points before the connection exists, and the constructor must take them over
    // instead of laying a route of its own.
    route_->setRoute({QPointF(5, 100), QPointF(200, 100), QPointF(395, 100)});
    ApiGraphicsConnection connection(user_, provider_, interconnection_, route_, true, nullptr);
    QCOMPARE(connection.route(), route_->getRoute());

    const QList<QPointF> drawn{QPointF(5, 100), QPointF(5, 200), QPointF(395, 200), QPointF(395, 100)};
    connection.setRoute(drawn);
    QCOMPARE(route_->getRoute(), drawn);

    // A route made anew is stored as well; one of fewer than two points draws nothing new and
    // leaves the record.
    connection.createRoute(user_, provider_);
    QVERIFY(connection.route() != drawn);
    QCOMPARE(route_->getRoute(), connection.route());
    connection.setRoute({QPointF(7, 7)});
    QVERIFY(connection.route() != drawn);
    QCOMPARE(route_->getRoute(), connection.route());
}

void tst_SWGraphicsConnection::instanceRenameIsCaseSensitive()
{
    ApiGraphicsConnection connection(user_, provider_, interconnection_, route_, true, nullptr);
    // "APP" differs from the stored "app" by case alone; a match that ignored case would write
    // "wrong" here.
    connection.changeConnectionComponentReference(QStringLiteral("APP"), QStringLiteral("wrong"));
    QCOMPARE(interconnection_->getStartInterface()->getComponentReference(), QStringLiteral("app"));
    connection.changeConnectionComponentReference(QStringLiteral("app"), QStringLiteral("client"));
    QCOMPARE(interconnection_->getStartInterface()->getComponentReference(), QStringLiteral("client"));
    // The end belongs to the other instance, so the rename must pass it by. getEndInterface()
    // returns a more general type, hence the cast.
    QCOMPARE(interconnection_->getEndInterface().dynamicCast<ActiveInterface>()->getComponentReference(),
        QStringLiteral("drv"));
}

QTEST_MAIN(tst_SWGraphicsConnection)

#include "tst_SWGraphicsConnection.moc"
