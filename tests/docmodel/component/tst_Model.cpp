/*
 * Exercises a model as the holder of lists of ports, views and instantiations, where views point
 * to instantiations by name. A shared fixture supplies one design, one configuration and views
 * that refer to them in different combinations, and the hierarchy tests check how those names are
 * resolved to VLNVs. The getters hand out the live lists, so the tests fill a model by appending
 * to what a getter returns. The remaining tests cover null arguments to the setters, copying and
 * assignment, where it matters which list and element objects are shared.
 */
#include <docmodel/component/Model.h>

#include <QtTest>

// Lookups, hierarchy queries and copies of the model section.
class tst_Model : public QObject
{
    Q_OBJECT

private slots:
    void newModelIsEmpty();
    void lookupsTakeFirstExactMatch();
    void hierarchyOfViews();
    void getHierRef_data();
    void getHierRef();
    void referenceListsKeepOrderAndDuplicates();
    void hierarchyRefsLookUpEmptyReferences();
    void nullListSetterKeepsEmptyList();
    void copySharesNothing();
    void assignmentRefillsHeldLists();

private:
    static QSharedPointer<Model> hierarchicalModel();
    static QSharedPointer<View> view(const QString& name, const QString& design, const QString& configuration);
};

namespace
{
// The two VLNVs differ in name as well as type, so comparing the name is enough to tell which
// reference was chosen.
const VLNV DESIGN_VLNV(VLNV::DESIGN, "v", "l", "top.design", "1.0");
const VLNV CONFIGURATION_VLNV(VLNV::DESIGNCONFIGURATION, "v", "l", "top.cfg", "1.0");
}

// References are plain names, not pointers, so a view can name an instantiation that is not in the
// model. An empty string stands for no reference.
QSharedPointer<View> tst_Model::view(const QString& name, const QString& design, const QString& configuration)
{
    auto result = QSharedPointer<View>::create(name);
    result->setDesignInstantiationRef(design);
    result->setDesignConfigurationInstantiationRef(configuration);
    return result;
}

// The order of the views is part of the fixture: the expected name and reference lists follow it,
// and the copy test relies on "flat" being first.
QSharedPointer<Model> tst_Model::hierarchicalModel()
{
    auto model = QSharedPointer<Model>::create();
    auto design = QSharedPointer<DesignInstantiation>::create(QStringLiteral("design"));
    design->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(DESIGN_VLNV));
    model->getDesignInstantiations()->append(design);

    auto configuration = QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("config"));
    configuration->setDesignConfigurationReference(QSharedPointer<ConfigurableVLNVReference>::create(CONFIGURATION_VLNV));
    model->getDesignConfigurationInstantiations()->append(configuration);

    auto flat = QSharedPointer<View>::create(QStringLiteral("flat"));
    // A component instantiation reference does not make a view hierarchical. The model holds no
    // instantiation called "rtl" at this point.
    flat->setComponentInstantiationRef(QStringLiteral("rtl"));
    model->getViews()->append(flat);
    model->getViews()->append(view(QStringLiteral("designOnly"), QStringLiteral("design"), QString()));
    model->getViews()->append(view(QStringLiteral("both"), QStringLiteral("design"), QStringLiteral("config")));
    // No configuration is called "gone", so this view can be resolved only through its design.
    model->getViews()->append(view(QStringLiteral("missingConfig"), QStringLiteral("design"), QStringLiteral("gone")));
    model->getViews()->append(view(QStringLiteral("configOnly"), QString(), QStringLiteral("config")));
    return model;
}

void tst_Model::newModelIsEmpty()
{
    Model model;
    QVERIFY(model.getViewNames().isEmpty());
    QVERIFY(model.getPortNames().isEmpty());
    QVERIFY(model.getHierViews().isEmpty());
    QVERIFY(!model.hasViews());
    QVERIFY(!model.hasPorts());
    QVERIFY(!model.hasHierView());
    QVERIFY(!model.hasContents());
    // With no ports in the list, even an empty name must not be found.
    QVERIFY(!model.hasPort(QString()));
    QVERIFY(model.getHierRef(QStringLiteral("any")).isEmpty());
    QVERIFY(model.getHierarchyRefs().isEmpty());
    QVERIFY(model.getViewReferences().isEmpty());
}

