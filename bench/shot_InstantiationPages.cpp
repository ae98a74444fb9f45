// The pictures of a view's page and of the "Instantiations" page for CI: a view that refers to a
// component instantiation with module parameters and to a design configuration and a design,
// and the three tables of a component's instantiations, one name left empty. Ends with 1 when
// the view's module parameters are not drawn grey or the empty name is not drawn red.
//   shot_InstantiationPages <view.png> <instantiations.png>

#include "support/FakeLibrary.h"

#include "ShotCells.h"
#include "ShotSettle.h"

#include <common/EditableTableView.h>
#include <componenteditor/instantiations/ComponentInstantiationsEditor.h>
#include <componenteditor/instantiations/InstantiationsEditor.h>
#include <componenteditor/instantiations/ModuleParameterEditor.h>
#include <componenteditor/views/ViewEditor.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/InstantiationsValidator.h>
#include <docmodel/component/View.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTextStream>

namespace
{
// The usage type is set to "typed" for each parameter, so the rows made here differ just in name,
// value and data type.
QSharedPointer<ModuleParameter> moduleParameter(const QString& name, const QString& value, const QString& dataType)
{
    auto parameter = QSharedPointer<ModuleParameter>::create();
    parameter->setName(name);
    parameter->setValue(value);
    parameter->setDataType(dataType);
    parameter->setUsageType(QStringLiteral("typed"));
    return parameter;
}

// Builds the one component that both pages show. Its parts refer to each other by name and not by
// pointer, so a name changed in one place has to change in the other too: "rtl", "top_cfg" and
// "top_design" each appear once where the instantiation is created and once in the view.
QSharedPointer<Component> makeComponent()
{
    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "uart", "1.0")));
    // These two names are the ones that the "rtl" instantiation lists as its file set references
    // below. main also hands this same list to the validator.
    component->getFileSets()->append({QSharedPointer<FileSet>::create(QStringLiteral("rtl_sources")),
        QSharedPointer<FileSet>::create(QStringLiteral("sim_sources"))});

    auto rtl = QSharedPointer<ComponentInstantiation>::create(QStringLiteral("rtl"));
    rtl->setLanguage(QStringLiteral("vhdl"));
    rtl->setLanguageStrictness(true);
    rtl->setLibraryName(QStringLiteral("work"));
    rtl->setModuleName(QStringLiteral("uart_core"));
    rtl->setArchitectureName(QStringLiteral("rtl"));
    rtl->getFileSetReferences()->append({QStringLiteral("rtl_sources"), QStringLiteral("sim_sources")});
    // main samples cell 0, 0 of the view page's parameter table, so the instantiation that the
    // view refers to needs at least one module parameter for the grey check to have text to look
    // at.
    rtl->getModuleParameters()->append({moduleParameter(QStringLiteral("DATA_BITS"), QStringLiteral("8"),
                                            QStringLiteral("integer")),
        moduleParameter(QStringLiteral("PARITY"), QStringLiteral("0"), QStringLiteral("natural")),
        moduleParameter(QStringLiteral("FIFO_DEPTH"), QStringLiteral("16"), QStringLiteral("integer"))});
    // The second instantiation has an empty name on purpose: it is the invalid row that main looks
    // for and expects to be red. "rtl" beside it is a named row.
    component->getComponentInstantiations()->append(
        {rtl, QSharedPointer<ComponentInstantiation>::create(QString())});

    // The configuration and the design carry VLNVs of their own, but main adds just the component
    // to the library, so no document is added there for either reference.
    auto configuration = QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("top_cfg"));
    configuration->getDesignConfigurationReference()->setVLNV(
        VLNV(VLNV::DESIGNCONFIGURATION, "corvena.org", "ip", "uart.designcfg", "1.0"));
    component->getDesignConfigurationInstantiations()->append(configuration);
    auto design = QSharedPointer<DesignInstantiation>::create(QStringLiteral("top_design"));
    design->getDesignReference()->setVLNV(VLNV(VLNV::DESIGN, "corvena.org", "ip", "uart.design", "1.0"));
    // The newline makes this a description of two lines, unlike the view's description of one line
    // below.
    design->setDescription(QStringLiteral("The structure of the port\nwith its FIFO"));
    component->getDesignInstantiations()->append(design);

    auto view = QSharedPointer<View>::create(QStringLiteral("structural"));
    view->setDescription(QStringLiteral("The port built of its parts."));
    // The view names one instantiation of each kind. The first reference is what ties the view to
    // the module parameters of "rtl", which its page then shows in grey.
    view->setComponentInstantiationRef(QStringLiteral("rtl"));
    view->setDesignConfigurationInstantiationRef(QStringLiteral("top_cfg"));
    view->setDesignInstantiationRef(QStringLiteral("top_design"));
    auto identifier = QSharedPointer<View::EnvironmentIdentifier>::create();
    identifier->language = QStringLiteral("VHDL");
    identifier->tool = QStringLiteral("*Simulation");
    view->getEnvIdentifiers()->append(identifier);
    component->getViews()->append(view);
    return component;
}
}

