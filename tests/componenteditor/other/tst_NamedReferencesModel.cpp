/*
 * Runs the same tests over two pages, channels with interface references and CPUs with address
 * space references, which share their table layout and their rules for references. A boolean
 * column of the test data picks the page, and the helper struct turns it into the matching page,
 * view, model or stored list. The tests write through the model or the view's delegate, then read
 * the component directly to see what was really stored. Column 2 holds the references and has its
 * own roles: the list is read with UserRole and written with UserRole + 1.
 */
#include "expressions/editors/EditorFixture.h"

#include <componenteditor/channels/ChannelsEditor.h>
#include <componenteditor/channels/ChannelsModel.h>
#include <componenteditor/cpus/CpusEditor.h>
#include <componenteditor/cpus/CpusModel.h>

#include <common/EditableTableView.h>
#include <common/EnumCollectionEditor.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/CPUValidator.h>
#include <docmodel/component/Channel.h>
#include <docmodel/component/ChannelValidator.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Cpu.h>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

namespace
{
// A component with two mirrored interfaces and a master, two address spaces, and one channel
// and one CPU on each of its pages.
struct PagesUnderTest
{
    // Declared first and so destroyed last: its parser is handed to both validators, which the
    // pages use.
    EditorFixture fixture;
    QSharedPointer<Component> component{new Component(VLNV(VLNV::COMPONENT, "acme.example", "ip", "hub", "1.0"))};
    QSharedPointer<QList<QSharedPointer<Choice>>> choices{new QList<QSharedPointer<Choice>>()};
    // Both validators are set in the constructor, after the lists they are given have been filled.
    QSharedPointer<ChannelValidator> channelValidator;
    QSharedPointer<CPUValidator> cpuValidator;
    QScopedPointer<ChannelsEditor> channelsPage;
    QScopedPointer<CpusEditor> cpusPage;

    PagesUnderTest()
    {
        // make_pair turns the literals into plain pointers, so the three pairs have one type, as
        // the braced list requires.
        for (const auto& [name, mode] : {std::make_pair("a", General::MIRROREDMASTER),
                 std::make_pair("b", General::MIRROREDSLAVE), std::make_pair("m", General::MASTER)})
        {
            auto busInterface = QSharedPointer<BusInterface>::create();
            busInterface->setName(name);
            busInterface->setInterfaceMode(mode);
            component->getBusInterfaces()->append(busInterface);
        }
        component->getAddressSpaces()->append(
            {QSharedPointer<AddressSpace>::create("code", "4096"), QSharedPointer<AddressSpace>::create("data", "4096")});
        auto channel = QSharedPointer<Channel>::create();
        channel->setName("link");
        // Both are mirrored interfaces, so the channel starts out valid. The master "m" is left
        // unreferenced for the tests that need a wrong choice.
        channel->setInterfaces({"a", "b"});
        component->getChannels()->append(channel);
        auto cpu = QSharedPointer<Cpu>::create("core");
        cpu->setAddressSpaceRefs({"code"});
        component->getCpus()->append(cpu);

        channelValidator.reset(new ChannelValidator(fixture.parser, component->getBusInterfaces()));
        cpuValidator.reset(new CPUValidator(QSharedPointer<ParameterValidator2014>(
            new ParameterValidator2014(fixture.parser, choices)), fixture.parser, component->getAddressSpaces()));
        channelsPage.reset(new ChannelsEditor(component, nullptr, channelValidator));
        cpusPage.reset(new CpusEditor(component, nullptr, cpuValidator));
    }

    // One arm is cast to the base class because the two page types do not convert to each other in
    // a conditional.
    ItemEditor* page(bool channels) const
    {
        return channels ? static_cast<ItemEditor*>(channelsPage.data()) : cpusPage.data();
    }
    EditableTableView* view(bool channels) const { return page(channels)->findChild<EditableTableView*>(); }
    // This is the model that belongs to the page. Tests of the delegate take the view's own model
    // instead, since an index is valid only for the model that made it.
    QAbstractItemModel* model(bool channels) const
    {
        return channels ? static_cast<QAbstractItemModel*>(channelsPage->findChild<ChannelsModel*>())
                        : cpusPage->findChild<CpusModel*>();
    }
    // Reads the component and not the model, so a value that is shown but never stored is noticed.
    QStringList references(bool channels) const
    {
        return channels ? component->getChannels()->first()->getInterfaces()
                        : component->getCpus()->first()->getAddressSpaceRefs();
    }
};
}

class tst_NamedReferencesModel : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void referenceColour_data();
    void referenceColour();
    void editRoleSplitsAtBlanks_data();
    void editRoleSplitsAtBlanks();
    void missingNamesDropOnCommit_data();
    void missingNamesDropOnCommit();
    void addAndRemove_data();
    void addAndRemove();
    void refusedEdits_data();
    void refusedEdits();
};

void tst_NamedReferencesModel::pages_data()
{
    QTest::addColumn<bool>("channels");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("help");

    QTest::newRow("channels") << true << "Interface references" << "componenteditor/channels.html";
    QTest::newRow("CPUs") << false << "Address space references" << "componenteditor/cpus.html";
}

