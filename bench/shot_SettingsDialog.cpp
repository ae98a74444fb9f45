// The pictures of the settings dialog for CI: its Code Editor and Plugins pages, on a settings
// file that the shipped upgrade.cfg filled, with the plug-ins of the given folders. Ends with 1
// when a picture could not be written or the Plugins page lists no plug-in.
//   shot_SettingsDialog <pictures folder> <plug-in folder>...

#include "ShotSettle.h"

#include <settings/PluginSettingsPage.h>
#include <settings/SettingsDialog.h>
#include <settings/VersionHelper.h>

#include <mainwindow/shared/HighlightStyleDesc.h>
#include <pluginhost/PluginManager.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>

// The icons live in the common library, an archive: its function is declared where the macro
// stands, outside any namespace.
static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

namespace
{
int listedPlugins(QTreeWidget* tree)
{
    int count = 0;
    for (int kind = 0; kind < tree->topLevelItemCount(); ++kind)
    {
        count += tree->topLevelItem(kind)->childCount();
    }
    return count;
}
}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc < 3)
    {
        err << "usage: shot_SettingsDialog <pictures folder> <plug-in folder>...\n";
        return 2;
    }
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    QStringList pluginFolders;
    for (int i = 2; i < argc; ++i)
    {
        pluginFolders.append(QString::fromLocal8Bit(argv[i]));
    }

    // Settings of the shot's own, filled as at a first start.
    QTemporaryDir scratch;
    QCoreApplication::setOrganizationName(QStringLiteral("XAL"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvena"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.filePath("settings"));
    registerHighlightStyleType();
    const QString commands = QCoreApplication::applicationDirPath() + QStringLiteral("/upgrade.cfg");
    if (!QFile::exists(commands))
    {
        err << "No " << commands << " beside the program.\n";
        return 1;
    }
    upgradeSettings(nullptr, commands);
    QSettings().setValue(QStringLiteral("General/Username"), QStringLiteral("ci"));
    QSettings().setValue(QStringLiteral("Platform/PluginsPath"), pluginFolders);

    PluginManager plugins;
    plugins.loadPlugins(pluginFolders);
    SettingsDialog dialog(plugins, nullptr);
    dialog.show();
    settle(500);

    // The Plugins page with its first plug-in selected, so that its information shows.
    QTreeWidget* tree = dialog.findChild<PluginSettingsPage*>()->pluginTree();
    if (tree->topLevelItemCount() > 0 && tree->topLevelItem(0)->childCount() > 0)
    {
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    }

    const QList<QPair<int, QString>> shots{{2, QStringLiteral("settings-code-editor.png")},
        {5, QStringLiteral("settings-plugins.png")}};
    for (const auto& shot : shots)
    {
        dialog.pageList()->setCurrentRow(shot.first);
        settle(500);
        const QImage image = dialog.grab().toImage();
        const QString path = pictures.filePath(shot.second);
        if (!image.save(path, "PNG"))
        {
            err << "The picture " << path << " could not be written.\n";
            return 1;
        }
        QTextStream(stdout) << "Settings dialog " << image.width() << " x " << image.height() << ", page "
                            << dialog.pageList()->currentItem()->text() << ": " << path << "\n";
    }

    const int listed = listedPlugins(tree);
    QTextStream(stdout) << listed << " plug-ins listed on the Plugins page\n";
    if (listed == 0)
    {
        err << "The Plugins page lists no plug-in.\n";
        return 1;
    }
    dialog.reject();
    return 0;
}
