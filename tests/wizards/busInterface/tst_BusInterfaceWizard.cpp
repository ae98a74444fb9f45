#include <wizards/busInterface/BusInterfaceWizard.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

namespace
{
const VLNV busVLNV(VLNV::BUSDEFINITION, "acme.example", "buses", "uart", "1.0");
const VLNV absVLNV(VLNV::ABSTRACTIONDEFINITION, "acme.example", "buses", "uart.absDef", "1.0");

QStringList labelTexts(const QWidget& widget)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
    {
        texts << label->text();
    }
    return texts;
}
}

class tst_BusInterfaceWizard : public QObject
{
    Q_OBJECT

private slots:
    void namesTheInterfaceAndItsDefinitions();
    void finishAcceptsAndClosingRejects_data();
    void finishAcceptsAndClosingRejects();
};

void tst_BusInterfaceWizard::namesTheInterfaceAndItsDefinitions()
{
    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "acme.example", "ip", "uart", "1.0")));
    QSharedPointer<BusInterface> busInterface(new BusInterface());
    busInterface->setName("uart_1");
    busInterface->setBusType(ConfigurableVLNVReference(busVLNV));
    QSharedPointer<AbstractionType> abstraction(new AbstractionType());
    abstraction->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference(absVLNV)));
    busInterface->getAbstractionTypes()->append(abstraction);

    BusInterfaceWizard wizard(component, busInterface, nullptr, {"rx", "tx"}, nullptr, absVLNV, true);

    QCOMPARE(wizard.windowTitle(), QString("Bus Interface Wizard"));
    QCOMPARE(wizard.pageIds().size(), 1);
    QVERIFY(wizard.testOption(QWizard::NoCancelButton));
    const QStringList texts = labelTexts(wizard);
    QVERIFY(texts.contains("uart_1"));
    QVERIFY(texts.contains(busVLNV.toString()));
    QVERIFY(texts.contains(absVLNV.toString()));
    QVERIFY(texts.contains("rx, tx"));
    QCOMPARE(wizard.abstractionDefinition(), absVLNV);
    QVERIFY(wizard.descriptionsNameSignals());
}

void tst_BusInterfaceWizard::finishAcceptsAndClosingRejects_data()
{
    QTest::addColumn<bool>("finish");
    QTest::addColumn<int>("result");
    QTest::newRow("finish") << true << int(QDialog::Accepted);
    QTest::newRow("closed") << false << int(QDialog::Rejected);
}

void tst_BusInterfaceWizard::finishAcceptsAndClosingRejects()
{
    QFETCH(bool, finish);
    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "acme.example", "ip", "uart", "1.0")));
    QSharedPointer<BusInterface> unnamed(new BusInterface());
    unnamed->getAbstractionTypes()->append(QSharedPointer<AbstractionType>(new AbstractionType()));
    BusInterfaceWizard wizard(component, unnamed, nullptr, {}, nullptr);
    QVERIFY(labelTexts(wizard).contains("unnamed"));
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));

    if (finish)
    {
        QAbstractButton* button = wizard.button(QWizard::FinishButton);
        QVERIFY(button->isVisible());
        button->click();
    }
    else
    {
        wizard.close();
    }

    QTEST(wizard.result(), "result");
}

QTEST_MAIN(tst_BusInterfaceWizard)
#include "tst_BusInterfaceWizard.moc"
