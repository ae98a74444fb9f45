/*
 * Joins the option boxes and the VLNV combo boxes into one panel and passes their change signals
 * on as its own, so a user of the panel connects to one object. Filter options go to and from
 * filters_, the library tree goes to dialer_, and hidden_ records whether the option boxes are
 * folded away. That state is read from the settings at construction and written back at
 * destruction.
 */
#include "VLNVDialer.h"


#include <QSettings>
#include <QVBoxLayout>

namespace
{
const QString HIDDEN_KEY = QStringLiteral("FilterWidget/Hidden");
const QString ARROW_UP = QStringLiteral(":/icons/common/graphics/triangle_arrow_up.png");
const QString ARROW_DOWN = QStringLiteral(":/icons/common/graphics/triangle_arrow_down.png");
}

VLNVDialer::VLNVDialer(QWidget* parent):
    QWidget(parent),
    filters_(this),
    dialer_(this),
    hideButton_(nullptr)
{
    hideButton_ = new QPushButton(QIcon(ARROW_UP), QString(), &dialer_);
    hideButton_->setFlat(true);
    hideButton_->setMaximumHeight(10);

    // The opposite of the stored state is set first because onHideShowClick flips it. A stored
    // true makes hidden_ false, and the call then hides the boxes and sets hidden_ to true. The
    // button must exist by now, since the call sets its icon.
    hidden_ = !QSettings().value(HIDDEN_KEY, false).toBool();
    onHideShowClick();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&filters_, 0);
    layout->addWidget(hideButton_, 0);
    layout->addWidget(&dialer_, 1);
    layout->setSpacing(0);
    layout->setContentsMargins(4, 4, 4, 4);

    connect(hideButton_, &QPushButton::clicked, this, &VLNVDialer::onHideShowClick, Qt::UniqueConnection);
    connect(&dialer_, &DialerWidget::vendorChanged, this, &VLNVDialer::vendorChanged, Qt::UniqueConnection);
    connect(&dialer_, &DialerWidget::libraryChanged, this, &VLNVDialer::libraryChanged, Qt::UniqueConnection);
    connect(&dialer_, &DialerWidget::nameChanged, this, &VLNVDialer::nameChanged, Qt::UniqueConnection);
    connect(&dialer_, &DialerWidget::versionChanged, this, &VLNVDialer::versionChanged, Qt::UniqueConnection);
    connect(&filters_, &FilterWidget::firmnessChanged, this, &VLNVDialer::firmnessChanged, Qt::UniqueConnection);
    connect(&filters_, &FilterWidget::implementationChanged, this, &VLNVDialer::implementationChanged,
        Qt::UniqueConnection);
    connect(&filters_, &FilterWidget::typeChanged, this, &VLNVDialer::typeChanged, Qt::UniqueConnection);
    connect(&filters_, &FilterWidget::hierarchyChanged, this, &VLNVDialer::hierarchyChanged, Qt::UniqueConnection);
}

VLNVDialer::~VLNVDialer()
{
    // The state is saved here and not at each click, so the settings get the last one.
    QSettings().setValue(HIDDEN_KEY, hidden_);
}

void VLNVDialer::setRootItem(const LibraryItem* root)
{
    dialer_.setRootItem(root);
}

void VLNVDialer::setFilters(const Utils::FilterOptions& options)
{
    filters_.setFilters(options);
}

Utils::FilterOptions VLNVDialer::getFilters() const
{
    return filters_.getFilters();
}

bool VLNVDialer::optionsHidden() const
{
    return hidden_;
}

void VLNVDialer::hideOptions()
{
    if (!hidden_)
    {
        onHideShowClick();
    }
}

void VLNVDialer::refreshLibrary()
{
    dialer_.refreshVendors();
}

// Visible boxes show the up arrow (click to hide), hidden ones the down arrow.
void VLNVDialer::onHideShowClick()
{
    // The icon is chosen from the state before the flip: boxes that were hidden are about to show,
    // so they get the up arrow.
    hideButton_->setIcon(QIcon(hidden_ ? ARROW_UP : ARROW_DOWN));
    hidden_ = !hidden_;
    filters_.setVisible(!hidden_);
}
