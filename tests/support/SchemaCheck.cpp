/*
 * Validates XML by writing it to a temporary file and running xmllint on it, with the schema path
 * taken from the environment. That path is read anew on each call, and validate doesn't check it,
 * so callers ask isAvailable first.
 */
#include "SchemaCheck.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

QString SchemaCheck::schemaPath()
{
    return qEnvironmentVariable("CORVENA_IPXACT_SCHEMA");
}

bool SchemaCheck::isAvailable()
{
    const QString schema = schemaPath();
    return !schema.isEmpty() && QFileInfo::exists(schema) &&
        !QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty();
}

QString SchemaCheck::samplesFolder()
{
    const QString folder = qEnvironmentVariable("CORVENA_IPXACT_SAMPLES");
    // An unset variable gives an empty path, which is no directory, so it ends like a missing
    // folder.
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString SchemaCheck::findSample(const QString& fileName)
{
    const QString folder = samplesFolder();
    if (folder.isEmpty())
    {
        return QString();
    }

    // The name serves as a wildcard pattern, and which of several matches comes first depends on
    // the directory order.
    QDirIterator it(folder, {fileName}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

bool SchemaCheck::validate(const QByteArray& xml, QString* report)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/corvena-schema-XXXXXX.xml"));
    // Another process reads the file, so buffered bytes must be flushed before it starts.
    if (!file.open() || file.write(xml) != xml.size() || !file.flush())
    {
        if (report)
        {
            *report = QStringLiteral("could not write a temporary file");
        }
        return false;
    }

    QProcess xmllint;
    // xmllint writes its validation errors to standard error; merging the channels brings them
    // into the report.
    xmllint.setProcessChannelMode(QProcess::MergedChannels);
    xmllint.start(QStringLiteral("xmllint"),
        {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"), schemaPath(),
            file.fileName()});
    // Also false when xmllint could not be started, not just after 60 seconds.
    if (!xmllint.waitForFinished(60000))
    {
        if (report)
        {
            *report = QStringLiteral("xmllint did not finish");
        }
        return false;
    }

    // Filled on success as well, so the verdict is the return value, not an empty report.
    if (report)
    {
        *report = QString::fromLocal8Bit(xmllint.readAll());
    }
    // The exit code means something only after a normal exit; a crash counts as invalid.
    return xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0;
}
