#pragma once

// Helpers of the hierarchical save tests: a real library over a temporary folder that records
// how it is written to, and the small hierarchy of abc:lib:cpu:1.0.

#include <library/DocumentIO.h>
#include <library/LibraryHandler.h>

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>

namespace HierarchyFixture
{
inline VLNV vlnvOf(VLNV::IPXactType type, const QString& text)
{
    return VLNV(type, text, QStringLiteral(":"));
}

inline QSharedPointer<ConfigurableVLNVReference> referenceTo(VLNV::IPXactType type, const QString& text)
{
    return QSharedPointer<ConfigurableVLNVReference>::create(vlnvOf(type, text));
}

inline QSharedPointer<Component> component(const QString& text,
    CorvenaAttribute::Implementation implementation = CorvenaAttribute::HW)
{
    auto component = QSharedPointer<Component>::create(vlnvOf(VLNV::COMPONENT, text));
    component->setImplementation(implementation);
    return component;
}

// A component whose view "hier" reaches the design directly and through the configuration;
// either may be left empty.
inline QSharedPointer<Component> hierarchicalComponent(const QString& text, const QString& designText,
    const QString& configurationText)
{
    QSharedPointer<Component> top = component(text);
    auto view = QSharedPointer<View>::create();
    view->setName(QStringLiteral("hier"));
    if (!designText.isEmpty())
    {
        view->setDesignInstantiationRef(QStringLiteral("hier_design"));
        auto instantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("hier_design"));
        instantiation->setDesignReference(referenceTo(VLNV::DESIGN, designText));
        top->getDesignInstantiations()->append(instantiation);
    }
    if (!configurationText.isEmpty())
    {
        view->setDesignConfigurationInstantiationRef(QStringLiteral("hier_config"));
        auto instantiation =
            QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("hier_config"));
        auto reference = referenceTo(VLNV::DESIGNCONFIGURATION, configurationText);
        reference->getConfigurableElementValues()->append(
            QSharedPointer<ConfigurableElementValue>::create(QStringLiteral("4"), QStringLiteral("cfg_depth")));
        instantiation->setDesignConfigurationReference(reference);
        top->getDesignConfigurationInstantiations()->append(instantiation);
    }
    top->getViews()->append(view);
    return top;
}

// Instances given as (instance name, component VLNV text).
inline QSharedPointer<Design> design(const QString& text, const QList<QPair<QString, QString>>& instances)
{
    auto design = QSharedPointer<Design>::create(vlnvOf(VLNV::DESIGN, text));
    design->setDesignImplementation(CorvenaAttribute::HW);
    for (const auto& instance : instances)
    {
        design->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create(
            instance.first, referenceTo(VLNV::COMPONENT, instance.second)));
    }
    return design;
}

inline QSharedPointer<DesignConfiguration> configuration(const QString& text, const QString& designText)
{
    auto configuration = QSharedPointer<DesignConfiguration>::create(vlnvOf(VLNV::DESIGNCONFIGURATION, text));
    configuration->setDesignRef(vlnvOf(VLNV::DESIGN, designText));
    return configuration;
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The document read back from its file by the library's own readers; null when unreadable.
template <typename T>
QSharedPointer<T> readBack(const QString& path, VLNV::IPXactType type)
{
    QDomDocument document;
    if (!document.setContent(readFile(path)))
    {
        return QSharedPointer<T>();
    }
    return DocumentIO::read(type, document).template dynamicCast<T>();
}

// The VLNV texts an instance list refers to, in order.
inline QStringList instanceReferences(const Design& design)
{
    QStringList references;
    for (const auto& instance : *design.getComponentInstances())
    {
        references.append(instance->getComponentRef()->toString());
    }
    return references;
}
}

// The real library over a temporary folder; it records the documents written through it and
// its save batches.
class HierarchyLibrary : public LibraryHandler
{
public:
    HierarchyLibrary()
    {
        QObject::connect(this, &LibraryHandler::errorMessage, [this](const QString& message) { errors.append(message); });
    }

    QString path() const { return QDir::cleanPath(folder_.path()); }

    // Writes the document into vendor/library/name/version below the library folder.
    void add(const QSharedPointer<Document>& document)
    {
        const VLNV vlnv = document->getVlnv();
        LibraryHandler::writeModelToFile(path() + "/" + QStringList{vlnv.getVendor(), vlnv.getLibrary(),
            vlnv.getName(), vlnv.getVersion()}.join('/'), document);
    }

    // abc:lib:cpu:1.0, its view reaching abc:lib:cpu.design:1.0 directly and through
    // abc:lib:cpu.designcfg:1.0; the design instantiates abc:lib:alu:1.0 twice (the first with a
    // value), abc:lib:timer:1.9 and the missing abc:lib:ghost:1.0.
    void addCpuHierarchy()
    {
        using namespace HierarchyFixture;
        add(hierarchicalComponent("abc:lib:cpu:1.0", "abc:lib:cpu.design:1.0", "abc:lib:cpu.designcfg:1.0"));
        add(configuration("abc:lib:cpu.designcfg:1.0", "abc:lib:cpu.design:1.0"));
        QSharedPointer<Design> cpuDesign = design("abc:lib:cpu.design:1.0",
            {{"alu0", "abc:lib:alu:1.0"}, {"alu1", "abc:lib:alu:1.0"}, {"timer0", "abc:lib:timer:1.9"},
                {"ghost0", "abc:lib:ghost:1.0"}});
        cpuDesign->getComponentInstances()->first()->getComponentRef()->getConfigurableElementValues()->append(
            QSharedPointer<ConfigurableElementValue>::create(QStringLiteral("8"), QStringLiteral("width")));
        add(cpuDesign);
        add(component("abc:lib:alu:1.0"));
        add(component("abc:lib:timer:1.9"));
    }

    // The path of a document's file, registered or not yet.
    QString fileOf(const QString& text) { return getPath(HierarchyFixture::vlnvOf(VLNV::COMPONENT, text)); }

    // Every file below the folder, relative to it, sorted.
    static QStringList filesBelow(const QString& folder)
    {
        QStringList files;
        QDirIterator iterator(folder, QDir::Files, QDirIterator::Subdirectories);
        while (iterator.hasNext())
        {
            files.append(QDir(folder).relativeFilePath(iterator.next()));
        }
        files.sort();
        return files;
    }

    bool writeModelToFile(const QString& directory, QSharedPointer<Document> model) override
    {
        written.append(model->getVlnv().toString());
        return LibraryHandler::writeModelToFile(directory, model);
    }

    void beginSave() override
    {
        ++batchesBegun;
        LibraryHandler::beginSave();
    }

    void endSave() override
    {
        ++batchesEnded;
        LibraryHandler::endSave();
    }

    void forgetRecords()
    {
        written.clear();
        errors.clear();
        batchesBegun = 0;
        batchesEnded = 0;
    }

    QStringList written;
    QStringList errors;
    int batchesBegun = 0;
    int batchesEnded = 0;

private:
    QTemporaryDir folder_;
};
