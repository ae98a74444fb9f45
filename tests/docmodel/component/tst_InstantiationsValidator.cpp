/*
 * Runs InstantiationsValidator over the three instantiation kinds, comparing both its yes or no
 * answer and the exact list of messages. A fake library holds one design, one design configuration
 * and one component, and init() rebuilds it together with the parser, parameter validator and file
 * sets that the checkers share. Data rows supply the instantiations or references, while separate
 * tests fix the order of messages and the behaviour when file sets or the library are missing.
 * Since whole lists are compared, an additional, absent or reordered message fails a test.
 */
#include "FakeLibrary.h"
#include "TestExpressionParser.h"

#include <docmodel/common/Choice.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/InstantiationsValidator.h>

#include <QMap>
#include <QtTest>

namespace
{
// A minimal concrete Document that carries nothing but its identifier. It reports no dependencies,
// and clone() copies the object into a new shared pointer.
class FakeDocument : public Document
{
public:
    explicit FakeDocument(const VLNV& vlnv) : Document(vlnv) {}
    QSharedPointer<Document> clone() const override { return QSharedPointer<FakeDocument>::create(*this); }
    QStringList getDependentFiles() const override { return QStringList(); }
    QList<VLNV> getDependentVLNVs() const override { return QList<VLNV>(); }
};

// Knows documents by identifier and type; the read-only look-up finds every document it knows.
class TypedLibrary : public FakeLibrary
{
public:
    QSharedPointer<const Document> getModelReadOnly(const VLNV& vlnv) override
    {
        // The document is created on demand from the identifier asked for, so it is a new object
        // at each call. An identifier that was not added gives a null pointer, which stands for a
        // document that is not in the library.
        return contains(vlnv) ? QSharedPointer<FakeDocument>::create(vlnv) : QSharedPointer<const Document>();
    }
};

const VLNV DESIGN(VLNV::DESIGN, "v", "l", "top.design", "1.0");
const VLNV CONFIGURATION(VLNV::DESIGNCONFIGURATION, "v", "l", "top.cfg", "1.0");
const VLNV COMPONENT(VLNV::COMPONENT, "v", "l", "leaf", "1.0");
// This one is deliberately not added in init(), so that a well-formed identifier can fail the
// look-up.
const VLNV UNKNOWN(VLNV::DESIGN, "v", "l", "missing", "1.0");

// The default value 1 lets the tests care about names alone; passing an empty string as the value
// makes a parameter without one.
QSharedPointer<Parameter> parameter(const QString& name, const QString& value = QStringLiteral("1"))
{
    auto result = QSharedPointer<Parameter>::create();
    result->setName(name);
    result->setValue(value);
    return result;
}

// Presence and usage stay empty unless given, and the rows below expect no message for either when
// empty. A test can thus break one property at a time.
QSharedPointer<ModuleParameter> moduleParameter(const QString& name, const QString& isPresent = QString(),
                                                const QString& usage = QString())
{
    auto result = QSharedPointer<ModuleParameter>::create();
    result->setName(name);
    result->setValue(QStringLiteral("1"));
    result->setIsPresent(isPresent);
    result->setUsageType(usage);
    return result;
}

QSharedPointer<FileBuilder> builder(const QString& fileType, const QString& replaceDefaultFlags)
{
    auto result = QSharedPointer<FileBuilder>::create(fileType);
    result->setReplaceDefaultFlags(replaceDefaultFlags);
    return result;
}
}

// Validity of the three instantiation kinds and their messages, in the order they are reported.
class tst_InstantiationsValidator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, so changes made by
    // one row do not reach the next.
    void init();

    void componentInstantiation_data();
    void componentInstantiation();
    void parameterMessagesComeFirst();
    void designReference_data();
    void designReference();
    void designConfigurationParametersUniqueFirst();
    void missingListsAndLibrary();

private:
    // The checker gets the same parser, file set list and parameter validator that the fixture
    // holds. The library is passed as a plain pointer, so it has to outlive the checker; here it
    // is a member of the test object.
    QSharedPointer<InstantiationsValidator> validator(LibraryInterface* library) const;

    QSharedPointer<TestExpressionParser> parser_;
    QSharedPointer<ParameterValidator2014> parameterValidator_;
    QSharedPointer<QList<QSharedPointer<FileSet>>> fileSets_;
    TypedLibrary library_;
};