void tst_Model::lookupsTakeFirstExactMatch()
{
    Model model;
    auto first = QSharedPointer<Port>::create(QStringLiteral("clk"));
    // Two ports share a name, and the last has an empty one. Comparing shared pointers compares
    // addresses, so the lookup must return the very first object, not just an equal name.
    model.getPorts()->append({first, QSharedPointer<Port>::create(QStringLiteral("clk")),
                              QSharedPointer<Port>::create(QString())});
    model.getViews()->append(QSharedPointer<View>::create(QStringLiteral("rtl")));

    QCOMPARE(model.getPort(QStringLiteral("clk")), first);
    // An empty name is matched like any other once a port carries it.
    QVERIFY(model.hasPort(QString()));
    QVERIFY(!model.hasPort(QStringLiteral("CLK")));
    QVERIFY(!model.findView(QStringLiteral("RTL")));
    QVERIFY(model.findView(QStringLiteral("rtl")));
    QCOMPARE(model.getPortNames(), (QStringList{"clk", "clk", ""}));
    QVERIFY(model.hasContents());
    // The view "rtl" has neither a design nor a configuration reference, so having views is not
    // enough.
    QVERIFY(!model.hasHierView());
}

void tst_Model::hierarchyOfViews()
{
    const auto model = hierarchicalModel();
    // Either reference alone is enough to make a view hierarchical, as "designOnly" and
    // "configOnly" show.
    QCOMPARE(model->getHierViews(), (QStringList{"designOnly", "both", "missingConfig", "configOnly"}));
    QCOMPARE(model->getFlatViews(), QStringList{"flat"});
    QVERIFY(model->hasHierView());
}

void tst_Model::getHierRef_data()
{
    QTest::addColumn<QString>("viewName");
    QTest::addColumn<QString>("expected");

    QTest::newRow("flat view") << "flat" << "";
    QTest::newRow("design only") << "designOnly" << "top.design";
    // When both references resolve, the configuration is returned rather than the design.
    QTest::newRow("configuration wins") << "both" << "top.cfg";
    // The lookup of "gone" finds nothing, so the result comes from the design reference instead of
    // being empty.
    QTest::newRow("missing configuration falls back") << "missingConfig" << "top.design";
    QTest::newRow("configuration only") << "configOnly" << "top.cfg";
    QTest::newRow("no such view") << "none" << "";
}

void tst_Model::getHierRef()
{
    QFETCH(QString, viewName);
    QFETCH(QString, expected);

    const VLNV reference = hierarchicalModel()->getHierRef(viewName);
    QCOMPARE(reference.getName(), expected);
    // A flat view and an unknown view both give an invalid VLNV, so callers can test the type or
    // the empty name.
    if (expected.isEmpty())
        QCOMPARE(reference.getType(), VLNV::INVALID);
}

void tst_Model::referenceListsKeepOrderAndDuplicates()
{
    const auto model = hierarchicalModel();
    // Traced by view: "flat" adds nothing, "designOnly" the design, "both" the design and then the
    // configuration, "missingConfig" the design, and "configOnly" the configuration. Unlike
    // getHierRef, the design is listed even where a configuration is found, and repeats are kept.
    const QList<VLNV> expected{DESIGN_VLNV, DESIGN_VLNV, CONFIGURATION_VLNV, DESIGN_VLNV, CONFIGURATION_VLNV};
    QCOMPARE(model->getHierarchyRefs(), expected);
    QCOMPARE(model->getViewReferences(), expected);
    QCOMPARE(model->getViewReferences().first().getType(), VLNV::DESIGN);
}

// Shows where the two reference lists differ. The configuration instantiation has no name and the
// view's configuration reference is empty, so a lookup by empty name finds it.
void tst_Model::hierarchyRefsLookUpEmptyReferences()
{
    Model model;
    auto unnamed = QSharedPointer<DesignConfigurationInstantiation>::create();
    unnamed->setDesignConfigurationReference(QSharedPointer<ConfigurableVLNVReference>::create(CONFIGURATION_VLNV));
    model.getDesignConfigurationInstantiations()->append(unnamed);
    model.getDesignInstantiations()->append(QSharedPointer<DesignInstantiation>::create(QStringLiteral("design")));
    model.getViews()->append(view(QStringLiteral("v"), QStringLiteral("design"), QString()));

    // The design gives one entry although no design reference was set on it, and the unnamed
    // configuration gives the second.
    QCOMPARE(model.getHierarchyRefs().size(), 2);
    QCOMPARE(model.getHierarchyRefs().last(), CONFIGURATION_VLNV);
    // This list skips the empty configuration reference, which leaves only the entry for the
    // design.
    QCOMPARE(model.getViewReferences().size(), 1);
}

