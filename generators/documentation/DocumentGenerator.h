#pragma once

#include <docmodel/common/VLNV.h>

#include <QList>
#include <QObject>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Component;
class ComponentInstance;
class DesignConfiguration;
class Document;
class DocumentationQuestion;
class DocumentPictureSource;
class ExpressionFormatter;
class ExpressionFormatterFactory;
class File;
class FileSet;
class HtmlIdRegistry;
class LibraryInterface;
class PictureFileNames;
class QImage;
class Port;
class QTextStream;
class View;

// Writes one HTML 4.01 Strict page that documents a component and, in a chapter each, every
// component instantiated in the designs of its hierarchical views, with PNG pictures beside the
// page; the page and its pictures may then be recorded in the component's "Documentation" file
// set. A generator documents one component; its children document the components below it.
class DocumentGenerator : public QObject
{
    Q_OBJECT

public:
    // The top generator: loads the component and builds the generators of the whole hierarchy.
    // Without a picture source every picture is reported as not saved; without a question the
    // recording is left to recordDocumentation.
    DocumentGenerator(LibraryInterface* library, const VLNV& vlnv, DocumentPictureSource* pictureSource,
        ExpressionFormatterFactory* formatterFactory, DocumentationQuestion* question,
        QObject* parent = nullptr);

    // A generator of a sub-component; its messages go out through the parent's signals.
    DocumentGenerator(LibraryInterface* library, const VLNV& vlnv, QList<VLNV>& documentedVlnvs,
        DocumentPictureSource* pictureSource, ExpressionFormatterFactory* formatterFactory,
        DocumentGenerator* parent);

    ~DocumentGenerator() override;

    // Writes the whole page into the stream (as UTF-8) for the HTML file at the target path,
    // saves the pictures beside it and offers the recording in the component.
    void writeDocumentation(QTextStream& stream, const QString& targetPath);

    // Records the page and the pictures of the last run in the component's "Documentation" file
    // set and writes the component through the library; false when nothing could be recorded
    // or the write failed.
    bool recordDocumentation();

    // Numbers this generator and its children in depth-first order and writes their links.
    void writeTableOfContents(unsigned int& runningNumber, QTextStream& stream);

    // Writes this component's chapter, then those of its children.
    void writeComponent(QTextStream& stream, const QString& targetPath, QStringList& pictures);

    void writeSubHeader(unsigned int sectionNumber, QTextStream& stream, const QString& headerText,
        const QString& anchorId);

    // Saves the pictures; the file names, without folder, for the image tags.
    QString createComponentPicture(QStringList& pictures);
    QString createDesignPicture(QStringList& pictures, const QString& viewName);

signals:
    void errorMessage(const QString& errorMessage);
    void noticeMessage(const QString& noticeMessage);

private:
    // The sections of a chapter, in page order.
    enum class Section
    {
        Attributes,
        Parameters,
        MemoryMaps,
        Ports,
        Interfaces,
        FileSets,
        Views
    };

    void loadComponent(const VLNV& vlnv);
    void parseChildItems(QList<VLNV>& documentedVlnvs);
    void addChild(const VLNV& vlnv, QList<VLNV>& documentedVlnvs);
    bool hasSection(Section section) const;

    // Page frame.
    void writeHtmlHeader(QTextStream& stream);
    void writeValidityBadge(QTextStream& stream);
    void askToRecord();

    // Chapter sections.
    void writeAttributesAndParameters(QTextStream& stream, unsigned int& sectionNumber);
    void writeMemoryMaps(QTextStream& stream, unsigned int& sectionNumber);
    void writePorts(QTextStream& stream, unsigned int& sectionNumber);
    void writePortTable(QTextStream& stream, const QString& title, const QList<QSharedPointer<Port>>& ports,
        bool withAnchors);
    void writeInterfaces(QTextStream& stream, unsigned int& sectionNumber);
    void writeFileSets(QTextStream& stream, unsigned int& sectionNumber);
    void writeFileBuilders(QTextStream& stream, QSharedPointer<FileSet> fileSet);
    void writeFile(QSharedPointer<File> file, QTextStream& stream);
    void writeViews(QTextStream& stream, unsigned int& sectionNumber, QStringList& pictures);
    void writeFileSetReferences(QSharedPointer<View> view, QTextStream& stream);
    void writeDesign(QSharedPointer<View> view, QTextStream& stream, unsigned int sectionNumber,
        unsigned int viewNumber);
    void writeDesignError(QTextStream& stream, const QString& message);
    void writeInstances(const QList<QSharedPointer<ComponentInstance>>& instances,
        QSharedPointer<const DesignConfiguration> configuration, QTextStream& stream);
    void writeConfigurableValues(QSharedPointer<ComponentInstance> instance, QTextStream& stream);
    void writeDocumentBlock(QTextStream& stream, const QString& numberedHeading, const Document& document);
    void writeDocumentFileLine(const VLNV& vlnv, QTextStream& stream);
    VLNV designReferenceOf(QSharedPointer<View> view) const;

    // Texts of the page.
    QString anchorBase() const;
    QString anchorId(const QString& wanted);
    QString linkTarget(const QString& wanted);
    QString formatted(const QString& expression) const;
    QString savePicture(const QImage& picture, const QString& fileName, QStringList& pictures);
    QString linkToFile(const QString& path) const;

    LibraryInterface* library_;
    QSharedPointer<Component> component_;
    unsigned int number_ = 0;
    QList<DocumentGenerator*> children_;
    QString targetPath_;
    QStringList pictures_;
    DocumentationQuestion* question_ = nullptr;
    DocumentPictureSource* pictureSource_;
    ExpressionFormatterFactory* formatterFactory_;
    QScopedPointer<ExpressionFormatter> formatter_;
    // Shared by every generator of one page.
    QSharedPointer<HtmlIdRegistry> ids_;
    QSharedPointer<PictureFileNames> pictureNames_;
};
