/*
 * Copies selected items of a software or system design diagram, pastes them back and checks what
 * the design then holds. select() turns short path strings into a scene selection, the diagram's
 * own copy and paste actions work on it, and pasteSummary() reduces the result to four text lines
 * for comparison. The table-driven test pastes twice, then steps back and forth through the undo
 * stack. The clipboard belongs to the whole application, so each test copies its own items before
 * it asks about pasting.
 */
#include "SystemCommandFixtures.h"

#include <designeditors/systemdesign/SWComponentItem.h>
#include <designeditors/systemdesign/SWPortItem.h>
#include <docmodel/designconfiguration/SWInstance.h>
#include <library/LibraryHandler.h>

#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include <algorithm>

using namespace SystemCommandFixtures;

namespace
{
// "sw" instances with their mappings, the design's "columns", the "top" interfaces and the
// "ports" of every draft instance, one line each.
QStringList pasteSummary(const LoadedDesign& loaded)
{
    QStringList instances;
    for (const QSharedPointer<SWInstance>& instance : loaded.design->getSWInstances())
    {
        // An unmapped instance prints as its bare name, a mapped one with its target, as in
        // "os>{uuid-cpu}". The design's own order is kept, so the expected lines also fix that
        // pasted instances come last.
        instances.append(instance->getInstanceName() +
            (instance->getMapping().isEmpty() ? QString() : QLatin1Char('>') + instance->getMapping()));
    }
    QStringList columns;
    for (const QSharedPointer<ColumnDesc>& column : loaded.design->getColumns())
    {
        columns.append(column->name());
    }
    QStringList top;
    for (const QSharedPointer<ApiInterface>& apiInterface : loaded.top->getApiInterfaces())
    {
        top.append(apiInterface->name());
    }
    for (const QSharedPointer<ComInterface>& comInterface : loaded.top->getComInterfaces())
    {
        top.append(comInterface->name());
    }
    QStringList ports;
    for (QGraphicsItem* item : loaded.diagram->items())
    {
        // The parent's type must be known before the cast, and a port without a parent must drop
        // out before that. Ports of packaged instances such as "drv" are left out, which is why
        // most rows expect an empty "ports " line.
        if (item->type() == SWPortItem::TYPE && item->parentItem() &&
            item->parentItem()->type() == SWComponentItem::TYPE &&
            !static_cast<SWComponentItem*>(item->parentItem())->getComponentModel()->getVlnv().isValid())
        {
            ports.append(static_cast<SWPortItem*>(item)->name());
        }
    }
    // The scene returns its items in stacking order, which a paste can change, so the names are
    // sorted to make the line comparable.
    ports.sort();
    const QString separator = QStringLiteral(", ");
    return {QStringLiteral("sw ") + instances.join(separator), QStringLiteral("columns ") + columns.join(separator),
        QStringLiteral("top ") + top.join(separator), QStringLiteral("ports ") + ports.join(separator)};
}

// "box:name", "column:name", or an end as the fixtures name it: "instance.port" or "interface".
QGraphicsItem* findItem(const LoadedDesign& loaded, const QString& path)
{
    if (path.startsWith(QLatin1String("box:")))
    {
        return loaded.box(path.mid(4));
    }
    if (path.startsWith(QLatin1String("column:")))
    {
        return loaded.column(path.mid(7));
    }
    return loaded.end(path);
}

// Replaces the whole selection, so an empty list simply deselects everything. A path that finds no
// item marks the test as failed but leaves only this helper; the calling test runs on.
void select(LoadedDesign& loaded, const QStringList& paths)
{
    loaded.diagram->clearSelection();
    for (const QString& path : paths)
    {
        QGraphicsItem* item = findItem(loaded, path);
        QVERIFY2(item, qPrintable(path));
        item->setSelected(true);
    }
}
}

class tst_SystemDesignClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copyAndPasteTwice_data();
    void copyAndPasteTwice();
    void copiedInterfacesPasteOnlyIntoSWDesigns();
    void copiedColumnsOfOneNameShareTheNextName();

private:
    // Built once in initTestCase() and used by every test, since each LoadedDesign takes its
    // handler from here.
    QScopedPointer<TestLibrary> library_;
};

void tst_SystemDesignClipboard::initTestCase()
{
    library_.reset(new TestLibrary);
    addComponents(*library_);
}

