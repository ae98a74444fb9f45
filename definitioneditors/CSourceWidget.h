#pragma once

#include <common/TabDocument.h>

#include <QSharedPointer>
#include <QString>

class Component;
class LibraryInterface;
class PendingEditorForm;

// The tab of a C source file of a component. Until the source editor is built it shows which
// file it is, and changes nothing. It has no VLNV: open tabs are found by their file.
class CSourceWidget : public TabDocument
{
    Q_OBJECT

public:
    CSourceWidget(const QString& fileName, QSharedPointer<Component> component, LibraryInterface* library,
        QWidget* mainWnd, QWidget* parent);

    VLNV getIdentifyingVLNV() const override;
    QString getFileName() const;

private:
    QString fileName_;
    QSharedPointer<Component> component_;
    LibraryInterface* library_;
    QWidget* mainWnd_;
    PendingEditorForm* form_;
};
