#pragma once

#include "SourceLineEnds.h"

#include <common/TabDocument.h>

#include <QSharedPointer>
#include <QString>

class Component;
class CSourceTextEdit;
class LibraryInterface;
class TextEditProvider;

// The tab of a C source file of a component. It reads and writes the file as UTF-8 itself and
// has no VLNV: open tabs are found by their file.
class CSourceWidget : public TabDocument
{
    Q_OBJECT

public:
    CSourceWidget(const QString& fileName, QSharedPointer<Component> component, LibraryInterface* library,
        QWidget* mainWnd, QWidget* parent);

    VLNV getIdentifyingVLNV() const override;
    void applySettings(QSettings& settings) override;
    // The text edit's own undo history, so that the window's undo and redo reach it.
    QSharedPointer<IEditProvider> getEditProvider() const override;

    QString getFileName() const;
    CSourceTextEdit* textEdit() const;

public slots:
    bool save() override;
    // Writes the text to a file the user chooses, which the tab then shows.
    bool saveAs() override;
    void print() override;
    void onContentChanged();

private slots:
    void onTextChanged();

private:
    void addApiData(QSharedPointer<Component> component, LibraryInterface* library);
    bool readFile(QWidget* dialogParent);
    bool writeFile(const QString& path);
    QString fileText() const;
    bool refuseUnreadFile();

    QString fileName_;
    CSourceTextEdit* editor_;
    QSharedPointer<TextEditProvider> editProvider_;
    // False when the file could not be read: its content is not in the tab, so it is never written.
    bool read_ = false;
    // Each line's end as read, written so again.
    SourceLineEnds lineEnds_;
};
