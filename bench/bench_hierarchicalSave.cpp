// Saves a 3-level hierarchy of 200 documents under new versions (a top component and its design,
// 9 hierarchical components with their designs, 180 leaf components) and compares the rate with
// plain library writes of the same 200 documents in one batch.

#include <mainwindow/DocumentTreeBuilder.h>
#include <mainwindow/HierarchicalSaveBuildStrategy.h>

#include <library/LibraryHandler.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidgetItem>

#include <algorithm>

namespace
{
QTextStream out(stdout);

// Together with LEAVES_PER_DESIGN this fixes the size of the hierarchy. main() derives the
// document count from both, so they can be changed without touching the rates.
const int MIDDLE_COMPONENTS = 9;
const int LEAVES_PER_DESIGN = 20;

// Every document starts at version 1.0, and the saves are counted by looking for 1.1.
VLNV vlnvOf(VLNV::IPXactType type, const QString& name)
{
    return VLNV(type, QStringLiteral("bench"), QStringLiteral("lib"), name, QStringLiteral("1.0"));
}

// Writes a component and the design below it. The link runs from the component's view through the
// design instantiation to the design's VLNV, and from there through one instance per child to the
// child components. The name given to the view's reference and the instantiation must be the same,
// or the design cannot be found from the view.
void addHierarchical(LibraryHandler& library, const QString& folder, const QString& name, const QStringList& children)
{
    auto component = QSharedPointer<Component>::create(vlnvOf(VLNV::COMPONENT, name));
    auto view = QSharedPointer<View>::create();
    view->setName(QStringLiteral("hier"));
    view->setDesignInstantiationRef(QStringLiteral("hier_design"));
    component->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("hier_design"));
    instantiation->setDesignReference(
        QSharedPointer<ConfigurableVLNVReference>::create(vlnvOf(VLNV::DESIGN, name + ".design")));
    component->getDesignInstantiations()->append(instantiation);
    library.writeModelToFile(folder + "/" + name, component);

    auto design = QSharedPointer<Design>::create(vlnvOf(VLNV::DESIGN, name + ".design"));
    for (const QString& child : children)
    {
        // The design refers to its children by VLNV only, so the names passed in must be those of
        // components that generate() writes.
        design->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create(
            child + "_0", QSharedPointer<ConfigurableVLNVReference>::create(vlnvOf(VLNV::COMPONENT, child))));
    }
    library.writeModelToFile(folder + "/" + name + ".design", design);
}

// The 200 documents, in the order they are written.
QList<VLNV> generate(LibraryHandler& library, const QString& folder)
{
    QList<VLNV> documents;
    // The writes up to endSave() form one batch, here as in both timed parts.
    library.beginSave();
    QStringList middles;
    // Builds from the bottom up: twenty leaves, then the component and design that instantiate
    // them, and the top level last, when the names of all nine middles are known. In the returned
    // list, too, a leaf stands before the design that uses it.
    for (int m = 0; m < MIDDLE_COMPONENTS; ++m)
    {
        const QString middle = QStringLiteral("mid%1").arg(m);
        QStringList leaves;
        for (int l = 0; l < LEAVES_PER_DESIGN; ++l)
        {
            // Carries both indices, because leaf names must be unique across the designs: leaf3_7
            // is the eighth leaf of the fourth middle component.
            const QString leaf = QStringLiteral("leaf%1_%2").arg(m).arg(l);
            library.writeModelToFile(folder + "/" + leaf, QSharedPointer<Component>::create(vlnvOf(VLNV::COMPONENT, leaf)));
            documents.append(vlnvOf(VLNV::COMPONENT, leaf));
            leaves.append(leaf);
        }
        addHierarchical(library, folder, middle, leaves);
        documents.append({vlnvOf(VLNV::DESIGN, middle + ".design"), vlnvOf(VLNV::COMPONENT, middle)});
        middles.append(middle);
    }
    addHierarchical(library, folder, QStringLiteral("top"), middles);
    documents.append({vlnvOf(VLNV::DESIGN, "top.design"), vlnvOf(VLNV::COMPONENT, "top")});
    library.endSave();
    return documents;
}

// Both times are in nanoseconds. main() also uses the type for the medians, where saved is left at
// 0.
struct Round
{
    qint64 hierarchical = 0;
    qint64 plain = 0;
    int saved = 0;
};

