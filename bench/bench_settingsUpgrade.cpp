// Upgrades a fresh settings file from a generated command file of 5,000 "add" commands, and
// writes the same keys and values with plain setValue for comparison; both until the file is on
// disk. Run with QT_QPA_PLATFORM=offscreen.

#include <settings/VersionHelper.h>

#include <mainwindow/shared/HighlightStyleDesc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace
{
const int COMMANDS = 5000;
// An odd count, so median() has a true middle value.
const int RUNS = 5;

// The command line and the value that setValue stores for command i, cycling through the types.
QString commandLine(int i, QVariant& value)
{
    // Integer division puts 100 keys in a group: i = 250 gives "Group2/Key250", and 5,000 commands
    // fill 50 groups.
    const QString key = QStringLiteral("Group%1/Key%2").arg(i / 100).arg(i);
    switch (i % 5)
    {
    case 0:
        value = QStringLiteral("text %1").arg(i);
        return QStringLiteral("add %1 String text %2").arg(key).arg(i);
    case 1:
        value = i;
        return QStringLiteral("add %1 Integer %2").arg(key).arg(i);
    case 2:
        // The comma in the command text stands between the entries of this list: i = 7 gives
        // "a,b7" in the file and the two strings "a" and "b7" here.
        value = QStringList{QStringLiteral("a"), QStringLiteral("b%1").arg(i)};
        return QStringLiteral("add %1 StringList a,b%2").arg(key).arg(i);
    case 3:
        // Only i = 3, 8, 13 and so on get here, which are odd and even in turn, so both false and
        // true occur.
        value = (i % 2) == 0;
        return QStringLiteral("add %1 Boolean %2").arg(key, value.toBool() ? "true" : "false");
    default:
        // Qt::darkGreen is #008000, so the struct and the command text below name the same colour,
        // and the flag set to true goes with the word "bold".
        value = QVariant::fromValue(HighlightStyleDesc{QColor(Qt::darkGreen), true, false});
        return QStringLiteral("add %1 HighlightStyle #008000,bold").arg(key);
    }
}

// Takes the list by value, so sorting leaves the caller's order alone. Five samples give the third
// smallest, an even count the upper of the two middle ones. The list must not be empty.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The names and the default format decide which file a default-constructed QSettings opens, so
    // they are set before the first one is made.
    QCoreApplication::setOrganizationName(QStringLiteral("CorvenaBench"));
    QCoreApplication::setApplicationName(QStringLiteral("SettingsUpgrade"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // Comes before any HighlightStyleDesc is put in a QVariant or written to the settings.
    registerHighlightStyleType();

    QTemporaryDir scratch;
    const QString commandPath = scratch.filePath(QStringLiteral("upgrade.cfg"));
    QList<QPair<QString, QVariant>> values;
    {
        // The block ends the life of the stream and then of the file, which flushes and closes the
        // command file before upgradeSettings() reads it.
        QFile file(commandPath);
        file.open(QIODevice::WriteOnly | QIODevice::Text);
        QTextStream commands(&file);
        commands << "version 3.4.0.0\n";
        for (int i = 0; i < COMMANDS; ++i)
        {
            QVariant value;
            const QString line = commandLine(i, value);
            commands << line << '\n';
            // Takes the key back out of the finished line: the second space-separated field of
            // "add Group0/Key3 Boolean false" is "Group0/Key3". This relies on keys without
            // spaces.
            values.append({line.section(QLatin1Char(' '), 1, 1), value});
        }
    }

    QList<double> upgrades;
    QList<double> plainWrites;
    for (int run = 0; run < RUNS; ++run)
    {
        // A folder of its own for each run, so every upgrade starts without a settings file. The
        // path only affects QSettings objects created after this call.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.filePath(QStringLiteral("up%1").arg(run)));
        QElapsedTimer timer;
        timer.start();
        upgradeSettings(nullptr, commandPath);
        upgrades.append(timer.nsecsElapsed() / 1e6);

        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
            scratch.filePath(QStringLiteral("plain%1").arg(run)));
        timer.restart();
        {
            // The destructor of QSettings writes pending changes to disk, so the block must close
            // before the timer is read. Otherwise the plain figure could leave out the file write.
            QSettings settings;
            for (const auto& entry : values)
            {
                settings.setValue(entry.first, entry.second);
            }
            settings.setValue(QStringLiteral("Platform/Version"), getDottedVersionString());
        }
        plainWrites.append(timer.nsecsElapsed() / 1e6);
    }

    QTextStream(stdout) << COMMANDS << " commands, median of " << RUNS << " runs: upgrade " << median(upgrades)
                        << " ms, plain setValue " << median(plainWrites) << " ms\n";
    return 0;
}
