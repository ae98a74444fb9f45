/*
 * Checks which protocols ProtocolValidator accepts and the exact messages it gives for the others.
 * Each protocol is judged twice, once by collecting messages and once by the yes or no answer, and
 * the two must agree. The payload is judged only when there is one, and then its type has to be
 * "generic" or "specific".
 */
#include <docmodel/common/ProtocolValidator.h>

#include <QtTest>

class tst_ProtocolValidator : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void newProtocolHasNoType();
};

void tst_ProtocolValidator::validate_data()
{
    QTest::addColumn<QString>("protocolType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QVector<QString>>("errors");

    QTest::newRow("tlm without payload") << "tlm" << "" << "" << "" << QVector<QString>();
    QTest::newRow("custom with payload") << "axi" << "data" << "specific" << "" << QVector<QString>();
    // An empty name means no name and is allowed, unlike a name made of blanks only.
    QTest::newRow("empty name is valid") << "tlm" << "" << "generic" << "" << QVector<QString>();
    // The two spaces would be refused as a name, but the extension text is not checked.
    QTest::newRow("extension not judged") << "tlm" << "" << "generic" << "  " << QVector<QString>();
    QTest::newRow("blank name")
        << "tlm" << "  " << "generic" << ""
        << QVector<QString>({"The payload name '  ' is invalid."});
    // The name alone makes a payload, and a payload needs a type. The same holds for the row with
    // just an extension.
    QTest::newRow("name without type")
        << "tlm" << "data" << "" << ""
        << QVector<QString>({"The payload type '' is invalid."});
    QTest::newRow("extension only")
        << "tlm" << "" << "" << "ext"
        << QVector<QString>({"The payload type '' is invalid."});
    QTest::newRow("type letter case")
        << "tlm" << "" << "Generic" << ""
        << QVector<QString>({"The payload type 'Generic' is invalid."});
    // The order is part of the check: the name's message comes before the type's.
    QTest::newRow("both payload faults")
        << "tlm" << "\t" << "other" << ""
        << QVector<QString>({"The payload name '\t' is invalid.",
               "The payload type 'other' is invalid."});
}

void tst_ProtocolValidator::validate()
{
    QFETCH(QString, protocolType);
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, extension);
    QFETCH(QVector<QString>, errors);

    QSharedPointer<Protocol> protocol(new Protocol());
    protocol->setProtocolType(protocolType);
    protocol->setPayloadName(name);
    protocol->setPayloadType(type);
    protocol->setPayloadExtension(extension, false);

    const ProtocolValidator validator;
    QVector<QString> found;
    // The context "port p" does not appear in the expected payload messages either.
    validator.findErrorsIn(found, protocol, "port p");
    QCOMPARE(found, errors);
    // Validity means exactly that no message was found.
    QCOMPARE(validator.validate(protocol), errors.isEmpty());
}

// Only a protocol never given a type fails the type check, and without the context.
void tst_ProtocolValidator::newProtocolHasNoType()
{
    // setProtocolType() is left out on purpose, since even an empty word would turn the type into
    // "custom" and pass.
    QSharedPointer<Protocol> protocol(new Protocol());
    // A single blank is enough to make a payload, so its name and its missing type are reported
    // after the protocol type.
    protocol->setPayloadName(" ");

    const ProtocolValidator validator;
    QVector<QString> found;
    validator.findErrorsIn(found, protocol, "port p");
    QCOMPARE(found, QVector<QString>({"The transactional protocol type '' is invalid.",
        "The payload name ' ' is invalid.", "The payload type '' is invalid."}));
    QVERIFY(!validator.validate(protocol));
}

QTEST_GUILESS_MAIN(tst_ProtocolValidator)
#include "tst_ProtocolValidator.moc"
