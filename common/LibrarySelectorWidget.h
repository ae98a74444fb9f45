#pragma once

#include <QWidget>

class LibraryPathSelector;
class QPushButton;

// The "Directory:" row of the creation dialogs: a library path selector and a browse button.
class LibrarySelectorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LibrarySelectorWidget(QWidget* parent = nullptr);

    QString getPath() const;
    LibraryPathSelector* pathSelector() const;
    // Lets the path follow updatePath again, as a freshly opened dialog does.
    void resetBrowsed();

signals:
    void contentChanged();

public slots:
    virtual void onBrowse();
    // The current location followed by the path, unless the user browsed to a folder.
    virtual void updatePath(const QString& path);

private:
    bool askToConfigure(const QString& folder);

    LibraryPathSelector* selector_;
    QPushButton* browseButton_;
    bool browsed_ = false;
};
