// Shows the configuration dock beside a design tab for CI's screenshot step: the configurations
// of the open design in the selector and the instances with their active views; then the view
// override dialog on a hierarchy with an instance without view and an instance of the top
// component below itself. The program checks the listed configurations and the red rows.
#include "ShotPixels.h"
#include "ShotSettle.h"

#include "designeditors/diagramkit/TestDesignTab.h"
#include "designeditors/diagramkit/TestDiagram.h"
#include "designeditors/docks/ConfigurationFixture.h"

#include <designeditors/docks/ConfigurationEditor.h>
#include <designeditors/docks/ViewConfigurer.h>

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QMainWindow>
#include <QTemporaryDir>

#include <cstdio>

using namespace ConfigurationFixture;

namespace
{
// The widget as the screen shows it, written to the path; null when the file cannot be written.
QImage savePicture(QWidget& widget, const char* path)
{
    widget.show();
    settle(500);
    const QImage picture = widget.grab().toImage();
    if (!picture.save(path))
    {
        std::fprintf(stderr, "Cannot write %s\n", path);
        return QImage();
    }
    return picture;
}
}

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(corvena);
    QApplication application(argc, argv);
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s dock.png configurer.png\n", argv[0]);
        return 2;
    }
    QTemporaryDir settings;
    useOwnSettings(settings.path());

    TestLibrary library;
    writeCore(library);
    // A hierarchy below core's instance sub_0 whose design instantiates core again.
    library.add(makeDesign("sub.design", {{"alu_s", "alu", "uuid-alu-s"}, {"core_s", "core", "uuid-core-s"}}));
    library.add(makeConfiguration("sub.designcfg", "sub.design", {{"alu_s", "sim"}, {"core_s", "A"}}));
    library.add(makeComponent("sub", {"flat"}, {{"structure", configuration("sub.designcfg")}}));
    QSharedPointer<Design> core = stored<Design>(library, design("core.design"));
    for (int i = 0; i < core->getComponentInstances()->size(); ++i)
    {
        core->getComponentInstances()->at(i)->setPosition(QPointF(100 + 250 * (i % 2), 80 + 140 * (i / 2)));
    }
    core->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create("sub_0",
        QSharedPointer<ConfigurableVLNVReference>::create(component("sub"))));
    core->getComponentInstances()->last()->setUuid("uuid-sub");
    core->getComponentInstances()->last()->setPosition(QPointF(350, 220));
    library.handler()->writeModelToFile(core);
    QSharedPointer<DesignConfiguration> coreConfiguration =
        stored<DesignConfiguration>(library, configuration("core.A.designcfg"));
    coreConfiguration->addViewConfiguration("sub_0", "structure");
    library.handler()->writeModelToFile(coreConfiguration);

    QMainWindow window;
    auto* tab = new TestDesignTab(library.handler());
    tab->setDesign(component("core"), "A");
    window.setCentralWidget(tab);
    auto* dock = new QDockWidget(QObject::tr("Design Configuration Details"), &window);
    auto* editor = new ConfigurationEditor(library.handler(), dock);
    dock->setWidget(editor);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    editor->setConfiguration(tab);
    window.resize(1000, 520);
    if (savePicture(window, argv[1]).isNull())
    {
        return 1;
    }

    ViewConfigurer configurer(stored<Component>(library, component("core")), stored<Design>(library, design("core.design")),
        stored<DesignConfiguration>(library, configuration("core.A.designcfg")), library.handler(), "A");
    configurer.resize(760, 420);
    const QImage configurerPicture = savePicture(configurer, argv[2]);
    if (configurerPicture.isNull())
    {
        return 1;
    }

    int failures = 0;
    const QComboBox* selector = editor->findChild<QComboBox*>();
    if (!selector || selector->count() != 2 || selector->currentText() != "A")
    {
        std::fprintf(stderr, "The dock does not list the configurations A and B of the open design.\n");
        ++failures;
    }
    if (redPixels(configurerPicture) < 50)
    {
        std::fprintf(stderr, "The red rows are missing from %s.\n", argv[2]);
        ++failures;
    }
    std::printf("Configuration dock: %s, %s\n", argv[1], argv[2]);
    return failures == 0 ? 0 : 1;
}
