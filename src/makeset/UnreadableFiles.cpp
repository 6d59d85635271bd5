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
// The smallest count of names that the label leaves to the list: "a dalších N" reads right in
// Czech from five on.
constexpr qsizetype LeastLeftOut = 5;

} // namespace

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
    layout->addWidget(btnChyby_, 0, Qt::AlignTop);
    connect(btnChyby_, &QPushButton::clicked, this, &UnreadableFiles::btnChybyClick);
    setVisible(false);
}

void UnreadableFiles::SetFiles(const QStringList& files)
{
    files_ = files;
    const qsizetype shown = files.size() < NamesShown + LeastLeftOut ? files.size() : NamesShown;
    QStringList names;
    for (qsizetype i = 0; i < shown; ++i)
        names << lbChyby_->fontMetrics().elidedText(QFileInfo(files[i]).fileName(), Qt::ElideMiddle,
                                                    NameWidth *
                                                        lbChyby_->fontMetrics().averageCharWidth());
    const QString listed = names.join(u", ");
    lbChyby_->setText(shown == files.size()
                          ? tr("Tyto soubory nelze načíst jako obrázky: %1.").arg(listed)
                          : tr("Tyto soubory nelze načíst jako obrázky: %1 … a dalších %2.")
                                .arg(listed, QLocale().toString(files.size() - shown)));
    setVisible(!files.isEmpty());
}

void UnreadableFiles::btnChybyClick()
{
    QDialog dialog(window());
    dialog.setObjectName(QStringLiteral("dlgChyby"));
    dialog.setWindowTitle(tr("Soubory, které nelze načíst"));
    auto* intro = new QLabel(
        tr("Tyto soubory nelze načíst jako obrázky (%1):").arg(QLocale().toString(files_.size())));
    auto* list = new QPlainTextEdit;
    list->setObjectName(QStringLiteral("teChyby"));
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setAccessibleName(intro->text());
    QStringList paths;
    for (const QString& file : std::as_const(files_))
        paths << QDir::toNativeSeparators(file);
    list->setPlainText(paths.join(u'\n'));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(intro);
    layout->addWidget(list, 1);
    layout->addWidget(buttons);
    dialog.resize(640, 400);
    dialogs_.ShowModal(dialog);
}
