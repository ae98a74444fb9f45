/*
 * Builds small catalogs in memory and checks what CatalogValidator makes of them, first as a yes
 * or no from validate(), then as the list that findErrorsIn() extends. Both tests take their
 * entries from entry(), which sets just a VLNV and a name, so a fault is planted by leaving one of
 * these empty. The messages are compared as one ordered list, so a change in their order or
 * wording fails the test too.
 */
#include <docmodel/definitions/CatalogValidator.h>

#include <QtTest>

class tst_CatalogValidator : public QObject
{
    Q_OBJECT

private slots:
    void validCatalog();
    void messagesNameTheGroup();
};

namespace
{
QSharedPointer<IpxactFile> entry(const VLNV& vlnv, const QString& name)
{
    QSharedPointer<IpxactFile> file(new IpxactFile());
    file->setVlnv(vlnv);
    file->setName(name);
    return file;
}
}

void tst_CatalogValidator::validCatalog()
{
    QSharedPointer<Catalog> catalog(new Catalog(VLNV(VLNV::CATALOG, "v", "l", "n", "1")));
    // The entry is typed CATALOG although it stands among the components, and the catalog still
    // passes: an entry's type is not matched against its group.
    catalog->getComponents()->append(entry(VLNV(VLNV::CATALOG, "v", "l", "c", "1"), "c.xml"));
    const CatalogValidator validator;
    QVERIFY(validator.validate(catalog));
    QVector<QString> errors;
    validator.findErrorsIn(errors, catalog);
    QVERIFY(errors.isEmpty());

    // The VLNV is complete here, so the null name alone turns the result. The same validator gives
    // both answers, which means it judges the catalog's present content.
    catalog->getGeneratorChains()->append(entry(VLNV(VLNV::CATALOG, "v", "l", "g", "1"), QString()));
    QVERIFY(!validator.validate(catalog));
}

void tst_CatalogValidator::messagesNameTheGroup()
{
    QSharedPointer<Catalog> catalog(new Catalog(VLNV(VLNV::CATALOG, "v", "l", "n", "")));
    catalog->getBusDefinitions()->append(entry(VLNV(VLNV::CATALOG, "", "l", "b", "1"), "b.xml"));
    catalog->getBusDefinitions()->append(entry(VLNV(VLNV::CATALOG, "", "l", "b2", "1"), "b2.xml"));
    catalog->getDesignConfigurations()->append(entry(VLNV(VLNV::CATALOG, "v", "l", "d", "1"), QString()));
    // Added last but reported before the bus definitions, since messages follow the validator's
    // group order. The default VLNV yields five messages, one for the type and four for its parts,
    // and the null name a sixth.
    catalog->getCatalogs()->append(entry(VLNV(), QString()));

    const CatalogValidator validator;
    QVERIFY(!validator.validate(catalog));
    // The text already in the list must survive as the first item: findErrorsIn() appends and does
    // not clear.
    QVector<QString> errors{"earlier"};
    validator.findErrorsIn(errors, catalog);
    QCOMPARE(QStringList(errors.toList()),
        QStringList({"earlier", "The VLNV v:l:n: is invalid.",
            "The type of the vlnv is invalid within catalog within catalog v:l:n:",
            "No vendor specified for vlnv within catalog within catalog v:l:n:",
            "No library specified for vlnv within catalog within catalog v:l:n:",
            "No name specified for vlnv within catalog within catalog v:l:n:",
            "No version specified for vlnv within catalog within catalog v:l:n:",
            "File name must not be empty for catalog within catalog v:l:n:.",
            "No vendor specified for vlnv within bus definition within catalog v:l:n:",
            "No vendor specified for vlnv within bus definition within catalog v:l:n:",
            "File name must not be empty for design configuration within catalog v:l:n:."}));
}

QTEST_GUILESS_MAIN(tst_CatalogValidator)

#include "tst_CatalogValidator.moc"
