#pragma once

#include <QSharedPointer>
#include <QWidget>

class Component;
class ComponentParameterFinder;
class ExpressionFormatter;
class ExpressionParser;
class FileSelector;
class FileSet;
class ImportRunner;
class LibraryInterface;
class PluginManager;
class PortValidator;
class PortsEditor;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;

// Picks the top-level source file among the component's files, imports it into a copy of the
// component on every refresh, and shows the source and the resulting ports.
class ImportEditor : public QWidget
{
    Q_OBJECT

public:
    ImportEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        const PluginManager& pluginManager, QSharedPointer<ComponentParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent = nullptr);

    // Lists only the files of the importers' types, then imports once.
    void initializeFileSelection();

signals:
    void contentChanged();
    void componentChanged(QSharedPointer<Component> component);
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);

private slots:
    void onFileSelected(const QString& filePath, QSharedPointer<FileSet> fileSet);
    void onOpenEditor();
    void onRefresh();

private:
    QStringList importSuffixes() const;
    void setupLayout();

    QString componentXmlPath_;
    QSharedPointer<Component> baseComponent_;
    QSharedPointer<Component> importComponent_;
    QString selectedSourceFile_;
    QSharedPointer<FileSet> selectedFileSet_;

    QSplitter* splitter_;
    FileSelector* fileSelector_;
    QPushButton* editButton_;
    QPushButton* refreshButton_;
    QTabWidget* sourceDisplayTabs_;
    ImportRunner* runner_;
    QLabel* messageLabel_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<PortValidator> portValidator_;
    PortsEditor* portsEditor_;
};
