// Documents a three-level hierarchy of 200 components (a top, 10 middle components and 189
// leaves) holding 2,000 registers through the library service, and reports the time taken by the
// generator (construction over the hierarchy, the page and the pictures) and the size of the page.

#include <generators/documentation/DocumentGenerator.h>
#include <generators/documentation/DocumentPictureSource.h>

#include <library/LibraryHandler.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <expressions/ExpressionFormatterFactoryImplementation.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{
const int MIDDLE_COUNT = 10;
const int LEAF_COUNT = 189;
const int REGISTERS_PER_COMPONENT = 10;

// Answers each picture request with the same small white image, so the measured time holds next to
// no drawing and shows the generator's own work.
class FlatPictures : public DocumentPictureSource
{
public:
    QImage componentPicture(QSharedPointer<const Component>) override { return picture(); }
    QImage designPicture(const VLNV&, const QString&) override { return picture(); }

private:
    QImage picture() const
    {
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
};

// Vendor, library and version are fixed, so type and name alone tell two objects apart. A
// reference built here from the same type and name as a written object therefore equals that
// object's own VLNV.
VLNV vlnvOf(VLNV::IPXactType type, const QString& name)
{
    return VLNV(type, QStringLiteral("bench"), QStringLiteral("doc"), name, QStringLiteral("1.0"));
}

QSharedPointer<Component> makeComponent(const QString& name)
{
    auto component = QSharedPointer<Component>::create(vlnvOf(VLNV::COMPONENT, name));
    auto width = QSharedPointer<Parameter>::create();
    width->setName(QStringLiteral("width"));
    // The id carries the component's name, which keeps it distinct across the library. The
    // registers and fields below repeat this exact text, so a change to the id has to be made in
    // all three places.
    width->setValueId(QStringLiteral("uuid_") + name);
    width->setValue(QStringLiteral("32"));
    component->getParameters()->append(width);
    for (int i = 0; i < 4; ++i)
    {
        component->getPorts()->append(QSharedPointer<Port>::create(QStringLiteral("p%1").arg(i)));
    }

    auto map = QSharedPointer<MemoryMap>::create(QStringLiteral("map"));
    auto block = QSharedPointer<AddressBlock>::create(QStringLiteral("regs"), QStringLiteral("0"));
    for (int i = 0; i < REGISTERS_PER_COMPONENT; ++i)
    {
        // Offsets advance by 4, from 0 for r0 to 36 for r9, which fits registers 32 bits wide in
        // byte addresses. The width itself is passed as the parameter's id, not as a literal 32,
        // so each register and field holds a reference to resolve.
        auto reg = QSharedPointer<Register>::create(QStringLiteral("r%1").arg(i), QString::number(4 * i),
            QStringLiteral("uuid_") + name);
        auto field = QSharedPointer<Field>::create(QStringLiteral("f"));
        field->setBitWidth(QStringLiteral("uuid_") + name);
        reg->getFields()->append(field);
        block->getRegisterData()->append(reg);
    }
    map->getMemoryBlocks()->append(block);
    component->getMemoryMaps()->append(map);
    return component;
}

// Links a component to its design in two hops: the view names the instantiation, and the
// instantiation holds the design's VLNV. The view finds its target by name, so both "design" texts
// must stay equal.
void addHierarchy(Component& component, const VLNV& design)
{
    auto instantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("design"));
    instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(design));
    component.getDesignInstantiations()->append(instantiation);
    auto view = QSharedPointer<View>::create(QStringLiteral("structure"));
    view->setDesignInstantiationRef(QStringLiteral("design"));
    component.getViews()->append(view);
}

QSharedPointer<Design> makeDesign(const QString& name, const QStringList& instances)
{
    auto design = QSharedPointer<Design>::create(vlnvOf(VLNV::DESIGN, name));
    for (const QString& instance : instances)
    {
        // The instance name is the component name with a suffix: leaf7 is placed as leaf7_0 and
        // refers to the component leaf7.
        design->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create(instance + QStringLiteral("_0"),
            QSharedPointer<ConfigurableVLNVReference>::create(vlnvOf(VLNV::COMPONENT, instance))));
    }
    return design;
}