void tst_InstantiationsValidator::init()
{
    parser_ = QSharedPointer<TestExpressionParser>::create();
    parameterValidator_ = QSharedPointer<ParameterValidator2014>::create(
        parser_, QSharedPointer<QList<QSharedPointer<Choice>>>::create());
    fileSets_ = QSharedPointer<QList<QSharedPointer<FileSet>>>::create();
    auto sources = QSharedPointer<FileSet>::create();
    sources->setName(QStringLiteral("sources"));
    fileSets_->append(sources);

    // Assigning a new library drops the identifiers of the previous run before the three known
    // ones are added.
    library_ = TypedLibrary();
    library_.add(DESIGN);
    library_.add(CONFIGURATION);
    library_.add(COMPONENT);
}

QSharedPointer<InstantiationsValidator> tst_InstantiationsValidator::validator(LibraryInterface* library) const
{
    return QSharedPointer<InstantiationsValidator>::create(parser_, fileSets_, parameterValidator_, library);
}

// The pointer type is used as a data column, so it must be known to the meta-type system before
// addColumn and QFETCH are compiled for it.
Q_DECLARE_METATYPE(QSharedPointer<ComponentInstantiation>)

void tst_InstantiationsValidator::componentInstantiation_data()
{
    QTest::addColumn<QSharedPointer<ComponentInstantiation>>("instantiation");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");

    auto plain = QSharedPointer<ComponentInstantiation>::create(QStringLiteral("rtl"));
    plain->getFileSetReferences()->append(QStringLiteral("sources"));
    // The flag may be an expression: 2-1 evaluates to 1, which lies in the accepted pair of 0 and
    // 1.
    plain->getDefaultFileBuilders()->append(builder(QStringLiteral("vhdlSource"), QStringLiteral("2-1")));
    plain->getModuleParameters()->append(moduleParameter(QStringLiteral("WIDTH"), QStringLiteral("1"),
                                                         QStringLiteral("typed")));
    QTest::newRow("valid") << plain << true << QStringList();

    // A name made of blanks counts as missing. The message still quotes it, so two blanks from the
    // name and one on either side give the four in a row.
    QTest::newRow("blank name") << QSharedPointer<ComponentInstantiation>::create(QStringLiteral("  ")) << false
        << QStringList{"Invalid name set for component instantiation    within component c"};

    auto fileSet = QSharedPointer<ComponentInstantiation>::create(QStringLiteral("i"));
    // The match is case-sensitive: Sources is reported although sources exists, the middle entry
    // passes, and none is unknown. Messages follow the order of the references.
    fileSet->getFileSetReferences()->append({QStringLiteral("Sources"), QStringLiteral("sources"),
                                             QStringLiteral("none")});
    QTest::newRow("file set references") << fileSet << false
        << QStringList{"Referenced file set Sources does not exist.", "Referenced file set none does not exist."};

    auto builders = QSharedPointer<ComponentInstantiation>::create(QStringLiteral("i"));
    // The first builder fails twice, for its empty type and for the value 2, and the second fails
    // once for -1. The third has no flag value, which is allowed, so three messages are expected
    // in all.
    builders->getDefaultFileBuilders()->append({builder(QString(), QStringLiteral("2")),
                                                builder(QStringLiteral("cSource"), QStringLiteral("-1")),
                                                builder(QStringLiteral("cSource"), QString())});
    QTest::newRow("file builders") << builders << false
        << QStringList{"The type of default file builder is empty.",
                       "Invalid \"replace default flags\" value set for component instantiation i. "
                       "Value must evaluate to 0 or 1.",
                       "Invalid \"replace default flags\" value set for component instantiation i. "
                       "Value must evaluate to 0 or 1."};

    auto moduleParameters = QSharedPointer<ComponentInstantiation>::create(QStringLiteral("i"));
    // The first A has a presence that cannot be evaluated, and B has a usage with a capital
    // letter, which is not accepted. A occurs three times, yet its name is reported once, after
    // the messages about B.
    moduleParameters->getModuleParameters()->append({moduleParameter(QStringLiteral("A"), QStringLiteral("on")),
                                                     moduleParameter(QStringLiteral("B"), QString(),
                                                                     QStringLiteral("Typed")),
                                                     moduleParameter(QStringLiteral("A")),
                                                     moduleParameter(QStringLiteral("A"))});
    QTest::newRow("module parameters") << moduleParameters << false
        << QStringList{"The presence of module parameter A is invalid: on",
                       "The usage of module parameter B is invalid: Typed",
                       "Module parameter name A within component c is not unique."};

    auto duplicates = QSharedPointer<ComponentInstantiation>::create(QStringLiteral("i"));
    // Module parameters and parameters have separate name spaces, so p in both lists is no clash.
    // The name q occurs three times and gives a single message.
    duplicates->getModuleParameters()->append(moduleParameter(QStringLiteral("p")));
    duplicates->getParameters()->append({parameter(QStringLiteral("p")), parameter(QStringLiteral("q")),
                                         parameter(QStringLiteral("q")), parameter(QStringLiteral("q"))});
    QTest::newRow("parameter names apart from module parameters") << duplicates << false
        << QStringList{"Parameter name q within component c is not unique."};
}

