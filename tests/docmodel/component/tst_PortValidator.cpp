/*
 * Feeds small port documents through PortReader and checks what PortValidator makes of the result,
 * both as a plain verdict and as a list of messages. The rows of validate_data() drive validate(),
 * which may alter the port after reading it to reach states the rows' XML does not give. The other
 * tests call single checks directly, one without a view list and one with a list that changes
 * while the validator holds it. Expressions go through TestExpressionParser, so a verdict on a
 * number also depends on what that parser accepts.
 */
#include "TestExpressionParser.h"
#include "XmlFixture.h"

#include <docmodel/component/PortReader.h>
#include <docmodel/component/PortValidator.h>

#include <QtTest>

// Validity of ports and the messages for their faults, in the order they are reported.
class tst_PortValidator : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs this with validate() through the _data suffix and runs it first, so the two
    // names must change together.
    void validate_data();
    void validate();
    void singleChecks();
    void viewListIsConsultedLive();

private:
    // Builds a new list on each call, so a test that appends to its list does not disturb another.
    static QSharedPointer<QList<QSharedPointer<View>>> views();
};

namespace
{
// The two optional parts go to either side of the wire element: isPresent before it, arrays after
// it. The text is pasted in unescaped, so arguments must already be well-formed XML.
QByteArray wirePort(const QByteArray& name, const QByteArray& wireContent, const QByteArray& beforeWire = QByteArray(),
                    const QByteArray& afterWire = QByteArray())
{
    return "<ipxact:port><ipxact:name>" + name + "</ipxact:name>" + beforeWire + "<ipxact:wire>" + wireContent +
        "</ipxact:wire>" + afterWire + "</ipxact:port>";
}

// The name is fixed to t, which is what the messages of the transactional rows quote, apart from
// the payload message, which names no port.
QByteArray transactionalPort(const QByteArray& content)
{
    return "<ipxact:port><ipxact:name>t</ipxact:name><ipxact:transactional>" + content +
        "</ipxact:transactional></ipxact:port>";
}

const QByteArray IN = "<ipxact:direction>in</ipxact:direction>";
const QByteArray OUT = "<ipxact:direction>out</ipxact:direction>";
}

QSharedPointer<QList<QSharedPointer<View>>> tst_PortValidator::views()
{
    auto list = QSharedPointer<QList<QSharedPointer<View>>>::create();
    // A viewRef in the rows passes only if it is one of these two names; RTL, gate and nope are
    // the deliberate misses.
    list->append(QSharedPointer<View>::create(QStringLiteral("rtl")));
    list->append(QSharedPointer<View>::create(QStringLiteral("tlm")));
    return list;
}

