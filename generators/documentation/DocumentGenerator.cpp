/*
 * Writes one HTML page that documents a component and, chapter by chapter, the components
 * instantiated below it. Construction builds a tree of generators, one per distinct component, and
 * the root's writeDocumentation then walks that tree twice: first for the table of contents, which
 * also gives each generator its chapter number, and then for the chapters. All generators share
 * one id registry and one picture name registry, because their output ends up in one page and one
 * directory. Pictures are saved beside the page, and their paths are collected so that the result
 * can be recorded in the component's metadata.
 */
#include "DocumentGenerator.h"

#include "DocumentPictureSource.h"
#include "DocumentationQuestion.h"
#include "DocumentationRecord.h"
#include "HtmlIdRegistry.h"
#include "HtmlPage.h"
#include "HtmlText.h"
#include "MemoryMapSectionWriter.h"
#include "PictureFileNames.h"

#include <common/Utils.h>

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/FileBuilder.h>
#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/BuildCommand.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/ExpressionFormatterFactory.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTextStream>

using HtmlPage::endTable;
using HtmlPage::INDENT;
using HtmlPage::Q;
using HtmlPage::headingNumber;
using HtmlPage::writeCell;
using HtmlPage::writeDescriptionLine;
using HtmlPage::writeDescriptionParagraph;
using HtmlPage::writeLine;
using HtmlPage::writeRow;
using HtmlPage::writeTableElement;

namespace
{

// Texts from the model must pass through here before they are joined with markup or given to
// writeCell. The calls of writeRow and writeTableElement hand over plain text instead.
QString esc(const QString& text)
{
    return HtmlText::escape(text);
}

// The form shown to readers. It is not escaped, so each caller does that when it puts the result
// in the page.
QString titleForm(const VLNV& vlnv)
{
    return vlnv.getVendor() + QStringLiteral(" - ") + vlnv.getLibrary() + QStringLiteral(" - ")
        + vlnv.getName() + QStringLiteral(" - ") + vlnv.getVersion();
}

// The form that anchors are built from. Definitions and links must both start from it, or a link
// would ask for another id than the one its chapter defined.
QString anchorForm(const VLNV& vlnv)
{
    return vlnv.toString(QStringLiteral(":"));
}

// The message with the vendor, library, name and version for %1 to %4.
QString withVlnv(const QString& message, const VLNV& vlnv)
{
    // The overload with several arguments fills all places in one pass, so a name that itself
    // contains %1 is not expanded again.
    return message.arg(vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(), vlnv.getVersion());
}
}

// Builds the root of the tree. The list of documented components lives only during construction;
// it is passed by reference through all levels and starts with the root itself, so a design that
// leads back to the root adds no second chapter for it.
DocumentGenerator::DocumentGenerator(LibraryInterface* library, const VLNV& vlnv,
    DocumentPictureSource* pictureSource, ExpressionFormatterFactory* formatterFactory,
    DocumentationQuestion* question, QObject* parent) :
    QObject(parent),
    library_(library),
    question_(question),
    pictureSource_(pictureSource),
    formatterFactory_(formatterFactory),
    ids_(QSharedPointer<HtmlIdRegistry>::create()),
    pictureNames_(QSharedPointer<PictureFileNames>::create())
{
    loadComponent(vlnv);
    if (component_)
    {
        QList<VLNV> documentedVlnvs{component_->getVlnv()};
        parseChildItems(documentedVlnvs);
    }
}

// Builds a generator below another one. It takes over the parent's registries and passes its
// messages up, one level at a time, so a listener on the root hears the whole tree. No question is
// passed in, since only writeDocumentation asks it and parents call just the contents and chapter
// methods of their children.
DocumentGenerator::DocumentGenerator(LibraryInterface* library, const VLNV& vlnv, QList<VLNV>& documentedVlnvs,
    DocumentPictureSource* pictureSource, ExpressionFormatterFactory* formatterFactory,
    DocumentGenerator* parent) :
    QObject(parent),
    library_(library),
    pictureSource_(pictureSource),
    formatterFactory_(formatterFactory),
    ids_(parent->ids_),
    pictureNames_(parent->pictureNames_)
{
    connect(this, &DocumentGenerator::errorMessage, parent, &DocumentGenerator::errorMessage, Qt::UniqueConnection);
    connect(this, &DocumentGenerator::noticeMessage, parent, &DocumentGenerator::noticeMessage,
        Qt::UniqueConnection);

    loadComponent(vlnv);
    if (component_)
    {
        parseChildItems(documentedVlnvs);
    }
}

DocumentGenerator::~DocumentGenerator() = default;

// Leaves component_ null when there is no library or the model is not a component, which is what
// both constructors and addChild test. A set component_ therefore implies a library, and later
// methods rely on that. Without a formatter factory, formatter_ stays null and expressions are
// shown as stored.
void DocumentGenerator::loadComponent(const VLNV& vlnv)
{
    if (!library_)
    {
        return;
    }

    component_ = library_->getModel(vlnv).dynamicCast<Component>();
    if (component_ && formatterFactory_)
    {
        formatter_.reset(formatterFactory_->makeExpressionFormatter(component_));
    }
}

// Goes depth first, since each child scans its own designs while it is being constructed. If A
// instantiates B and C, and B also instantiates C, then C becomes a child of B and is not added
// again under A.
void DocumentGenerator::parseChildItems(QList<VLNV>& documentedVlnvs)
{
    for (const VLNV& hierarchyRef : component_->getHierRefs())
    {
        const QSharedPointer<Design> design = library_->getDesign(hierarchyRef);
        // References that lead to no design are passed over silently here; writeDesign reports
        // them when the view is written.
        if (!design)
        {
            continue;
        }

        for (const QSharedPointer<ComponentInstance>& instance : *design->getComponentInstances())
        {
            if (instance && instance->getComponentRef())
            {
                addChild(*instance->getComponentRef(), documentedVlnvs);
            }
        }
    }
}

