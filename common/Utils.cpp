#include "Utils.h"

#include <QRegularExpression>
#include <QSettings>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace
{
QString accountName()
{
#ifdef Q_OS_UNIX
    if (const passwd* account = getpwuid(geteuid()))
    {
        return QString::fromUtf8(account->pw_name);
    }
#endif
    return QString();
}

QStringList unbrokenCommentLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\n\r\v\f\\x{0085}\\x{2028}\\x{2029}]"));
    // What is left of the controls of ASCII and of the Latin-1 block, but the tab.
    static const QRegularExpression control(QStringLiteral("[\\x{00}-\\x{08}\\x{0E}-\\x{1F}\\x{7F}-\\x{9F}]"));
    QStringList lines = text.split(lineBreak);
    for (QString& line : lines)
    {
        line.remove(control);
    }
    return lines;
}

// The length of the line's first part of at most the given length, which keeps the two halves of
// a character beyond the basic plane together.
int cutWithinWord(const QString& line, int length)
{
    return length > 0 && line.at(length - 1).isHighSurrogate() ? length - 1 : length;
}
}

namespace Utils
{
quint64 str2Uint(const QString& str)
{
    if (str.isEmpty())
    {
        return 0;
    }
    if (str.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
    {
        bool ok = false;
        const quint64 value = str.toULongLong(&ok, 16);
        if (ok)
        {
            return value;
        }
    }

    quint64 multiplier = 1;
    QString number = str;
    switch (str.at(str.size() - 1).unicode())
    {
    case 'K':
    case 'k': multiplier = quint64(1) << 10; break;
    case 'M': multiplier = quint64(1) << 20; break;
    case 'G': multiplier = quint64(1) << 30; break;
    case 'T': multiplier = quint64(1) << 40; break;
    case 'P': multiplier = quint64(1) << 50; break;
    default: break;
    }
    if (multiplier != 1)
    {
        number.chop(1);
    }
    bool ok = false;
    const quint64 value = number.toULongLong(&ok, 10);
    return ok ? multiplier * value : 0;
}

qint64 str2Int(const QString& str)
{
    if (str.isEmpty())
    {
        return 0;
    }
    if (str.startsWith(QLatin1Char('-')))
    {
        return static_cast<qint64>(quint64(0) - str2Uint(str.mid(1)));
    }
    return static_cast<qint64>(str2Uint(str));
}

QString getCurrentUser()
{
    // Windows names the user in USERNAME, Unix sessions in USER or LOGNAME; a session that sets
    // none of them (a service, a container) still runs under an account that has a name.
    for (const char* variable : {"USERNAME", "USER", "LOGNAME"})
    {
        const QString name = QString::fromUtf8(qgetenv(variable));
        if (!name.isEmpty())
        {
            return name;
        }
    }
    return accountName();
}

QString getUserName(const QSettings& settings)
{
    return settings.value(QStringLiteral("General/Username"), getCurrentUser()).toString();
}

QStringList commentLines(const QString& text)
{
    QStringList lines;
    for (QString line : unbrokenCommentLines(text))
    {
        // An empty line stays one line.
        do
        {
            int cut = line.size();
            int next = cut;
            if (line.size() > COMMENT_LINE_LENGTH)
            {
                cut = line.lastIndexOf(QLatin1Char(' '), COMMENT_LINE_LENGTH);
                next = cut + 1;
                if (cut <= 0)
                {
                    cut = cutWithinWord(line, COMMENT_LINE_LENGTH);
                    next = cut;
                }
            }
            lines.append(line.left(cut));
            line.remove(0, next);
        } while (!line.isEmpty());
    }
    return lines;
}

QString singleLine(const QString& text)
{
    return unbrokenCommentLines(text).join(QLatin1Char(' '));
}

QString commentLine(const QString& text)
{
    const QString line = singleLine(text);
    if (line.size() <= COMMENT_LINE_LENGTH)
    {
        return line;
    }
    const QString ellipsis = QStringLiteral("...");
    return line.left(cutWithinWord(line, COMMENT_LINE_LENGTH - ellipsis.size())) + ellipsis;
}
}
