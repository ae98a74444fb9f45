// The pictures of the bus definition tab and the catalog tab for CI, on the example library.
// The bus tab gets a new signal, a mode twice over and a system row without a group, so that
// its picture shows the signal runs and the cells marked as wrong; the catalog tab is shown
// expanded and unlocked. Nothing is saved. Ends with 1 when a picture lacks those colours.
//   shot_DefinitionEditors <bus picture.png> <catalog picture.png> <examples folder>

#include "ShotSettle.h"

#include <definitioneditors/BusDefinitionEditor.h>
#include <definitioneditors/CatalogEditor.h>
#include <definitioneditors/busdefinition/AbsDefGroup.h>
#include <definitioneditors/busdefinition/BusPortsModel.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/Catalog.h>
#include <library/LibraryHandler.h>

#include <QApplication>
#include <QImage>
#include <QSettings>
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
// Pixels within the tolerance of the colour in each channel.
int countColour(const QImage& image, const QColor& colour, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) <= tolerance && qAbs(pixel.green() - colour.green()) <= tolerance
                && qAbs(pixel.blue() - colour.blue()) <= tolerance)
            {
                ++count;
            }
        }
    }
    return count;
}

QImage grab(QWidget& tab, const QString& path, bool* saved)
{
    tab.resize(1280, 800);
    tab.show();
    settle(1000);
    const QImage image = tab.grab().toImage();
    *saved = image.save(path, "PNG") && *saved;
    return image;
}

int findRow(const BusPortsModel& model, const QString& name, const QString& mode)
{
    for (int row = 0; row < model.rowCount(); ++row)
    {
        if (model.index(row, BusPortsModel::NAME).data().toString() == name
            && model.index(row, BusPortsModel::MODE).data().toString() == mode)
        {
            return row;
        }
    }
    return -1;
}
}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc < 4)
    {
        err << "usage: shot_DefinitionEditors <bus picture.png> <catalog picture.png> <examples folder>\n";
        return 2;
    }
    const QString busPicture = QString::fromLocal8Bit(argv[1]);
    const QString catalogPicture = QString::fromLocal8Bit(argv[2]);
    const QString examples = QString::fromLocal8Bit(argv[3]);

    QTemporaryDir scratch;
    QCoreApplication::setOrganizationName(QStringLiteral("CorvenaShot"));
    QCoreApplication::setApplicationName(QStringLiteral("DefinitionEditors"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.filePath("settings"));
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Library/Locations"), QStringList{examples});
        settings.setValue(QStringLiteral("Library/ActiveLocations"), QStringList{examples});
        settings.setValue(QStringLiteral("Library/DefaultLocation"), examples);
    }
    LibraryHandler library;
    library.rescanLibrary();

    const VLNV busVLNV(VLNV::BUSDEFINITION, "corvena.org", "interface", "simple_bus", "1.0");
    const VLNV absVLNV(VLNV::ABSTRACTIONDEFINITION, "corvena.org", "interface", "simple_bus.absDef", "1.0");
    const VLNV catalogVLNV(VLNV::CATALOG, "corvena.org", "catalog", "examples", "1.0");
    const auto bus = library.getModel(busVLNV).dynamicCast<BusDefinition>();
    const auto abstraction = library.getModel(absVLNV).dynamicCast<AbstractionDefinition>();
    const auto catalog = library.getModel(catalogVLNV).dynamicCast<Catalog>();
    if (!bus || !abstraction || !catalog)
    {
        err << "The example bus, its abstraction or the catalog could not be read from " << examples << ".\n";
        return 1;
    }

    bool saved = true;
    BusDefinitionEditor busTab(nullptr, &library, bus, abstraction);
    busTab.setProtection(false);
    BusPortsModel* signalTable = busTab.findChild<AbsDefGroup*>()->model();
    signalTable->addSignal();
    signalTable->setData(signalTable->index(findRow(*signalTable, "ADDR", "slave"), BusPortsModel::MODE), "master");
    signalTable->addSignalOptions({signalTable->index(findRow(*signalTable, "CLK", "master"), 0)});
    const QImage busImage = grab(busTab, busPicture, &saved);

    CatalogEditor catalogTab(&library, catalog, nullptr);
    catalogTab.setProtection(false);
    const QImage catalogImage = grab(catalogTab, catalogPicture, &saved);

    // Red text is smoothed into its background: its pixels only come near the colour.
    const int red = countColour(busImage, Qt::red, 80);
    const int alternate = countColour(busImage, QColor("aliceblue"), 2);
    const int groups = countColour(catalogImage, QColor("gainsboro"), 2);
    QTextStream(stdout) << "Bus tab " << busImage.width() << " x " << busImage.height() << ": " << busPicture << ", "
                        << red << " red pixels, " << alternate << " of alternate runs\n"
                        << "Catalog tab " << catalogImage.width() << " x " << catalogImage.height() << ": "
                        << catalogPicture << ", " << groups << " pixels of category rows\n";
    if (!saved)
    {
        err << "A picture could not be written.\n";
        return 1;
    }
    if (red < 150 || alternate < 1000 || groups < 1000)
    {
        err << "A picture lacks the marked cells, the signal runs or the category rows.\n";
        return 1;
    }
    return 0;
}