void tst_NamedReferencesModel::pages()
{
    QFETCH(bool, channels);
    QFETCH(QString, header);
    QFETCH(QString, help);
    PagesUnderTest test;
    QSignalSpy helpRequests(test.page(channels), &ItemEditor::helpUrlRequested);
    test.page(channels)->show();
    QCOMPARE(helpRequests.last().first().toString(), help);

    QAbstractItemModel* model = test.model(channels);
    // Checks the model's structure now and on its later signals; in this mode a violation becomes
    // a test failure.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->columnCount(), 4);
    QStringList headers;
    for (int column = 0; column < 4; ++column)
    {
        headers << model->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(headers, QStringList({"Name", "Display name", header, "Description"}));
    QVERIFY(!test.view(channels)->isSortingEnabled());
    // The yellow cells are the mandatory ones: the name and the references. The two descriptive
    // columns are white.
    QCOMPARE(model->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor("LemonChiffon"));
    QCOMPARE(model->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    QCOMPARE(model->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor("LemonChiffon"));
    QCOMPARE(model->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    // Reading with the edit role gives nothing; the references come as a list through UserRole.
    QVERIFY(!model->index(0, 2).data(Qt::EditRole).isValid());
    QCOMPARE(model->index(0, 2).data(Qt::UserRole).toStringList(), test.references(channels));
}

void tst_NamedReferencesModel::referenceColour_data()
{
    QTest::addColumn<bool>("channels");
    QTest::addColumn<QStringList>("references");
    QTest::addColumn<bool>("red");

    // A channel is valid with at least two interfaces, all existing and mirrored. Each of the next
    // three rows breaks one of these conditions.
    QTest::newRow("channel of two mirrored") << true << QStringList({"a", "b"}) << false;
    QTest::newRow("channel of one") << true << QStringList({"a"}) << true;
    QTest::newRow("channel with a master") << true << QStringList({"a", "m"}) << true;
    QTest::newRow("channel with a missing interface") << true << QStringList({"a", "gone"}) << true;
    // For a CPU one existing address space is enough; none at all or a missing one is an error.
    QTest::newRow("CPU of one space") << false << QStringList({"data"}) << false;
    QTest::newRow("CPU without spaces") << false << QStringList() << true;
    QTest::newRow("CPU with a missing space") << false << QStringList({"gone"}) << true;
}

void tst_NamedReferencesModel::referenceColour()
{
    QFETCH(bool, channels);
    QFETCH(QStringList, references);
    QFETCH(bool, red);
    PagesUnderTest test;
    QAbstractItemModel* model = test.model(channels);

    // This role takes the list as it is. Missing names are stored as well and only coloured, as
    // the next check shows.
    QVERIFY(model->setData(model->index(0, 2), references, Qt::UserRole + 1));

    QCOMPARE(test.references(channels), references);
    QCOMPARE(model->index(0, 2).data(Qt::ForegroundRole).value<QColor>(), red ? QColor(Qt::red) : QColor(Qt::black));
    // A bad reference colours its own cell only; the rest of the row stays black.
    for (int column : {0, 1, 3})
    {
        QCOMPARE(model->index(0, column).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    }
}

void tst_NamedReferencesModel::editRoleSplitsAtBlanks_data()
{
    QTest::addColumn<bool>("channels");
    QTest::newRow("channels") << true;
    QTest::newRow("CPUs") << false;
}

void tst_NamedReferencesModel::editRoleSplitsAtBlanks()
{
    QFETCH(bool, channels);
    PagesUnderTest test;
    QAbstractItemModel* model = test.model(channels);
    QSignalSpy changed(test.page(channels), &ItemEditor::contentChanged);

    // Without a role, setData uses the edit role, which takes text. Runs of blanks and those at
    // the ends give no empty names, so this yields exactly "first" and "second", though the
    // component has neither.
    QVERIFY(model->setData(model->index(0, 2), "  first   second "));

    QCOMPARE(test.references(channels), QStringList({"first", "second"}));
    // The list is shown joined by single blanks, so the extra ones of the input are gone.
    QCOMPARE(model->index(0, 2).data().toString(), QString("first second"));
    QCOMPARE(changed.count(), 1);
}

void tst_NamedReferencesModel::missingNamesDropOnCommit_data()
{
    QTest::addColumn<bool>("channels");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("committed");

    // The master is offered too, although choosing it would turn the cell red: the editor lists
    // what exists, not what is valid.
    QTest::newRow("channels") << true << QStringList({"b", "gone"}) << QStringList({"a", "b", "m"})
                              << QStringList({"b"});
    QTest::newRow("CPUs") << false << QStringList({"gone", "data"}) << QStringList({"code", "data"})
                          << QStringList({"data"});
}

// Opens and commits the editor without touching a box, to show what the commit alone does to
// stored names that no longer exist.
void tst_NamedReferencesModel::missingNamesDropOnCommit()
{
    QFETCH(bool, channels);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, committed);
    PagesUnderTest test;
    QAbstractItemModel* model = test.model(channels);
    QVERIFY(model->setData(model->index(0, 2), stored, Qt::UserRole + 1));
    QAbstractItemDelegate* delegate = test.view(channels)->itemDelegate();
    // The delegate is given an index of the view's model, as the view itself would do.
    const QModelIndex cell = test.view(channels)->model()->index(0, 2);

    // The editor has no parent, so the scoped pointer must delete it.
    QScopedPointer<QWidget> editor(delegate->createEditor(nullptr, QStyleOptionViewItem(), cell));
    auto* collection = qobject_cast<EnumCollectionEditor*>(editor.data());
    QVERIFY(collection);
    delegate->setEditorData(collection, cell);
    QStringList boxes;
    for (const QCheckBox* box : collection->findChildren<QCheckBox*>())
    {
        boxes << box->text();
    }
    QCOMPARE(boxes, offered);
    // The commit writes the ticked names only. With "b" and "gone" stored, "gone" has no box to be
    // ticked, so "b" alone is left.
    delegate->setModelData(collection, test.view(channels)->model(), cell);
    QCOMPARE(test.references(channels), committed);

    // The name is edited in a line edit.
    const QModelIndex name = test.view(channels)->model()->index(0, 0);
    QScopedPointer<QWidget> line(delegate->createEditor(nullptr, QStyleOptionViewItem(), name));
    auto* lineEdit = qobject_cast<QLineEdit*>(line.data());
    QVERIFY(lineEdit);
    delegate->setEditorData(lineEdit, name);
    lineEdit->setText("renamed");
    delegate->setModelData(lineEdit, test.view(channels)->model(), name);
    // The table has a single row, so the index still points at the renamed item.
    QCOMPARE(name.data().toString(), QString("renamed"));
}

void tst_NamedReferencesModel::addAndRemove_data()
{
    QTest::addColumn<bool>("channels");
    QTest::addColumn<bool>("onRow");
    QTest::addColumn<int>("newRow");

    // With no current row the new item goes after the existing one, to row 1; with row 0 current
    // it is inserted before it and takes row 0.
    QTest::newRow("channel appended") << true << false << 1;
    QTest::newRow("channel before the row") << true << true << 0;
    QTest::newRow("CPU appended") << false << false << 1;
    QTest::newRow("CPU before the row") << false << true << 0;
}

void tst_NamedReferencesModel::addAndRemove()
{
    QFETCH(bool, channels);
    QFETCH(bool, onRow);
    QFETCH(int, newRow);
    PagesUnderTest test;
    QAbstractItemModel* model = test.model(channels);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Three signals write into one list, so their order relative to each other can be compared,
    // which separate spies would not show.
    QStringList order;
    connect(test.page(channels), &ItemEditor::childAdded, [&order](int row) { order << QString("added %1").arg(row); });
    connect(test.page(channels), &ItemEditor::childRemoved,
        [&order](int row) { order << QString("removed %1").arg(row); });
    connect(test.page(channels), &ItemEditor::contentChanged, [&order]() { order << "changed"; });

    // An invalid index stands for a click with no row under it.
    emit test.view(channels)->addItem(onRow ? model->index(0, 0) : QModelIndex());
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(newRow, 0).data().toString(), QString());
    QCOMPARE(model->index(newRow, 2).data(Qt::UserRole).toStringList(), QStringList());
    // Removing without a row is ignored: the log below has no entry for it.
    emit test.view(channels)->removeItem(QModelIndex());
    emit test.view(channels)->removeItem(model->index(newRow, 0));

    // The row signal comes before the general change signal, both when adding and when removing.
    QCOMPARE(order, QStringList({QString("added %1").arg(newRow), "changed", QString("removed %1").arg(newRow),
        "changed"}));
    QCOMPARE(model->rowCount(), 1);
}

void tst_NamedReferencesModel::refusedEdits_data()
{
    QTest::addColumn<bool>("channels");
    QTest::newRow("channels") << true;
    QTest::newRow("CPUs") << false;
}

void tst_NamedReferencesModel::refusedEdits()
{
    QFETCH(bool, channels);
    PagesUnderTest test;
    QAbstractItemModel* model = test.model(channels);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    QVERIFY(!model->setData(QModelIndex(), "x"));
    // The list role is accepted for the reference column only; on the name it is refused.
    QVERIFY(!model->setData(model->index(0, 0), QStringList({"x"}), Qt::UserRole + 1));
    QVERIFY(!model->setData(model->index(0, 0), "x", Qt::ToolTipRole));
    // There is only one row, so row 3 has no data.
    QVERIFY(!model->index(3, 0).data().isValid());
    // A refused write must also stay silent, or views would redraw and the page could report a
    // change that never happened.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model->index(0, 0).data().toString(), channels ? QString("link") : QString("core"));
}

QTEST_MAIN(tst_NamedReferencesModel)
#include "tst_NamedReferencesModel.moc"
