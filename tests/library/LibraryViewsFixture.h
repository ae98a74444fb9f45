/*
 * Builds IP-XACT documents from VLNVs on top of LibraryFixture::document() and stores them where
 * pathOf() says. Bodies are joined from text fragments: ref() makes the references, and
 * attributes() adds the vendor data of components and designs. The builders return bytes and touch
 * no disk, which is left to write(). Nothing here checks that a referenced document exists, so a
 * test can also describe a library with gaps.
 */
#pragma once

// Documents of the library view tests: components with views, file sets and attributes, designs
// with instances, configurations, bus and abstraction definitions, written as library files.

#include "LibraryFixture.h"

#include <docmodel/common/VLNV.h>

#include <QStringList>

namespace LibraryViewsFixture
{
// The type of the VLNV is not written out, so the caller must choose an element that suits it.
inline QString ref(const char* element, const VLNV& vlnv)
{
    return QStringLiteral("<%1 vendor=\"%2\" library=\"%3\" name=\"%4\" version=\"%5\"/>")
        .arg(QLatin1String(element), vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(), vlnv.getVersion());
}

// Product hierarchy and firmness are fixed. The result is a complete vendorExtensions element, so
// further vendor data has to come in through extra, which lands beside the attributes, not inside
// them.
inline QString attributes(const QString& implementation, const QString& extra = QString())
{
    return QStringLiteral("<ipxact:vendorExtensions><corvena:cvn_attributes>"
        "<corvena:cvn_productHier>IP</corvena:cvn_productHier><corvena:cvn_implementation>%1"
        "</corvena:cvn_implementation><corvena:cvn_firmness>Mutable</corvena:cvn_firmness></corvena:cvn_attributes>%2"
        "</ipxact:vendorExtensions>\n").arg(implementation, extra);
}

struct View
{
    QString name;
    VLNV reference;  // a design or, typed so, a design configuration
};

// A component with hierarchical views, files and, as vendor data, extra elements.
inline QByteArray component(const VLNV& vlnv, const QString& implementation, const QList<View>& views = {},
    const QStringList& files = {}, const QString& extra = QString())
{
    QString body;
    // Without views the model element is left out altogether, not written empty.
    if (!views.isEmpty())
    {
        QString viewText;
        QString instantiations;
        for (const View& view : views)
        {
            // The type of the reference alone decides between the two kinds; a VLNV of another
            // type is written as a design.
            const bool configuration = view.reference.getType() == VLNV::DESIGNCONFIGURATION;
            // This name links the view to its instantiation: a view rtl points to rtl_inst. View
            // names must therefore differ within one component.
            const QString instantiation = view.name + "_inst";
            viewText += QStringLiteral("<ipxact:view><ipxact:name>%1</ipxact:name><ipxact:%2InstantiationRef>%3"
                "</ipxact:%2InstantiationRef></ipxact:view>")
                .arg(view.name, configuration ? "designConfiguration" : "design", instantiation);
            // Views and instantiations are sibling lists in the document, so one pass fills two
            // strings that are joined after the loop.
            instantiations += configuration
                ? QStringLiteral("<ipxact:designConfigurationInstantiation><ipxact:name>%1</ipxact:name>%2"
                    "</ipxact:designConfigurationInstantiation>").arg(instantiation,
                    ref("ipxact:designConfigurationRef", view.reference))
                : QStringLiteral("<ipxact:designInstantiation><ipxact:name>%1</ipxact:name>%2"
                    "</ipxact:designInstantiation>").arg(instantiation, ref("ipxact:designRef", view.reference));
        }
        body += "<ipxact:model><ipxact:views>" + viewText + "</ipxact:views><ipxact:instantiations>"
            + instantiations + "</ipxact:instantiations></ipxact:model>\n";
    }
    if (!files.isEmpty())
    {
        // The files go into a single set and are typed as Verilog whatever their extension.
        body += "<ipxact:fileSets><ipxact:fileSet><ipxact:name>sources</ipxact:name>";
        for (const QString& file : files)
        {
            body += QStringLiteral("<ipxact:file><ipxact:name>%1</ipxact:name>"
                "<ipxact:fileType>verilogSource</ipxact:fileType></ipxact:file>").arg(file);
        }
        body += "</ipxact:fileSet></ipxact:fileSets>\n";
    }
    // Vendor extensions come last in a component, after the model and file sets.
    body += attributes(implementation, extra);
    return LibraryFixture::document("ipxact:component", vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(),
        vlnv.getVersion(), body);
}

struct Instance
{
    QString name;
    VLNV component;
};

inline QByteArray design(const VLNV& vlnv, const QList<Instance>& instances = {},
    const QString& implementation = QStringLiteral("HW"))
{
    // Unlike the optional parts of component(), this element is written even when there are no
    // instances.
    QString body = "<ipxact:componentInstances>";
    for (const Instance& instance : instances)
    {
        body += QStringLiteral("<ipxact:componentInstance><ipxact:instanceName>%1</ipxact:instanceName>%2"
            "</ipxact:componentInstance>").arg(instance.name, ref("ipxact:componentRef", instance.component));
    }
    body += "</ipxact:componentInstances>\n" + attributes(implementation);
    return LibraryFixture::document("ipxact:design", vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(),
        vlnv.getVersion(), body);
}

// The document holds just the reference to its design, with no vendor attributes.
inline QByteArray configuration(const VLNV& vlnv, const VLNV& designRef)
{
    return LibraryFixture::document("ipxact:designConfiguration", vlnv.getVendor(), vlnv.getLibrary(),
        vlnv.getName(), vlnv.getVersion(), ref("ipxact:designRef", designRef) + "\n");
}

inline QByteArray busDefinition(const VLNV& vlnv)
{
    return LibraryFixture::document("ipxact:busDefinition", vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(),
        vlnv.getVersion(), "<ipxact:directConnection>true</ipxact:directConnection>\n"
        "<ipxact:isAddressable>false</ipxact:isAddressable>\n");
}

// An abstraction definition without ports, which the validation rule refuses.


inline QByteArray abstraction(const VLNV& vlnv, const VLNV& bus)
{
    return LibraryFixture::document("ipxact:abstractionDefinition", vlnv.getVendor(), vlnv.getLibrary(),
        vlnv.getName(), vlnv.getVersion(), ref("ipxact:busType", bus) + "\n");
}

// The file of a document below the root: vendor/library/name/version/name.version.xml.
inline QString pathOf(const QString& root, const VLNV& vlnv)
{
    // For acme, ip, uart and 1.0 the path below the root is acme/ip/uart/1.0/uart.1.0.xml.
    return root + "/" + vlnv.toString("/") + "/" + vlnv.getName() + "." + vlnv.getVersion() + ".xml";
}

inline void write(const QString& root, const VLNV& vlnv, const QByteArray& content)
{
    // Missing folders are created, and a second write for the same VLNV replaces the first.
    LibraryFixture::writeFile(pathOf(root, vlnv), content);
}
}
