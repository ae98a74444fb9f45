/*
 * Checks channels against a list of bus interfaces and compares the exact messages of
 * ChannelValidator with its plain verdict. Each test builds its own channel, parser and validator,
 * so they share no state and may run in any order. The rows of messages_data() vary one fault at a
 * time and end with a channel that fails in four ways, which fixes the order of the reports. The
 * other two tests cover a null interface list and a list exchanged through componentChange().
 */
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Channel.h>
#include <docmodel/component/ChannelValidator.h>

#include "TestExpressionParser.h"

#include <QtTest>

namespace
{
QSharedPointer<BusInterface> busInterface(const QString& name, General::InterfaceMode mode)
{
    QSharedPointer<BusInterface> created(new BusInterface());
    created->setName(name);
    created->setInterfaceMode(mode);
    return created;
}

// A new list for each call. "ms" appears twice, first as a mirrored slave and then as a plain
// master; the valid rows that refer to "ms" pass only if the later entry doesn't decide.
QSharedPointer<QList<QSharedPointer<BusInterface> > > componentInterfaces()
{
    return QSharedPointer<QList<QSharedPointer<BusInterface> > >(new QList<QSharedPointer<BusInterface> >({
        busInterface("mm", General::MIRROREDMASTER), busInterface("ms", General::MIRROREDSLAVE),
        busInterface("msys", General::MIRROREDSYSTEM), busInterface("master", General::MASTER),
        busInterface("ms", General::MASTER) }));
}
}

class tst_ChannelValidator : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
    void noBusInterfaceListFindsNothing();
    void componentChangeJudgesAgainstTheNewList();
};

void tst_ChannelValidator::messages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("isPresent");
    QTest::addColumn<QStringList>("references");
    // Expected messages in reporting order; an empty list stands for a channel that validate()
    // accepts.
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("valid") << "c" << "" << QStringList({ "mm", "ms" }) << QStringList();
    QTest::newRow("valid with presence") << "c" << "1" << QStringList({ "msys", "mm" }) << QStringList();
    // The minimum of two counts references, not distinct interfaces, so naming "ms" twice is
    // enough.
    QTest::newRow("the same interface twice") << "c" << "" << QStringList({ "ms", "ms" }) << QStringList();
    // The name is two blanks. With the blank on either side of it, the message holds four in a
    // row.
    QTest::newRow("blank name") << "  " << "" << QStringList({ "mm", "ms" })
                                << QStringList({ "Invalid name    specified for channel within component v:l:n:1." });
    QTest::newRow("invalid presence") << "c" << "maybe" << QStringList({ "mm", "ms" })
                                      << QStringList({ "Is present expression 'maybe' in channel c is invalid." });
    // With no references there is nothing to look up, so the count message stands alone.
    QTest::newRow("no references") << "c" << "" << QStringList()
                                   << QStringList({ "At least two interfaces must be defined for channel c." });
    // The count and the mode are checked independently: one reference to a master is both too few
    // and not mirrored.
    QTest::newRow("one reference, not mirrored") << "c" << "" << QStringList({ "master" })
        << QStringList({ "At least two interfaces must be defined for channel c.",
                         "Bus interface 'master' referenced within channel c is not a mirrored interface." });
    // "MM" doesn't match "mm", but it still counts towards the two references, so no count message
    // follows.
    QTest::newRow("letter case differs") << "c" << "" << QStringList({ "MM", "ms" })
        << QStringList({ "Bus interface 'MM' referenced within channel c not found." });
    // An empty reference is counted as well, and is then reported as not found under its empty
    // name.
    QTest::newRow("empty reference") << "c" << "" << QStringList({ "", "ms" })
        << QStringList({ "Bus interface '' referenced within channel c not found." });
    // Name, presence, count and references are reported in this order, and an early fault doesn't
    // stop the later checks. The empty name leaves two adjacent blanks in the messages.
    QTest::newRow("everything wrong") << "" << "x+" << QStringList({ "nothing" })
        << QStringList({ "Invalid name  specified for channel within component v:l:n:1.",
                         "Is present expression 'x+' in channel  is invalid.",
                         "At least two interfaces must be defined for channel .",
                         "Bus interface 'nothing' referenced within channel  not found." });
}

void tst_ChannelValidator::messages()
{
    QFETCH(QString, name);
    QFETCH(QString, isPresent);
    QFETCH(QStringList, references);
    QFETCH(QStringList, expected);

    QSharedPointer<Channel> channel(new Channel());
    channel->setName(name);
    channel->setIsPresent(isPresent);
    channel->setInterfaces(references);

    ChannelValidator validator(QSharedPointer<TestExpressionParser>::create(), componentInterfaces());
    QVector<QString> errors;
    validator.findErrorsIn(errors, channel, QStringLiteral("component v:l:n:1"));
    QCOMPARE(QStringList(errors.toList()), expected);
    // The verdict is derived from the same row, so validate() and findErrorsIn() can't disagree
    // unnoticed.
    QCOMPARE(validator.validate(channel), expected.isEmpty());
}

// A null list has to behave like a component without interfaces: references go unresolved, and the
// validator still answers.
void tst_ChannelValidator::noBusInterfaceListFindsNothing()
{
    QSharedPointer<Channel> channel(new Channel());
    channel->setName(QStringLiteral("c"));
    channel->setInterfaces({ "mm", "ms" });

    ChannelValidator validator(QSharedPointer<TestExpressionParser>::create(),
                               QSharedPointer<QList<QSharedPointer<BusInterface> > >());
    QVERIFY(!validator.validate(channel));
    // Asked separately, to show that the reference check on its own turns the channel down.
    QVERIFY(!validator.hasValidBusInterfaceReferences(channel));
    QVector<QString> errors;
    validator.findErrorsIn(errors, channel, QStringLiteral("here"));
    // Name, presence and count are fine here, as in the row "valid", so the two messages are one
    // for each reference.
    QCOMPARE(errors.size(), 2);
}

void tst_ChannelValidator::componentChangeJudgesAgainstTheNewList()
{
    QSharedPointer<Channel> channel(new Channel());
    channel->setName(QStringLiteral("c"));
    channel->setInterfaces({ "mm", "ms" });

    ChannelValidator validator(QSharedPointer<TestExpressionParser>::create(), componentInterfaces());
    // Must pass first; otherwise the refusal further down could not be put down to the new list.
    QVERIFY(validator.validate(channel));

    // Both names are still found, but "ms" is now a plain slave. That one mode makes the
    // difference.
    QSharedPointer<QList<QSharedPointer<BusInterface> > > other(new QList<QSharedPointer<BusInterface> >({
        busInterface("mm", General::MIRROREDMASTER), busInterface("ms", General::SLAVE) }));
    validator.componentChange(other);
    QVERIFY(!validator.validate(channel));
}

// Supplies a main() with a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_ChannelValidator)

#include "tst_ChannelValidator.moc"
