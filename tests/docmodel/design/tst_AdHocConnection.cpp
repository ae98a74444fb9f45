/*
 * Checks AdHocConnection and PortReference as plain objects, without XML. One test follows the
 * route and the off-page mark into the vendor extensions, where they are kept; the others check
 * that copies and assignments are deep, by changing the copy and looking at the source.
 */
#include <docmodel/common/PartSelect.h>
#include <docmodel/common/VendorExtension.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/PortReference.h>

#include <QtTest>

namespace
{
QStringList extensionTypes(const AdHocConnection& connection)
{
    QStringList types;
    for (const auto& extension : *connection.getVendorExtensions())
    {
        types.append(extension->type());
    }
    return types;
}
}

class tst_AdHocConnection : public QObject
{
    Q_OBJECT

private slots:
    void routeAndOffPageLiveInTheExtensions();
    void copiesHaveTheirOwnReferences();
    void portReferenceAssignmentCopiesThePartSelect();
};

void tst_AdHocConnection::routeAndOffPageLiveInTheExtensions()
{
    QVERIFY(AdHocConnection("plain").getVendorExtensions()->isEmpty());

    const QList<QPointF> route{QPointF(10.7, -3.7), QPointF(1, 2), QPointF(3, 4)};
    AdHocConnection connection("wire", "", "", "", route, true);
    QCOMPARE(extensionTypes(connection), QStringList({"corvena:offPage", "corvena:route"}));
    // The fractions of 10.7 and -3.7 come back as given, so the model does not round the points.
    QCOMPARE(connection.getRoute(), route);

    // Setting the mark a second time must not add a second extension.
    connection.setOffPage(true);
    QCOMPARE(extensionTypes(connection), QStringList({"corvena:offPage", "corvena:route"}));
    connection.setOffPage(false);
    QVERIFY(!connection.isOffPage());

    // An empty route takes its extension out of the list instead of leaving an empty one. As the
    // off-page mark went before, nothing may remain.
    connection.setRoute({});
    QVERIFY(connection.getRoute().isEmpty());
    QVERIFY(connection.getVendorExtensions()->isEmpty());
}

void tst_AdHocConnection::copiesHaveTheirOwnReferences()
{
    AdHocConnection source("wire", "", "", "1");
    QSharedPointer<PortReference> internal(new PortReference("clk", "cpu0"));
    internal->setPartSelect(QSharedPointer<PartSelect>(new PartSelect("7", "0")));
    source.getInternalPortReferences()->append(internal);
    source.getExternalPortReferences()->append(QSharedPointer<PortReference>(new PortReference("top_clk")));

    AdHocConnection copy(source);
    AdHocConnection assigned;
    // Kept from before the assignment: the operator has to refill this list and not replace it, so
    // that holders of the pointer still see the current references.
    const auto assignedList = assigned.getInternalPortReferences();
    assigned = source;
    QCOMPARE(assigned.getInternalPortReferences(), assignedList);

    for (AdHocConnection* target : {&copy, &assigned})
    {
        QCOMPARE(target->getTiedValue(), QString("1"));
        QCOMPARE(target->getExternalPortReferences()->size(), 1);
        const auto reference = target->getInternalPortReferences()->first();
        QVERIFY(reference != internal);
        QVERIFY(reference->getPartSelect() != internal->getPartSelect());
        // These changes go to the copies. Were a reference or part select shared, they would show
        // in the source, which must still say "clk" and "7" after the loop.
        reference->setPortRef("changed");
        reference->getPartSelect()->setLeftRange("3");
    }
    QCOMPARE(internal->getPortRef(), QString("clk"));
    QCOMPARE(internal->getPartSelect()->getLeftRange(), QString("7"));
}

void tst_AdHocConnection::portReferenceAssignmentCopiesThePartSelect()
{
    PortReference withSelect("data", "cpu0");
    withSelect.setPartSelect(QSharedPointer<PartSelect>(new PartSelect("3", "0")));
    PortReference without("other");

    PortReference target("x");
    target = withSelect;
    QVERIFY(target.getPartSelect());
    QVERIFY(target.getPartSelect() != withSelect.getPartSelect());
    QCOMPARE(target.getComponentRef(), QString("cpu0"));

    // Assigning from a reference without a part select has to clear the old one, and the component
    // reference with it, not merely skip the missing values.
    target = without;
    QVERIFY(!target.getPartSelect());
    QVERIFY(target.getComponentRef().isEmpty());
}

QTEST_GUILESS_MAIN(tst_AdHocConnection)

#include "tst_AdHocConnection.moc"
