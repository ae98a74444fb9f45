#pragma once

#include <common/TabDocument.h>
#include <docmodel/common/General.h>

#include <QSharedPointer>

class AbsDefGroup;
class AbstractionDefinition;
class AbstractionDefinitionValidator;
class BusDefGroup;
class BusDefinition;
class BusDefinitionValidator;
class ExpressionParser;
class ListParameterFinder;
class LibraryInterface;

// The tab in which a bus definition and its abstraction definition are edited together: the
// bus's options above, the abstraction's wire signals below. Either part may be switched off;
// validating and saving cover the parts that are on.
class BusDefinitionEditor : public TabDocument
{
    Q_OBJECT

public:
    BusDefinitionEditor(QWidget* parent, LibraryInterface* libHandler, QSharedPointer<BusDefinition> busDef,
        QSharedPointer<AbstractionDefinition> absDef, bool disableBusDef = false);
    ~BusDefinitionEditor() override;

    VLNV getIdentifyingVLNV() const override;
    void refresh() override;
    void setProtection(bool locked) override;
    // The abstraction definition's VLNV, or the bus definition's when there is none.
    VLNV getDocumentVLNV() const override;

    // Hands in the bus definition and switches its part on.
    virtual void setBusDef(QSharedPointer<BusDefinition> busDef);
    // Null switches the signals part off.
    virtual void setAbsDef(QSharedPointer<AbstractionDefinition> absDef);

public slots:
    bool validate(QVector<QString>& errorList) override;
    bool save() override;
    bool saveAs() override;

signals:
    void portRenamed(const QString& oldName, const QString& newName);
    void portRemoved(const QString& portName, General::InterfaceMode mode);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setupLayout();
    void setBusPartEnabled(bool enabled);
    void setAbsPartEnabled(bool enabled);
    void showDocumentName();
    bool saveBusAs(const VLNV& busVLNV, const QString& busDirectory);
    bool saveBusWithAbsAs(const VLNV& busVLNV, const QString& busDirectory);
    bool saveAbsOnlyAs();
    bool askSaveAsTarget(const VLNV& proposal, VLNV& chosen, QString& directory);
    void finishSaveAs();
    template <typename DocumentType>
    bool reload(QSharedPointer<DocumentType>& document);

    LibraryInterface* library_;
    QSharedPointer<BusDefinition> busDef_;
    QSharedPointer<AbstractionDefinition> absDef_;
    BusDefGroup* busDefGroup_;
    AbsDefGroup* absDefGroup_;
    // Each document's expressions name its own parameters.
    QSharedPointer<ListParameterFinder> busParameterFinder_;
    QSharedPointer<ListParameterFinder> absParameterFinder_;
    QSharedPointer<BusDefinitionValidator> busDefinitionValidator_;
    QSharedPointer<AbstractionDefinitionValidator> absDefinitionValidator_;
    bool busPartEnabled_ = false;
    bool absPartEnabled_ = false;
};
