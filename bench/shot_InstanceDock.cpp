// Shows the component instance dock for CI's screenshot step: an instance of a component with
// configurable, immediate, choice and array parameters, a view's module parameter and a value for
// an id the component lacks; the groups open, an expression value in italics, the unknown value in
// red, and a value editor open on the module parameter.
// The program checks the red row and the open groups.
#include "ShotPixels.h"
#include "ShotSettle.h"

#include "designeditors/diagramkit/TestBox.h"
#include "designeditors/docks/InstanceFixture.h"

#include <common/GenericEditProvider.h>
#include <designeditors/docks/ComponentInstanceEditor.h>
#include <designeditors/docks/ConfigurableElementEditor.h>
#include <docmodel/design/Design.h>

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QTemporaryDir>

#include <cstdio>

using namespace InstanceFixture;

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(corvena);
    QApplication application(argc, argv);
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s dock.png\n", argv[0]);
        return 2;
    }
    QTemporaryDir settings;
    useOwnSettings(settings.path());

    auto top = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "top", "1.0"));
    top->getParameters()->append(parameter("top_width", "uuid_top", "4"));
    top->getParameters()->append(parameter("top_depth", "uuid_top_d", "16"));
    QSharedPointer<Component> leaf = component();
    auto instance = InstanceFixture::instance({{"uuid_w", "uuid_top * 2"}, {"uuid_stray", "7"}});
    auto design = QSharedPointer<Design>::create();
    design->getComponentInstances()->append(instance);
    auto editProvider = QSharedPointer<GenericEditProvider>::create(10);

    QMainWindow window;
    window.setCentralWidget(new QWidget(&window));
    auto* dock = new QDockWidget(QObject::tr("Component Instance Details"), &window);
    auto* editor = new ComponentInstanceEditor(dock);
    dock->setWidget(editor);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    window.resize(760, 760);
    window.show();

    TestBox box(instance, leaf);
    box.setDescription("Arithmetic unit of the data path.");
    editor->setContext(top, configuration(), editProvider);
    editor->setComponentInstance(&box, editProvider, design, configuration(), QString());
    settle(300);

    auto* elements = editor->findChild<ConfigurableElementEditor*>();
    ConfigurableElementsView* view = elements->view();
    view->resizeColumnToContents(0);
    const QModelIndex unknown = view->model()->index(view->model()->rowCount() - 1, 0);
    QModelIndex moduleValue;
    for (int row = 0; row < view->model()->rowCount(); ++row)
    {
        const QModelIndex group = view->model()->index(row, 0);
        if (group.data().toString() == "Module parameters")
        {
            moduleValue = view->model()->index(0, 1, group);
        }
    }
    view->edit(moduleValue);
    settle(200);
    settle(500);

    const QImage picture = window.grab().toImage();
    const QImage& composed = picture;
    if (!composed.save(argv[1]))
    {
        std::fprintf(stderr, "Cannot write %s\n", argv[1]);
        return 1;
    }

    int failures = 0;
    if (!view->isExpanded(unknown))
    {
        std::fprintf(stderr, "The groups are not open.\n");
        ++failures;
    }
    if (redPixels(composed) < 20)
    {
        std::fprintf(stderr, "The unknown value is not red in %s.\n", argv[1]);
        ++failures;
    }
    std::printf("Instance dock: %s\n", argv[1]);
    return failures == 0 ? 0 : 1;
}
