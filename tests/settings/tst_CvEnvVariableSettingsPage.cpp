/*
 * Checks how environment variables asked for by plug-ins are merged with those stored under
 * "CvVariables", and how they are edited, checked and written back. Most tests use CvEnvVarModel
 * directly; those about refused names go through the table view of a CvEnvVariableSettingsPage,
 * because the page decides whether the names are acceptable. storeVariables() prepares the
 * settings and rows() turns a model into comparable text. init() clears the settings and the
 * scripted dialogs, so every test starts with nothing stored.
 */
#include "ScriptedUserDialogs.h"
#include "pluginhost/plugins/QuietPlugin.h"

#include <settings/CvEnvVarModel.h>
#include <settings/CvEnvVariableSettingsPage.h>

#include <common/EditableTableView.h>
#include <common/LineEditDelegate.h>
#include <pluginhost/IPlugin.h>

#include <QColor>
#include <QSettings>
#include <QtTest>

namespace
{
// A plug-in that only asks for programs.
class RequiringPlugin : public QuietPlugin<IPlugin>
{
public:
    explicit RequiringPlugin(const QList<ExternalProgramRequirement>& requirements) : requirements_(requirements) {}

    QString getName() const override { return QStringLiteral("Requiring"); }
    QList<ExternalProgramRequirement> getProgramRequirements() override { return requirements_; }

private:
    QList<ExternalProgramRequirement> requirements_;
};

// The list under "variableNames" says which variables exist; the other keys hold their parts.
// "tool" gets the value "tool value", the suffix "tool suffix" and so on, so a misplaced part can
// be recognised.
void storeVariables(QSettings& settings, const QStringList& names)
{
    settings.setValue("CvVariables/variableNames", names);
    for (const QString& name : names)
    {
        settings.setValue("CvVariables/" + name + "/value", name + " value");
        settings.setValue("CvVariables/" + name + "/suffix", name + " suffix");
        settings.setValue("CvVariables/" + name + "/description", name + " description");
    }
}

// Each row as "name=value|suffix|description".
QStringList rows(const CvEnvVarModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        // One arg() call with all four texts fills the places together, so a "%1" inside a value
        // would not be replaced in turn.
        texts.append(QStringLiteral("%1=%2|%3|%4")
                         .arg(model.index(row, 0).data().toString(), model.index(row, 1).data().toString(),
                             model.index(row, 2).data().toString(), model.index(row, 3).data().toString()));
    }
    return texts;
}
}

class tst_CvEnvVariableSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void rowsFromPluginsAndSettings_data();
    void rowsFromPluginsAndSettings();
    void editing_data();
    void editing();
    void headersAndColours();
    void applyRewritesTheGroup();
    void unnamedVariableIsRefused();
    void namesWithKeySeparatorsAreRefused_data();
    void namesWithKeySeparatorsAreRefused();

private:
    // Of these three requirements only two become rows, since the one without a name is dropped.
    RequiringPlugin plugin_{{{"QUARTUS", "Where the fitter lies", "Programs (*.exe)"},
        {"", "nameless", ""}, {"ModelSim", "The simulator", ""}}};
    // Asks for a name that plugin_ has already given, with another description and filter, to show
    // that the first request is the one kept.
    RequiringPlugin second_{{{"QUARTUS", "Asked twice", "*"}}};
};

void tst_CvEnvVariableSettingsPage::init()
{
    QSettings().clear();
    ScriptedUserDialogs::current().reset();
}

void tst_CvEnvVariableSettingsPage::rowsFromPluginsAndSettings_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("expected");

    // The rows are sorted by name, not in the order of the requests, and their values are empty.
    QTest::newRow("plug-in variables never stored")
        << QStringList() << QStringList{"ModelSim=||The simulator", "QUARTUS=|Programs (*.exe)|Where the fitter lies"};
    // Only the value comes from the settings. The name's spelling, the suffix and the description
    // stay those of the plug-in.
    QTest::newRow("a stored name of a plug-in variable in other case")
        << QStringList{"quartus"}
        << QStringList{"ModelSim=||The simulator", "QUARTUS=quartus value|Programs (*.exe)|Where the fitter lies"};
    QTest::newRow("own variables sorted without regard to case")
        << QStringList{"zeta", "Alpha"}
        << QStringList{"Alpha=Alpha value|Alpha suffix|Alpha description", "ModelSim=||The simulator",
                       "QUARTUS=|Programs (*.exe)|Where the fitter lies", "zeta=zeta value|zeta suffix|zeta description"};
    // The first spelling makes the row and gives its suffix and description; the second finds that
    // row and replaces only its value.
    QTest::newRow("stored names differing in case make one row")
        << QStringList{"Tool", "TOOL"}
        << QStringList{"ModelSim=||The simulator", "QUARTUS=|Programs (*.exe)|Where the fitter lies",
                       "Tool=TOOL value|Tool suffix|Tool description"};
}

