// A system design tab beside its HW mapping details dock for CI's screenshot step: the design of
// the HW component "soc" mapped onto its view "rtl". The program checks that the dock shows the
// mapping before it takes the picture.
#include "ShotSettle.h"

#include "designeditors/systemdesign/SystemDesignFixtures.h"
#include "support/TestLibrary.h"

#include <designeditors/systemdesign/SystemDesignWidget.h>
#include <designeditors/systemdesign/SystemDetailsEditor.h>

#include <common/VLNVEditor.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/View.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <library/LibraryHandler.h>

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

using namespace SystemDesignFixtures;

namespace
{
// A design tab and a details editor share one main window, and the texts in the editor's widgets
// decide whether the run passes. addSoc() gives one component both its HW views and the system
// view that names one of them, so the mapping points back at the component itself. main() fills
// and rescans the library, loads the design into the tab, and only then hands the tab to the
// editor, which has no system to show before that. A mismatch is printed with both texts and ends
// the run before any picture is saved.
void addSoc(TestLibrary& library)
{
    auto hardware = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "soc.design"));
    addHW(*hardware, "cpu0", "core");
    library.add(hardware, "soc");

    auto system = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "soc.sysdesign"));
    addColumn(*system, "Processors", ColumnTypes::COMPONENTS, 0, 379);
    // The identifier belongs to cpu0 of the hardware design above; this design adds no HW instance
    // of its own.
    addSW(*system, "drv0", "driver", "{uuid-cpu0}");
    library.add(system, "soc");

    auto soc = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, "soc"));
    soc->setImplementation(CorvenaAttribute::HW);
    // A view reaches its design in two steps: the view names this instantiation, and the
    // instantiation refers to the design's VLNV. The name must therefore match the one set on the
    // views below.
    auto instantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("rtl_design"));
    instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(hardware->getVlnv()));
    soc->getDesignInstantiations()->append(instantiation);
    for (const QString& name : {QStringLiteral("rtl"), QStringLiteral("gates")})
    {
        auto view = QSharedPointer<View>::create();
        view->setName(name);
        view->setDesignInstantiationRef(QStringLiteral("rtl_design"));
        soc->getModel()->getViews()->append(view);
    }
    auto systemView = QSharedPointer<SystemView>::create(QStringLiteral("system"));
    systemView->setHierarchyRef(system->getVlnv());
    systemView->setHWViewRef(QStringLiteral("rtl"));
    soc->setSystemViews({systemView});
    library.add(soc, "soc");
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s picture.png\n", argv[0]);
        return 2;
    }
    QTemporaryDir settingsFolder;
    useOwnSettings(settingsFolder.path());

    TestLibrary library;
    addComponents(library);
    addSoc(library);
    library.handler()->rescanLibrary();

    QMainWindow window;
    // The window owns the tab and the dock with its editor. It is declared after the library, so
    // it is destroyed first and its widgets do not outlive the handler they were given.
    auto* tab = new SystemDesignWidget(false, library.handler(), &window);
    window.setCentralWidget(tab);
    auto* dock = new QDockWidget(QStringLiteral("HW Mapping Details"), &window);
    auto* details = new SystemDetailsEditor(library.handler(), dock);
    dock->setWidget(details);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    window.resize(1200, 700);
    window.show();
    if (!tab->setDesign(vlnv(VLNV::COMPONENT, "soc"), QStringLiteral("system")))
    {
        std::fprintf(stderr, "the design did not load\n");
        return 1;
    }
    tab->setProtection(false);
    details->setSystem(tab);
    settle(300);

    // findChild() takes the first descendant of the type, so another VLNV editor or combo box
    // added to the dock's editor could change which one is read here.
    const QString shownVLNV = details->findChild<VLNVEditor*>()->getVLNV().toString();
    const QString shownView = details->findChild<QComboBox*>()->currentText();
    if (shownVLNV != QLatin1String("corvena.org:sys:soc:1.0") || shownView != QLatin1String("rtl"))
    {
        std::fprintf(stderr, "the dock shows %s and view %s\n", qPrintable(shownVLNV), qPrintable(shownView));
        return 1;
    }

    // Grabbing the window rather than the tab puts the dock into the picture too.
    const QImage picture = window.grab().toImage();
    if (!picture.save(QString::fromLocal8Bit(argv[1])))
    {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
