#pragma once

#include "SystemDesignFixtures.h"

#include "support/ScriptedUserDialogs.h"

#include <common/AssistedLineEdit.h>
#include <common/LineEditEx.h>
#include <common/VLNVEditor.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/View.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <library/LibraryHandler.h>

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QRadioButton>
#include <QtTest>

// The HW components and the system design that the tests of moving and copying a system design
// onto other hardware share, written to a test library.
namespace SystemSwitchFixtures
{
using namespace SystemDesignFixtures;

inline VLNV component(const QString& name)
{
    return vlnv(VLNV::COMPONENT, name);
}

// A HW component with the hierarchical views "hw" and "hw2" on one HW design, and optionally the
// system views named.
inline QSharedPointer<Component> hardware(const QString& name, const QStringList& systemViews)
{
    auto hw = QSharedPointer<Component>::create(component(name));
    hw->setImplementation(CorvenaAttribute::HW);
    auto instantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("hw_design"));
    instantiation->setDesignReference(
        QSharedPointer<ConfigurableVLNVReference>::create(vlnv(VLNV::DESIGN, name + ".design")));
    hw->getDesignInstantiations()->append(instantiation);
    for (const QString& viewName : {QStringLiteral("hw"), QStringLiteral("hw2")})
    {
        auto view = QSharedPointer<View>::create();
        view->setName(viewName);
        view->setDesignInstantiationRef(QStringLiteral("hw_design"));
        hw->getModel()->getViews()->append(view);
    }
    QList<QSharedPointer<SystemView>> views;
    for (const QString& viewName : systemViews)
    {
        auto view = QSharedPointer<SystemView>::create(viewName);
        view->setHierarchyRef(vlnv(VLNV::DESIGN, name + "." + viewName + ".sysdesign"));
        view->setHWViewRef(QStringLiteral("hw"));
        views.append(view);
    }
    hw->setSystemViews(views);
    return hw;
}

// "board" maps its system view "system" (the design board.sysdesign: SW instance "app" on the
// CPU "cpu0", without a configuration) onto its view "hw"; "soc" has the system views sys and
// sys2 already.
inline void fillLibrary(TestLibrary& library)
{
    addComponents(library);
    for (const QString& name : {QStringLiteral("board"), QStringLiteral("soc")})
    {
        auto design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, name + ".design"));
        addHW(*design, "cpu0", "core");
        library.add(design, name);
    }
    auto system = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "board.system.sysdesign"));
    addSW(*system, "app", "driver", "{uuid-cpu0}");
    library.add(system, "board");
    library.add(hardware("board", {"system"}), "board");
    library.add(hardware("soc", {"sys", "sys2"}), "soc");
    library.handler()->rescanLibrary();
}

inline QSharedPointer<Component> readComponent(TestLibrary& library, const QString& name)
{
    library.handler()->rescanLibrary();
    return library.handler()->getModel(component(name)).dynamicCast<Component>();
}

inline QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Names the target in the switch dialog, checks the proposal, and chooses the action and, when
// the dialog offers it, the HW view.
inline ScriptedUserDialogs::DialogScript switchAnswer(const QString& viewName, bool copy,
    const QString& hwView = QString())
{
    return [viewName, copy, hwView](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Switch HW"));
        QCOMPARE(dialog.findChild<LineEditEx*>()->text(), QStringLiteral("sys3"));
        dialog.findChild<LineEditEx*>()->setText(viewName);
        if (!hwView.isEmpty())
        {
            for (QComboBox* selector : dialog.findChildren<QComboBox*>())
            {
                if (selector->findText(hwView) >= 0)
                {
                    selector->setCurrentText(hwView);
                }
            }
        }
        if (copy)
        {
            dialog.findChildren<QRadioButton*>().at(1)->click();
            const QList<AssistedLineEdit*> fields =
                dialog.findChild<VLNVEditor*>()->findChildren<AssistedLineEdit*>();
            fields.at(0)->setText("corvena.org");
            fields.at(1)->setText("sys");
            fields.at(2)->setText("copy");
            fields.at(3)->setText("1.0");
        }
        dialog.accept();
    };
}
}
