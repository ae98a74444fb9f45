// The picture of the Verilog generation dialog for CI. The example library's timer, copied with
// its hand-written module into a scratch folder, goes through the generator's own run; the
// dialog, once shown, grabs itself and is cancelled, so nothing is written. Ends with 1 when the
// picture lacks the coloured preview or the marked hand-written region.
//   shot_HDLGenerationDialog <picture.png> <examples folder>

#include "BenchLibrary.h"
#include "ShotSettle.h"

#include <plugins/VerilogWriterPlugin/ModalHooks.h>
#include <plugins/VerilogWriterPlugin/VerilogWriterPlugin.h>

#include <pluginhost/IPluginUtility.h>

#include <docmodel/common/XmlParser.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{
// Runs the Verilog generator on a copied component and takes the picture from inside the
// generator's own modal dialog. A hook replaces the dialog's normal execution: it shows the
// dialog, grabs it, counts two kinds of coloured pixels and answers as if the user had cancelled.
// The results travel out through variables of main that the hook captures by reference, and they
// are judged once the generator has returned. The helper classes give the generator a library that
// knows one path and a utility that prints its messages to the console.
class ComponentLibrary : public BenchLibrary
{
public:
    ComponentLibrary(const VLNV& vlnv, const QString& path) : vlnv_(vlnv), path_(path) {}
    // Any other identity gets an empty path.
    QString getPath(const VLNV& vlnv) override { return vlnv == vlnv_ ? path_ : QString(); }

private:
    VLNV vlnv_;
    QString path_;
};

// Stands in for the program's main window towards the plugin. Errors go to stderr and other
// messages to stdout; the library is borrowed, not owned, and the dialog gets no parent widget.
class PrintingUtility : public IPluginUtility
{
public:
    explicit PrintingUtility(LibraryInterface* library) : library_(library) {}
    void printError(const QString& message) override { QTextStream(stderr) << "error: " << message << "\n"; }
    void printInfo(const QString& message) override { QTextStream(stdout) << message << "\n"; }
    LibraryInterface* getLibraryInterface() override { return library_; }
    QWidget* getParentWidget() override { return nullptr; }
    QString getProgramVersion() override { return QStringLiteral("CI"); }

private:
    LibraryInterface* library_;
};

struct Counts
{
    int region = 0;
    int keywords = 0;
};

// A quarter of the warning colour mixed into the preview's background, as the dialog marks the
// hand-written region.
QRgb regionColour(const QColor& base)
{
    const QColor warning(255, 102, 45);
    const double share = 0.25;
    // The added 0.5 makes the cut to int round to the nearest value. On a white base the result is
    // 255, 217, 203: green is 255 - 38.25 + 0.5 = 217.25 and blue is 255 - 52.5 + 0.5 = 203.
    const auto mix = [share](int under, int over) { return int(under + (over - under) * share + 0.5); };
    return qRgb(mix(base.red(), warning.red()), mix(base.green(), warning.green()), mix(base.blue(), warning.blue()));
}

// Allows a difference of 3 in each channel, so a mix that was rounded in another way still counts.
// Alpha is not compared.
bool near(QRgb pixel, QRgb colour)
{
    return qAbs(qRed(pixel) - qRed(colour)) <= 3 && qAbs(qGreen(pixel) - qGreen(colour)) <= 3
        && qAbs(qBlue(pixel) - qBlue(colour)) <= 3;
}

// Pixels of the hand-written region's background and of the keywords' blue.
Counts countColours(const QImage& image, QRgb region)
{
    Counts counts;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb pixel = image.pixel(x, y);
            // Tested first, so a pixel is counted once at most. On a white base the two cannot be
            // confused anyway: the region's blue of 203 passes the keyword limit, but its red of
            // 255 does not.
            if (near(pixel, region))
            {
                ++counts.region;
            }
            else if (qBlue(pixel) > 180 && qRed(pixel) < 90 && qGreen(pixel) < 90)
            {
                ++counts.keywords;
            }
        }
    }
    return counts;
}

bool copy(const QString& from, const QString& to)
{
    // QFile::copy refuses to overwrite an existing file. The result of the removal is ignored, as
    // a target that does not exist yet is the normal case.
    QFile::remove(to);
    return QFile::copy(from, to);
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc < 3)
    {
        err << "usage: shot_HDLGenerationDialog <picture.png> <examples folder>\n";
        return 2;
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString examples = QString::fromLocal8Bit(argv[2]);

    // The generator reads the program's settings: these are the shot's own.
    QTemporaryDir scratch;
    QCoreApplication::setOrganizationName(QStringLiteral("CorvenaShot"));
    QCoreApplication::setApplicationName(QStringLiteral("GenerationDialog"));
    // Both formats are redirected, and before the first QSettings object is made, because the
    // default constructor uses the native format unless told otherwise.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.filePath("settings"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.filePath("settings"));
    QSettings().setValue(QStringLiteral("General/Username"), QStringLiteral("ci"));

    const QString source = examples + "/corvena.org/ip/timer/1.0";
    const QString folder = scratch.filePath("timer");
    const QString xmlPath = folder + "/timer.1.0.xml";
    QDir().mkpath(folder);
    // The module lies next to the XML file so that the generator meets existing hand-written code.
    // The example folder itself is just read.
    if (!copy(source + "/timer.1.0.xml", xmlPath) || !copy(source + "/timer.v", folder + "/timer.v"))
    {
        err << "The timer of " << examples << " could not be copied.\n";
        return 1;
    }

    QFile xml(xmlPath);
    xml.open(QIODevice::ReadOnly);
    QDomDocument parsed;
    XmlParser::parse(xml.readAll(), parsed);
    QSharedPointer<Component> component = ComponentReader().createComponentFrom(parsed);
    if (!component)
    {
        err << "The timer could not be read.\n";
        return 1;
    }

    // The identity is taken from the component that was read, so the library's path answer fits
    // whatever the file declares.
    ComponentLibrary library(component->getVlnv(), xmlPath);
    PrintingUtility utility(&library);
    // These keep their initial values if the generator never opens its dialog; saved is then still
    // false and the program ends with 1.
    bool saved = false;
    Counts counts;
    QSize size;
    // Must be installed before the generator runs. Its return value takes the place of the
    // dialog's result, and Rejected makes the generator stop without writing.
    ModalHooks::setDialogRunner([&](QDialog& dialog) {
        dialog.show();
        // Gives the dialog time to lay out and paint its preview before the grab.
        settle(1000);
        const QImage image = dialog.grab().toImage();
        size = image.size();
        saved = image.save(picture, "PNG");
        // The base colour comes from the dialog's own palette, so the expected mix follows the
        // style in use.
        counts = countColours(image, regionColour(dialog.palette().color(QPalette::Base)));
        return int(QDialog::Rejected);
    });
    VerilogWriterPlugin().runGenerator(&utility, component, QSharedPointer<Design>(),
                                       QSharedPointer<DesignConfiguration>());

    // Printed before the checks, so the log holds the measured counts when one of them fails.
    QTextStream(stdout) << "Dialog " << size.width() << " x " << size.height() << ": " << picture << ", "
                        << counts.region << " pixels of the kept region, " << counts.keywords
                        << " of keyword blue\n";
    if (!saved)
    {
        err << "The picture could not be written.\n";
        return 1;
    }
    // The region is a filled background and covers many pixels; the keywords are thin letters, so
    // far fewer are asked for.
    if (counts.region < 1000 || counts.keywords < 20)
    {
        err << "The preview shows no colours or no kept region.\n";
        return 1;
    }
    return 0;
}
