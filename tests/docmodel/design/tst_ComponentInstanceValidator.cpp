#include "ValidatorFixtures.h"

#include <docmodel/design/ComponentInstanceValidator.h>

#include <QtTest>

using namespace ValidatorFixtures;

class tst_ComponentInstanceValidator : public QObject
{
    Q_OBJECT

private slots:
    void judgesTheInstance_data();
    void judgesTheInstance();
    void asksForNoCopy();
};

void tst_ComponentInstanceValidator::judgesTheInstance_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("isPresent");
    QTest::addColumn<VLNV>("reference");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("a component in the library") << "u1" << "" << CPU << true << QStringList();
    QTest::newRow("reference ignores letter case") << "u1" << "1"
        << VLNV(VLNV::COMPONENT, "ACME", "IP", "CPU", "1.0") << true << QStringList();
    QTest::newRow("blank name") << "   " << "" << CPU << false
        << QStringList({"Invalid instance name '   ' set for component instance within design x"});
    QTest::newRow("empty name") << "" << "0" << CPU << false
        << QStringList({"Invalid instance name '' set for component instance within design x"});
    QTest::newRow("presence of two") << "u1" << "2" << CPU << false
        << QStringList({"Invalid isPresent set for component instance u1 within design x"});
    QTest::newRow("presence of a word") << "u1" << "yes" << CPU << false
        << QStringList({"Invalid isPresent set for component instance u1 within design x"});
    QTest::newRow("presence of a fraction") << "u1" << "0.5" << CPU << false
        << QStringList({"Invalid isPresent set for component instance u1 within design x"});
    QTest::newRow("empty reference") << "u1" << "" << VLNV() << false
        << QStringList({"No component reference given in component instance u1 within design x"});
    QTest::newRow("unknown reference without version") << "u1" << ""
        << VLNV(VLNV::COMPONENT, "acme", "ip", "gone", "") << false
        << QStringList({"Component reference acme:ip:gone: in component instance u1 within design x was not found in "
                        "the library",
               "No version specified for vlnv within component reference in component instance u1"});
    QTest::newRow("a design is no component") << "u1" << "" << SUB << false
        << QStringList({"Component reference acme:ip:sub:1.0 in component instance u1 within design x is not a "
                        "component"});
}

void tst_ComponentInstanceValidator::judgesTheInstance()
{
    QFETCH(QString, name);
    QFETCH(QString, isPresent);
    QFETCH(VLNV, reference);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);

    FakeLibrary library;
    fill(library);
    const ComponentInstanceValidator validator(parser(), &library);
    const QSharedPointer<ComponentInstance> tested = instance(name, reference);
    tested->setIsPresent(isPresent);

    QCOMPARE(validator.validate(tested), valid);
    QVector<QString> errors{"earlier"};
    validator.findErrorsIn(errors, tested, "design x");
    QCOMPARE(QStringList(errors.toList()), QStringList({"earlier"}) + messages);
}

void tst_ComponentInstanceValidator::asksForNoCopy()
{
    FakeLibrary library;
    fill(library);
    const ComponentInstanceValidator validator(parser(), &library);
    QVERIFY(validator.validate(instance("u1", CPU)));
    QCOMPARE(library.copiesMade(), 0);
}

QTEST_GUILESS_MAIN(tst_ComponentInstanceValidator)

#include "tst_ComponentInstanceValidator.moc"
