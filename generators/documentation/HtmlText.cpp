#include "HtmlText.h"

#include <QRegularExpression>
#include <QUrl>

QString HtmlText::escape(const QString& text)
{
    // HTML 4.01 leaves the controls but TAB, LF and CR unused, and no page may hold them: the
    // line breaks among them become blanks, the others are dropped.
    static const QRegularExpression lineBreak(QStringLiteral("[\\x{0B}\\x{0C}\\x{85}]"));
    static const QRegularExpression unused(
        QStringLiteral("[\\x{00}-\\x{08}\\x{0E}-\\x{1F}\\x{7F}-\\x{9F}\\x{FFFE}\\x{FFFF}]"));
    QString usable = text;
    usable.replace(lineBreak, QStringLiteral(" ")).remove(unused);
    return usable.toHtmlEscaped();
}

QString HtmlText::encodePath(const QString& path)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(path, QByteArrayLiteral("/")));
}