// A null list must not reach the model, because the queries below go through the lists right after
// the setters.
void tst_Model::nullListSetterKeepsEmptyList()
{
    Model model;
    model.setViews(nullptr);
    model.setPorts(nullptr);
    model.setComponentInstantiations(nullptr);
    model.setDesignInstantiations(nullptr);
    model.setDesignConfigurationInstantiations(nullptr);
    QVERIFY(model.getViews());
    QVERIFY(!model.hasContents());
    QVERIFY(model.getHierarchyRefs().isEmpty());
    QVERIFY(!model.findDesignInstantiation(QString()));

    // A list that is not null is adopted as it is: the getter returns the same object, so the
    // caller and the model share it.
    auto ports = QSharedPointer<QList<QSharedPointer<Port>>>::create();
    model.setPorts(ports);
    QCOMPARE(model.getPorts(), ports);
}

void tst_Model::copySharesNothing()
{
    const auto source = hierarchicalModel();
    source->getPorts()->append(QSharedPointer<Port>::create(QStringLiteral("p")));
    // The null entry is dropped by the copy, which is why one port is expected there while the
    // source holds two.
    source->getPorts()->append(QSharedPointer<Port>());
    source->getComponentInstantiations()->append(QSharedPointer<ComponentInstantiation>::create(QStringLiteral("rtl")));

    Model copy(*source);
    QCOMPARE(copy.getViewNames(), source->getViewNames());
    QCOMPARE(copy.getPorts()->size(), 1);
    QCOMPARE(copy.getHierarchyRefs(), source->getHierarchyRefs());

    // Each change goes through a different kind of element, some of them nested, such as the
    // environment identifiers of a view and the reference of a design. A shallow copy of any of
    // these would show up in the source below.
    copy.getViews()->first()->setName(QStringLiteral("renamed"));
    copy.findView(QStringLiteral("both"))->addEnvIdentifier(QSharedPointer<View::EnvironmentIdentifier>::create());
    copy.getDesignInstantiations()->first()->getDesignReference()->setName(QStringLiteral("other"));
    copy.getPorts()->first()->setDirection(DirectionTypes::OUT);
    copy.getComponentInstantiations()->first()->setLanguage(QStringLiteral("vhdl"));

    QCOMPARE(source->getViews()->first()->name(), QStringLiteral("flat"));
    QVERIFY(source->findView(QStringLiteral("both"))->getEnvIdentifiers()->isEmpty());
    QCOMPARE(source->getHierRef(QStringLiteral("designOnly")), DESIGN_VLNV);
    // The ports were created without a direction, so IN is the default that must survive the
    // change to the copy.
    QCOMPARE(source->getPorts()->first()->getDirection(), DirectionTypes::IN);
    QCOMPARE(source->getComponentInstantiations()->first()->getLanguage(), QString());
}

void tst_Model::assignmentRefillsHeldLists()
{
    const auto source = hierarchicalModel();
    Model target;
    target.getPorts()->append(QSharedPointer<Port>::create(QStringLiteral("old")));
    // Pointers taken before the assignment must still be the target's lists afterwards, so that
    // other holders see the new content.
    const auto heldViews = target.getViews();
    const auto heldPorts = target.getPorts();

    target = *source;
    QCOMPARE(target.getViews(), heldViews);
    QCOMPARE(heldViews->size(), source->getViews()->size());
    // The list object stays, but its elements are new copies rather than the source's views.
    QVERIFY(heldViews->first() != source->getViews()->first());
    // The source has no ports, so the old port must be cleared and not merged.
    QVERIFY(heldPorts->isEmpty());
    QCOMPARE(target.getHierRef(QStringLiteral("both")), CONFIGURATION_VLNV);

    // Here source and target lists are the same objects. Clearing them before copying would lose
    // all the views.
    target = target;
    QCOMPARE(heldViews->size(), source->getViews()->size());
}

QTEST_GUILESS_MAIN(tst_Model)

#include "tst_Model.moc"