// Counts the documents that the library knows under version 1.1. The lambda takes the VLNV by
// value, so changing the version leaves the list alone.
int savedCount(LibraryHandler& library, const QList<VLNV>& documents)
{
    return std::count_if(documents.begin(), documents.end(), [&library](VLNV vlnv) {
        vlnv.setVersion(QStringLiteral("1.1"));
        return library.contains(vlnv);
    });
}

// Each way of saving gets its own block with a new folder and library, so the second does not meet
// the 1.1 documents of the first. Within a block the folder is declared first, so it is removed
// only after the library is gone. Generating the documents is not timed in either.
Round runRound()
{
    Round round;
    {
        QTemporaryDir folder;
        LibraryHandler library;
        const QList<VLNV> documents = generate(library, folder.path());

        QElapsedTimer clock;
        clock.start();
        // The clock covers the whole path of the hierarchical save: building the object tree,
        // turning it into tree items, and walking those to save them.
        DocumentTreeBuilder builder(&library);
        QScopedPointer<QObject> root(builder.createFrom(vlnvOf(VLNV::COMPONENT, "top")));
        HierarchicalSaveBuildStrategy strategy(nullptr, &library);
        // This function owns both the object tree and the item tree. The items are declared last
        // and so are destroyed before the strategy and the objects they were made from.
        QScopedPointer<QTreeWidgetItem> top(strategy.createItem(root.data()));
        library.beginSave();
        strategy.saveItem(top.data());
        library.endSave();
        round.hierarchical = clock.nsecsElapsed();
        // Counted after the clock has been read, so the look-ups do not add to the time.
        round.saved = savedCount(library, documents);
    }
    {
        QTemporaryDir folder;
        LibraryHandler library;
        const QList<VLNV> documents = generate(library, folder.path());

        QElapsedTimer clock;
        clock.start();
        library.beginSave();
        for (const VLNV& vlnv : documents)
        {
            QSharedPointer<Document> copy = library.getModel(vlnv);
            // The list entry is const and still needed to find the directory, so the new version
            // goes into a separate VLNV.
            VLNV saved = vlnv;
            saved.setVersion(QStringLiteral("1.1"));
            copy->setVlnv(saved);
            library.writeModelToFile(library.getDirectoryPath(vlnv), copy);
        }
        library.endSave();
        round.plain = clock.nsecsElapsed();
    }
    return round;
}

double perSecond(int count, qint64 nanoseconds)
{
    // Multiplying by 1e9 first makes this floating-point arithmetic: 200 documents in 400,000,000
    // ns give 500 per second. A time of zero yields 0 instead of a division by zero.
    return nanoseconds > 0 ? count * 1e9 / nanoseconds : 0.0;
}
}

int main(int argc, char* argv[])
{
    // Has to happen before QApplication is constructed, which is when the platform plugin is
    // chosen. A value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QTemporaryDir settingsDir;
    QCoreApplication::setOrganizationName("CorvenaBench");
    QCoreApplication::setApplicationName("HierarchicalSaveBench");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());

    // The top pair plus nine groups of a component, its design and twenty leaves: 2 + 9 * (2 + 20)
    // = 200.
    const int documents = 2 + MIDDLE_COMPONENTS * (2 + LEAVES_PER_DESIGN);
    QList<qint64> hierarchical;
    QList<qint64> plain;
    int saved = 0;
    for (int i = 0; i < 5; ++i)
    {
        const Round round = runRound();
        saved = round.saved;
        hierarchical.append(round.hierarchical);
        plain.append(round.plain);
    }
    // The two lists are sorted independently, so the medians may come from different rounds. Index
    // 2 is the middle of five values and has to change along with the number of rounds.
    std::sort(hierarchical.begin(), hierarchical.end());
    std::sort(plain.begin(), plain.end());
    Round median;
    median.hierarchical = hierarchical.at(2);
    median.plain = plain.at(2);

    out << "documents: " << documents << ", saved by the hierarchical save: " << saved << "\n";
    out << "hierarchical save (tree, items, walk): " << median.hierarchical / 1000000.0 << " ms, "
        << perSecond(documents, median.hierarchical) << " documents/s\n";
    out << "plain library writes (copy, write):    " << median.plain / 1000000.0 << " ms, "
        << perSecond(documents, median.plain) << " documents/s\n";
    return 0;
}