void tst_PortValidator::validate_data()
{
    // Rows must stream their values in this order and with exactly these types, since QFETCH looks
    // a column up by name and type. That is why a row without messages still ends in
    // QStringList().
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("dropWire");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");

    // A negative number leaves the direction as it was read, because validate() sets it only for
    // values from zero up.
    const int keep = -1;

    QTest::newRow("valid wire") << wirePort("data", IN + "<ipxact:vectors><ipxact:vector><ipxact:left>7"
        "</ipxact:left><ipxact:right>0</ipxact:right></ipxact:vector></ipxact:vectors><ipxact:wireTypeDefs>"
        "<ipxact:wireTypeDef><ipxact:typeName>logic</ipxact:typeName><ipxact:viewRef>rtl</ipxact:viewRef>"
        "</ipxact:wireTypeDef></ipxact:wireTypeDefs><ipxact:drivers><ipxact:driver><ipxact:defaultValue>1"
        "</ipxact:defaultValue></ipxact:driver></ipxact:drivers>")
        << keep << false << true << QStringList();
    // Underscore, colon, dot, digit and hyphen pass after the first character; the next row shows
    // that a digit does not pass as the first one.
    QTest::newRow("name with all allowed characters") << wirePort("_ab:c.d-9", IN)
        << keep << false << true << QStringList();
    QTest::newRow("name starting with a digit") << wirePort("1data", IN) << keep << false << false
        << QStringList{"Invalid name set for port 1data within component c"};
    QTest::newRow("name with a blank") << wirePort("my port", IN) << keep << false << false
        << QStringList{"Invalid name set for port my port within component c"};
    QTest::newRow("presence 1") << wirePort("p", IN, "<ipxact:isPresent>1</ipxact:isPresent>")
        << keep << false << true << QStringList();
    // The expression 2-2 evaluates to 0, so this row shows that the result is judged and not the
    // text.
    QTest::newRow("presence 0") << wirePort("p", IN, "<ipxact:isPresent>2-2</ipxact:isPresent>")
        << keep << false << true << QStringList();
    QTest::newRow("presence 2") << wirePort("p", IN, "<ipxact:isPresent>2</ipxact:isPresent>")
        << keep << false << false << QStringList{"The presence is invalid: 2 in port p"};
    QTest::newRow("presence -1") << wirePort("p", IN, "<ipxact:isPresent>-1</ipxact:isPresent>")
        << keep << false << false << QStringList{"The presence is invalid: -1 in port p"};
    // Text without a value is reported like a number outside 0 and 1, and the message quotes the
    // expression as written.
    QTest::newRow("presence not evaluable") << wirePort("p", IN, "<ipxact:isPresent>on</ipxact:isPresent>")
        << keep << false << false << QStringList{"The presence is invalid: on in port p"};
    // An array bound may be a real number. The same 3.5 as a vector bound is refused in a later
    // row, so the two checks must stay separate.
    QTest::newRow("real array bound passes") << wirePort("p", IN, QByteArray(), "<ipxact:arrays><ipxact:array><ipxact:left>"
        "3.5</ipxact:left><ipxact:right>0</ipxact:right></ipxact:array></ipxact:arrays>")
        << keep << false << true << QStringList();
    // The first array fails on its left bound and the second on its right, and the messages follow
    // the arrays. A missing bound is quoted as empty text, which leaves two blanks in the message.
    QTest::newRow("array faults per array") << wirePort("p", IN, QByteArray(), "<ipxact:arrays><ipxact:array><ipxact:left>"
        "-1</ipxact:left><ipxact:right>0</ipxact:right></ipxact:array><ipxact:array><ipxact:left>1"
        "</ipxact:left></ipxact:array></ipxact:arrays>")
        << keep << false << false
        << QStringList{"The left of array is invalid: -1 in port p", "The right of array is invalid:  in port p"};
    QTest::newRow("vector with only a left bound") << wirePort("p", IN + "<ipxact:vectors><ipxact:vector>"
        "<ipxact:left>7</ipxact:left></ipxact:vector></ipxact:vectors>")
        << keep << false << false << QStringList{"The right of vector is invalid:  in port p"};
    QTest::newRow("real vector bound fails") << wirePort("p", IN + "<ipxact:vectors><ipxact:vector>"
        "<ipxact:left>3.5</ipxact:left><ipxact:right>-1</ipxact:right></ipxact:vector></ipxact:vectors>")
        << keep << false << false
        << QStringList{"The left of vector is invalid: 3.5 in port p", "The right of vector is invalid: -1 in port p"};
    // A default value is refused for out but accepted for in and inout, as the first row and the
    // next one show.
    QTest::newRow("default value on out") << wirePort("p", OUT + "<ipxact:drivers><ipxact:driver>"
        "<ipxact:defaultValue>1</ipxact:defaultValue></ipxact:driver></ipxact:drivers>")
        << keep << false << false
        << QStringList{"Default value cannot be set for direction out for port p within component c."};
    QTest::newRow("default value on inout") << wirePort("p", "<ipxact:direction>inout</ipxact:direction>"
        "<ipxact:drivers><ipxact:driver><ipxact:defaultValue>1</ipxact:defaultValue></ipxact:driver>"
        "</ipxact:drivers>")
        << keep << false << true << QStringList();
    // The XML says in, but the direction column replaces it after reading. An invalid direction
    // has an empty name, hence the two blanks in the second message, and it does not stop the
    // default value from being reported as well.
    QTest::newRow("invalid direction with default value") << wirePort("p", IN + "<ipxact:drivers>"
        "<ipxact:driver><ipxact:defaultValue>1</ipxact:defaultValue></ipxact:driver></ipxact:drivers>")
        << int(DirectionTypes::DIRECTION_INVALID) << false << false
        << QStringList{"Invalid direction set for port p within component c",
                       "Default value cannot be set for direction  for port p within component c."};
    // View names are compared with case, so RTL does not match rtl. Each unmatched reference gets
    // its own message, even within one type definition.
    QTest::newRow("view reference differs in case") << wirePort("p", IN + "<ipxact:wireTypeDefs>"
        "<ipxact:wireTypeDef><ipxact:viewRef>RTL</ipxact:viewRef><ipxact:viewRef>gate</ipxact:viewRef>"
        "</ipxact:wireTypeDef></ipxact:wireTypeDefs>")
        << keep << false << false
        << QStringList{"A view reference does not exist: RTL in port p",
                       "A view reference does not exist: gate in port p"};
    QTest::newRow("valid transactional") << transactionalPort("<ipxact:initiative>requires</ipxact:initiative>")
        << keep << false << true << QStringList();
    QTest::newRow("empty initiative") << transactionalPort("<ipxact:initiative/>") << keep << false << false
        << QStringList{"The transactional initiative is invalid:  in port t"};
    // The initiative both is accepted, so the first message is about the kind, and it quotes the
    // custom attribute rather than the element text. The payload message comes last although the
    // protocol stands before the type definitions in the XML. Of the two view references only nope
    // is reported.
    QTest::newRow("transactional faults in order") << transactionalPort(
        "<ipxact:initiative>both</ipxact:initiative><ipxact:kind custom=\"special\">custom</ipxact:kind>"
        "<ipxact:busWidth>width</ipxact:busWidth>"
        "<ipxact:protocol><ipxact:protocolType>tlm</ipxact:protocolType><ipxact:payload><ipxact:type>odd"
        "</ipxact:type></ipxact:payload></ipxact:protocol>"
        "<ipxact:transTypeDefs><ipxact:transTypeDef><ipxact:viewRef>rtl</ipxact:viewRef><ipxact:viewRef>nope"
        "</ipxact:viewRef></ipxact:transTypeDef></ipxact:transTypeDefs>"
        "<ipxact:connection><ipxact:maxConnections>many</ipxact:maxConnections><ipxact:minConnections>few"
        "</ipxact:minConnections></ipxact:connection>")
        << keep << false << false
        << QStringList{"The transactional kind is invalid: special in port t",
                       "The transactional bus width is invalid: width in port t",
                       "The transactional max connections is invalid: many in port t",
                       "The transactional min connections is invalid: few in port t",
                       "A referenced view does not exist: nope in port t",
                       "The payload type 'odd' is invalid."};
    // The reader supplies a wire here, so this state is reached only by removing it afterwards
    // through the dropWire column.
    QTest::newRow("neither body") << wirePort("p", IN) << keep << true << false
        << QStringList{"Port p has neither a wire nor a transactional type within component c"};
}

