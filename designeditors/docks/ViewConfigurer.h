#pragma once

#include <QDialog>
#include <QSharedPointer>
#include <QString>

class Component;
class Design;
class DesignConfiguration;
class LibraryInterface;

// The dialog that chooses the views of a design's instances. It comes with the design editor;
// until then it says so and is rejected at once when run.
class ViewConfigurer : public QDialog
{
    Q_OBJECT

public:
    ViewConfigurer(QSharedPointer<Component> component, QSharedPointer<Design> design,
        QSharedPointer<DesignConfiguration> configuration, LibraryInterface* library,
        const QString& openViewName, QWidget* parent = nullptr);

public slots:
    int exec() override;

private:
    QSharedPointer<Component> component_;
    QSharedPointer<Design> design_;
    QSharedPointer<DesignConfiguration> configuration_;
    LibraryInterface* library_;
    QString openViewName_;
};
