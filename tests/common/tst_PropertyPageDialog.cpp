/*
 * Checks in which order PropertyPageDialog questions, validates and applies its pages, and that
 * ListSelectDialog accepts on a double click. PagedDialog supplies a shown dialog with three
 * LoggingPage objects, whose public flags decide how they answer. Pages write their validate and
 * apply calls into one shared log, so a single list comparison covers the order across pages.
 */
#include <common/ListSelectDialog.h>
#include <common/PropertyPageDialog.h>
#include <common/PropertyPageView.h>

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace
{
// Records into a shared log what the dialog asks of it.
class LoggingPage : public PropertyPageView
{
public:
    LoggingPage(const QString& name, QStringList* log) : name_(name), log_(log) {}

    bool prevalidate() const override { return prevalid; }
    bool validate() override { *log_ << name_ + " validate"; return valid; }
    // Also records whether the dialog was still on screen, which lets the expected logs demand
    // that it is closed before the pages apply.
    void apply() override { *log_ << name_ + " apply " + (dialogVisible() ? "open" : "closed"); }
    bool onPageChange() override { return mayLeave; }

    // By default a page agrees to everything; a test switches off the one answer it is about.
    bool prevalid = true;
    bool valid = true;
    bool mayLeave = true;

private:
    // window() is the top-level widget, thus the dialog once the page has been added to it.
    bool dialogVisible() const { return window()->isVisible(); }

    QString name_;
    QStringList* log_;
};

struct PagedDialog
{
    explicit PagedDialog(PropertyPageDialog::ApplyMode mode)
        : dialog(QSize(48, 48), PropertyPageDialog::VIEW_ICONS, mode)
    {
        for (const char* name : {"first", "second", "third"})
        {
            auto* page = new LoggingPage(name, &log);
            pages.append(page);
            dialog.addPage(QIcon(), name, page);
        }
        dialog.finalizePages();
        dialog.show();
    }

    // The pages hold the address of this list, so it is declared ahead of the dialog: members are
    // destroyed in reverse order and the log goes after the dialog.
    QStringList log;
    QList<LoggingPage*> pages;
    PropertyPageDialog dialog;
};
}

class tst_PropertyPageDialog : public QObject
{
    Q_OBJECT

private slots:
    void firstPageIsCurrentAfterAdding();
    void pageThatRefusesToBeLeftStaysSelected();
    void okFollowsPrevalidation();
    void accept_data();
    void accept();
    void listSelectAcceptsOnDoubleClick();
};

void tst_PropertyPageDialog::firstPageIsCurrentAfterAdding()
{
    PagedDialog paged(PropertyPageDialog::APPLY_CURRENT);
    QCOMPARE(paged.dialog.pageList()->currentRow(), 0);
}

void tst_PropertyPageDialog::pageThatRefusesToBeLeftStaysSelected()
{
    PagedDialog paged(PropertyPageDialog::APPLY_CURRENT);
    paged.pages.at(0)->mayLeave = false;
    paged.dialog.pageList()->setCurrentRow(2);
    // The refused jump to row 2 must also be undone in the list, so that the selected row and the
    // page shown stay in step.
    QCOMPARE(paged.dialog.pageList()->currentRow(), 0);
    QVERIFY(paged.pages.at(0)->isVisible());
}

void tst_PropertyPageDialog::okFollowsPrevalidation()
{
    PagedDialog paged(PropertyPageDialog::APPLY_CURRENT);
    paged.pages.at(1)->prevalid = false;
    paged.dialog.pageList()->setCurrentRow(1);
    QVERIFY(!paged.dialog.okButton()->isEnabled());
    paged.pages.at(1)->prevalid = true;
    // Setting the flag alone goes unnoticed; this signal makes the dialog ask prevalidate() again.
    emit paged.pages.at(1)->contentChanged();
    QVERIFY(paged.dialog.okButton()->isEnabled());
}

void tst_PropertyPageDialog::accept_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("invalidPage");
    QTest::addColumn<QStringList>("expectedLog");
    QTest::addColumn<bool>("accepted");

    // -1 stands for no invalid page. The log names "second" because accept() moves to row 1 before
    // it clicks OK.
    QTest::newRow("current page only") << int(PropertyPageDialog::APPLY_CURRENT) << -1
        << QStringList({"second validate", "second apply closed"}) << true;
    QTest::newRow("current page invalid") << int(PropertyPageDialog::APPLY_CURRENT) << 1
        << QStringList({"second validate"}) << false;
    QTest::newRow("all pages, validated before any applies") << int(PropertyPageDialog::APPLY_ALL) << -1
        << QStringList({"first validate", "second validate", "third validate", "first apply closed",
               "second apply closed", "third apply closed"})
        << true;
    // Validation stops at the first page that fails: the third is never asked, and not even the
    // valid first page is applied.
    QTest::newRow("all pages, one invalid") << int(PropertyPageDialog::APPLY_ALL) << 1
        << QStringList({"first validate", "second validate"}) << false;
}

void tst_PropertyPageDialog::accept()
{
    QFETCH(int, mode);
    QFETCH(int, invalidPage);
    QFETCH(QStringList, expectedLog);
    QFETCH(bool, accepted);
    PagedDialog paged(static_cast<PropertyPageDialog::ApplyMode>(mode));
    // Leaving the first page calls its onPageChange(), which writes nothing, so the log is still
    // empty when OK is clicked.
    paged.dialog.pageList()->setCurrentRow(1);
    if (invalidPage >= 0)
    {
        paged.pages.at(invalidPage)->valid = false;
    }
    paged.dialog.okButton()->click();
    QCOMPARE(paged.log, expectedLog);
    QCOMPARE(paged.dialog.result() == QDialog::Accepted, accepted);
    // A refused dialog stays open for correction.
    QCOMPARE(paged.dialog.isVisible(), !accepted);
}

void tst_PropertyPageDialog::listSelectAcceptsOnDoubleClick()
{
    ListSelectDialog dialog;
    dialog.list.addItems({"main.c", "util.c"});
    dialog.show();
    QCOMPARE(dialog.label.text(), QStringLiteral("Select item:"));
    QListWidgetItem* item = dialog.list.item(1);
    // Emitting the signal by hand selects nothing, so the current item has to be set separately.
    dialog.list.setCurrentItem(item);
    emit dialog.list.itemDoubleClicked(item);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.list.currentItem()->text(), QStringLiteral("util.c"));
}

QTEST_MAIN(tst_PropertyPageDialog)
#include "tst_PropertyPageDialog.moc"
