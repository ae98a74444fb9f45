#pragma once

#include <QSplashScreen>

// The program's picture with its version and about text, shown while the main window is built
// and by the About command.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit SplashScreen(const QString& version, QWidget* parent = nullptr);

protected:
    void drawContents(QPainter* painter) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString version_;
};
