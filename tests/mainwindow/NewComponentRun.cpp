// A run of the program's New component path that a test ends from outside, as a crash or a lost
// power supply would: the main window over the library of the settings, the New dialog's page
// with the component's VLNV, Yes to replacing the file in its place, and the component wizard up
// to the moment asked for. At that moment the run writes the moment's name as a line on its
// standard output and waits to be killed. The bus definition's page (row 0) runs the New bus
// definition path in the same way, without a wizard.
//
// Arguments: the settings folder, the New dialog's page row, the VLNV ("vendor:library:name:
// version") and the moment: "introduction", "general information" or "file sets" (the wizard
// open on that page), "finishing" (Finish about to be clicked), "finished" (the New command
// done), "kept aside" (the file in the place of the VLNV's file just kept aside to be put back)
// or "written aside" (the file written for that place about to take it).

#include "support/ScriptedUserDialogs.h"

#include <mainwindow/MainWindow.h>
#include <mainwindow/NewPage.h>

#include <common/PropertyPageDialog.h>
#include <common/VLNVEditor.h>
#include <library/LibraryFileName.h>
#include <wizards/ComponentWizard.h>

#include <QApplication>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>

#include <cstdio>

#include <dlfcn.h>
#include <unistd.h>

static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

namespace
{
void tell(const QString& moment)
{
    std::fputs(qPrintable(moment + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

[[noreturn]] void waitToBeKilled(const QString& moment)
{
    tell(moment);
    for (;;)
    {
        ::pause();
    }
}

// The moments met in the file steps, which a component's run meets at the wizard's Finish.
bool inFileSteps(const QString& moment)
{
    return moment == QLatin1String("kept aside") || moment == QLatin1String("written aside");
}

bool finishes(const QString& moment)
{
    return moment == QLatin1String("finishing") || moment == QLatin1String("finished") || inFileSteps(moment);
}

// The moment of the file steps the run waits at, and the name of the file it watches.
QString fileMoment;
QByteArray watchedName;

bool watched(const char* path)
{
    const QByteArray name(path);
    return name == watchedName || name.endsWith('/' + watchedName);
}

// A finished wizard is finished where the author is given, so that its component differs from
// the one it was handed.
int wizardPage(const QString& moment)
{
    if (moment == QLatin1String("general information") || finishes(moment))
    {
        return ComponentWizard::GENERAL_INFO;
    }
    return moment == QLatin1String("file sets") ? ComponentWizard::FILE_DEPENDENCIES : ComponentWizard::INTRO;
}

// The wizard up to the moment, or to its Finish.
void answerWizard(ScriptedUserDialogs& dialogs, const QString& moment)
{
    dialogs.answerDialog([moment](QDialog& dialog) {
        auto& wizard = dynamic_cast<ComponentWizard&>(dialog);
        wizard.show();
        while (wizard.currentId() != wizardPage(moment))
        {
            QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
        }
        if (wizard.currentId() == ComponentWizard::GENERAL_INFO)
        {
            wizard.currentPage()->findChild<QLineEdit*>()->setText(QStringLiteral("an author of the run"));
        }
        if (!finishes(moment))
        {
            waitToBeKilled(moment);
        }
        if (moment == QLatin1String("finishing"))
        {
            tell(moment);
        }
        QTest::mouseClick(wizard.button(QWizard::FinishButton), Qt::LeftButton);
    });
}
}

// The run's own link and rename stand in for the system's, in the program's code only: the file
// steps keep a file aside as a second link to it, and put a written file in place by a rename.
extern "C" int link(const char* from, const char* to) noexcept
{
    using Link = int (*)(const char*, const char*);
    static const auto systemLink = reinterpret_cast<Link>(::dlsym(RTLD_NEXT, "link"));
    const int linked = systemLink(from, to);
    if (linked == 0 && fileMoment == QLatin1String("kept aside") && watched(from))
    {
        waitToBeKilled(fileMoment);
    }
    return linked;
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    if (fileMoment == QLatin1String("written aside") && watched(to))
    {
        waitToBeKilled(fileMoment);
    }
    using Rename = int (*)(const char*, const char*);
    static const auto systemRename = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    return systemRename(from, to);
}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 5)
    {
        std::fputs("usage: NewComponentRun settings-folder page vlnv moment\n", stderr);
        return 2;
    }
    QCoreApplication::setOrganizationName(QStringLiteral("XAL"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvena"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, arguments.at(1));
    const int page = arguments.at(2).toInt();
    const VLNV vlnv(VLNV::COMPONENT, arguments.at(3), QStringLiteral(":"));
    const QString moment = arguments.at(4);
    if (inFileSteps(moment))
    {
        fileMoment = moment;
        watchedName = QFile::encodeName(LibraryFileName::of(vlnv));
    }

    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    dialogs.setFailOnUnexpected(false);
    dialogs.letDialogsRun(QStringLiteral("ScanProgressWidget"));
    UserDialogs::install(&dialogs);

    MainWindow window;
    window.onLibrarySearch();
    dialogs.answerDialog([&](QDialog& dialog) {
        auto& pages = static_cast<PropertyPageDialog&>(dialog);
        pages.pageList()->setCurrentRow(page);
        qobject_cast<NewPage*>(dialog.findChild<QStackedWidget*>()->widget(page))->vlnvEditor()->setVLNV(vlnv);
        pages.okButton()->click();
    });
    dialogs.answerButton(QMessageBox::Yes);
    if (page != 0)
    {
        answerWizard(dialogs, moment);
    }

    window.createNew();

    if (dialogs.unexpectedRequests() > 0 || dialogs.pendingAnswers() > 0)
    {
        tell(QStringLiteral("the run did not go as scripted"));
        return 1;
    }
    waitToBeKilled(QStringLiteral("finished"));
}