void DocumentGenerator::addChild(const VLNV& vlnv, QList<VLNV>& documentedVlnvs)
{
    if (documentedVlnvs.contains(vlnv) || !library_->contains(vlnv)
        || library_->getDocumentType(vlnv) != VLNV::COMPONENT)
    {
        return;
    }

    // Must be listed before the child is constructed. The child's constructor scans its own
    // designs with the same list, and a component that contains itself, directly or through
    // others, would otherwise recurse without end.
    documentedVlnvs.append(vlnv);
    // The new generator is a QObject child of this one and is deleted with it; children_ only
    // keeps the order of the chapters.
    auto* child = new DocumentGenerator(library_, vlnv, documentedVlnvs, pictureSource_, formatterFactory_, this);
    // A file that the scan saw as a component but that does not read as one is left out too.
    if (child->component_)
    {
        children_.append(child);
    }
    else
    {
        delete child;
    }
}

// The table of contents and the section writers both ask here, so a section is numbered in one
// exactly when it is numbered in the other. Requires component_ to be set.
bool DocumentGenerator::hasSection(Section section) const
{
    switch (section)
    {
    case Section::Attributes:
        // Written for each component, so the attributes are section 1 of every chapter.
        return true;
    case Section::Parameters:
        return component_->hasParameters();
    case Section::MemoryMaps:
        return !component_->getMemoryMaps()->isEmpty();
    case Section::Ports:
        return component_->hasPorts();
    case Section::Interfaces:
        return component_->hasInterfaces();
    case Section::FileSets:
        return component_->hasFileSets();
    case Section::Views:
        return component_->hasViews();
    }
    return false;
}

// To be called on the root, as it clears the registries shared by the tree. The contents must be
// written before the chapters, because that pass assigns the chapter numbers used in the headings.
void DocumentGenerator::writeDocumentation(QTextStream& stream, const QString& targetPath)
{
    if (!component_)
    {
        emit errorMessage(tr("VLNV was not found in the library."));
        return;
    }

    // The page declares UTF-8, so it must be written in it whatever the stream was given.
    stream.setCodec("UTF-8");
    targetPath_ = targetPath;
    // Clearing both registries lets the same generator write again without names of an earlier run
    // getting in the way.
    ids_->clear();
    pictureNames_->clear();
    writeHtmlHeader(stream);

    writeLine(stream, 2, QStringLiteral("<p>"));
    writeLine(stream, 2, QStringLiteral("<strong>Table of contents</strong><br>"));
    // Counts chapters over the whole tree and is raised before use, so the root gets 1.
    unsigned int runningNumber = 0;
    writeTableOfContents(runningNumber, stream);
    writeLine(stream, 2, QStringLiteral("</p>"));

    // Emptied for each run and then filled by reference from all generators, so it ends up with
    // the saved pictures of the whole tree for recordDocumentation.
    pictures_.clear();
    writeComponent(stream, targetPath, pictures_);

    writeValidityBadge(stream);
    writeLine(stream, 1, QStringLiteral("</body>"));
    writeLine(stream, 0, QStringLiteral("</html>"));
    // Pushes out buffered text before the question is asked, as recording works with the path of
    // the written page.
    stream.flush();

    askToRecord();
}

void DocumentGenerator::writeHtmlHeader(QTextStream& stream)
{
    writeLine(stream, 0, QStringLiteral("<!DOCTYPE html PUBLIC ") + Q + QStringLiteral("-//W3C//DTD HTML 4.01//EN") + Q
        + QStringLiteral(" ") + Q + QStringLiteral("http://www.w3.org/TR/html4/strict.dtd") + Q + QStringLiteral(">"));
    writeLine(stream, 0, QStringLiteral("<html>"));
    writeLine(stream, 1, QStringLiteral("<head>"));
    writeLine(stream, 2, QStringLiteral("<meta http-equiv=") + Q + QStringLiteral("Content-Type") + Q
        + QStringLiteral("content=") + Q + QStringLiteral("text/html; charset=utf-8") + Q + QStringLiteral(">"));
    const VLNV vlnv = component_->getVlnv();
    writeLine(stream, 2, QStringLiteral("<title>Corvena generated documentation for component ")
        + esc(vlnv.getName()) + QStringLiteral(" ") + esc(vlnv.getVersion()) + QStringLiteral("</title>"));
    writeLine(stream, 1, QStringLiteral("</head>"));
    writeLine(stream, 1, QStringLiteral("<body>"));

    // The user name comes from the settings and is escaped like any other text.
    const QString user = Utils::getUserName(QSettings());
    writeLine(stream, 2, QStringLiteral("<h6>This document was generated by Corvena on ")
        + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + QStringLiteral(" by user ")
        + esc(user) + QStringLiteral("</h6>"));
}

void DocumentGenerator::writeValidityBadge(QTextStream& stream)
{
    writeLine(stream, 2, QStringLiteral("<p>"));
    writeLine(stream, 3, QStringLiteral("<a href=") + Q + QStringLiteral("http://validator.w3.org/check?uri=referer") + Q
        + QStringLiteral(">"));
    writeLine(stream, 3, QStringLiteral("<img src=") + Q + QStringLiteral("http://www.w3.org/Icons/valid-html401") + Q
        + QStringLiteral("alt=") + Q + QStringLiteral("Valid HTML 4.01 Strict") + Q + QStringLiteral(" height=") + Q
        + QStringLiteral("31") + Q + QStringLiteral("width=") + Q + QStringLiteral("88") + Q + QStringLiteral(">"));
    writeLine(stream, 3, QStringLiteral("</a>"));
    writeLine(stream, 2, QStringLiteral("</p>"));
}