void tst_SystemDesignClipboard::copyAndPasteTwice_data()
{
    QTest::addColumn<bool>("onlySW");
    QTest::addColumn<DesignBuilder>("build");
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<QStringList>("target");
    QTest::addColumn<QStringList>("afterFirst");
    QTest::addColumn<QStringList>("afterSecond");

    // Neither instance has a stored position, so loading deals them round the columns: "drv" goes
    // to "left" and "draft" to "io". The empty component name is what makes "draft" a draft
    // instance.
    const DesignBuilder stack = [](Design& d) {
        addColumn(d, "left", ColumnTypes::COMPONENTS, 0);
        addColumn(d, "io", ColumnTypes::IO, 300);
        addSW(d, "drv", "driver");
        addSW(d, "draft", QString());
    };
    QTest::newRow("SW instance into the column at the cursor") << true << stack << QStringList{"box:drv"}
        << QStringList()
        << QStringList{"sw drv, draft, drv_0", "columns left, io", "top a, c", "ports "}
        << QStringList{"sw drv, draft, drv_0, drv_1", "columns left, io", "top a, c", "ports "};
    QTest::newRow("draft instance") << true << stack << QStringList{"box:draft"} << QStringList()
        << QStringList{"sw drv, draft, draft_0", "columns left, io", "top a, c", "ports "}
        << QStringList{"sw drv, draft, draft_0, draft_1", "columns left, io", "top a, c", "ports "};
    QTest::newRow("top-level interface into the IO column") << true << stack << QStringList{"a"} << QStringList()
        << QStringList{"sw drv, draft", "columns left, io", "top a, a_0, c", "ports "}
        << QStringList{"sw drv, draft", "columns left, io", "top a, a_0, a_1, c", "ports "};
    // The first pasted port keeps the name "uart" because the draft instance has no port yet. The
    // second finds it taken and becomes "uart_1", whereas instances, columns and top interfaces
    // start their numbers at 0.
    QTest::newRow("port onto a draft instance") << true << stack << QStringList{"drv.uart"}
        << QStringList{"box:draft"}
        << QStringList{"sw drv, draft", "columns left, io", "top a, c", "ports uart"}
        << QStringList{"sw drv, draft", "columns left, io", "top a, c", "ports uart, uart_1"};
    // "io" holds the draft instance and the top interfaces "a" and "c", so one paste must bring a
    // copy of each: "io_0", "draft_0", "a_0" and "c_0".
    QTest::newRow("column with its instances and interfaces") << true << stack << QStringList{"column:io"}
        << QStringList()
        << QStringList{"sw drv, draft, draft_0", "columns left, io, io_0", "top a, a_0, c, c_0", "ports "}
        << QStringList{"sw drv, draft, draft_0, draft_1", "columns left, io, io_0, io_1",
               "top a, a_0, a_1, c, c_0, c_1", "ports "};
    // "os" sits in the box "cpu" and "free" stands directly in the column. The summary lists
    // software instances but no hardware, so the missing "os_0" is what shows that the box's
    // contents were not pasted.
    QTest::newRow("column of a system design leaves its mapping boxes") << false
        << DesignBuilder([](Design& d) {
               addColumn(d, "hw", ColumnTypes::COMPONENTS, 0);
               addHW(d, "cpu", "core");
               addSW(d, "os", "driver", "{uuid-cpu}");
               addSW(d, "free", "driver");
           })
        << QStringList{"column:hw"} << QStringList()
        << QStringList{"sw os>{uuid-cpu}, free, free_0", "columns hw, hw_0", "top ", "ports "}
        << QStringList{"sw os>{uuid-cpu}, free, free_0, free_1", "columns hw, hw_0, hw_1", "top ", "ports "};
    QTest::newRow("SW instance into a mapping box") << false
        << DesignBuilder([](Design& d) {
               addColumn(d, "hw", ColumnTypes::COMPONENTS, 0);
               addHW(d, "cpu", "core");
               addSW(d, "free", "driver");
           })
        << QStringList{"box:free"} << QStringList{"box:cpu"}
        << QStringList{"sw free, free_0>{uuid-cpu}", "columns hw", "top ", "ports "}
        << QStringList{"sw free, free_0>{uuid-cpu}, free_1>{uuid-cpu}", "columns hw", "top ", "ports "};
}