// Returns 2 when an argument is missing, 1 when a picture cannot be saved or a colour check fails,
// and 0 otherwise. Both pictures are written before the checks, so a failed check still leaves
// them on disk to look at.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc < 3)
    {
        err << "usage: shot_InstantiationPages <view.png> <instantiations.png>\n";
        return 2;
    }

    const QSharedPointer<Component> component = makeComponent();
    // The validator and both pages receive the address of this local object. It is declared before
    // them, and since locals are destroyed in reverse order it outlives them.
    FakeLibrary library;
    library.add(component);
    // Parser and formatter share this one finder over the component, so both look up parameters in
    // the same place.
    QSharedPointer<ParameterCache> finder(new ParameterCache(component));
    QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(finder));
    QSharedPointer<ExpressionFormatter> formatter(new ExpressionFormatter(finder));
    // The validator works on the component's own lists of file sets and choices and on the same
    // parser as its parameter validator, so the fixture's data has to be in place before this
    // point.
    QSharedPointer<InstantiationsValidator> validator(new InstantiationsValidator(parser, component->getFileSets(),
        QSharedPointer<ParameterValidator2014>(new ParameterValidator2014(parser, component->getChoices())),
        &library));

    ViewEditor viewPage(component, component->getViews()->first(), &library, finder, formatter);
    viewPage.setWindowTitle(QStringLiteral("View"));
    viewPage.resize(1200, 800);
    viewPage.show();
    settle(800);
    // The grab is kept as an image because it is used twice: it is saved here and its pixels are
    // counted further down, so the check judges the very picture that was written.
    const QImage viewImage = viewPage.grab().toImage();
    if (!viewImage.save(QString::fromLocal8Bit(argv[1]), "PNG"))
    {
        err << "The picture of the view page could not be written.\n";
        return 1;
    }

    // The view page stays alive beside this one, since its parameter table is still needed to
    // locate a cell in the first image.
    InstantiationsEditor instantiationsPage(component, finder, &library, validator);
    instantiationsPage.setWindowTitle(QStringLiteral("Instantiations"));
    instantiationsPage.resize(900, 760);
    instantiationsPage.show();
    settle(800);
    const QImage instantiationsImage = instantiationsPage.grab().toImage();
    if (!instantiationsImage.save(QString::fromLocal8Bit(argv[2]), "PNG"))
    {
        err << "The picture of the instantiations page could not be written.\n";
        return 1;
    }

    int failures = 0;
    EditableTableView* parameters = viewPage.moduleParameterEditor()->view();
    // The image and the widget passed together have to belong to the same grab, because the cell
    // is looked up in the live table and counted in the picture. One grey pixel is enough to pass;
    // zero is a failure.
    if (countInCell(viewImage, &viewPage, parameters, 0, 0, isGreyText) == 0)
    {
        err << "The view's module parameters are not drawn grey.\n";
        ++failures;
    }
    EditableTableView* components = instantiationsPage.componentInstantiations()->view();
    // -1 stands for "not found". The row is searched by its text because its position in the table
    // is not taken for granted.
    int unnamedRow = -1;
    for (int row = 0; row < components->model()->rowCount(); ++row)
    {
        // The instantiation's name is empty in the component, but its cell is expected to read
        // "unnamed". The loop has no early exit, so with several such rows the last would be
        // taken; the fixture has one.
        if (components->model()->index(row, 0).data().toString() == QStringLiteral("unnamed"))
        {
            unnamedRow = row;
        }
    }
    // The order of the two conditions matters: when no row was found, the first one ends the test
    // and the count is not called with row -1.
    if (unnamedRow < 0 || countInCell(instantiationsImage, &instantiationsPage, components, unnamedRow, 0,
                              isRedText) == 0)
    {
        err << "The instantiation without a name is not drawn red.\n";
        ++failures;
    }
    // The failures are added up instead of returning at the first, so one run reports both colours
    // when both are wrong.
    return failures == 0 ? 0 : 1;
}