void DocumentGenerator::askToRecord()
{
    // Without a question object nothing is recorded, the same as answering no.
    if (question_ && question_->askYesNo(tr("Save generated documentation to metadata?"),
        tr("Would you like to save the generated documentation to IP-Xact metadata?")))
    {
        recordDocumentation();
    }
}

// Numbers chapters in the order they will be written: a component first, then each child with all
// of its descendants. A root with children B and D, where B has child C, gives root 1, B 2, C 3
// and D 4.
void DocumentGenerator::writeTableOfContents(unsigned int& runningNumber, QTextStream& stream)
{
    number_ = ++runningNumber;
    const QString number = QString::number(number_);
    writeLine(stream, 2, QStringLiteral("<a href=") + Q + QStringLiteral("#") + linkTarget(anchorBase()) + Q
        + QStringLiteral(">") + number + QStringLiteral(". Component&nbsp;") + esc(titleForm(component_->getVlnv()))
        + QStringLiteral("</a><br>"));

    struct Entry
    {
        Section section;
        const char* anchorId;
        const char* linkText;
    };
    // The order must match the order of the section writers called in writeComponent, and each
    // anchor text must match the one used for that section's heading. A change in only one of the
    // places gives wrong numbers or dead links. The link texts also close the anchor tag opened in
    // the loop.
    static const Entry entries[] = {
        {Section::Attributes, "cvn_params", ". Corvena attributes</a><br>"},
        {Section::Parameters, "parameters", ". General parameters</a><br>"},
        {Section::MemoryMaps, "memoryMaps", ". Memory maps</a><br>"},
        {Section::Ports, "ports", ". Ports</a><br>"},
        {Section::Interfaces, "interfaces", ". Bus interfaces</a><br>"},
        {Section::FileSets, "fileSets", ". File sets</a><br>"},
        {Section::Views, "views", ". Views</a><br>"},
    };

    // Only existing sections use up a number. A component with ports and views but nothing else
    // gets attributes 1, ports 2 and views 3.
    unsigned int sectionNumber = 1;
    for (const Entry& entry : entries)
    {
        if (hasSection(entry.section))
        {
            writeLine(stream, 2, INDENT + QStringLiteral("<a href=") + Q + QStringLiteral("#")
                + linkTarget(anchorBase() + QLatin1Char('.') + QLatin1String(entry.anchorId)) + Q + QStringLiteral(">")
                + number + QLatin1Char('.') + QString::number(sectionNumber++) + QLatin1String(entry.linkText));
        }
    }

    for (DocumentGenerator* child : children_)
    {
        child->writeTableOfContents(runningNumber, stream);
    }
}

// Writes one chapter and then those of the children, in the order the contents listed them.
// number_ must already have been set by writeTableOfContents. The target path is handed down
// because only the root receives it from outside, while each generator needs it for its pictures
// and relative links.
void DocumentGenerator::writeComponent(QTextStream& stream, const QString& targetPath, QStringList& pictures)
{
    targetPath_ = targetPath;
    const VLNV vlnv = component_->getVlnv();
    writeLine(stream, 2, QStringLiteral("<h1><a id=") + Q + anchorId(anchorBase()) + Q + QStringLiteral(">")
        + QString::number(number_) + QStringLiteral(". Component ") + esc(titleForm(vlnv)) + QStringLiteral("</a></h1>"));

    // Returns a file name even when no picture could be saved, so the image tag is written either
    // way and its alternative text stands in.
    const QString pictureName = createComponentPicture(pictures);
    writeLine(stream, 2, QStringLiteral("<p>"));
    writeLine(stream, 2, QStringLiteral("<img src=") + Q + HtmlText::encodePath(pictureName) + Q + QStringLiteral(" alt=")
        + Q + esc(titleForm(vlnv)) + QStringLiteral(" preview picture") + Q + QStringLiteral("><br>"));
    if (!component_->getDescription().isEmpty())
    {
        writeLine(stream, 2, QStringLiteral("<strong>Description:</strong> ") + esc(component_->getDescription())
            + QStringLiteral("<br>"));
    }
    const QString xmlPath = library_->getPath(vlnv);
    writeLine(stream, 2, QStringLiteral("<strong>IP-Xact file: </strong><a href=") + Q + linkToFile(xmlPath) + Q
        + QStringLiteral(">") + esc(QFileInfo(xmlPath).fileName()) + QStringLiteral("</a><br>"));
    writeLine(stream, 2, QStringLiteral("</p>"));

    // Passed by reference through the section writers; each raises it only for what it wrote,
    // which keeps the headings in line with the contents.
    unsigned int sectionNumber = 1;
    writeAttributesAndParameters(stream, sectionNumber);
    writeMemoryMaps(stream, sectionNumber);
    writePorts(stream, sectionNumber);
    writeInterfaces(stream, sectionNumber);
    writeFileSets(stream, sectionNumber);
    writeViews(stream, sectionNumber, pictures);

    for (DocumentGenerator* child : children_)
    {
        child->writeComponent(stream, targetPath, pictures);
    }
}

// The anchor text is appended to the component's own base, so equal sections of different
// components get different ids. It has to be the text listed in writeTableOfContents, while the
// header text is free.
void DocumentGenerator::writeSubHeader(unsigned int sectionNumber, QTextStream& stream, const QString& headerText,
    const QString& anchorIdText)
{
    writeLine(stream, 2, QStringLiteral("<h2><a id=") + Q + anchorId(anchorBase() + QLatin1Char('.') + anchorIdText) + Q
        + QStringLiteral(">") + headingNumber({number_, sectionNumber}) + QStringLiteral(" ") + esc(headerText)
        + QStringLiteral("</a></h2>"));
}

QString DocumentGenerator::createComponentPicture(QStringList& pictures)
{
    const QString fileName = pictureNames_->componentPictureName(component_->getVlnv());
    // Without a picture source the image is null, which savePicture reports as a picture that
    // could not be saved.
    const QImage picture = pictureSource_ ? pictureSource_->componentPicture(component_) : QImage();
    return savePicture(picture, fileName, pictures);
}