void tst_SystemDesignClipboard::copyAndPasteTwice()
{
    QFETCH(bool, onlySW);
    QFETCH(DesignBuilder, build);
    QFETCH(QStringList, copied);
    QFETCH(QStringList, target);
    QFETCH(QStringList, afterFirst);
    QFETCH(QStringList, afterSecond);

    LoadedDesign loaded(library_->handler(), onlySW, build);
    QVERIFY(loaded.loaded);
    const QStringList before = pasteSummary(loaded);
    // Without this, data left by an earlier row could let canPaste() succeed even if this row's
    // copy had put nothing on the clipboard.
    QApplication::clipboard()->clear();

    select(loaded, copied);
    QVERIFY(loaded.diagram->canCopy());
    loaded.diagram->onCopyAction();

    select(loaded, target);
    QVERIFY(loaded.diagram->canPaste());
    loaded.diagram->onPasteAction();
    QCOMPARE(pasteSummary(loaded), afterFirst);
    // Selects the target again so that both pastes start from the same selection, whatever the
    // first one left selected.
    select(loaded, target);
    loaded.diagram->onPasteAction();
    QCOMPARE(pasteSummary(loaded), afterSecond);

    // Every pasted instance is an instance of its own, a draft one with its own component.
    QStringList uuids;
    QList<Component*> draftComponents;
    for (QGraphicsItem* item : loaded.diagram->items())
    {
        if (item->type() == SWComponentItem::TYPE)
        {
            auto* box = static_cast<SWComponentItem*>(item);
            uuids.append(box->getComponentInstance()->getUuid());
            if (!box->getComponentModel()->getVlnv().isValid())
            {
                draftComponents.append(box->getComponentModel().data());
            }
        }
    }
    // removeDuplicates() returns how many entries it took out, so 0 means that no two software
    // boxes share a UUID, originals included.
    QCOMPARE(uuids.removeDuplicates(), 0);
    QCOMPARE(std::unique(draftComponents.begin(), draftComponents.end()) - draftComponents.begin(),
        static_cast<long>(draftComponents.size()));

    // One paste must be one undo step, however much it brought in. For the "io" column a single
    // undo removes "io_1", "draft_1", "a_1" and "c_1" together, and the redo at the end must
    // restore the first paste under the same names.
    loaded.provider->undo();
    QCOMPARE(pasteSummary(loaded), afterFirst);
    loaded.provider->undo();
    QCOMPARE(pasteSummary(loaded), before);
    loaded.provider->redo();
    QCOMPARE(pasteSummary(loaded), afterFirst);
}

void tst_SystemDesignClipboard::copiedInterfacesPasteOnlyIntoSWDesigns()
{
    LoadedDesign software(library_->handler(), true, [](Design&) {});
    LoadedDesign system(library_->handler(), false, [](Design&) {});
    select(software, {"a"});
    software.diagram->onCopyAction();
    // With nothing selected in either diagram, and both reading the same clipboard, the kind of
    // design is what decides the two answers.
    software.diagram->clearSelection();
    QVERIFY(software.diagram->canPaste());
    QVERIFY(!system.diagram->canPaste());
}

// New names are sought against the columns already in the design, not against the others of the
// same paste. Two columns "n" therefore both become "n_0" instead of "n_0" and "n_1".
void tst_SystemDesignClipboard::copiedColumnsOfOneNameShareTheNextName()
{
    LoadedDesign loaded(library_->handler(), true, [](Design& d) {
        addColumn(d, "n", ColumnTypes::COMPONENTS, 0);
        addColumn(d, "n", ColumnTypes::COMPONENTS, 300);
    });
    select(loaded, {"column:n"});
    // Adds the second column "n" to the selection that select() made; index 1 tells it from the
    // first one of that name.
    loaded.column("n", 1)->setSelected(true);
    loaded.diagram->onCopyAction();
    loaded.diagram->clearSelection();
    loaded.diagram->onPasteAction();
    QCOMPARE(pasteSummary(loaded).at(1), QStringLiteral("columns n, n, n_0, n_0"));
}

QTEST_MAIN(tst_SystemDesignClipboard)
#include "tst_SystemDesignClipboard.moc"
