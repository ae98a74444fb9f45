// The HW design tab on the example soc design for CI's screenshot step: its columns, instance
// boxes, top-level interfaces and connections, fitted into the view. Nothing is saved. Ends with 1
// when the design does not open, reports a problem, or its picture shows no instance box. Another
// component of the examples may be named by its VLNV; with a file name, every line's name and
// drawn route are written into it, sorted.
//   shot_HWDesignTab <picture.png> <examples folder> [vendor:library:name:version] [routes file]

#include "DrawnRoutes.h"
#include "ShotSettle.h"

#include <common/UiColors.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <library/LibraryHandler.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

// The icons live in the common library, linked as an archive; the macro stands outside any
// namespace.
static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

namespace
{
// Pixels of the fill that instances of library components are drawn with.
int countInstanceFill(const QImage& image)
{
    int count = 0;
    const QColor fill(UiColors::HW_COMPONENT);
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - fill.red()) <= 8 && qAbs(pixel.green() - fill.green()) <= 8 &&
                qAbs(pixel.blue() - fill.blue()) <= 8)
            {
                ++count;
            }
        }
    }
    return count;
}
}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc < 3)
    {
        err << "usage: shot_HWDesignTab <picture.png> <examples folder> [vendor:library:name:version] [routes file]\n";
        return 2;
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString examples = QString::fromLocal8Bit(argv[2]);

    QTemporaryDir scratch;
    useOwnSettings(scratch.path());
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Library/Locations"), QStringList{examples});
        settings.setValue(QStringLiteral("Library/ActiveLocations"), QStringList{examples});
        settings.setValue(QStringLiteral("Library/DefaultLocation"), examples);
    }
    LibraryHandler library;
    library.rescanLibrary();

    HWDesignWidget tab(&library, nullptr);
    QStringList problems;
    QObject::connect(&tab, &TabDocument::errorMessage, [&problems](const QString& message) {
        problems.append(message);
    });
    const VLNV soc = argc > 3 ? VLNV(VLNV::COMPONENT, QString::fromLocal8Bit(argv[3]), QStringLiteral(":"))
                              : VLNV(VLNV::COMPONENT, "corvena.org", "ip", "soc", "1.0");
    if (!tab.setDesign(soc, QStringLiteral("structural")))
    {
        err << "The design of " << soc.toString() << " could not be opened from " << examples << ".\n";
        return 1;
    }
    tab.resize(1280, 800);
    tab.show();
    settle(500);
    tab.fitInView();
    settle(500);

    if (argc > 4)
    {
        QFile routes(QString::fromLocal8Bit(argv[4]));
        if (!routes.open(QIODevice::WriteOnly | QIODevice::Truncate))
        {
            err << "Could not write " << routes.fileName() << "\n";
            return 1;
        }
        QTextStream(&routes) << drawnRoutes(*tab.getDiagram()).join('\n') << '\n';
    }

    const QImage image = tab.grab().toImage();
    if (!image.save(picture, "PNG"))
    {
        err << "Could not write " << picture << "\n";
        return 1;
    }
    if (!problems.isEmpty())
    {
        err << "Opening the design reported:\n" << problems.join('\n') << "\n";
        return 1;
    }
    if (tab.getDiagram()->getInstances().isEmpty() || countInstanceFill(image) == 0)
    {
        err << "The picture shows no instance box.\n";
        return 1;
    }
    return 0;
}
