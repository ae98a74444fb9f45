#include "HtmlText.h"

#include <QUrl>

QString HtmlText::escape(const QString& text)
{
    return text.toHtmlEscaped();
}

QString HtmlText::encodePath(const QString& path)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(path, QByteArrayLiteral("/")));
}
