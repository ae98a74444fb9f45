/*
 * Checks that the program's dynamic symbol table defines each listed helper, one signature per
 * data row. The table is read with nm, demangled, and then searched line by line. Without nm on
 * the machine the rows are skipped, while an nm run that gives nothing fails them.
 */
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// Plug-ins bind to these helpers of the program by name when they are loaded.
class tst_ProgramExports : public QObject
{
    Q_OBJECT

private slots:
    void programExportsHelpers_data();
    void programExportsHelpers();

private:
    QString dynamicSymbols();
    QString symbols_;
};

// Runs nm on the first call and keeps the output for the later rows. A failed run leaves symbols_
// empty, so the next row tries again.
QString tst_ProgramExports::dynamicSymbols()
{
    if (symbols_.isEmpty())
    {
        QProcess nm;
        // -D selects the dynamic symbols, which the loader can bind to, and -C demangles them into
        // readable signatures.
        nm.start(QStringLiteral("nm"), {QStringLiteral("-DC"), QStringLiteral(CORVENA_PROGRAM)});
        if (nm.waitForFinished(60000) && nm.exitCode() == 0)
        {
            symbols_ = QString::fromLocal8Bit(nm.readAllStandardOutput());
        }
    }
    return symbols_;
}

void tst_ProgramExports::programExportsHelpers_data()
{
    QTest::addColumn<QString>("signature");

    // The text must equal the demangled form to the letter: "QString const&" rather than "const
    // QString&", flags written out as QFlags, and no default arguments.
    QTest::newRow("str2Uint") << "Utils::str2Uint(QString const&)";
    QTest::newRow("str2Int") << "Utils::str2Int(QString const&)";
    QTest::newRow("getCurrentUser") << "Utils::getCurrentUser()";
    QTest::newRow("ComboSelector") << "ComboSelector::ComboSelector(QWidget*, QString, QFlags<Qt::WindowType>)";
    QTest::newRow("execDialog") << "ComboSelector::execDialog()";
    QTest::newRow("selectGroupType") << "ComboSelector::selectGroupType(QWidget*, QString, QString)";
    QTest::newRow("selectFileType") << "ComboSelector::selectFileType(QWidget*, QString, QString)";
    QTest::newRow("selectBusInterface")
        << "ComboSelector::selectBusInterface(QSharedPointer<Component>, QWidget*, QString, QString)";
    QTest::newRow("selectFileSet")
        << "ComboSelector::selectFileSet(QSharedPointer<Component>, QWidget*, QString, QString)";
    QTest::newRow("selectView") << "ComboSelector::selectView(QSharedPointer<Component>, QWidget*, QString, QString)";
    QTest::newRow("ViewSelector")
        << "ViewSelector::ViewSelector(ViewSelector::ViewType, QSharedPointer<Component>, QWidget*, bool)";
    QTest::newRow("ViewSelector::refresh") << "ViewSelector::refresh()";
    QTest::newRow("ViewSelector::selectView") << "ViewSelector::selectView(QString)";
    QTest::newRow("viewSelected") << "ViewSelector::viewSelected(QString)";
}

void tst_ProgramExports::programExportsHelpers()
{
    QFETCH(QString, signature);
    if (QStandardPaths::findExecutable(QStringLiteral("nm")).isEmpty())
    {
        QSKIP("nm is not installed");
    }
    const QString symbols = dynamicSymbols();
    QVERIFY2(!symbols.isEmpty(), "nm listed no dynamic symbols of the program");

    bool defined = false;
    // The blank put before the signature makes it match a whole name, not the tail of a longer
    // one. Asking for " T " leaves out symbols the program merely refers to, which nm marks with
    // U.
    for (const QString& line : symbols.split(QLatin1Char('\n')))
    {
        // A defined text symbol: "<address> T <name>".
        defined |= line.endsWith(QLatin1Char(' ') + signature) && line.contains(QStringLiteral(" T "));
    }
    QVERIFY2(defined, qPrintable(signature));
}

// No application object is needed, since waitForFinished() works without an event loop.
QTEST_APPLESS_MAIN(tst_ProgramExports)
#include "tst_ProgramExports.moc"