void tst_CvEnvVariableSettingsPage::rowsFromPluginsAndSettings()
{
    QFETCH(QStringList, stored);
    QSettings settings;
    storeVariables(settings, stored);
    CvEnvVarModel model(settings, {&plugin_, &second_});
    QTEST(rows(model), "expected");
}

// "editable" is the flag that lets a user type into the cell, "accepted" the result of setData().
// The two differ for the suffix of an own variable and for a name that is already taken.
void tst_CvEnvVariableSettingsPage::editing_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("plug-in value") << "QUARTUS" << 1 << "/opt/q" << true << true;
    QTest::newRow("plug-in name") << "QUARTUS" << 0 << "Q2" << false << false;
    QTest::newRow("plug-in suffix") << "QUARTUS" << 2 << "*.bat" << false << false;
    QTest::newRow("plug-in description") << "QUARTUS" << 3 << "other" << false << false;
    QTest::newRow("own name") << "tool" << 0 << "hammer" << true << true;
    // "ModelSim" comes from the plug-in, and names that differ only in case count as equal.
    QTest::newRow("own name taken in other case") << "tool" << 0 << "modelsim" << true << false;
    // The check for a taken name does not leave out the row being edited, so changing only the
    // case of a name is refused.
    QTest::newRow("own name in other case, the row included") << "tool" << 0 << "TOOL" << true << false;
    QTest::newRow("own suffix is pasted, not typed") << "tool" << 2 << "*.sh" << false << true;
    QTest::newRow("own description") << "tool" << 3 << "mine" << true << true;
}