QString DocumentGenerator::createDesignPicture(QStringList& pictures, const QString& viewName)
{
    // The view name is part of the request, since one component can have several hierarchical
    // views, each with its own picture.
    const QString fileName = pictureNames_->designPictureName(component_->getVlnv(), viewName);
    const QImage picture = pictureSource_ ? pictureSource_->designPicture(component_->getVlnv(), viewName) : QImage();
    return savePicture(picture, fileName, pictures);
}

// Returns the name unchanged whether or not saving worked; a failure is told through errorMessage,
// and only saved files are added to the list. For a page at /doc/top.html and the name a.png the
// picture goes to /doc/a.png.
QString DocumentGenerator::savePicture(const QImage& picture, const QString& fileName, QStringList& pictures)
{
    const QString path = QFileInfo(targetPath_).absolutePath() + QLatin1Char('/') + fileName;
    // An old picture is replaced, never added to.
    if (QFileInfo::exists(path) && !QFileInfo(path).isDir())
    {
        QFile::remove(path);
    }

    // The old file is already gone at this point, so a failed attempt leaves no outdated picture
    // for the page to show. A directory with the same name is never touched and counts as a
    // failure.
    if (!picture.isNull() && !QFileInfo(path).isDir() && picture.save(path, "PNG"))
    {
        pictures.append(path);
    }
    else
    {
        emit errorMessage(tr("Could not save picture %1").arg(path));
    }
    return fileName;
}

// Writes up to two sections. The attributes come first and are always present; the parameters
// follow with the next number if the component has any.
void DocumentGenerator::writeAttributesAndParameters(QTextStream& stream, unsigned int& sectionNumber)
{
    writeSubHeader(sectionNumber, stream, QStringLiteral("Corvena attributes"), QStringLiteral("cvn_params"));
    writeLine(stream, 2, QStringLiteral("<p>"));
    writeLine(stream, 3, QStringLiteral("<strong>") + INDENT + QStringLiteral("Product hierarchy: </strong>")
        + esc(CorvenaAttribute::hierarchyToString(component_->getHierarchy())) + QStringLiteral("<br>"));
    writeLine(stream, 3, QStringLiteral("<strong>") + INDENT + QStringLiteral("Component implementation: </strong>")
        + esc(CorvenaAttribute::implementationToString(component_->getImplementation())) + QStringLiteral("<br>"));
    writeLine(stream, 3, QStringLiteral("<strong>") + INDENT + QStringLiteral("Component firmness: </strong>")
        + esc(CorvenaAttribute::firmnessToString(component_->getFirmness())) + QStringLiteral("<br>"));
    writeLine(stream, 2, QStringLiteral("</p>"));
    ++sectionNumber;

    // The number was already raised for the attributes, so leaving here still hands the right one
    // to the next section.
    if (!hasSection(Section::Parameters))
    {
        return;
    }

    writeSubHeader(sectionNumber, stream, QStringLiteral("General parameters"), QStringLiteral("parameters"));
    writeTableElement({QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("Array left"),
        QStringLiteral("Array right"), QStringLiteral("Description")},
        QStringLiteral("List of parameters defined for the component"), stream);
    for (const QSharedPointer<Parameter>& parameter : *component_->getParameters())
    {
        if (parameter)
        {
            // Value and array bounds may refer to other parameters by id, so they go through
            // formatted; name and description are plain text.
            writeRow(stream, {parameter->name(), formatted(parameter->getValue()), formatted(parameter->getArrayLeft()),
                formatted(parameter->getArrayRight()), parameter->description()});
        }
    }
    endTable(stream);
    ++sectionNumber;
}

void DocumentGenerator::writeMemoryMaps(QTextStream& stream, unsigned int& sectionNumber)
{
    if (!hasSection(Section::MemoryMaps))
    {
        return;
    }

    writeSubHeader(sectionNumber, stream, QStringLiteral("Memory maps"), QStringLiteral("memoryMaps"));
    // The writer uses the shared registry, so ids for memory maps cannot clash with those of other
    // sections. It borrows the formatter, which may be null and stays owned by this generator.
    MemoryMapSectionWriter(ids_, anchorBase(), formatter_.data(), number_)
        .write(*component_->getMemoryMaps(), stream, sectionNumber);
    ++sectionNumber;
}

void DocumentGenerator::writePorts(QTextStream& stream, unsigned int& sectionNumber)
{
    if (!hasSection(Section::Ports))
    {
        return;
    }

    writeSubHeader(sectionNumber, stream, QStringLiteral("Ports"), QStringLiteral("ports"));
    // Defines the anchors for the ports; the tables of the interfaces repeat the same ports
    // without them.
    writePortTable(stream, QStringLiteral("List of all ports the component has."), *component_->getPorts(), true);
    ++sectionNumber;
}

// Serves both the full port list and the ports of one interface. The name cell and the nine texts
// in the inner loop have to stay in the order of the ten column titles. Null entries give no row.
void DocumentGenerator::writePortTable(QTextStream& stream, const QString& title,
    const QList<QSharedPointer<Port>>& ports, bool withAnchors)
{
    writeTableElement({QStringLiteral("Name"), QStringLiteral("Direction"), QStringLiteral("Left bound"),
        QStringLiteral("Right bound"), QStringLiteral("Port type"), QStringLiteral("Type definition"),
        QStringLiteral("Default value"), QStringLiteral("Array left"), QStringLiteral("Array right"),
        QStringLiteral("Description")}, title, stream);
    for (const QSharedPointer<Port>& port : ports)
    {
        if (!port)
        {
            continue;
        }
        writeLine(stream, 4, QStringLiteral("<tr>"));
        // The ports of an interface are already anchored in the table of all ports.
        writeCell(stream, withAnchors ? QStringLiteral("<a id=") + Q + anchorId(anchorBase() + QStringLiteral(".port.")
            + port->name()) + Q + QStringLiteral(">") + esc(port->name()) + QStringLiteral("</a>") : esc(port->name()));
        // Kept in a variable because the type definition is looked up by the type name.
        const QString typeName = port->getTypeName();
        for (const QString& text : {DirectionTypes::direction2Str(port->getDirection()), formatted(port->getLeftBound()),
            formatted(port->getRightBound()), typeName, port->getTypeDefinition(typeName),
            formatted(port->getDefaultValue()), formatted(port->getArrayLeft()), formatted(port->getArrayRight()),
            port->description()})
        {
            writeCell(stream, esc(text));
        }
        writeLine(stream, 4, QStringLiteral("</tr>"));
    }
    endTable(stream);
}

