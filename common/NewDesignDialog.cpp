#include "NewDesignDialog.h"

#include "DialogButtons.h"
#include "LibraryPathSelector.h"
#include "LibrarySelectorWidget.h"
#include "LineEditEx.h"
#include "NewObjectDialog.h"
#include "UserDialogs.h"
#include "VLNVEditor.h"

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
struct KindTexts
{
    const char* caption;
    const char* message;
    const char* vlnvTitle;
    const char* designSuffix;
    const char* configurationSuffix;
};

const KindTexts KIND_TEXTS[] = {
    {QT_TRANSLATE_NOOP("NewDesignDialog", "Name for a new view to HW component:"),
        QT_TRANSLATE_NOOP("NewDesignDialog", "View name '%1' already exists!"),
        QT_TRANSLATE_NOOP("NewDesignDialog", "VLNV for new HW design and design configuration"), ".design",
        ".designcfg"},
    {QT_TRANSLATE_NOOP("NewDesignDialog", "Name for a new SW view to component:"),
        QT_TRANSLATE_NOOP("NewDesignDialog", "SW view name '%1' already exists!"),
        QT_TRANSLATE_NOOP("NewDesignDialog", "VLNV for new SW design and design configuration"), ".swdesign",
        ".swdesigncfg"},
    {QT_TRANSLATE_NOOP("NewDesignDialog", "Name for a new system view to HW component:"),
        QT_TRANSLATE_NOOP("NewDesignDialog", "System view name '%1' already exists!"),
        QT_TRANSLATE_NOOP("NewDesignDialog", "VLNV for new system design and design configuration"),
        ".sysdesign", ".sysdesigncfg"},
};
}

NewDesignDialog::NewDesignDialog(LibraryInterface* libraryInterface, QSharedPointer<Component> component, int kind,
    QWidget* parent)
    : QDialog(parent),
      library_(libraryInterface),
      component_(component),
      viewNameLabel_(new QLabel(tr("View name:"), this)),
      viewNameEdit_(new LineEditEx(this)),
      vlnvEditor_(new VLNVEditor(VLNV::DESIGN, libraryInterface, this, this)),
      directoryEditor_(new LibrarySelectorWidget(this)),
      okButton_(new QPushButton(tr("&OK"), this))
{
    if (kind >= 0 && kind <= 2)
    {
        const KindTexts& texts = KIND_TEXTS[kind];
        viewNameLabel_->setText(tr(texts.caption));
        const QStringList taken = !component_ ? QStringList()
            : kind == 2                      ? component_->getSystemViewNames()
                                             : component_->getViewNames();
        viewNameEdit_->setDisallowedInputs(taken);
        viewNameEdit_->setMessage(tr(texts.message));
        vlnvEditor_->setTitle(tr(texts.vlnvTitle));
        designExtension_ = QString::fromLatin1(texts.designSuffix);
        configurationExtension_ = QString::fromLatin1(texts.configurationSuffix);
    }

    viewNameEdit_->setMessageIcon(QPixmap(QStringLiteral(":/icons/common/graphics/exclamation.png")));
    viewNameEdit_->setContentMatcher(&viewNameMatcher_);
    connect(viewNameEdit_, &QLineEdit::textChanged, this, &NewDesignDialog::updateVlnvName);
    connect(viewNameEdit_, &QLineEdit::textChanged, this, &NewDesignDialog::onContentChanged);

    for (const QString& extension : {designExtension_, configurationExtension_})
    {
        if (!extension.isEmpty())
        {
            vlnvEditor_->addNameExtension(extension);
        }
    }
    vlnvEditor_->setFileNaming(true);
    vlnvEditor_->addContentType(VLNV::DESIGNCONFIGURATION);
    connect(vlnvEditor_, &VLNVEditor::contentChanged, this, &NewDesignDialog::onContentChanged);
    connect(vlnvEditor_, &VLNVEditor::contentChanged, this, &NewDesignDialog::updateDirectory);

    directoryEditor_->layout()->setContentsMargins(0, 11, 0, 11);
    connect(directoryEditor_, &LibrarySelectorWidget::contentChanged, this, &NewDesignDialog::onContentChanged);

    QDialogButtonBox* buttons = DialogButtons::createOkCancel(this, okButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(viewNameLabel_);
    layout->addWidget(viewNameEdit_);
    layout->addWidget(vlnvEditor_);
    layout->addWidget(directoryEditor_);
    layout->addWidget(buttons);
    layout->addStretch();

    setWindowTitle(tr("New HW Design"));
    setFixedHeight(sizeHint().height());
    resize(400, height());
    okButton_->setDefault(true);
}

void NewDesignDialog::setVLNV(const VLNV& vlnv)
{
    vlnvEditor_->setVLNV(vlnv);
}

void NewDesignDialog::setViewNameSuggestions(const QStringList& suggestions)
{
    viewNameMatcher_.setItems(suggestions);
}

void NewDesignDialog::setViewName(const QString& viewName)
{
    viewNameEdit_->setText(viewName);
}

QString NewDesignDialog::getViewName() const
{
    return viewNameEdit_->text();
}

VLNV NewDesignDialog::getDesignVLNV() const
{
    return withSuffix(VLNV::DESIGN, designExtension_);
}

VLNV NewDesignDialog::getDesignConfVLNV() const
{
    return withSuffix(VLNV::DESIGNCONFIGURATION, configurationExtension_);
}

QString NewDesignDialog::getPath() const
{
    return directoryEditor_->getPath();
}

bool NewDesignDialog::warnIfTaken(LibraryInterface* libraryInterface, const VLNV& vlnv, QWidget* parent)
{
    if (!libraryInterface || !libraryInterface->contains(vlnv))
    {
        return false;
    }
    UserDialogs::Message message;
    message.icon = QMessageBox::Warning;
    message.title = QCoreApplication::applicationName();
    message.text = tr("VLNV %1 already exists in the library.").arg(vlnv.toString(QStringLiteral(":")));
    message.buttons = QMessageBox::Ok;
    message.parent = parent;
    UserDialogs::instance().showMessage(message);
    return true;
}

void NewDesignDialog::updateDirectory()
{
    directoryEditor_->updatePath(NewObjectDialog::relativePath(vlnvEditor_->getVLNV()));
}

void NewDesignDialog::updateVlnvName()
{
    QString name = component_ ? component_->getVlnv().getName() : QString();
    name.remove(QStringLiteral(".comp"));
    vlnvEditor_->setName(name + QLatin1Char('.') + viewNameEdit_->text());
}

void NewDesignDialog::onContentChanged()
{
    okButton_->setEnabled(!viewNameEdit_->text().isEmpty() && viewNameEdit_->isInputValid()
        && directoryEditor_->pathSelector()->isValid() && vlnvEditor_->isValid());
}

void NewDesignDialog::accept()
{
    if (warnIfTaken(library_, getDesignVLNV(), this) || warnIfTaken(library_, getDesignConfVLNV(), this))
    {
        return;
    }
    QDialog::accept();
}

VLNV NewDesignDialog::withSuffix(VLNV::IPXactType type, const QString& suffix) const
{
    VLNV vlnv = vlnvEditor_->getVLNV();
    vlnv.setType(type);
    QString name = vlnv.getName();
    name.remove(QStringLiteral(".comp"));
    vlnv.setName(name + suffix);
    return vlnv;
}
