#pragma once

// Shared pieces of the import tests: a component's written XML, files on disk and the
// background ranges of a source display.

#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentWriter.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QXmlStreamWriter>

namespace WizardFixtures
{
inline QString writtenXml(QSharedPointer<Component> component)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    ComponentWriter().writeComponent(writer, component);
    return xml;
}

inline bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

inline QSharedPointer<File> addFile(Component& component, const QString& fileSetName, const QString& name,
    const QStringList& types)
{
    QSharedPointer<FileSet> fileSet;
    for (const auto& candidate : *component.getFileSets())
    {
        if (candidate->name() == fileSetName)
        {
            fileSet = candidate;
        }
    }
    if (!fileSet)
    {
        fileSet = QSharedPointer<FileSet>::create(fileSetName);
        component.getFileSets()->append(fileSet);
    }
    auto file = QSharedPointer<File>::create(name);
    file->getFileTypes()->append(types);
    fileSet->getFiles()->append(file);
    return file;
}

// A shown label of the window with exactly this text; null when there is none.
inline QLabel* visibleLabel(const QWidget& window, const QString& text)
{
    for (QLabel* label : window.findChildren<QLabel*>())
    {
        if (label->isVisible() && label->text() == text)
        {
            return label;
        }
    }
    return nullptr;
}

// Whether the label shows all of its text at its present size, or holds the whole text as its
// tool tip.
inline bool isWhole(const QLabel& label)
{
    if (!label.toolTip().isEmpty() && label.toolTip() == label.text())
    {
        return true;
    }
    if (label.wordWrap())
    {
        return label.height() >= label.heightForWidth(label.width());
    }
    return label.width() >= label.sizeHint().width();
}

// The runs of text with a background, as "text=colour name".
inline QStringList highlightedRuns(const QPlainTextEdit& display)
{
    QStringList runs;
    for (QTextBlock block = display.document()->begin(); block.isValid(); block = block.next())
    {
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().hasProperty(QTextFormat::BackgroundBrush))
            {
                runs.append(fragment.text() + "=" + fragment.charFormat().background().color().name());
            }
        }
    }
    return runs;
}
}