// Gives each interface a heading, a short paragraph and the table of its ports.
void DocumentGenerator::writeInterfaces(QTextStream& stream, unsigned int& sectionNumber)
{
    if (!hasSection(Section::Interfaces))
    {
        return;
    }

    writeSubHeader(sectionNumber, stream, QStringLiteral("Bus interfaces"), QStringLiteral("interfaces"));
    unsigned int interfaceNumber = 1;
    // Null entries are skipped before the counter is raised, so the visible numbers have no gaps.
    for (const QSharedPointer<BusInterface>& busInterface : *component_->getBusInterfaces())
    {
        if (!busInterface)
        {
            continue;
        }
        writeLine(stream, 3, QStringLiteral("<h3>") + headingNumber({number_, sectionNumber, interfaceNumber})
            + QStringLiteral(" ") + esc(busInterface->name()) + QStringLiteral("</h3>"));
        writeLine(stream, 3, QStringLiteral("<p>"));
        writeDescriptionLine(stream, busInterface->description());
        writeLine(stream, 3, INDENT + QStringLiteral("<strong>Interface mode:</strong> ")
            + esc(General::interfaceMode2Str(busInterface->getInterfaceMode())) + QStringLiteral("<br>"));
        writeLine(stream, 3, INDENT + QStringLiteral("<strong>Ports used in this interface:</strong>"));
        // The paragraph is closed before the table, because HTML 4.01 allows no table inside a
        // paragraph.
        writeLine(stream, 3, QStringLiteral("</p>"));
        writePortTable(stream, QStringLiteral("List of ports contained in interface ") + busInterface->name()
            + QStringLiteral("."), component_->getPorts(busInterface->name()), false);
        ++interfaceNumber;
    }
    ++sectionNumber;
}

// Each file set gets a heading with an anchor, which the views link to, then its builders and its
// files.
void DocumentGenerator::writeFileSets(QTextStream& stream, unsigned int& sectionNumber)
{
    if (!hasSection(Section::FileSets))
    {
        return;
    }

    writeSubHeader(sectionNumber, stream, QStringLiteral("File sets"), QStringLiteral("fileSets"));
    unsigned int fileSetNumber = 1;
    for (const QSharedPointer<FileSet>& fileSet : *component_->getFileSets())
    {
        if (!fileSet)
        {
            continue;
        }
        const QString number = headingNumber({number_, sectionNumber, fileSetNumber});
        // writeFileSetReferences builds its links from the same base, infix and file set name, so
        // these have to be changed together.
        writeLine(stream, 3, QStringLiteral("<h3><a id=") + Q + anchorId(anchorBase() + QStringLiteral(".fileSet.")
            + fileSet->name()) + Q + QStringLiteral(">") + number + QStringLiteral(" ") + esc(fileSet->name())
            + QStringLiteral("</a></h3>"));
        writeLine(stream, 3, QStringLiteral("<p>"));
        writeDescriptionLine(stream, fileSet->description());
        writeLine(stream, 3, INDENT + QStringLiteral("<strong>Identifiers:</strong> ")
            + esc(fileSet->getGroups()->join(QStringLiteral(", "))) + QStringLiteral("<br>"));
        // Also closes the paragraph opened above, so nothing that belongs in that paragraph may be
        // written after this call.
        writeFileBuilders(stream, fileSet);

        if (!fileSet->getFiles()->isEmpty())
        {
            // The heading and table are left out together for a file set without files.
            writeLine(stream, 3, QStringLiteral("<h4>") + INDENT + number + QStringLiteral(".1 Files</h4>"));
            writeTableElement({QStringLiteral("File name"), QStringLiteral("Logical name"),
                QStringLiteral("Build command"), QStringLiteral("Build flags"), QStringLiteral("Specified file types"),
                QStringLiteral("Description")}, QStringLiteral("List of files contained in this file set."), stream);
            for (const QSharedPointer<File>& file : *fileSet->getFiles())
            {
                if (file)
                {
                    writeFile(file, stream);
                }
            }
            endTable(stream);
        }
        ++fileSetNumber;
    }
    ++sectionNumber;
}

// Expects to be called inside an open paragraph and closes it on both paths: at once when there
// are no builders, otherwise after the caption line and before the table.
void DocumentGenerator::writeFileBuilders(QTextStream& stream, QSharedPointer<FileSet> fileSet)
{
    const auto builders = fileSet->getDefaultFileBuilders();
    if (builders->isEmpty())
    {
        writeLine(stream, 3, QStringLiteral("</p>"));
        return;
    }

    writeLine(stream, 3, INDENT + QStringLiteral("<strong>Default file builders:</strong>"));
    writeLine(stream, 3, QStringLiteral("</p>"));
    writeTableElement({QStringLiteral("File type"), QStringLiteral("Command"), QStringLiteral("Flags"),
        QStringLiteral("Replace default flags")}, QStringLiteral("The build settings for files in this file set."),
        stream);
    for (const QSharedPointer<FileBuilder>& builder : *builders)
    {
        if (builder)
        {
            writeRow(stream, {builder->getFileType(), builder->getCommand(), builder->getFlags(),
                builder->getReplaceDefaultFlags()});
        }
    }
    endTable(stream);
}

