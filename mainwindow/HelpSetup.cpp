/*
 * Finds the help collection through the settings, opens an engine on it and supplies the dock
 * browser's style. No state is kept: a changed path counts from the next call on.
 */
#include "HelpSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QSettings>

namespace HelpSetup
{
QString helpBase()
{
    return QStringLiteral("qthelp://com.xal.corvena.2.0/doc");
}

QString configuredCollectionPath()
{
    QSettings settings;
    return settings.value(QStringLiteral("Platform/HelpPath"), QStringLiteral("Help")).toString() +
        QStringLiteral("/CorvenaHelp.qhc");
}

QString collectionPath()
{
    const QString configured = configuredCollectionPath();
    if (QFileInfo(configured).isAbsolute())
    {
        return configured;
    }
    // With the program in /opt/app and the default setting this gives
    // /opt/app/Help/CorvenaHelp.qhc.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + configured);
}

QHelpEngine* createHelpEngine(QObject* parent)
{
    const QString path = collectionPath();
    QHelpEngine* engine = new QHelpEngine(QFileInfo(path).isFile() ? path : QString(), parent);
    engine->setupData();
    return engine;
}

// HexRgb leaves out any alpha, and mid(1) drops the "#" because the template brings its own.
QString contextHelpStyleSheet(const QColor& windowColor)
{
    // The colour's name is always "#" and six hex digits, leading zeros included.
    return QStringLiteral("QTextBrowser { border: 5px solid transparent; background-color: #%1}")
        .arg(windowColor.name(QColor::HexRgb).mid(1));
}
}
