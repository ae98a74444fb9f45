/*
 * Paints two centred text blocks over a pixmap and closes on any mouse press.
 */
#include "SplashScreen.h"

#include <QMouseEvent>
#include <QPainter>

namespace
{
QString aboutText()
{
    return QObject::tr(
        "Corvena, a design environment for IP-XACT documents of hardware and software.\n"
        "The Corvena developers, https://corvena.org\n\n"
        "Corvena is free software: you may use, study, share and change it under the terms\n"
        "of the licence that comes with it.\n\n"
        "Contributors: the Corvena developers and everyone who reported a fault or an idea.");
}
}

SplashScreen::SplashScreen(const QString& version, QWidget* parent)
    : QSplashScreen(QPixmap(QStringLiteral(":/common/graphics/splash.png"))),
      version_(version)
{
    if (parent)
    {
        // The flags are passed on because setParent() without them resets them, and the splash
        // would become a child widget inside the parent instead of a window of its own.
        setParent(parent, windowFlags());
    }
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
}

void SplashScreen::drawContents(QPainter* painter)
{
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));

    QFont font = painter->font();
    font.setPixelSize(14);
    font.setBold(true);
    painter->setFont(font);
    painter->drawText(QRect(5, 220, 590, 35), Qt::AlignCenter,
        tr("Version %1\nQt version %2").arg(version_, QString::fromLatin1(qVersion())));

    font.setPixelSize(12);
    font.setBold(false);
    painter->setFont(font);
    // This area starts at y 240, while the version's reaches to 255; both texts are centred in
    // their areas, so a longer about text grows up towards the version.
    painter->drawText(QRect(5, 240, 590, 160), Qt::AlignCenter, aboutText());

    // The base class draws the showMessage() text, here on top of both blocks.
    QSplashScreen::drawContents(painter);
}

void SplashScreen::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    close();
}
