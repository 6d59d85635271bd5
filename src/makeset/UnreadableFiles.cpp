// SPDX-License-Identifier: MIT
#include "UnreadableFiles.h"

#include "services/Dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A file name longer than this many average characters is shortened in the middle.
constexpr int NameWidth = 40;
// With up to this many files all are named, so that the count of the rest, "a dalších N", is
// never below five, from which on the words read right in Czech.
constexpr qsizetype AllNamedUpTo = UnreadableFiles::NamesShown + 4;

} // namespace

// The label and button start without a parent; adding them to this widget's layout makes the
// widget their owner. The widget stays hidden until the first Add.
UnreadableFiles::UnreadableFiles(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), lbChyby_(new QLabel),
      btnChyby_(new QPushButton(tr("&Podrobnosti…")))
{
    lbChyby_->setObjectName(QStringLiteral("lbChyby"));
    btnChyby_->setObjectName(QStringLiteral("btnChyby"));
    lbChyby_->setWordWrap(true);
    btnChyby_->setAccessibleDescription(tr("Vypíše všechny soubory, které nelze načíst."));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lbChyby_, 1);
    // Top alignment keeps the button level with the first line when the label wraps.
    layout->addWidget(btnChyby_, 0, Qt::AlignTop);
    connect(btnChyby_, &QPushButton::clicked, this, &UnreadableFiles::btnChybyClick);
    setVisible(false);
}

// The label keeps its old text while hidden; the next Add rewrites it before showing the widget.
void UnreadableFiles::Clear()
{
    names_.clear();
    lines_.clear();
    setVisible(false);
}

void UnreadableFiles::Add(const QString& file, const QString& line)
{
    lines_ << (line.isEmpty() ? QDir::toNativeSeparators(file) : line);
    // Names past the ninth (NamesShown 5 + 4) are not kept, since the label then shows just the
    // first five. The full list and the count rely on lines_, which takes every file.
    if (names_.size() < AllNamedUpTo)
        names_ << lbChyby_->fontMetrics().elidedText(
            QFileInfo(file).fileName(), Qt::ElideMiddle,
            NameWidth * lbChyby_->fontMetrics().averageCharWidth());
    ShowNames();
    setVisible(true);
}

void UnreadableFiles::ShowNames()
{
    const qsizetype count = lines_.size();
    if (count <= AllNamedUpTo) {
        lbChyby_->setText(
            tr("Tyto soubory nelze načíst jako obrázky: %1.").arg(names_.join(u", ")));
        return;
    }
    // Ten files give five names and "a dalších 5". Both values go into one arg call, so a "%2"
    // inside a file name is not taken for a place to fill.
    lbChyby_->setText(
        tr("Tyto soubory nelze načíst jako obrázky: %1 … a dalších %2.")
            .arg(names_.mid(0, NamesShown).join(u", "), QLocale().toString(count - NamesShown)));
}

void UnreadableFiles::btnChybyClick()
{
    // The dialog lives on the stack and its layout makes the widgets its children, so they are
    // destroyed with it on return. The list is filled once and does not follow a later Add.
    QDialog dialog(window());
    dialog.setObjectName(QStringLiteral("dlgChyby"));
    dialog.setWindowTitle(tr("Soubory, které nelze načíst"));
    auto* intro = new QLabel(
        tr("Tyto soubory nelze načíst jako obrázky (%1):").arg(QLocale().toString(lines_.size())));
    auto* list = new QPlainTextEdit;
    list->setObjectName(QStringLiteral("teChyby"));
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setAccessibleName(intro->text());
    list->setPlainText(lines_.join(u'\n'));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button has the reject role, so the box emits rejected when it is clicked.
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(intro);
    layout->addWidget(list, 1);
    layout->addWidget(buttons);
    dialog.resize(640, 400);
    dialogs_.ShowModal(dialog);
}