// Writes one row with the six cells that the table in writeFileSets announces. The file name is
// resolved against the location of the component's own XML file.
void DocumentGenerator::writeFile(QSharedPointer<File> file, QTextStream& stream)
{
    const QString absolutePath = General::getAbsolutePath(library_->getPath(component_->getVlnv()), file->name());
    writeLine(stream, 4, QStringLiteral("<tr>"));
    if (absolutePath.isEmpty())
    {
        // An unresolved path still gets a cell, or the remaining cells would shift one column to
        // the left.
        writeCell(stream, QString());
    }
    else
    {
        writeCell(stream, QStringLiteral("<a href=") + Q + linkToFile(absolutePath) + Q + QStringLiteral(">")
            + esc(QFileInfo(absolutePath).fileName()) + QStringLiteral("</a>"));
    }

    // A file may have no build command; its two cells are then written empty.
    const QSharedPointer<BuildCommand> buildCommand = file->getBuildCommand();
    writeCell(stream, esc(file->getLogicalName()));
    writeCell(stream, buildCommand ? esc(buildCommand->getCommand()) : QString());
    writeCell(stream, buildCommand ? esc(buildCommand->getFlags()) : QString());
    QStringList fileTypes;
    for (const QString& fileType : *file->getFileTypes())
    {
        // Escaped one by one, because the separator that joins them is markup and must survive.
        fileTypes.append(esc(fileType));
    }
    writeCell(stream, fileTypes.join(QStringLiteral(",<br>")));
    writeCell(stream, esc(file->getDescription()));
    writeLine(stream, 4, QStringLiteral("</tr>"));
}

// Each view gets a heading and a paragraph, and how it goes on depends on its kind: a hierarchical
// view shows a picture and its design, any other lists its file sets. The image is requested only
// for hierarchical views, so the others cause no picture errors.
void DocumentGenerator::writeViews(QTextStream& stream, unsigned int& sectionNumber, QStringList& pictures)
{
    if (!hasSection(Section::Views))
    {
        return;
    }

    // Written without writeSubHeader but with the same anchor pattern, base plus .views, which the
    // contents link to.
    writeLine(stream, 3, QStringLiteral("<h2><a id=") + Q + anchorId(anchorBase() + QStringLiteral(".views")) + Q
        + QStringLiteral(">") + headingNumber({number_, sectionNumber}) + QStringLiteral(" Views</a></h2>"));
    unsigned int viewNumber = 1;
    for (const QSharedPointer<View>& view : *component_->getViews())
    {
        if (!view)
        {
            continue;
        }
        writeLine(stream, 3, QStringLiteral("<h3>") + headingNumber({number_, sectionNumber, viewNumber})
            + QStringLiteral(" View: ") + esc(view->name()) + QStringLiteral("</h3>"));
        writeLine(stream, 3, QStringLiteral("<p>"));
        const bool hierarchical = view->isHierarchical();
        if (hierarchical)
        {
            const QString pictureName = createDesignPicture(pictures, view->name());
            writeLine(stream, 3, QStringLiteral("<img src=") + Q + HtmlText::encodePath(pictureName) + Q
                + QStringLiteral(" alt=") + Q + QStringLiteral("View: ") + esc(view->name())
                + QStringLiteral(" preview picture") + Q + QStringLiteral("><br>"));
        }
        writeLine(stream, 3, QStringLiteral("<strong>") + INDENT + QStringLiteral("Type: </strong>")
            + (hierarchical ? QStringLiteral("hierarchical") : QStringLiteral("non-hierarchical")) + QStringLiteral("<br>"));
        if (!view->description().isEmpty())
        {
            writeLine(stream, 3, QStringLiteral("<strong>Description: </strong>") + esc(view->description())
                + QStringLiteral("<br>"));
        }

        if (hierarchical)
        {
            // Closed here because writeDesign starts with blocks of its own. In the other branch
            // writeFileSetReferences closes the paragraph when it has a list to write.
            writeLine(stream, 3, QStringLiteral("</p>"));
            writeDesign(view, stream, sectionNumber, viewNumber);
        }
        else
        {
            writeFileSetReferences(view, stream);
        }
        ++viewNumber;
    }
    ++sectionNumber;
}

// Follows the view to its component instantiation by name and lists the file sets named there as
// links into the file set section of the same chapter.
void DocumentGenerator::writeFileSetReferences(QSharedPointer<View> view, QTextStream& stream)
{
    // Without references the paragraph stays open; the next heading ends it.
    const QString reference = view->getComponentInstantiationRef();
    if (reference.isEmpty())
    {
        return;
    }

    QSharedPointer<ComponentInstantiation> instantiation;
    for (const QSharedPointer<ComponentInstantiation>& candidate : *component_->getComponentInstantiations())
    {
        if (candidate && candidate->name() == reference)
        {
            instantiation = candidate;
            break;
        }
    }
    // Covers both a name that matches no instantiation and one that lists no file sets.
    if (!instantiation || instantiation->getFileSetReferences()->isEmpty())
    {
        return;
    }

    writeLine(stream, 3, QStringLiteral("<strong>") + INDENT + QStringLiteral("File sets contained in this view: </strong>"));
    writeLine(stream, 3, QStringLiteral("</p>"));
    writeLine(stream, 3, QStringLiteral("<ul>"));
    for (const QString& fileSetReference : *instantiation->getFileSetReferences())
    {
        writeLine(stream, 4, QStringLiteral("<li><a href=") + Q + QStringLiteral("#")
            + linkTarget(anchorBase() + QStringLiteral(".fileSet.") + fileSetReference) + Q + QStringLiteral(">")
            + esc(fileSetReference) + QStringLiteral("</a></li>"));
    }
    writeLine(stream, 3, QStringLiteral("</ul>"));
}