void tst_CvEnvVariableSettingsPage::editing()
{
    QFETCH(QString, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QSettings settings;
    storeVariables(settings, {"tool"});
    CvEnvVarModel model(settings, {&plugin_});
    // Sorting decides the row number, so the row is looked up by its name. first() requires a hit,
    // hence each data row must name an existing variable.
    const int rowIndex = model.match(model.index(0, 0), Qt::DisplayRole, row, 1, Qt::MatchExactly).first().row();
    const QModelIndex cell = model.index(rowIndex, column);
    const QString before = cell.data().toString();
    QSignalSpy changed(&model, &CvEnvVarModel::dataChanged);

    QTEST(bool(model.flags(cell) & Qt::ItemIsEditable), "editable");
    QTEST(model.setData(cell, text), "accepted");
    QFETCH(bool, accepted);
    QCOMPARE(cell.data().toString(), accepted ? text : before);
    // A refused edit must neither change the cell nor announce a change.
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    // Only the edit role, which setData() uses by default, may change a cell.
    QVERIFY(!model.setData(cell, text, Qt::DisplayRole));
    // The model has three rows here, so row 9 gives no usable index.
    QVERIFY(!model.setData(model.index(9, column), text));
}

void tst_CvEnvVariableSettingsPage::headersAndColours()
{
    QSettings settings;
    CvEnvVarModel model(settings, {&plugin_});
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
    {
        headers.append(model.headerData(column, Qt::Horizontal).toString());
    }
    QCOMPARE(headers, (QStringList{"Name", "Value", "File Suffix", "Description"}));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    // Row 0 is "ModelSim", a plug-in variable: the name, which cannot be edited, is tinted, while
    // the value, which can, is white.
    QCOMPARE(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor("LemonChiffon"));
    QCOMPARE(model.index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    // Cells have no children, so asking below one must give 0, as Qt expects of a table model.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
}

// A removed plug-in variable loses its stored value and comes back empty.
void tst_CvEnvVariableSettingsPage::applyRewritesTheGroup()
{
    QSettings settings;
    storeVariables(settings, {"quartus", "tool"});
    // No entry in "variableNames" mentions "stale", so this key shows whether apply() empties the
    // group before writing.
    settings.setValue("CvVariables/stale/value", "left over");
    {
        CvEnvVarModel model(settings, {&plugin_});
        model.onRemoveItem(model.match(model.index(0, 0), Qt::DisplayRole, "QUARTUS").first());
        // The new row goes in at the given index, so row 0 is now the unnamed one and can be named
        // next. "ModelSim", which moved down, would refuse a new name.
        model.onAddItem(model.index(0, 0));
        model.setData(model.index(0, 0), "added");
        model.apply(settings);
    }
    QCOMPARE(settings.value("CvVariables/variableNames").toStringList(), (QStringList{"added", "ModelSim", "tool"}));
    // The fallback "missing" tells a stored empty value from a key that does not exist: plug-in
    // variables are written even without a value.
    QCOMPARE(settings.value("CvVariables/ModelSim/value", "missing").toString(), QString());
    QCOMPARE(settings.value("CvVariables/tool/value").toString(), QString("tool value"));
    QVERIFY(!settings.contains("CvVariables/quartus/value"));
    QVERIFY(!settings.contains("CvVariables/stale/value"));

    // The plug-in still asks for "QUARTUS", so a new model lists it again, without the former
    // "quartus value".
    CvEnvVarModel again(settings, {&plugin_});
    QVERIFY(rows(again).contains("QUARTUS=|Programs (*.exe)|Where the fitter lies"));
}

void tst_CvEnvVariableSettingsPage::unnamedVariableIsRefused()
{
    QSettings settings;
    CvEnvVariableSettingsPage page(settings, {&plugin_});
    auto* view = page.findChild<EditableTableView*>();
    QVERIFY(qobject_cast<LineEditDelegate*>(view->itemDelegate()));
    // The model keeps the order itself, so the view must not sort as well.
    QVERIFY(!view->isSortingEnabled());
    QVERIFY(page.prevalidate());
    QVERIFY(page.validate());

    // An invalid index stands for no selected row; the unnamed row is added to the two plug-in
    // rows.
    emit view->addItem(QModelIndex());
    QCOMPARE(view->model()->rowCount(), 3);
    QVERIFY(!page.prevalidate());
    // prevalidate() above opened no message box, but onPageChange() does, so the answer is queued
    // only now.
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    QVERIFY(!page.onPageChange());
    const ScriptedUserDialogs::Request refusal = ScriptedUserDialogs::current().requests().last();
    QCOMPARE(refusal.message.icon, QMessageBox::Critical);
    QCOMPARE(refusal.message.title, QString("Corvena"));
    QCOMPARE(refusal.message.text, QString("All environment variables must have defined name."));

    // Applying in spite of the refusal leaves the unnamed row out; otherwise its key would have an
    // empty part, as in "CvVariables//value".
    page.apply();
    QCOMPARE(settings.value("CvVariables/variableNames").toStringList(), (QStringList{"ModelSim", "QUARTUS"}));
    QVERIFY(!settings.contains("CvVariables//value"));
}

void tst_CvEnvVariableSettingsPage::namesWithKeySeparatorsAreRefused_data()
{
    QTest::addColumn<QString>("separated");
    QTest::newRow("trailing slash") << "tool/";
    QTest::newRow("slash inside") << "tool/x";
    QTest::newRow("backslash") << "tool\\";
}

// The settings file takes "/" and "\\" apart, so "tool" and "tool/" would share a key and one value
// would be lost after OK: such a name keeps the dialog open until it is renamed.
void tst_CvEnvVariableSettingsPage::namesWithKeySeparatorsAreRefused()
{
    QFETCH(QString, separated);
    QSettings settings;
    // Without plug-ins the two rows added below are the only ones, "tool" in row 0 and the
    // separated name in row 1.
    CvEnvVariableSettingsPage page(settings, {});
    auto* view = page.findChild<EditableTableView*>();
    QAbstractItemModel* model = view->model();
    for (const QString& name : {QStringLiteral("tool"), separated})
    {
        emit view->addItem(QModelIndex());
        const int row = model->rowCount() - 1;
        // The model itself takes a name with a separator; the refusal comes from the page.
        QVERIFY(model->setData(model->index(row, CvEnvVarModel::NAME_COLUMN), name));
        QVERIFY(model->setData(model->index(row, CvEnvVarModel::VALUE_COLUMN), name + " value"));
    }
    QVERIFY(!page.prevalidate());
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    QVERIFY(!page.onPageChange());
    const ScriptedUserDialogs::Request refusal = ScriptedUserDialogs::current().requests().last();
    QCOMPARE(refusal.message.icon, QMessageBox::Critical);
    // The message ends with the offending name, so for "tool/" its last characters are "tool/.".
    QCOMPARE(refusal.message.text, "Environment variable names must not contain \"/\" or \"\\\": " + separated + ".");

    // Renaming row 1 is enough to let the page close, and no further answer is queued because no
    // message may appear.
    QVERIFY(model->setData(model->index(1, CvEnvVarModel::NAME_COLUMN), "tool2"));
    QVERIFY(page.prevalidate());
    QVERIFY(page.onPageChange());
    page.apply();
    // A new model reads the settings back to show that both values were stored under keys of their
    // own. The second keeps the text it was given before the renaming, for example "tool2=tool/
    // value||".
    CvEnvVarModel stored(settings, {});
    QCOMPARE(rows(stored), (QStringList{"tool=tool value||", "tool2=" + separated + " value||"}));
}

QTEST_MAIN(tst_CvEnvVariableSettingsPage)
#include "tst_CvEnvVariableSettingsPage.moc"
