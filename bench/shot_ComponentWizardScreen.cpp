// The component wizard of a hardware component on a laptop's 1280 x 800 screen: every page in
// turn must keep the wizard, with the title bar the window manager gives it, and its Back, Next,
// Finish and Cancel buttons within the screen's available room, the pages scrolling where they
// need more; the picture is of the whole screen on the views page. Ends with 1 when a button
// leaves the screen, the wizard has no frame or the picture could not be written.
//   shot_ComponentWizardScreen <picture>

#include "ShotFiles.h"
#include "ShotFrame.h"
#include "ShotSettle.h"

#include "support/TestLibrary.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/View.h>
#include <library/LibraryHandler.h>
#include <pluginhost/PluginManager.h>
#include <wizards/ComponentWizard.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>

static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

namespace
{
QSharedPointer<Component> uart()
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, QStringLiteral("corvena.org"),
        QStringLiteral("ip"), QStringLiteral("uart_lite"), QStringLiteral("1.0")));
    component->setImplementation(CorvenaAttribute::HW);
    component->setHierarchy(CorvenaAttribute::IP);
    for (const QString& name : {QStringLiteral("clk"), QStringLiteral("rst_n"), QStringLiteral("rx"),
             QStringLiteral("tx"), QStringLiteral("irq")})
    {
        component->getPorts()->append(QSharedPointer<Port>::create(name));
    }
    component->getViews()->append(QSharedPointer<View>::create(QStringLiteral("rtl")));
    return component;
}

// Where the wizard, its title bar or a button of it lies outside the room, or the window manager
// gave it no frame; empty when everything is inside.
QString outside(const QWizard& wizard, const QRect& room)
{
    QString problems = frameFault(wizard, QStringLiteral("the wizard"));
    const QRect frame = frameOnScreen(wizard);
    if (!room.contains(frame))
    {
        problems += QStringLiteral("the wizard at %1,%2 %3x%4; ").arg(frame.x()).arg(frame.y()).arg(frame.width())
            .arg(frame.height());
    }
    for (const QWizard::WizardButton which : {QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton,
             QWizard::CancelButton})
    {
        const QAbstractButton* button = wizard.button(which);
        if (!button->isVisible())
        {
            continue;
        }
        const QRect placed(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!room.contains(placed))
        {
            problems += button->text() + QStringLiteral(" outside; ");
        }
    }
    return problems;
}
}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    if (argc < 2)
    {
        return shotFailed(QStringLiteral("usage: shot_ComponentWizardScreen <picture>"));
    }
    QTemporaryDir scratch;
    useOwnSettings(scratch.filePath(QStringLiteral("settings")));
    TestLibrary library;
    const QSharedPointer<Component> component = uart();
    if (!library.add(component, QStringLiteral("uart_lite")))
    {
        return shotFailed(QStringLiteral("Could not write the component."));
    }
    const QString folder = QFileInfo(library.handler()->getPath(component->getVlnv())).absolutePath();
    writeShotFile(folder + QStringLiteral("/rtl/uart_lite.v"), "module uart_lite(input clk);\nendmodule\n");
    component->setSourceDirectories({QStringLiteral("rtl")});

    PluginManager plugins;
    ComponentWizard wizard(component, folder, plugins, library.handler(), nullptr);
    wizard.show();
    settle(300);

    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect room = screen->availableGeometry();
    QTextStream out(stdout);
    out << "Screen " << screen->geometry().width() << " x " << screen->geometry().height() << ", wizard "
        << frameOnScreen(wizard).width() << " x " << frameOnScreen(wizard).height() << "\n";
    QString problems;
    while (true)
    {
        const QString pageProblems = outside(wizard, room);
        if (!pageProblems.isEmpty())
        {
            problems += wizard.currentPage()->title() + QStringLiteral(": ") + pageProblems + QLatin1Char('\n');
        }
        if (wizard.currentId() == ComponentWizard::VIEWS || wizard.currentId() == ComponentWizard::CONCLUSION)
        {
            break;
        }
        wizard.next();
        // The file sets page takes Next again once its scan has ended.
        for (int wait = 0; wait < 100 && !wizard.currentPage()->isComplete(); ++wait)
        {
            settle(50);
        }
        settle(200);
    }

    settle(300);
    const QString picture = QString::fromLocal8Bit(argv[1]);
    if (!screen->grabWindow(0).save(picture))
    {
        return shotFailed(QStringLiteral("Could not write ") + picture);
    }
    out << "Picture " << picture << " on the " << wizard.currentPage()->title() << " page\n";
    if (!problems.isEmpty())
    {
        return shotFailed(QStringLiteral("Off the screen of ") + QString::number(room.width()) + QStringLiteral(" x ") +
            QString::number(room.height()) + QStringLiteral(":\n") + problems);
    }
    return 0;
}