// Finds the library reference behind a hierarchical view, which may name a design configuration or
// a design directly. An empty VLNV means that nothing was found; writeDesign looks it up like any
// other and reports the failure.
VLNV DocumentGenerator::designReferenceOf(QSharedPointer<View> view) const
{
    // A configuration reference is the one followed, also when it leads nowhere.
    const QString configurationRef = view->getDesignConfigurationInstantiationRef();
    if (!configurationRef.isEmpty())
    {
        for (const auto& instantiation : *component_->getDesignConfigurationInstantiations())
        {
            // An instantiation with the right name but no reference does not end the search.
            if (instantiation && instantiation->name() == configurationRef
                && instantiation->getDesignConfigurationReference())
            {
                return *instantiation->getDesignConfigurationReference();
            }
        }
        return VLNV();
    }

    const QString designRef = view->getDesignInstantiationRef();
    if (!designRef.isEmpty())
    {
        for (const auto& instantiation : *component_->getDesignInstantiations())
        {
            if (instantiation && instantiation->name() == designRef && instantiation->getDesignReference())
            {
                return *instantiation->getDesignReference();
            }
        }
    }
    return VLNV();
}

// Resolves the view's reference in up to two steps: a design configuration leads to its design,
// and a plain design is used as it is. Each failing step writes a message into the page and
// returns, so the rest of the chapter is still written.
void DocumentGenerator::writeDesign(QSharedPointer<View> view, QTextStream& stream, unsigned int sectionNumber,
    unsigned int viewNumber)
{
    const VLNV reference = designReferenceOf(view);
    const auto notFound = [](const VLNV& vlnv) {
        return withVlnv(tr("VLNV: %1:%2:%3:%4 was not found in library."), vlnv);
    };
    if (!library_->contains(reference))
    {
        writeDesignError(stream, notFound(reference));
        return;
    }

    const QString number = headingNumber({number_, sectionNumber, viewNumber});
    // Stays the view's reference for a plain design and is replaced below by the design that a
    // configuration names.
    VLNV designVlnv = reference;
    // Remains null when the view refers to a design directly, which writeInstances takes as having
    // no active views to show.
    QSharedPointer<const DesignConfiguration> configuration;
    if (library_->getDocumentType(reference) == VLNV::DESIGNCONFIGURATION)
    {
        configuration = library_->getModelReadOnly(reference).dynamicCast<const DesignConfiguration>();
        // A configuration that cannot be read gives an empty VLNV, so the check that follows ends
        // the method before the pointer is dereferenced further down.
        designVlnv = configuration ? configuration->getDesignRef() : VLNV();
        if (!library_->contains(designVlnv))
        {
            writeDesignError(stream, notFound(designVlnv));
            return;
        }
        if (library_->getDocumentType(designVlnv) != VLNV::DESIGN)
        {
            writeDesignError(stream, withVlnv(tr("VLNV: %1:%2:%3:%4 was not for design."), designVlnv));
            return;
        }
        // Written only after the design reference has been checked, so an unusable reference shows
        // the message and no configuration block.
        writeDocumentBlock(stream, number + QStringLiteral(".1 Configuration "), *configuration);
    }
    else if (library_->getDocumentType(reference) != VLNV::DESIGN)
    {
        writeDesignError(stream, withVlnv(tr("VLNV: %1:%2:%3:%4 was not for design or design configuration."),
            reference));
        return;
    }

    const QSharedPointer<const Design> design = library_->getModelReadOnly(designVlnv).dynamicCast<const Design>();
    // Catches an entry that the library lists as a design but whose model does not read as one.
    // The configuration block may already be in the page by then.
    if (!design)
    {
        writeDesignError(stream, notFound(designVlnv));
        return;
    }

    // The design keeps the suffix .2 also when there was no configuration block with .1 before it.
    writeDocumentBlock(stream, number + QStringLiteral(".2 Design "), *design);

    writeInstances(*design->getComponentInstances(), configuration, stream);
}

// Reports a problem twice: in the page, for its readers, and through the signal, for the running
// application. Only the text in the page is escaped.
void DocumentGenerator::writeDesignError(QTextStream& stream, const QString& message)
{
    writeLine(stream, 3, QStringLiteral("<p>"));
    writeLine(stream, 3, QStringLiteral("<strong>") + esc(message) + QStringLiteral("</strong><br>"));
    writeLine(stream, 3, QStringLiteral("</p>"));
    emit errorMessage(message);
}

void DocumentGenerator::writeInstances(const QList<QSharedPointer<ComponentInstance>>& instances,
    QSharedPointer<const DesignConfiguration> configuration, QTextStream& stream)
{
    // A design without instances gets no table at all, not even a header.
    if (instances.isEmpty())
    {
        return;
    }

    writeTableElement({QStringLiteral("Instance name"), QStringLiteral("Component type"),
        QStringLiteral("Configurable values"), QStringLiteral("Active view"), QStringLiteral("Description")},
        QStringLiteral("Component instantiations within this design"), stream);
    for (const QSharedPointer<ComponentInstance>& instance : instances)
    {
        if (!instance)
        {
            continue;
        }
        // An instance without a component reference is shown with an empty VLNV and keeps its row.
        const VLNV componentRef = instance->getComponentRef() ? VLNV(*instance->getComponentRef()) : VLNV();
        writeLine(stream, 4, QStringLiteral("<tr>"));
        writeCell(stream, esc(instance->getInstanceName()));
        // Uses the same form as anchorBase, so the link leads to the chapter of that component.
        // All instances of one component point to the same chapter.
        writeCell(stream, QStringLiteral("<a href=") + Q + QStringLiteral("#") + linkTarget(anchorForm(componentRef)) + Q
            + QStringLiteral(">") + esc(titleForm(componentRef)) + QStringLiteral("</a>"));
        writeConfigurableValues(instance, stream);
        // The configuration stores active views by instance name; without a configuration the cell
        // is empty.
        writeCell(stream, configuration ? esc(configuration->getActiveView(instance->getInstanceName())) : QString());
        writeCell(stream, esc(instance->getDescription()));
        writeLine(stream, 4, QStringLiteral("</tr>"));
    }
    endTable(stream);
}

