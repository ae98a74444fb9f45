#pragma once

// The main window of a shot as a user meets it on the screen CI gives: documents written into a
// folder of their own, and the window on the whole available screen.

#include "ShotSettle.h"

#include <docmodel/common/Document.h>
#include <library/LibraryHandler.h>
#include <mainwindow/MainWindow.h>

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QSharedPointer>

// Writes each document into a folder of its name below the folder, as the library writes them.
inline void writeShotDocuments(const QString& folder, const QList<QSharedPointer<Document>>& documents)
{
    LibraryHandler writer;
    for (const QSharedPointer<Document>& document : documents)
    {
        writer.writeModelToFile(folder + QLatin1Char('/') + document->getVlnv().getName(), document);
    }
}

// Scans the library and shows the window on the available screen.
inline void showOnTheScreen(MainWindow& window)
{
    window.onLibrarySearch();
    window.setWindowState(Qt::WindowNoState);
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    settle(500);
}
