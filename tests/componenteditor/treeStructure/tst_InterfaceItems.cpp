#include "componenteditor/busInterfaces/BusInterfaceFixture.h"

#include <componenteditor/ItemEditor.h>
#include <componenteditor/treeStructure/ComponentEditorBusInterfaceItem.h>
#include <componenteditor/treeStructure/ComponentEditorBusInterfacesItem.h>
#include <componenteditor/treeStructure/ComponentEditorComInterfacesItem.h>
#include <componenteditor/treeStructure/ComponentEditorRootItem.h>
#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComInterface.h>

#include <QAction>
#include <QtTest>

namespace
{
const VLNV comDefinition(VLNV::COMDEFINITION, "acme.example", "com", "serial", "1.0");
const VLNV missingCom(VLNV::COMDEFINITION, "acme.example", "com", "gone", "1.0");
}

class tst_InterfaceItems : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rows_data();
    void rows();
    void busInterfaceOpensItsDefinitions_data();
    void busInterfaceOpensItsDefinitions();
    void comInterfaceOpensEvenWithoutType();
    void findsBusInterfaceRowsByExactName();
    void askingForThePageEndsTheHighlight();
    void summaryRowsFollowTheirPages();

private:
    ComponentEditorItem* busInterfacesItem();
    ComponentEditorItem* comInterfacesItem();

    QScopedPointer<BusInterfaceFixture> fixture_;
    QScopedPointer<ComponentEditorTreeModel> model_;
    QSharedPointer<ComponentEditorRootItem> root_;
};

void tst_InterfaceItems::init()
{
    fixture_.reset(new BusInterfaceFixture());
    QVERIFY(fixture_->library.add(QSharedPointer<ComDefinition>::create(comDefinition), "com"));
    model_.reset(new ComponentEditorTreeModel(nullptr));
    root_.reset(new ComponentEditorRootItem(fixture_->handler(), fixture_->component, model_.data()));
}

void tst_InterfaceItems::cleanup()
{
    root_.reset();
    model_.reset();
    fixture_.reset();
}

ComponentEditorItem* tst_InterfaceItems::busInterfacesItem()
{
    auto* item = new ComponentEditorBusInterfacesItem(model_.data(), fixture_->handler(), fixture_->component,
        QSharedPointer<ReferenceCounter>(), fixture_->finder, fixture_->formatter, fixture_->parser, root_.data(),
        nullptr);
    root_->addChildItem(QSharedPointer<ComponentEditorItem>(item));
    return item;
}

ComponentEditorItem* tst_InterfaceItems::comInterfacesItem()
{
    auto* item = new ComponentEditorComInterfacesItem(model_.data(), fixture_->handler(), fixture_->component,
        root_.data());
    root_->addChildItem(QSharedPointer<ComponentEditorItem>(item));
    return item;
}

void tst_InterfaceItems::rows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("actions");

    const QString busTip = "Defines properties of a specific interface in a component";
    const QString comTip = "Specifies a virtual communication interface for the component";
    QTest::newRow("no bus interfaces") << "bus interfaces" << "Bus interfaces"
                                       << "Contains the bus interfaces specified for a component" << false << true
                                       << false << QStringList();
    QTest::newRow("bus interfaces") << "bus interfaces with one" << "Bus interfaces"
                                    << "Contains the bus interfaces specified for a component" << true << true
                                    << false << QStringList();
    QTest::newRow("bus interface of a known bus") << "bus interface" << "apb_slave" << busTip << false << true
                                                  << true << QStringList({"Edit"});
    QTest::newRow("bus interface of a missing bus") << "bus interface of missing bus" << "apb_slave" << busTip
                                                    << false << false << false << QStringList({"Edit"});
    QTest::newRow("no COM interfaces") << "COM interfaces" << "COM interfaces"
                                       << "Contains the COM interfaces of a component" << false << true << false
                                       << QStringList();
    QTest::newRow("COM interfaces") << "COM interfaces with one" << "COM interfaces"
                                    << "Contains the COM interfaces of a component" << true << true << false
                                    << QStringList();
    QTest::newRow("COM interface of a known definition") << "COM interface" << "uart" << comTip << false << true
                                                         << true << QStringList({"Edit"});
    QTest::newRow("COM interface of a missing definition") << "COM interface of missing definition" << "uart"
                                                           << comTip << false << false << false
                                                           << QStringList({"Edit"});
    QTest::newRow("COM interface without definition") << "COM interface without definition" << "uart" << comTip
                                                      << false << true << false << QStringList({"Edit"});
    QTest::newRow("unnamed COM interface") << "unnamed COM interface" << "" << comTip << false << false << false
                                           << QStringList({"Edit"});
}

