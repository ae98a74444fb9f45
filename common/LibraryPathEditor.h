#pragma once

#include <QLineEdit>

// The line edit of a library path selector: Backspace and Delete cannot cut into the location.
class LibraryPathEditor : public QLineEdit
{
    Q_OBJECT

public:
    explicit LibraryPathEditor(QWidget* parent = nullptr);

    void setUnmodifiablePath(const QString& path);

signals:
    void contentChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString unmodifiablePath_;
};
