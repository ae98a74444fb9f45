#pragma once

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Component;
class ComponentInstantiation;
class FileSet;
class View;

// The view, component instantiation and file set a generation uses, with the rules that pick
// a sensible default and keep the three consistent.
class ViewChoice
{
public:
    ViewChoice(const QString& language, const QString& lastViewName, const QString& lastFileSetName,
               QSharedPointer<QList<QSharedPointer<View>>> views,
               QSharedPointer<QList<QSharedPointer<ComponentInstantiation>>> instantiations,
               QSharedPointer<QList<QSharedPointer<FileSet>>> fileSets);

    // The view that a generation of the component alone starts from when none is remembered:
    // chosen by the default rule among its flat views, or among all its views when none is flat.
    static QSharedPointer<View> defaultViewOf(const QSharedPointer<Component>& component, const QString& language);

    void setView(const QString& name);
    // False when no file set of that name exists yet; the name is kept all the same.
    bool setFileSet(const QString& name);
    bool validate(QString& message) const;

    QStringList getViewNames() const;
    QStringList getFileSetNames() const;
    QString getViewName() const;
    QString getInstantiationName() const;
    QString getInstantiationLanguage() const;
    QString getFileSetName() const;
    QString getLanguage() const;

    QSharedPointer<View> getView() const;
    QSharedPointer<ComponentInstantiation> getInstantiation() const;
    QSharedPointer<FileSet> getFileSet() const;

private:
    QSharedPointer<ComponentInstantiation> instantiationOf(const QSharedPointer<View>& view) const;
    // The file set of the instantiation's first reference that is not another language's; null
    // when there is none, or when no file set has that reference's name.
    QSharedPointer<FileSet> firstReferencedFileSet() const;
    // Named for VHDL, or holding VHDL files alone, as the VHDL generator records its output.
    bool isOfOtherLanguage(const FileSet& candidate) const;
    // A name for a file set of the generator's language, after the chosen view if there is one.
    QString ownFileSetName() const;

    QString language;
    QMap<QString, QSharedPointer<View>> views;
    QMap<QString, QSharedPointer<ComponentInstantiation>> instantiations;
    QMap<QString, QSharedPointer<FileSet>> fileSets;
    QSharedPointer<View> view;
    QSharedPointer<ComponentInstantiation> instantiation;
    QSharedPointer<FileSet> fileSet;
    QString fileSetName;
};
