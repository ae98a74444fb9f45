/*
 * Routes what a help page asks for by its URL scheme. setSource sends web links to the desktop and
 * other pages to QTextBrowser, which fetches their content through loadResource, where "qthelp"
 * addresses are answered by the help engine.
 */
#include "ContextHelpBrowser.h"

#include <common/UserDialogs.h>

#include <QHelpEngine>

ContextHelpBrowser::ContextHelpBrowser(QHelpEngine* engine, const QString& helpBase, QWidget* parent)
    : QTextBrowser(parent),
      engine_(engine),
      helpBase_(helpBase)
{
}

QVariant ContextHelpBrowser::loadResource(int type, const QUrl& name)
{
    if (name.scheme() == QLatin1String("qthelp"))
    {
        // A page the collection lacks, or no engine, shows as an empty page.
        return engine_ ? engine_->fileData(name) : QByteArray();
    }
    return QTextBrowser::loadResource(type, name);
}

void ContextHelpBrowser::setSource(const QUrl& name)
{
    const QString scheme = name.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
    {
        if (!UserDialogs::instance().openUrl(name))
        {
            emit errorMessage(UserDialogs::openUrlFailedMessage(name));
        }
        // Returning before the base call keeps the current page and its history, whether or not
        // the link opened.
        return;
    }
    QTextBrowser::setSource(name);
}

void ContextHelpBrowser::onHelpRequested(const QString& url)
{
    setSource(QUrl(helpBase_ + QLatin1Char('/') + url));
}