void tst_InterfaceItems::rows()
{
    QFETCH(QString, kind);
    ComponentEditorItem* item = nullptr;
    if (kind.startsWith("bus interface"))
    {
        if (kind != "bus interfaces")
        {
            QSharedPointer<BusInterface> busInterface = fixture_->addInterface("apb_slave", General::SLAVE);
            busInterface->setBusType(ConfigurableVLNVReference(
                kind.endsWith("missing bus") ? TestLibrary::busDefinition("nowhere") : TestLibrary::busDefinition("apb")));
        }
        item = busInterfacesItem();
        if (!kind.startsWith("bus interfaces"))
        {
            item = item->child(0).data();
        }
    }
    else
    {
        if (kind != "COM interfaces")
        {
            auto comInterface = QSharedPointer<ComInterface>::create();
            comInterface->setName(kind.startsWith("unnamed") ? QString() : QString("uart"));
            if (kind.endsWith("missing definition"))
            {
                comInterface->setComType(missingCom);
            }
            else if (!kind.endsWith("without definition") && !kind.startsWith("unnamed"))
            {
                comInterface->setComType(comDefinition);
            }
            fixture_->component->setComInterfaces({comInterface});
        }
        item = comInterfacesItem();
        if (!kind.startsWith("COM interfaces"))
        {
            QCOMPARE(item->childCount(), 1);
            item = item->child(0).data();
        }
    }
    QTEST(item->text(), "text");
    QTEST(item->getTooltip(), "tooltip");
    QTEST(item->getFont().bold(), "bold");
    QTEST(item->isValid(), "valid");
    QTEST(item->canBeOpened(), "opens");
    QStringList actions;
    for (QAction* action : item->getActions())
    {
        actions.append(action->text());
    }
    QTEST(actions, "actions");
}

void tst_InterfaceItems::busInterfaceOpensItsDefinitions_data()
{
    QTest::addColumn<int>("abstractionTypes");
    QTest::addColumn<bool>("withReference");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<VLNV>("abstraction");

    QTest::newRow("two abstraction types") << 2 << true << true << TestLibrary::abstractionDefinition("axi.absDef");
    QTest::newRow("type without reference") << 1 << false << true << VLNV();
    QTest::newRow("no abstraction type") << 0 << false << false << VLNV();
}

void tst_InterfaceItems::busInterfaceOpensItsDefinitions()
{
    QFETCH(int, abstractionTypes);
    QFETCH(bool, withReference);
    QSharedPointer<BusInterface> busInterface = fixture_->addInterface("axi_master", General::MASTER);
    busInterface->setBusType(ConfigurableVLNVReference(TestLibrary::busDefinition("axi")));
    const QStringList names({"axi.absDef", "axi_lite.absDef"});
    for (int i = 0; i < abstractionTypes; ++i)
    {
        auto abstraction = QSharedPointer<AbstractionType>::create();
        if (withReference)
        {
            abstraction->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(
                TestLibrary::abstractionDefinition(names.at(i))));
        }
        busInterface->getAbstractionTypes()->append(abstraction);
    }
    ComponentEditorItem* item = busInterfacesItem()->child(0).data();
    QSignalSpy requests(item, &ComponentEditorItem::openBus);

    item->getActions().first()->trigger();

    QFETCH(bool, opened);
    QCOMPARE(requests.count(), opened ? 1 : 0);
    if (!requests.isEmpty())
    {
        QCOMPARE(requests.first().at(0).value<VLNV>(), TestLibrary::busDefinition("axi"));
        QTEST(requests.first().at(1).value<VLNV>(), "abstraction");
    }
}

void tst_InterfaceItems::comInterfaceOpensEvenWithoutType()
{
    auto comInterface = QSharedPointer<ComInterface>::create();
    comInterface->setName("uart");
    fixture_->component->setComInterfaces({comInterface});
    ComponentEditorItem* item = comInterfacesItem()->child(0).data();
    QSignalSpy opened(item, &ComponentEditorItem::openComDefinition);

    item->openItem();
    comInterface->setComType(comDefinition);
    item->getActions().first()->trigger();

    QCOMPARE(opened.count(), 2);
    QVERIFY(!opened.at(0).first().value<VLNV>().isValid());
    QCOMPARE(opened.at(1).first().value<VLNV>(), comDefinition);
}

void tst_InterfaceItems::findsBusInterfaceRowsByExactName()
{
    fixture_->addInterface("Data", General::SLAVE);
    fixture_->addInterface("data", General::MASTER);
    auto* item = static_cast<ComponentEditorBusInterfacesItem*>(busInterfacesItem());

    QCOMPARE(item->getBusInterfaceItem("data"), item->child(1));
    QCOMPARE(item->getBusInterfaceItem("Data"), item->child(0));
    QVERIFY(!item->getBusInterfaceItem("DATA"));
}

void tst_InterfaceItems::askingForThePageEndsTheHighlight()
{
    fixture_->addInterface("data", General::SLAVE);
    ComponentEditorItem* item = busInterfacesItem()->child(0).data();
    item->setHighlight(true);
    ItemEditor* page = item->editor();
    QVERIFY(page);
    QVERIFY(!item->highlight());

    item->setHighlight(true);
    QCOMPARE(item->editor(), page);
    QVERIFY(!item->highlight());
}

void tst_InterfaceItems::summaryRowsFollowTheirPages()
{
    ComponentEditorItem* buses = busInterfacesItem();
    ComponentEditorItem* coms = comInterfacesItem();
    model_->setRootItem(root_);
    QVERIFY(!buses->getFont().bold());
    QVERIFY(buses->editor());
    QVERIFY(coms->editor());

    fixture_->addInterface("late", General::SLAVE);
    emit buses->editor()->childAdded(0);
    QCOMPARE(buses->childCount(), 1);
    QCOMPARE(buses->child(0)->text(), QString("late"));
    QVERIFY(buses->getFont().bold());

    auto comInterface = QSharedPointer<ComInterface>::create();
    comInterface->setName("uart");
    fixture_->component->setComInterfaces({comInterface});
    emit coms->editor()->childAdded(0);
    QCOMPARE(coms->childCount(), 1);
    QCOMPARE(coms->child(0)->text(), QString("uart"));
    QVERIFY(coms->getFont().bold());
}

QTEST_MAIN(tst_InterfaceItems)
#include "tst_InterfaceItems.moc"
