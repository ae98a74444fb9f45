/*
 * Runs AdHocConnectionValidator over a table of connections, each row giving a name, a change to a
 * fresh connection, the expected verdict and the exact messages. The change is stored as a
 * function and applied when the row is run, against the library and instances from
 * ValidatorFixtures. Verdict and messages are separate columns because they do not always go
 * together: a connection can fail without a message or pass with one.
 */
#include "ValidatorFixtures.h"

#include <docmodel/common/PartSelect.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/AdHocConnectionValidator.h>
#include <docmodel/design/PortReference.h>

#include <QtTest>

#include <functional>

using namespace ValidatorFixtures;

using Change = std::function<void(AdHocConnection&)>;
// QTest stores the columns as QVariant, so the function type has to be known to Qt's meta type
// system before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(Change)

namespace
{
QSharedPointer<PortReference> internal(const QString& instance, const QString& port)
{
    return QSharedPointer<PortReference>(new PortReference(port, instance));
}

QSharedPointer<PortReference> external(const QString& port, const QString& left = QString(),
    const QString& right = QString(), const QStringList& indices = QStringList())
{
    QSharedPointer<PortReference> reference(new PortReference(port));
    // Tells null from empty. external("top") leaves all three at their defaults and gets no part
    // select, while external("top", "", "") passes empty but non-null strings and gets a part
    // select with nothing in it.
    if (!left.isNull() || !right.isNull() || !indices.isEmpty())
    {
        QSharedPointer<PartSelect> partSelect(new PartSelect(left, right));
        partSelect->getIndices()->append(indices);
        reference->setPartSelect(partSelect);
    }
    return reference;
}

Change tiedTo(const QString& tiedValue, const QString& port = "clk")
{
    // Captures by value, since the function runs in judgesTheConnection(), long after the strings
    // passed to the row are gone.
    return [=](AdHocConnection& c) {
        c.setTiedValue(tiedValue);
        c.getInternalPortReferences()->append(internal("u1", port));
    };
}

Change withExternal(QSharedPointer<PortReference> reference)
{
    return [=](AdHocConnection& c) { c.getExternalPortReferences()->append(reference); };
}

// These two pieces presume the name "w" and the context "design x" used by the test function; a
// row with another name has to spell its message out.
const QString A = "ad hoc connection w";
const QString WITHIN = " within design x";
}

class tst_AdHocConnectionValidator : public QObject
{
    Q_OBJECT

private slots:
    void judgesTheConnection_data();
    void judgesTheConnection();
};

