#pragma once

#include <QTextBrowser>

class QHelpEngine;

// Shows manual pages: "qthelp" pages and everything they refer to come from the help engine,
// web links open in the desktop's browser and leave the shown page as it was.
class ContextHelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    // The engine is not owned; pages are addressed as helpBase + "/" + page path.
    ContextHelpBrowser(QHelpEngine* engine, const QString& helpBase, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

    using QTextBrowser::setSource;

public slots:
    void setSource(const QUrl& name) override;

    // Shows the page at the given path below the help base, e.g. "componenteditor/ports.html".
    void onHelpRequested(const QString& url);

signals:
    // A web link that no browser of the desktop opened.
    void errorMessage(const QString& message);

private:
    QHelpEngine* engine_;
    QString helpBase_;
};
