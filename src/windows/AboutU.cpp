// SPDX-License-Identifier: MIT
#include "AboutU.h"

#include "KartixVersion.h"
#include "URLLabel.h"
#include "services/Dialogs.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// A label of its natural size at the given place, so no font cuts its text.
QLabel* PlaceLabel(QLabel* label, const QString& name, const QString& text, QPoint at)
{
    label->setObjectName(name);
    label->setText(text);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

TAbout::TAbout(Desktop& desktop, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("O aplikaci..."));
    setFixedSize(ClientWidth, ClientHeight);

    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setGeometry(0, 0, ClientWidth, 65);
    QPalette white = shape->palette();
    white.setColor(QPalette::Window, Qt::white);
    shape->setPalette(white);
    shape->setAutoFillBackground(true);

    QLabel* name =
        PlaceLabel(new QLabel(this), QStringLiteral("Label1"), QStringLiteral("Kartix"), {8, 8});
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSize(12);
    name->setFont(bold);
    name->adjustSize();

    PlaceLabel(new QLabel(this), QStringLiteral("Label2"), tr("verze %1").arg(KartixVersion),
               {20, 37});

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(0, 65, ClientWidth, 2);

    PlaceLabel(new QLabel(this), QStringLiteral("Label3"), tr("© 2026 Tým Kartix"), {20, 80});

    const QString makerAddress = QStringLiteral("https://kartix.example.org");
    auto* address = new TURLLabel(desktop, this);
    address->RunCommand = makerAddress;
    address->MouseMoveColor = Qt::blue;
    address->MouseMoveStyle = TFontStyle::Underline;
    QPalette blue = address->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    address->setPalette(blue);
    QFont underlined = address->font();
    underlined.setUnderline(true);
    address->setFont(underlined);
    PlaceLabel(address, QStringLiteral("URLLabel1"), makerAddress, {28, 107});

    // The credit for the emoji pictures of the bundled sets, which are Google's, between the
    // address and the button.
    QLabel* credit = PlaceLabel(new QLabel(this), QStringLiteral("lbObrazky"),
                                tr("Obrázky: Noto Emoji © Google, Apache 2.0"), {8, 0});
    QFont small = credit->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    credit->setFont(small);
    credit->adjustSize();
    credit->move(8, address->geometry().bottom() + 1 + 4);

    // Not made the default button: as the only control that takes the focus it answers Enter
    // and the space bar anyway. Esc is no cancel key here (keyPressEvent).
    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    const QSize buttonSize = ok->sizeHint().expandedTo({75, 25});
    const int buttonTop =
        std::max(ClientHeight - 10 - buttonSize.height(), credit->geometry().bottom() + 1 + 8);
    ok->setGeometry(267 - buttonSize.width(), buttonTop, buttonSize.width(), buttonSize.height());
    // A large font makes the window taller rather than cut the button.
    setFixedSize(ClientWidth, std::max(ClientHeight, buttonTop + buttonSize.height() + 10));
    connect(ok, &QPushButton::clicked, this, [this] { done(static_cast<int>(ModalResult::OK)); });
}

void TAbout::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject the dialog on Esc, so the plain key is consumed here. Esc with a
    // modifier and all other keys go on to QDialog, which also handles Enter.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
