// The picture of a hardware component's editor tab for CI: the navigation tree with rows in bold
// where the component has content and in red where the document model rejects an element, the
// General page beside it and no drawing. Ends with 1 when the picture shows no red row.
//   shot_ComponentEditor <picture.png>

#include "BenchLibrary.h"
#include "ShotPixels.h"
#include "ShotSettle.h"

#include <componenteditor/ComponentEditor.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/View.h>
#include <pluginhost/PluginManager.h>

#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeView>

namespace
{
QSharedPointer<Component> shownComponent()
{
    auto component = QSharedPointer<Component>::create(
        VLNV(VLNV::COMPONENT, "corvena.org", "ip", "uart", "1.0"));
    component->setImplementation(CorvenaAttribute::HW);
    component->setHierarchy(CorvenaAttribute::IP);
    for (const char* name : {"clk", "rst_n", "rx", "tx"})
    {
        component->getPorts()->append(QSharedPointer<Port>::create(name, DirectionTypes::IN));
    }
    // Two parameters of one name: the Parameters row turns red.
    for (const QString value : {"8", "16"})
    {
        auto width = QSharedPointer<Parameter>::create();
        width->setName("DATA_WIDTH");
        width->setValueId("uuid_width_" + value);
        width->setValue(value);
        component->getParameters()->append(width);
    }
    auto structure = QSharedPointer<View>::create("structure");
    structure->setDesignConfigurationInstantiationRef("structure_config");
    auto rtl = QSharedPointer<View>::create("rtl");
    component->getViews()->append({rtl, structure});
    auto busInterface = QSharedPointer<BusInterface>::create();
    busInterface->setName("apb");
    component->getBusInterfaces()->append(busInterface);
    return component;
}

}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2)
    {
        QTextStream(stderr) << "usage: shot_ComponentEditor <picture.png>\n";
        return 2;
    }
    // The tab reads its row filters from the settings: an empty file of its own.
    QTemporaryDir settingsFolder;
    useOwnSettings(settingsFolder.path());

    BenchLibrary library;
    PluginManager plugins;
    ComponentEditor editor(&library, plugins, shownComponent(), nullptr);
    editor.setProtection(false);
    editor.resize(1100, 640);
    editor.show();
    editor.findChild<QTreeView*>()->expandAll();
    settle(1500);

    const QImage image = editor.grab().toImage();
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG"))
    {
        QTextStream(stderr) << "The picture could not be written to " << argv[1] << "\n";
        return 1;
    }
    const int red = redPixels(image);
    QTextStream(stdout) << "Component editor: " << argv[1] << ", " << red << " red pixels\n";
    return red > 0 ? 0 : 1;
}
