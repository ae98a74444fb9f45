/*
 * Builds remap states in memory and checks the messages of their validator, with a test expression
 * parser to evaluate bounds, indices and values. The table test gives each row a fresh validator
 * and the same three ports, then compares the messages in order and the plain validity result. The
 * other tests cover a blank name and the replacement of the port list after the validator has been
 * created.
 */
#include "TestExpressionParser.h"

#include <docmodel/component/Port.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/component/RemapStateValidator.h>

#include <QtTest>

// The checks of one remap state against the ports of its component.
class tst_RemapStateValidator : public QObject
{
    Q_OBJECT

private slots:
    void remapPorts_data();
    void remapPorts();
    void blankNameIsReported();
    void componentChangeBindsNewPorts();
};

namespace
{
// Bounds are passed as expression text in the order left, right, so both 7:0 and 0:7 can be built.
// Empty text leaves a port without a usable range.
QSharedPointer<Port> port(const QString& name, const QString& left, const QString& right)
{
    QSharedPointer<Port> port(new Port(name));
    port->setLeftBound(left);
    port->setRightBound(right);
    return port;
}

// The state is named boot, which the expected messages rely on, and holds exactly one remap port.
// Index and value are stored as given, so invalid text reaches the validator.
QSharedPointer<RemapState> state(const QString& portName, const QString& index, const QString& value)
{
    QSharedPointer<RemapState> remapState(new RemapState(QStringLiteral("boot")));
    QSharedPointer<RemapPort> remapPort(new RemapPort(portName));
    remapPort->setPortIndex(index);
    remapPort->setValue(value);
    remapState->getRemapPorts()->append(remapPort);
    return remapState;
}
}

void tst_RemapStateValidator::remapPorts_data()
{
    QTest::addColumn<QString>("portName");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("messages");

    // QString::arg returns a new string, so the pattern keeps its marker and can be filled again
    // by each row.
    const QString badIndex = QStringLiteral("Invalid port index set for remap port %1 within remap state boot");
    // The valid indices run from the smaller to the larger bound, whichever is on the left: 0 and
    // 7 are the ends for 7:0, and 7 is also accepted for 0:7. The rows with 8 and -1 lie one step
    // outside.
    QTest::newRow("index 0 of 7:0") << "down" << "0" << "1" << QStringList();
    QTest::newRow("index 7 of 7:0") << "down" << "7" << "1" << QStringList();
    QTest::newRow("index 7 of 0:7") << "up" << "7" << "1" << QStringList();
    QTest::newRow("index 8 of 7:0") << "down" << "8" << "1" << QStringList{ badIndex.arg("down") };
    QTest::newRow("index -1 of 0:7") << "up" << "-1" << "1" << QStringList{ badIndex.arg("up") };
    // Without an index there is nothing to hold against the bounds. The next row gives 0 for the
    // same port and fails, so missing bounds are not read as 0:0.
    QTest::newRow("empty index on a scalar port") << "scalar" << "" << "0" << QStringList();
    QTest::newRow("index on a port without integer bounds") << "scalar" << "0" << "0"
        << QStringList{ badIndex.arg("scalar") };
    // Port names are compared with regard to case: the list holds down, which does not match DOWN.
    // The index is left empty so that the port is the single complaint.
    QTest::newRow("port name in other case") << "DOWN" << "" << "1"
        << QStringList{ "Invalid port DOWN set for remap state boot" };
    QTest::newRow("negative value") << "down" << "" << "-1"
        << QStringList{ "Invalid value set for remap port down within remap state boot" };
    // An unknown port does not end the check, and the value is still judged. The port message
    // comes first.
    QTest::newRow("missing port and value, in that order") << "none" << "" << "x1"
        << QStringList{ "Invalid port none set for remap state boot",
                        "Invalid value set for remap port none within remap state boot" };
}

void tst_RemapStateValidator::remapPorts()
{
    QFETCH(QString, portName);
    QFETCH(QString, index);
    QFETCH(QString, value);
    QFETCH(QStringList, messages);

    QSharedPointer<QList<QSharedPointer<Port>>> ports(new QList<QSharedPointer<Port>>{
        port("down", "7", "0"), port("up", "0", "7"), port("scalar", "", "") });
    RemapStateValidator validator(QSharedPointer<ExpressionParser>(new TestExpressionParser()), ports);

    const QSharedPointer<RemapState> remapState = state(portName, index, value);
    QVector<QString> errors;
    validator.findErrorsIn(errors, remapState, QStringLiteral("component c"));
    // The validator fills a QVector and the table holds a QStringList, so the errors are converted
    // before the comparison.
    QCOMPARE(QStringList(errors.toList()), messages);
    QCOMPARE(validator.validate(remapState), messages.isEmpty());
}

void tst_RemapStateValidator::blankNameIsReported()
{
    // This state has no remap ports and the component has no ports, which leaves the name as the
    // one possible complaint.
    QSharedPointer<RemapState> remapState(new RemapState(QStringLiteral(" ")));
    RemapStateValidator validator(QSharedPointer<ExpressionParser>(new TestExpressionParser()),
        QSharedPointer<QList<QSharedPointer<Port>>>(new QList<QSharedPointer<Port>>()));

    QVector<QString> errors;
    validator.findErrorsIn(errors, remapState, QStringLiteral("component c"));
    // Three spaces stand before within: the blank name itself and the spaces on either side of it.
    // Unlike the register message, this one has no quotation marks.
    QCOMPARE(errors, QVector<QString>{ "Invalid name specified for remap state   within component c" });
    QVERIFY(!validator.validate(remapState));
    // Having no remap ports counts as valid, so the failure above comes from the name alone.
    QVERIFY(validator.hasValidRemapPorts(remapState));
}

void tst_RemapStateValidator::componentChangeBindsNewPorts()
{
    QSharedPointer<QList<QSharedPointer<Port>>> ports(new QList<QSharedPointer<Port>>());
    RemapStateValidator validator(QSharedPointer<ExpressionParser>(new TestExpressionParser()), ports);
    const QSharedPointer<RemapState> remapState = state(QStringLiteral("late"), QStringLiteral("1"), QStringLiteral("1"));
    // The port late is not in the empty list, so the state fails at first.
    QVERIFY(!validator.validate(remapState));

    // A separate list is passed and the first stays empty, so success can come just from the
    // validator having switched lists. Index 1 is the upper end of 1:0.
    QSharedPointer<QList<QSharedPointer<Port>>> newPorts(new QList<QSharedPointer<Port>>{ port("late", "1", "0") });
    validator.componentChange(newPorts);
    QVERIFY(validator.validate(remapState));
}

QTEST_GUILESS_MAIN(tst_RemapStateValidator)
#include "tst_RemapStateValidator.moc"
