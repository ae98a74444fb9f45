#pragma once

#include "DrawMode.h"

#include <docmodel/common/VLNV.h>

#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class IEditProvider;
class QSettings;

// The base of every document shown in a tab of the main window: title, modified mark, lock,
// zoom, docks, visibility controls, related documents and a refresh deferred until shown.
class TabDocument : public QWidget
{
    Q_OBJECT

public:
    enum SupportFlag : unsigned int
    {
        ZoomSupport = 0x01,
        DrawModeSupport = 0x02,
        PrintSupport = 0x04,
        ProtectionSupport = 0x08,
        VisibilityControlSupport = 0x20
    };

    TabDocument(QWidget* parent, unsigned int flags, int minZoomLevel, int maxZoomLevel);
    ~TabDocument() override;

    virtual VLNV getIdentifyingVLNV() const = 0;
    virtual void applySettings(QSettings& settings);
    virtual void setVisibilityControlState(const QString& name, bool state);
    virtual void refresh();
    virtual void fitInView();
    virtual void setZoomLevel(int level);
    virtual void setMode(DrawMode mode);
    virtual void setProtection(bool locked);
    virtual unsigned int getSupportedDrawModes() const;
    virtual VLNV getDocumentVLNV() const;
    virtual QSharedPointer<IEditProvider> getEditProvider() const;
    virtual unsigned int getSupportedWindows() const;

    QString getTitle() const;
    QString getDocumentName() const;
    unsigned int getFlags() const;
    bool isModified() const;
    bool isProtected() const;
    bool hasBeenUnlocked() const;
    int getZoomLevel() const;
    int getMaxZoomLevel() const;
    int getMinZoomLevel() const;
    QMap<QString, bool> getVisibilityControls() const;
    QList<VLNV> getRelatedVLNVs() const;

    // The user has unlocked this document in another tab.
    void markUnlocked();

public slots:
    virtual bool validate(QVector<QString>& errorList);
    virtual bool save();
    virtual bool saveAs();
    virtual void print();
    void setModified(bool modified);
    void setModified();
    void requestRefresh();

signals:
    void contentChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);
    void helpUrlRequested(const QString& url);
    void titleChanged(TabDocument* document, const QString& newTitle);
    void refreshed();
    void modifiedChanged(bool modified);
    void documentSaved(TabDocument* doc);
    void openDesign(const VLNV& componentVLNV, const QString& viewName);
    void openBus(const VLNV& busdefVLNV, const VLNV& absdefVLNV);
    void openComDefinition(const VLNV& comdefVLNV);
    void openSWDesign(const VLNV& componentVLNV, const QString& viewName);
    void openSystemDesign(const VLNV& componentVLNV, const QString& viewName);

protected:
    void showEvent(QShowEvent* event) override;

    void setDocumentName(const QString& name);
    void setDocumentType(const QString& kind);
    void addRelatedVLNV(const VLNV& vlnv);
    void removeRelatedVLNV(const VLNV& vlnv);
    void clearRelatedVLNVs();
    void addVisibilityControl(const QString& name, bool state);
    bool askSaveChanges() const;
    // Recomposes the title from name, kind and modified mark and announces it.
    void updateTabTitle();

    unsigned int supportedWindows_;

private slots:
    void handleRefreshRequest();

private:
    void clearModified();

    unsigned int flags_;
    bool modified_ = false;
    bool locked_ = false;
    int zoomLevel_ = 100;
    int maxZoomLevel_;
    int minZoomLevel_;
    QString title_;
    QString documentName_;
    QString documentType_;
    bool unlockedBefore_ = false;
    QMap<QString, bool> visibilityControls_;
    QMap<VLNV, int> relatedVLNVs_;
    bool refreshRequested_ = false;
};
