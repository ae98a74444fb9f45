/*
 * Builds a temporary folder of small XML documents and one C source, then has a LibraryHandler
 * scan it, so that tests work on real files and a filled library. Free functions compose the
 * texts: reference fragments go into a body, and LibraryFixture::document wraps the body with its
 * identity. The constructor of the class at the end writes the files, sets the folder as the
 * active location and scans last. Documents refer to each other by VLNV and not by file name, so a
 * name must be changed in the reference and in the written document alike.
 */
#pragma once

// A library folder with one document of every kind that a tab opens, for the editor tests:
// the component acme:ip:top:1.0 has a view for each way its design can resolve or fail.

#include "library/LibraryFixture.h"

#include <library/LibraryHandler.h>

#include <QScopedPointer>
#include <QTemporaryDir>

namespace EditorLibraryFixture
{
// Vendor, library and version are fixed, so a reference made here can only reach a document under
// acme:ip with version 1.0. The driver, whose version is draft, cannot be named this way.
inline QString vlnvRef(const QString& element, const QString& name)
{
    return QStringLiteral("<%1 vendor=\"acme\" library=\"ip\" name=\"%2\" version=\"1.0\"/>\n").arg(element, name);
}

// The view structural leads through top_cfg to top.designcfg and on to top.design, while
// flat_design refers to top.design directly. For missing_design the instantiation exists but no
// file holds ghost.design; for broken_cfg the configuration exists but its design does not. The
// view rtl has a component instantiation only, hence no design at all.
inline QByteArray topComponent()
{
    // The six markers are filled by one arg call, in the order of its arguments: %1 and %2 are
    // designs, %3 and %4 configurations, %5 and %6 system designs. A new marker needs its argument
    // at the same position.
    const QString body = QStringLiteral(
        "<ipxact:model><ipxact:views>\n"
        "<ipxact:view><ipxact:name>structural</ipxact:name>"
        "<ipxact:designConfigurationInstantiationRef>top_cfg</ipxact:designConfigurationInstantiationRef></ipxact:view>\n"
        "<ipxact:view><ipxact:name>flat_design</ipxact:name>"
        "<ipxact:designInstantiationRef>top_design</ipxact:designInstantiationRef></ipxact:view>\n"
        "<ipxact:view><ipxact:name>missing_design</ipxact:name>"
        "<ipxact:designInstantiationRef>ghost_design</ipxact:designInstantiationRef></ipxact:view>\n"
        "<ipxact:view><ipxact:name>broken_cfg</ipxact:name>"
        "<ipxact:designConfigurationInstantiationRef>broken_cfg</ipxact:designConfigurationInstantiationRef></ipxact:view>\n"
        "<ipxact:view><ipxact:name>rtl</ipxact:name>"
        "<ipxact:componentInstantiationRef>rtl_impl</ipxact:componentInstantiationRef></ipxact:view>\n"
        "</ipxact:views><ipxact:instantiations>\n"
        "<ipxact:componentInstantiation><ipxact:name>rtl_impl</ipxact:name></ipxact:componentInstantiation>\n"
        "<ipxact:designInstantiation><ipxact:name>top_design</ipxact:name>%1</ipxact:designInstantiation>\n"
        "<ipxact:designInstantiation><ipxact:name>ghost_design</ipxact:name>%2</ipxact:designInstantiation>\n"
        "<ipxact:designConfigurationInstantiation><ipxact:name>top_cfg</ipxact:name>%3"
        "</ipxact:designConfigurationInstantiation>\n"
        "<ipxact:designConfigurationInstantiation><ipxact:name>broken_cfg</ipxact:name>%4"
        "</ipxact:designConfigurationInstantiation>\n"
        "</ipxact:instantiations></ipxact:model>\n"
        "<ipxact:vendorExtensions><corvena:systemViews>\n"
        "<corvena:systemView><ipxact:name>system</ipxact:name>%5"
        "<corvena:hwViewRef>structural</corvena:hwViewRef></corvena:systemView>\n"
        "<corvena:systemView><ipxact:name>lost_system</ipxact:name>%6"
        "<corvena:hwViewRef>structural</corvena:hwViewRef></corvena:systemView>\n"
        "</corvena:systemViews></ipxact:vendorExtensions>\n")
        .arg(vlnvRef("ipxact:designRef", "top.design"), vlnvRef("ipxact:designRef", "ghost.design"),
            vlnvRef("ipxact:designConfigurationRef", "top.designcfg"),
            vlnvRef("ipxact:designConfigurationRef", "broken.designcfg"),
            vlnvRef("corvena:hierarchyRef", "top.sysdesign"), vlnvRef("corvena:hierarchyRef", "gone.sysdesign"));
    return LibraryFixture::document(QStringLiteral("ipxact:component"), "acme", "ip", "top", "1.0", body);
}

// Serves the hardware design and the system design alike, which differ in name only. Both hold a
// single instance, leaf_0, of the given component.
inline QByteArray design(const QString& name, const QString& instanceComponent)
{
    const QString body = QStringLiteral(
        "<ipxact:componentInstances><ipxact:componentInstance><ipxact:instanceName>leaf_0</ipxact:instanceName>"
        "%1</ipxact:componentInstance></ipxact:componentInstances>\n")
        .arg(vlnvRef("ipxact:componentRef", instanceComponent));
    return LibraryFixture::document(QStringLiteral("ipxact:design"), "acme", "ip", name, "1.0", body);
}

// The design name is not checked against the folder, which is how broken.designcfg can point to a
// design that has no file.
inline QByteArray configuration(const QString& name, const QString& designName)
{
    return LibraryFixture::document(QStringLiteral("ipxact:designConfiguration"), "acme", "ip", name, "1.0",
        vlnvRef("ipxact:designRef", designName));
}

// Its version is draft, so a lookup must pass that version explicitly; the default of vlnv() does
// not match it.
inline QByteArray softwareComponent()
{
    return LibraryFixture::document(QStringLiteral("ipxact:component"), "acme", "ip", "driver", "draft",
        QStringLiteral("<ipxact:vendorExtensions><corvena:cvn_attributes>"
            "<corvena:cvn_implementation>SW</corvena:cvn_implementation>"
            "</corvena:cvn_attributes></ipxact:vendorExtensions>\n"));
}

// Writes the folder and scans it.
class Library
{
public:
    Library()
    {
        const QString root = folder_.path();
        using LibraryFixture::writeFile;
        writeFile(root + "/top.xml", topComponent());
        writeFile(root + "/leaf.xml", LibraryFixture::component("acme", "ip", "leaf", "1.0"));
        writeFile(root + "/driver.xml", softwareComponent());
        writeFile(root + "/top.design.xml", design("top.design", "leaf"));
        // The hardware of the system design is found in the library, so it opens without a message.
        writeFile(root + "/top.sysdesign.xml", design("top.sysdesign", "leaf"));
        writeFile(root + "/top.designcfg.xml", configuration("top.designcfg", "top.design"));
        // No line here writes absent.design, so this configuration is present while its reference
        // leads nowhere.
        writeFile(root + "/broken.designcfg.xml", configuration("broken.designcfg", "absent.design"));
        writeFile(root + "/bus.xml", LibraryFixture::document("ipxact:busDefinition", "acme", "ip", "bus", "1.0"));
        writeFile(root + "/bus.absDef.xml",
            LibraryFixture::document("ipxact:abstractionDefinition", "acme", "ip", "bus.absDef", "1.0",
                vlnvRef("ipxact:busType", "bus")));
        // The file name and the VLNV name differ here: path() takes catalog.xml, but vlnv() needs
        // the name all.
        writeFile(root + "/catalog.xml", LibraryFixture::document("ipxact:catalog", "acme", "ip", "all", "1.0"));
        writeFile(root + "/com.xml", LibraryFixture::comDefinition("acme", "ip", "com", "1.0"));
        writeFile(root + "/api.xml", LibraryFixture::apiDefinition("acme", "ip", "api", "1.0"));
        writeFile(root + "/main.c", "int main(void) { return 0; }\n");

        // Every file is on disk and the location is set before the scan, since a scan finds only
        // what is there already.
        LibraryFixture::setActiveLocations({root});
        handler_.reset(new LibraryHandler);
        handler_->rescanLibrary();
    }

    // The fixture keeps ownership, so the pointer must not be deleted and is valid only as long as
    // the Library object.
    LibraryHandler* handler() const { return handler_.data(); }
    // Only joins the names, without a look at the disk, so it also gives the path of a file that
    // does not exist.
    QString path(const QString& file) const { return folder_.path() + "/" + file; }

    static VLNV vlnv(VLNV::IPXactType type, const QString& name, const QString& version = QStringLiteral("1.0"))
    {
        return VLNV(type, QStringLiteral("acme"), QStringLiteral("ip"), name, version);
    }

private:
    // Members are destroyed in reverse order, so the handler goes first and the folder with its
    // files is removed after it. Keep this order.
    QTemporaryDir folder_;
    QScopedPointer<LibraryHandler> handler_;
};
}