void tst_AdHocConnectionValidator::judgesTheConnection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("port to port") << "w" << Change([](AdHocConnection& c) {
        c.getInternalPortReferences()->append(internal("u1", "clk"));
        c.getInternalPortReferences()->append(internal("u2", "clk"));
        c.getExternalPortReferences()->append(external("top_clk"));
    }) << true << QStringList();
    // The empty tied value set by tiedTo("") brings no message, so the blank name is the single
    // complaint.
    QTest::newRow("blank name fills the first and third marker") << "  " << tiedTo("") << false
        << QStringList({"Invalid name '  ' set for ad hoc connection" + WITHIN});
    QTest::newRow("presence names the connection") << "w" << Change([](AdHocConnection& c) {
        c.setIsPresent("2");
        c.getExternalPortReferences()->append(external("top"));
    }) << false << QStringList({"Invalid isPresent set for " + A + WITHIN});
    QTest::newRow("open in capitals") << "w" << tiedTo("OPEN") << true << QStringList();
    // clk has no default value, and still "Default" passes where "default" fails two rows on. The
    // rule about port defaults thus looks for the lower case word, whereas "open" is accepted in
    // capitals.
    QTest::newRow("Default is not the default rule") << "w" << tiedTo("Default") << true << QStringList();
    QTest::newRow("negative tie") << "w" << tiedTo("-1") << true << QStringList();
    // Together with the row above: a tie may be negative but has to be a whole number.
    QTest::newRow("fractional tie") << "w" << tiedTo("1.5") << false
        << QStringList({"Invalid tied value set for ad hoc connection w" + WITHIN});
    QTest::newRow("default on a port without default") << "w" << tiedTo("default") << false
        << QStringList({"No default value found for port 'clk' referenced by internal port reference in " + A + WITHIN});
    QTest::newRow("default on a port with default") << "w" << tiedTo("default", "data") << true << QStringList();
    QTest::newRow("no references") << "w" << Change([](AdHocConnection&) {}) << false
        << QStringList({"No port references set for " + A + WITHIN});
    // The text is compared exactly, so the two blanks after "reference" belong to the expected
    // message.
    QTest::newRow("missing port keeps the double blank") << "w" << tiedTo("", "nothing") << false
        << QStringList({"Port 'nothing' referenced by the internal port reference  in " + A + WITHIN + " was not found"});
    // The first reference gives two messages, the unknown instance and then the empty port name.
    // The second has a port but no instance and gives the third.
    QTest::newRow("missing instance and no port name") << "w" << Change([](AdHocConnection& c) {
        c.getInternalPortReferences()->append(internal("u9", ""));
        c.getInternalPortReferences()->append(internal("", "clk"));
    }) << false << QStringList({"Component instance u9 referenced by internal port reference in " + A + WITHIN
                                + " was not found",
                       "No port reference set for internal port reference in " + A + WITHIN,
                       "No component reference set for internal port reference in " + A + WITHIN});
    // x1 points to a component that is not in the library and s1 to a design. Neither has ports to
    // search, so the verdict is false while the message list stays empty.
    QTest::newRow("components that the library lacks say nothing of the port") << "w" << Change([](AdHocConnection& c) {
        c.getInternalPortReferences()->append(internal("x1", "any"));
        c.getInternalPortReferences()->append(internal("s1", "any"));
    }) << false << QStringList();
    QTest::newRow("external port is not looked up") << "w" << withExternal(external("unknown")) << true
        << QStringList();
    QTest::newRow("external without port name") << "w" << withExternal(external("")) << false
        << QStringList({"No port reference set for external port reference in " + A + WITHIN});
    // Here the context stops at the connection: the message does not go on to name the design.
    QTest::newRow("reference presence names the element") << "w" << Change([](AdHocConnection& c) {
        const auto reference = external("top");
        reference->setIsPresent("x");
        c.getExternalPortReferences()->append(reference);
    }) << false << QStringList({"Invalid isPresent set for external port reference within " + A});
    // The index is enough for validate(), yet findErrorsIn() still reports the open range. The
    // next row drops the index, and the same message then comes with a false verdict.
    QTest::newRow("one bound beside an index") << "w" << withExternal(external("top", "7", "", {"0"})) << true
        << QStringList({"Invalid right value '' set for external port reference part select in " + A + WITHIN});
    QTest::newRow("one bound alone") << "w" << withExternal(external("top", "7", "")) << false
        << QStringList({"Invalid right value '' set for external port reference part select in " + A + WITHIN});
    // With neither bound nor index there is one message about the whole part select, not one per
    // bound.
    QTest::newRow("empty part select") << "w" << withExternal(external("top", "", "")) << false
        << QStringList({"No range or index set for part select in external port reference in " + A + WITHIN});
    // Bounds and indices may not be negative, unlike a tied value. Of the three indices "0"
    // passes, and the other two are reported one by one.
    QTest::newRow("negative bound and bad indices") << "w" << withExternal(external("top", "-1", "0", {"0", "-1", "0.5"}))
        << false << QStringList({
               "Invalid left value '-1' set for external port reference part select in " + A + WITHIN,
               "Invalid index value '-1' set for external port reference part select in " + A + WITHIN,
               "Invalid index value '0.5' set for external port reference part select in " + A + WITHIN});
}

void tst_AdHocConnectionValidator::judgesTheConnection()
{
    QFETCH(QString, name);
    QFETCH(Change, change);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);

    // The validator gets the library by address, so the library is declared first and outlives it.
    FakeLibrary library;
    fill(library);
    AdHocConnectionValidator validator(parser(), &library);
    // Internal references name their instance by text, so the instances must be handed over before
    // the first check; otherwise u1 could not be found.
    validator.changeComponentInstances(instances());

    const QSharedPointer<AdHocConnection> tested(new AdHocConnection(name));
    change(*tested);
    QCOMPARE(validator.validate(tested), valid);
    QVector<QString> errors;
    // This context is what ends most of the expected messages as " within design x".
    validator.findErrorsIn(errors, tested, "design x");
    QCOMPARE(QStringList(errors.toList()), messages);
}

QTEST_GUILESS_MAIN(tst_AdHocConnectionValidator)

#include "tst_AdHocConnectionValidator.moc"