// Writes one table cell with a line per configurable value. Ids are replaced with the help of the
// instantiated component, not of the one this chapter is about, so formatter_ would not do here. A
// value 8 for a parameter named WIDTH reads WIDTH = 8.
void DocumentGenerator::writeConfigurableValues(QSharedPointer<ComponentInstance> instance, QTextStream& stream)
{
    // The values refer to the parameters of the instance's own component.
    QScopedPointer<ExpressionFormatter> instanceFormatter;
    if (instance->getComponentRef() && formatterFactory_)
    {
        const auto instanceComponent =
            library_->getModelReadOnly(*instance->getComponentRef()).dynamicCast<const Component>();
        if (instanceComponent)
        {
            instanceFormatter.reset(formatterFactory_->makeExpressionFormatter(instanceComponent));
        }
    }
    // Falls back to the stored text when the component cannot be read or there is no formatter
    // factory.
    const auto format = [&instanceFormatter](const QString& expression) {
        return instanceFormatter ? instanceFormatter->replaceIdsWithNames(expression) : expression;
    };

    writeLine(stream, 5, QStringLiteral("<td>"));
    const auto values = instance->getConfigurableElementValues();
    for (int i = 0; i < values->size(); ++i)
    {
        const QSharedPointer<ConfigurableElementValue>& value = values->at(i);
        if (value)
        {
            // Both sides are formatted, as the left one is an id and the right one an expression
            // that may contain ids. Escaping comes last, after the names have been put in.
            writeLine(stream, 5, esc(format(value->getReferenceId())) + QStringLiteral(" = ")
                + esc(format(value->getConfigurableValue())) + (i + 1 < values->size() ? QStringLiteral("<br>") : QString()));
        }
    }
    writeLine(stream, 5, QStringLiteral("</td>"));
}

// Shared by the configuration and the design of a view, which differ only in the heading. The
// heading start goes into the page unescaped, so callers must pass just a number and fixed words.
void DocumentGenerator::writeDocumentBlock(QTextStream& stream, const QString& numberedHeading,
    const Document& document)
{
    writeLine(stream, 3, QStringLiteral("<h4>") + numberedHeading + esc(titleForm(document.getVlnv()))
        + QStringLiteral("</h4>"));
    writeLine(stream, 3, QStringLiteral("<p>"));
    if (!document.getDescription().isEmpty())
    {
        writeLine(stream, 3, QStringLiteral("<strong>") + INDENT + QStringLiteral("Description: </strong>")
            + esc(document.getDescription()) + QStringLiteral("<br>"));
    }
    writeDocumentFileLine(document.getVlnv(), stream);
    writeLine(stream, 3, QStringLiteral("<br>"));
    writeLine(stream, 3, QStringLiteral("</p>"));
}

void DocumentGenerator::writeDocumentFileLine(const VLNV& vlnv, QTextStream& stream)
{
    // The library gives the full path; the page shows only the file name and keeps the relative
    // path in the link.
    const QString xmlPath = library_->getPath(vlnv);
    writeLine(stream, 3, QStringLiteral("<strong>") + INDENT + QStringLiteral("IP-Xact file: </strong><a href=") + Q
        + linkToFile(xmlPath) + Q + QStringLiteral(">") + esc(QFileInfo(xmlPath).fileName()) + QStringLiteral("</a><br>"));
}

// Common start of every anchor in this chapter. It is the component's VLNV, which occurs once in
// the tree, so equal section or port names in different chapters stay apart.
QString DocumentGenerator::anchorBase() const
{
    return anchorForm(component_->getVlnv());
}

// Registers an id at the place where the anchor stands, while linkTarget asks for the id to point
// to. Both need the same wanted text. Links from the contents are requested before their anchors
// are defined, and the shared registry connects the two, also across generators.
QString DocumentGenerator::anchorId(const QString& wanted)
{
    return ids_->defineId(wanted);
}

QString DocumentGenerator::linkTarget(const QString& wanted)
{
    return ids_->linkId(wanted);
}

// For expressions of this chapter's own component only. The result is plain text that still has to
// be escaped.
QString DocumentGenerator::formatted(const QString& expression) const
{
    return formatter_ ? formatter_->replaceIdsWithNames(expression) : expression;
}

// Makes links relative to the page, so page and files can be moved together. For a page at
// /doc/top.html, the fallback turns /doc/ip/a.xml into ip/a.xml. An empty path gives an empty
// link.
QString DocumentGenerator::linkToFile(const QString& path) const
{
    if (path.isEmpty())
    {
        return QString();
    }
    // A file missing on disk still gets the link to where it belongs.
    QString relativePath = General::getRelativePath(targetPath_, path);
    if (relativePath.isEmpty())
    {
        relativePath = QDir(QFileInfo(targetPath_).absolutePath()).relativeFilePath(path);
    }
    return HtmlText::encodePath(relativePath);
}

// Stores the page and its pictures in the component's metadata. It depends on an earlier
// writeDocumentation call, which sets the target path and fills the picture list, and returns
// false when there was none or the component could not be loaded.
bool DocumentGenerator::recordDocumentation()
{
    if (!component_ || targetPath_.isEmpty())
    {
        return false;
    }

    QStringList errors;
    const bool recorded = DocumentationRecord(library_, component_).record(targetPath_, pictures_, errors);
    // Errors are passed on whatever the result, so the return value alone tells whether the record
    // was made.
    for (const QString& error : errors)
    {
        emit errorMessage(error);
    }
    return recorded;
}