void tst_PortValidator::validate()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, direction);
    QFETCH(bool, dropWire);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);

    QDomDocument document;
    const auto port = PortReader().createPortFrom(XmlFixture::parse(xml, document));
    // This has to run before the wire is dropped, because getWire() is dereferenced. A row that
    // sets a direction must therefore describe a wire port.
    if (direction >= 0)
        port->getWire()->setDirection(DirectionTypes::Direction(direction));
    if (dropWire)
        port->setWire(QSharedPointer<Wire>());

    PortValidator validator(QSharedPointer<TestExpressionParser>::create(), views());
    // The verdict and the messages are checked on the same port, so a fault known to only one of
    // the two methods fails the row.
    QCOMPARE(validator.validate(port), valid);

    // The message already in the list shows that findErrorsIn() appends and does not clear. It is
    // taken off again so that the rest can be compared with the expected list as a whole.
    QVector<QString> errors{QStringLiteral("earlier message")};
    validator.findErrorsIn(errors, port, QStringLiteral("component c"));
    QCOMPARE(errors.takeFirst(), QStringLiteral("earlier message"));
    QCOMPARE(QStringList(errors.toList()), messages);
}

void tst_PortValidator::singleChecks()
{
    // A null view list must not break the checks that need no views, and referencedViewExists()
    // has to answer false for it.
    PortValidator validator(QSharedPointer<TestExpressionParser>::create(), nullptr);
    QVERIFY(validator.arrayValueIsValid(QStringLiteral("3.5")));
    QVERIFY(!validator.portBoundIsValid(QStringLiteral("3.5")));
    QVERIFY(!validator.arrayValueIsValid(QStringLiteral("-1")));
    // A null string stands for a bound that was never given and fails like an invalid one.
    QVERIFY(!validator.portBoundIsValid(QString()));
    // A sized hexadecimal literal, here 255 in eight bits, counts as a whole number.
    QVERIFY(validator.portBoundIsValid(QStringLiteral("8'hFF")));
    QVERIFY2(!validator.referencedViewExists(QStringLiteral("rtl")), "no view list counts as empty");
}

void tst_PortValidator::viewListIsConsultedLive()
{
    // The test and the validator share this list, so the append below must be seen without telling
    // the validator.
    const auto list = views();
    PortValidator validator(QSharedPointer<TestExpressionParser>::create(), list);
    QVERIFY(!validator.referencedViewExists(QStringLiteral("gate")));
    list->append(QSharedPointer<View>::create(QStringLiteral("gate")));
    QVERIFY(validator.referencedViewExists(QStringLiteral("gate")));

    // After this call the new, empty list counts. The old one still holds gate, so finding it
    // would mean that the validator kept using the old list.
    validator.componentChange(QSharedPointer<QList<QSharedPointer<View>>>::create());
    QVERIFY(!validator.referencedViewExists(QStringLiteral("gate")));
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_PortValidator)

#include "tst_PortValidator.moc"
