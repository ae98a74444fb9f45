#pragma once

// What the tests of the main window's creation slots share: a test library with a folder no
// write can create, the settings each test starts from, and readers of the written documents.

#include "MainWindowFixture.h"

#include <mainwindow/MainWindow.h>

#include <common/NewDesignDialog.h>
#include <common/VLNVEditor.h>
#include <library/LibraryHandler.h>
#include <library/LibraryItem.h>

#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QFile>
#include <QObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The base of the creation test classes; each calls setUp from its initTestCase, reset from its
// init and checkAnswered from its cleanup.
class CreationFixture : public QObject
{
protected:
    template <typename T>
    static QSharedPointer<T> readBack(MainWindow& window, const VLNV& vlnv)
    {
        return window.library()->getModel(vlnv).dynamicCast<T>();
    }

    static QStringList viewNames(const Component& component)
    {
        QStringList names;
        for (const QSharedPointer<View>& view : *component.getViews())
        {
            names.append(view->name());
        }
        return names;
    }

    // "name/type/width" of each column, in order.
    static QStringList columnsOf(const Design& design)
    {
        QStringList columns;
        for (const QSharedPointer<ColumnDesc>& column : design.getColumns())
        {
            columns.append(QStringLiteral("%1/%2/%3").arg(column->name()).arg(column->getContentType())
                               .arg(column->getWidth()));
        }
        return columns;
    }

    void setUp()
    {
        library_.reset(new TestLibrary);
        QVERIFY(library_->errors().isEmpty());
        QFile blocker(library_->path() + "/blocked");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("a plain file where a folder must go");
    }

    void reset()
    {
        MainWindowFixture::dialogs().reset();
        QSettings settings;
        settings.remove(QStringLiteral("Workspaces"));
        settings.remove(QStringLiteral("Policies"));
        settings.setValue(QStringLiteral("Platform/PluginsPath"), QStringList{pluginFolder_.path()});
        settings.setValue(QStringLiteral("General/showExitScreen"), false);
    }

    void checkAnswered() const
    {
        QCOMPARE(MainWindowFixture::dialogs().pendingAnswers(), 0);
    }

    QString folder(const QString& name) const
    {
        return library_->path() + "/created/" + name;
    }

    // A directory below a plain file, which no write can create.
    QString blockedFolder() const
    {
        return library_->path() + "/blocked/below";
    }

    void verifyNoBatchOpen(MainWindow& window)
    {
        // Outside a batch a write registers its document at once.
        static int probe = 0;
        auto probeComponent = QSharedPointer<Component>::create(MainWindowFixture::vlnvOf(
            VLNV::COMPONENT, QStringLiteral("acme:probe:probe%1:1.0").arg(++probe)));
        QVERIFY(window.library()->writeModelToFile(folder("probe"), probeComponent));
        QVERIFY(window.library()->contains(probeComponent->getVlnv()));
        QVERIFY(window.library()->getTreeRoot()->findItem(probeComponent->getVlnv()));
    }

    // A hierarchical HW component of its own, a copy of soc with its view "structure".
    VLNV copyOfSoc(MainWindow& window, const QString& name)
    {
        auto copy = readBack<Component>(window, TestLibrary::component("acme:ip:soc:1.0"));
        copy->setVlnv(TestLibrary::component("acme:ip:" + name + ":1.0"));
        copy->setSystemViews({});
        window.library()->writeModelToFile(folder(name), copy);
        return copy->getVlnv();
    }

    TestLibrary& library() const { return *library_; }

private:
    QTemporaryDir pluginFolder_;
    QScopedPointer<TestLibrary> library_;
};
