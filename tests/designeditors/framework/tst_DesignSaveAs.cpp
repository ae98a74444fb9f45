#include <designeditors/framework/DesignSaveAs.h>

#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
}

class tst_DesignSaveAs : public QObject
{
    Q_OBJECT

private slots:
    void documentNames_data();
    void documentNames();
    void filesCarriedAlong();
};

void tst_DesignSaveAs::documentNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("configuration");
    QTest::newRow("suffix dropped") << "cpu.comp" << "cpu.design" << "cpu.designcfg";
    QTest::newRow("no suffix") << "cpu" << "cpu.design" << "cpu.designcfg";
    QTest::newRow("every occurrence, also inside") << "a.comp.b.comp" << "a.b.design" << "a.b.designcfg";
    QTest::newRow("letter case kept") << "cpu.COMP" << "cpu.COMP.design" << "cpu.COMP.designcfg";
}

void tst_DesignSaveAs::documentNames()
{
    QFETCH(QString, name);
    const VLNV component(VLNV::COMPONENT, "corvena.org", "sys", name, "2.0");
    const VLNV design = DesignSaveAs::designVLNV(component);
    QCOMPARE(design.getType(), VLNV::DESIGN);
    QCOMPARE(design.getVendor() + design.getLibrary() + design.getVersion(), QStringLiteral("corvena.orgsys2.0"));
    QTEST(design.getName(), "design");
    QTEST(DesignSaveAs::configurationVLNV(component).getName(), "configuration");
    QCOMPARE(DesignSaveAs::configurationVLNV(component).getType(), VLNV::DESIGNCONFIGURATION);
}

void tst_DesignSaveAs::filesCarriedAlong()
{
    QTemporaryDir root;
    const QString source = root.path() + "/old";
    const QString target = root.path() + "/new";
    writeFile(source + "/src/main.c", "int main(void);\n");
    writeFile(source + "/taken.c", "old\n");
    writeFile(target + "/taken.c", "kept\n");

    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "sys", "cpu", "1.0"));
    auto files = QSharedPointer<FileSet>::create(QStringLiteral("sources"));
    for (const QString& name : {QStringLiteral("src/main.c"), QStringLiteral("../shared/util.c"),
             QStringLiteral("taken.c"), QStringLiteral("missing.c"), QStringLiteral("/opt/abs.c"),
             QStringLiteral("https://corvena.org/lib.c")})
    {
        files->getFiles()->append(QSharedPointer<File>::create(name));
    }
    component->getFileSets()->append(files);

    const QStringList failures = DesignSaveAs::copyComponentFiles(component, source, target);

    QVERIFY(QFileInfo::exists(target + "/src/main.c"));
    QCOMPARE(files->getFiles()->at(1)->name(), QDir::cleanPath(source + "/../shared/util.c"));
    QCOMPARE(files->getFiles()->at(4)->name(), QStringLiteral("/opt/abs.c"));
    QCOMPARE(files->getFiles()->at(5)->name(), QStringLiteral("https://corvena.org/lib.c"));
    QFile kept(target + "/taken.c");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept\n"));
    QCOMPARE(failures.size(), 2);
    QVERIFY(failures.at(0).contains(QStringLiteral("exists already")));
    // Mended: the message gave no reason.
    QCOMPARE(failures.at(1), QString("The file %1/missing.c could not be copied to %2/missing.c. "
                                     "No such file or directory.").arg(source, target));
}

QTEST_MAIN(tst_DesignSaveAs)

#include "tst_DesignSaveAs.moc"