void tst_InstantiationsValidator::componentInstantiation()
{
    QFETCH(QSharedPointer<ComponentInstantiation>, instantiation);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);

    const auto checker = validator(&library_);
    // The verdict and the messages come from separate methods, so both are checked against the
    // same row to keep them in agreement.
    QCOMPARE(checker->validateComponentInstantiation(instantiation), valid);
    QVector<QString> errors;
    checker->findErrorsInComponentInstantiation(errors, instantiation, QStringLiteral("component c"));
    QCOMPARE(QStringList(errors.toList()), messages);
}

void tst_InstantiationsValidator::parameterMessagesComeFirst()
{
    // Both the name and the presence are bad, so the shared parameter validator and the
    // instantiation validator each have something to report.
    auto broken = moduleParameter(QString(), QStringLiteral("on"));
    QVector<QString> ownMessages;
    parameterValidator_->findErrorsIn(ownMessages, broken, QStringLiteral("component c"));
    // With no messages from the parameter validator the comparison below could not show any order,
    // so the test stops here in that case.
    QVERIFY(!ownMessages.isEmpty());

    auto instantiation = QSharedPointer<ComponentInstantiation>::create(QStringLiteral("i"));
    instantiation->getModuleParameters()->append(broken);
    QVector<QString> errors;
    validator(&library_)->findErrorsInComponentInstantiation(errors, instantiation, QStringLiteral("component c"));
    // The parameter validator's messages come first and the presence message follows. The
    // parameter has no name, which leaves two blanks in that text.
    QCOMPARE(errors, ownMessages + QVector<QString>{"The presence of module parameter  is invalid: on"});
}

void tst_InstantiationsValidator::designReference_data()
{
    QTest::addColumn<bool>("nullReference");
    QTest::addColumn<VLNV>("reference");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("designMessage");
    QTest::addColumn<QString>("configurationMessage");

    QTest::newRow("found") << false << DESIGN << true << "" << "";
    QTest::newRow("no reference") << true << VLNV() << false
        << "The design reference does not exist for design instantiation inst."
        << "The design configuration reference does not exist for design configuration instantiation inst.";
    // The library part of the identifier is empty, hence the two colons in v::n:1. Such an
    // identifier is reported as invalid and gets no second message about the look-up.
    QTest::newRow("invalid identifier") << false << VLNV(VLNV::DESIGN, "v", "", "n", "1") << false
        << "Invalid design reference v::n:1 set for design instantiation inst"
        << "Invalid design configuration reference v::n:1 set for design configuration instantiation inst";
    QTest::newRow("not in library") << false << UNKNOWN << false
        << "Design v:l:missing:1.0 referenced by design instantiation in component c was not found in the library."
        << "Design configuration v:l:missing:1.0 referenced by design configuration instantiation in component c "
           "was not found in the library.";
    // The component is in the library, so the look-up succeeds and it is the document type that
    // fails.
    QTest::newRow("document of another kind") << false << COMPONENT << false
        << "Design reference v:l:leaf:1.0 of design instantiation inst does not refer to a design."
        << "Design configuration reference v:l:leaf:1.0 of design configuration instantiation inst does not "
           "refer to a design configuration.";
}