// Writes the hierarchy from the leaves upwards, collecting the names on each level for the design
// of the level above. A middle or top component and its design are separate files tied together
// only by the ".design" name, which is built once for the reference and once for the design itself
// and must match.
void writeLibrary(LibraryHandler& library, const QString& folder)
{
    QStringList middles;
    // Counts across all middle components, so leaf names run from leaf0 to leaf188 without repeats
    // and no leaf is shared between two designs.
    int leaf = 0;
    for (int m = 0; m < MIDDLE_COUNT; ++m)
    {
        const QString middleName = QStringLiteral("mid%1").arg(m);
        middles.append(middleName);
        QStringList leaves;
        // Spreads the remainder over the first middle components: 189 / 10 is 18 with 9 left, so
        // mid0 to mid8 get 19 leaves and mid9 gets 18, and 9 * 19 + 18 = 189.
        for (int i = 0; i < LEAF_COUNT / MIDDLE_COUNT + (m < LEAF_COUNT % MIDDLE_COUNT ? 1 : 0); ++i)
        {
            const QString leafName = QStringLiteral("leaf%1").arg(leaf++);
            leaves.append(leafName);
            library.writeModelToFile(folder, makeComponent(leafName));
        }
        auto middle = makeComponent(middleName);
        addHierarchy(*middle, vlnvOf(VLNV::DESIGN, middleName + QStringLiteral(".design")));
        library.writeModelToFile(folder, middle);
        library.writeModelToFile(folder, makeDesign(middleName + QStringLiteral(".design"), leaves));
    }

    auto top = makeComponent(QStringLiteral("top"));
    addHierarchy(*top, vlnvOf(VLNV::DESIGN, QStringLiteral("top.design")));
    library.writeModelToFile(folder, top);
    library.writeModelToFile(folder, makeDesign(QStringLiteral("top.design"), middles));
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Both temporary folders are declared before the library, the page file and the generator, so
    // they are removed only after those are gone.
    QTemporaryDir settingsFolder;
    QTemporaryDir root;
    // A default-constructed QSettings takes its location from the names, format and path set here,
    // so all four calls come before the first use. They send the settings to the temporary folder,
    // and the user's own library locations stay unread and unchanged.
    QCoreApplication::setOrganizationName(QStringLiteral("XAL"));
    QCoreApplication::setApplicationName(QStringLiteral("CorvenaBench"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    const QString libraryFolder = root.path() + QStringLiteral("/lib");
    QSettings().setValue(QStringLiteral("Library/ActiveLocations"), QStringList{libraryFolder});

    LibraryHandler library;
    writeLibrary(library, libraryFolder);
    // Writing and scanning the library end before the timer starts, so neither counts in the
    // reported times.
    library.rescanLibrary();

    FlatPictures pictures;
    ExpressionFormatterFactoryImplementation formatterFactory;
    const QString pagePath = root.path() + QStringLiteral("/doc.html");
    QFile file(pagePath);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream stream(&file);

    QElapsedTimer timer;
    timer.start();
    DocumentGenerator generator(&library, vlnvOf(VLNV::COMPONENT, QStringLiteral("top")), &pictures, &formatterFactory,
        nullptr);
    // The timer keeps running after this reading, so the total below includes the construction.
    const qint64 constructed = timer.elapsed();
    generator.writeDocumentation(stream, pagePath);
    // Closing before the second reading puts the final flush into the measured time and leaves the
    // whole page on disk for the check below.
    file.close();
    const qint64 total = timer.elapsed();

    QFile page(pagePath);
    page.open(QIODevice::ReadOnly);
    // Counting the h1 headings in the finished page shows how much was really documented. The
    // component and register totals printed next to it come from the constants, not from the page.
    const int chapters = page.readAll().count("<h1>");

    QTextStream out(stdout);
    out << "chapters on the page: " << chapters << '\n' << "components: " << (1 + MIDDLE_COUNT + LEAF_COUNT) << ", registers: "
        << (1 + MIDDLE_COUNT + LEAF_COUNT) * REGISTERS_PER_COMPONENT << '\n'
        << "construction over the hierarchy: " << constructed / 1000.0 << " s\n"
        << "whole documentation (construction, page, pictures): " << total / 1000.0 << " s\n"
        << "page size: " << page.size() << " bytes\n";
    return 0;
}
