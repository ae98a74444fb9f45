// The pictures of a system view's page and of the "API interfaces" table for CI: a system view
// with its design configuration, file sets and HW view, and three API interfaces, one without a
// name and one whose definition was dropped onto the table. Ends with 1 when the unnamed
// interface is not drawn red or the drop did not fill its cell.
//   shot_SoftwarePages <system-view.png> <api-interfaces.png>

#include "support/FakeLibrary.h"

#include "ShotCells.h"
#include "ShotSettle.h"

#include <common/EditableTableView.h>
#include <componenteditor/software/apiInterfaces/ApiInterfacesEditor.h>
#include <componenteditor/software/systemView/SystemViewEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/View.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/SystemView.h>

#include <QApplication>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QSortFilterProxyModel>
#include <QTextStream>

namespace
{
// Both editors work on one component held in memory, and the second page is then checked by its
// pixels and its model data. makeComponent() fills the component with help from apiInterface(),
// and main() puts it into the library before building either page on the same shared pointer. The
// system view page is saved first; the drop then goes into the table's source model, ahead of the
// second grab, so the picture includes it. The checks run once both pictures are on disk, so a run
// that fails them still leaves pictures to look at.
QSharedPointer<ApiInterface> apiInterface(const QString& name, const VLNV& type, DependencyDirection direction,
    const QString& description)
{
    QSharedPointer<ApiInterface> api(new ApiInterface());
    api->setName(name);
    api->setApiType(type);
    api->setDependencyDirection(direction);
    api->setDescription(description);
    return api;
}

// The rows that main() checks depend on the order of the API interfaces here, and the system view
// finds its file sets and HW view by the names given here.
QSharedPointer<Component> makeComponent()
{
    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "corvena.org", "sys", "board", "1.0")));
    component->setImplementation(CorvenaAttribute::SW);
    component->getFileSets()->append({QSharedPointer<FileSet>::create(QStringLiteral("kernel_sources")),
        QSharedPointer<FileSet>::create(QStringLiteral("board_support"))});
    component->getViews()->append({QSharedPointer<View>::create(QStringLiteral("rtl")),
        QSharedPointer<View>::create(QStringLiteral("gates"))});

    QSharedPointer<SystemView> system(new SystemView(QStringLiteral("firmware")));
    system->setDisplayName(QStringLiteral("Firmware"));
    system->setDescription(QStringLiteral("The firmware mapped onto the board's processor."));
    system->setHierarchyRef(VLNV(VLNV::DESIGNCONFIGURATION, "corvena.org", "sys", "board.syscfg", "1.0"));
    // These are references by name and must be spelled like the two file sets appended above; the
    // HW view reference depends in the same way on the view "rtl".
    system->setFileSetRefs({QStringLiteral("kernel_sources"), QStringLiteral("board_support")});
    system->setHWViewRef(QStringLiteral("rtl"));
    component->setSystemViews({system});

    // The position in this list is the row that main() counts on: 0 is uart_driver, 1 the unnamed
    // one, 2 timer_use. An entry put in front would shift both checks. The last one starts with an
    // empty type, so only the drop can fill it.
    component->setApiInterfaces({apiInterface(QStringLiteral("uart_driver"),
                                     VLNV(VLNV::APIDEFINITION, "corvena.org", "sw", "uartApi", "1.0"),
                                     DEPENDENCY_PROVIDER, QStringLiteral("Calls of the serial driver")),
        apiInterface(QString(), VLNV(), DEPENDENCY_REQUESTER, QStringLiteral("Still to be named")),
        apiInterface(QStringLiteral("timer_use"), VLNV(), DEPENDENCY_REQUESTER, QString())});
    return component;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc < 3)
    {
        err << "usage: shot_SoftwarePages <system-view.png> <api-interfaces.png>\n";
        return 2;
    }

    const QSharedPointer<Component> component = makeComponent();
    FakeLibrary library;
    library.add(component);

    SystemViewEditor systemPage(component, component->getSystemViews().first(), &library);
    systemPage.setWindowTitle(QStringLiteral("System view"));
    systemPage.resize(1100, 640);
    systemPage.show();
    settle(800);
    // The format is given outright, so the picture is a PNG whatever suffix the path has.
    if (!systemPage.grab().toImage().save(QString::fromLocal8Bit(argv[1]), "PNG"))
    {
        err << "The picture of the system view page could not be written.\n";
        return 1;
    }

    ApiInterfacesEditor apiPage(component, &library);
    apiPage.setWindowTitle(QStringLiteral("API interfaces"));
    apiPage.resize(900, 400);
    apiPage.show();
    settle(400);

    // The definition dropped from the library onto the third row, as the library's views drag it.
    EditableTableView* view = apiPage.findChild<EditableTableView*>();
    // The view shows a proxy, whose rows may be sorted differently. Going to the source model
    // keeps row 2 on timer_use.
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(view->model());
    const VLNV timerApi(VLNV::APIDEFINITION, "corvena.org", "sw", "timerApi", "1.0");
    QMimeData drag;
    drag.setImageData(QVariant::fromValue(timerApi));
    const QModelIndex target = proxy->sourceModel()->index(2, 1);
    // Row and column -1 with a valid parent index is how Qt reports a drop right on a cell rather
    // than between rows.
    const bool dropped = proxy->sourceModel()->dropMimeData(&drag, Qt::CopyAction, -1, -1, target);
    view->resizeColumnsToContents();
    settle(400);

    const QImage apiImage = apiPage.grab().toImage();
    if (!apiImage.save(QString::fromLocal8Bit(argv[2]), "PNG"))
    {
        err << "The picture of the API interfaces page could not be written.\n";
        return 1;
    }

    int failures = 0;
    if (countInCell(apiImage, &apiPage, view, 1, 4, isRedText) == 0)
    {
        err << "The API interface without a name is not drawn red.\n";
        ++failures;
    }
    // The return value alone does not show that the cell changed, so its text is compared as well,
    // here with "corvena.org:sw:timerApi:1.0".
    if (!dropped || target.data().toString() != timerApi.toString())
    {
        err << "The dropped API definition did not fill its cell.\n";
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
