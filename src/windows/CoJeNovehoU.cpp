// SPDX-License-Identifier: MIT
#include "CoJeNovehoU.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The list is laid out in lines of at most this many characters, headings underlined.
constexpr int LineLength = 80;
// Only the opening height uses this; the layout lets the text grow and shrink with the window
// afterwards.
constexpr int VisibleLines = 24;

} // namespace

// The dialog is the parent of the text box, so Qt deletes it with the dialog and text_ needs no
// delete.
TCoJeNoveho::TCoJeNoveho(QWidget* parent) : QDialog(parent), text_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("CoJeNoveho"));
    setWindowTitle(tr("Co je nového?"));

    text_->setObjectName(QStringLiteral("memText"));
    text_->setReadOnly(true);
    // A caret, so that the keyboard and screen readers move through the text line by line.
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setAccessibleName(windowTitle());
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    const QFontMetrics metrics(text_->font());
    // Half the width of 80 characters, so 40 columns by 8 lines: the window can be made much
    // smaller than it opens.
    text_->setMinimumSize(metrics.horizontalAdvance(QString(LineLength, u'M')) / 2,
                          metrics.lineSpacing() * 8);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("btnZavrit"));
    close->setText(tr("&Zavřít"));
    // Close has the reject role, so the box emits rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addWidget(buttons);
    const QMargins margins = layout->contentsMargins();
    // Width for 82 columns plus the scroll bar, so that a full line of 80 characters does not
    // wrap.
    resize(metrics.horizontalAdvance(QString(LineLength + 2, u'M')) + margins.left() +
               margins.right() + text_->verticalScrollBar()->sizeHint().width(),
           metrics.lineSpacing() * VisibleLines + buttons->sizeHint().height() + margins.top() +
               margins.bottom() + layout->spacing());
}

// Uses show() rather than exec(), so it returns at once. When the window is already open, the text
// is replaced, and raise() and activateWindow() bring it forward.
void TCoJeNoveho::ShowText(const QString& text)
{
    text_->setPlainText(text);
    text_->moveCursor(QTextCursor::Start);
    show();
    raise();
    activateWindow();
    text_->setFocus(Qt::OtherFocusReason);
}

QString TCoJeNoveho::Text() const
{
    return text_->toPlainText();
}