void tst_InstantiationsValidator::designReference()
{
    QFETCH(bool, nullReference);
    QFETCH(VLNV, reference);
    QFETCH(bool, valid);
    QFETCH(QString, designMessage);
    QFETCH(QString, configurationMessage);

    const auto checker = validator(&library_);
    // The two kinds need different documents to succeed. For the row "found" the design is swapped
    // for the configuration further down; the other rows use one reference that is wrong for both.
    const bool found = reference == DESIGN;

    auto design = QSharedPointer<DesignInstantiation>::create(QStringLiteral("inst"));
    design->setDesignReference(nullReference ? nullptr : QSharedPointer<ConfigurableVLNVReference>::create(reference));
    QCOMPARE(checker->validateDesignInstantiation(design), valid);
    QVector<QString> errors;
    checker->findErrorsInDesignInstantiation(errors, design, QStringLiteral("component c"));
    // An empty text in the row stands for no messages at all, so it is turned into an empty list
    // and not into a list with one empty string.
    QCOMPARE(QStringList(errors.toList()), designMessage.isEmpty() ? QStringList() : QStringList{designMessage});

    VLNV configurationVlnv = found ? CONFIGURATION : reference;
    auto configuration = QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("inst"));
    configuration->setDesignConfigurationReference(
        nullReference ? nullptr : QSharedPointer<ConfigurableVLNVReference>::create(configurationVlnv));
    QCOMPARE(checker->validateDesignConfigurationInstantiation(configuration), valid);
    // The same vector is used again, and the design messages have to go before the configuration
    // messages are collected.
    errors.clear();
    checker->findErrorsInDesignConfigurationInstantiation(errors, configuration, QStringLiteral("component c"));
    QCOMPARE(QStringList(errors.toList()),
             configurationMessage.isEmpty() ? QStringList() : QStringList{configurationMessage});
}

void tst_InstantiationsValidator::designConfigurationParametersUniqueFirst()
{
    auto broken = parameter(QStringLiteral("p"), QString());
    QVector<QString> ownMessages;
    // Asking the parameter validator directly gives the expected texts for the parameter without a
    // value, so its wording is not repeated here.
    parameterValidator_->findErrorsIn(ownMessages, broken, QStringLiteral("component c"));

    auto configuration = QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("cfg"));
    configuration->setDesignConfigurationReference(QSharedPointer<ConfigurableVLNVReference>::create(CONFIGURATION));
    // The name p occurs three times with the broken parameter in the middle. One message about
    // uniqueness must come first, ahead of what is wrong with the single parameter.
    configuration->getParameters()->append({parameter(QStringLiteral("p")), broken, parameter(QStringLiteral("p"))});

    const auto checker = validator(&library_);
    QVERIFY(!checker->validateDesignConfigurationInstantiation(configuration));
    QVector<QString> errors;
    checker->findErrorsInDesignConfigurationInstantiation(errors, configuration, QStringLiteral("component c"));
    QCOMPARE(errors, QVector<QString>{"Parameter name p is not unique within design configuration instantiation cfg"}
                         + ownMessages);
}

void tst_InstantiationsValidator::missingListsAndLibrary()
{
    // Both the file set list and the library are null here, and the checker has to work without
    // either.
    InstantiationsValidator checker(parser_, nullptr, parameterValidator_, nullptr);
    auto instantiation = QSharedPointer<ComponentInstantiation>::create(QStringLiteral("i"));
    // With no file set references there is nothing to look up, so the missing list does not make
    // the instantiation invalid.
    QVERIFY(checker.validateComponentInstantiation(instantiation));
    instantiation->getFileSetReferences()->append(QStringLiteral("sources"));
    QVERIFY2(!checker.fileSetReferenceIsValid(QStringLiteral("sources")), "no file sets count as none");

    // Handing over the file sets changes the result for the same checker and instantiation: the
    // reference to sources can now be resolved.
    checker.componentChange(fileSets_);
    QVERIFY(checker.validateComponentInstantiation(instantiation));

    auto design = QSharedPointer<DesignInstantiation>::create(QStringLiteral("d"));
    design->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(DESIGN));
    // The reference itself is well formed, but without a library it cannot be found, and the
    // message is the one used for an unknown document.
    QVERIFY(!checker.validateDesignInstantiation(design));
    QVector<QString> errors;
    checker.findErrorsInDesignInstantiation(errors, design, QStringLiteral("component c"));
    QCOMPARE(errors, QVector<QString>{"Design v:l:top.design:1.0 referenced by design instantiation in component c "
                                      "was not found in the library."});
}

QTEST_GUILESS_MAIN(tst_InstantiationsValidator)

#include "tst_InstantiationsValidator.moc"
