// SPDX-License-Identifier: MIT
#include "HelpWindow.h"

#include "ChmFile.h"
#include "services/Desktop.h"

#include <QAction>
#include <QImage>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// Shows a help file as a tree of topics beside a page browser. Open hands the file to the browser,
// fills the tree and shows the start page; from then on pages are addressed by URLs of the chm
// scheme, which the browser's Resource turns back into reads from the file. Tree items, the home
// button and links inside the help all end in setSource, while other links go to the desktop. The
// browser only borrows the file that the window holds, so Open must switch both in the right
// order.
constexpr QLatin1StringView TopicScheme("chm");
constexpr int TopicRole = Qt::UserRole;

// The frame of a window that was never shown is not known yet: room for a title bar and borders
// of the usual desktops.
constexpr QMargins UnknownFrame(8, 40, 8, 8);

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("HelpBrowser"));
    // Links are followed by the window, which knows which of them leave the help file.
    setOpenLinks(false);
    // A caret that the arrows move line by line: a screen reader reads the line it reaches.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    return Resource(type, name, devicePixelRatioF());
}

QVariant HelpBrowser::Resource(int type, const QUrl& name, qreal pixelRatio) const
{
    // Pictures are mostly named relative to their page, so the name is resolved against the page
    // shown before its scheme is tested.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!file_ || url.scheme() != TopicScheme)
        return {};
    const QString path = url.path(QUrl::FullyDecoded);
    if (type == QTextDocument::ImageResource && pixelRatio > 1) {
        const qsizetype suffix = path.lastIndexOf(u'.');
        if (suffix > path.lastIndexOf(u'/') + 1) {
            const std::optional<QByteArray> dense =
                file_->Read(path.left(suffix) + QStringLiteral("@2x") + path.mid(suffix));
            QImage picture;
            if (dense && picture.loadFromData(*dense)) {
                // A picture 200 pixels wide then takes up 100 units, the same room as its plain
                // version. When the dense one is missing or cannot be decoded, the plain file
                // below is used.
                picture.setDevicePixelRatio(2);
                return picture;
            }
        }
    }
    const std::optional<QByteArray> data = file_->Read(path);
    return data ? QVariant(*data) : QVariant();
}

QUrl HelpBrowser::TopicUrl(const QString& chmPath)
{
    // Resolving, rather than joining strings, keeps a fragment apart from the path: "/a.html#b"
    // becomes "chm:/a.html#b", and Resource reads only "/a.html".
    return QUrl(TopicScheme + QLatin1StringView(":/")).resolved(QUrl(chmPath));
}

HelpWindow::HelpWindow(Desktop& desktop, QWidget* parent)
    : QMainWindow(parent), desktop_(desktop), browser_(new HelpBrowser), contents_(new QTreeWidget)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Nápověda"));
    // The help belongs to no game window, and closing the game ends it too.
    setAttribute(Qt::WA_QuitOnClose, false);

    contents_->setObjectName(QStringLiteral("HelpContents"));
    contents_->setHeaderHidden(true);
    contents_->setAccessibleName(tr("Obsah nápovědy"));
    browser_->setAccessibleName(tr("Stránka nápovědy"));
    auto* splitter = new QSplitter;
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    // Only the page grows with the window; the contents keep their width.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 620});
    setCentralWidget(splitter);

    QToolBar* tools = addToolBar(tr("Navigace"));
    tools->setObjectName(QStringLiteral("HelpTools"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back = tools->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Zpět"),
                                     browser_, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    // The browser signals only later changes, so the button has to start in the state of an empty
    // history.
    back->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction* forward = tools->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Vpřed"),
                                        browser_, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    tools->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Úvod"), this, [this] {
        // home_ is read at the click, so the button follows the file opened last and does nothing
        // when that file names no start page.
        if (home_.isValid())
            browser_->setSource(home_);
    });

    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
    const auto showTopic = [this](QTreeWidgetItem* item) {
        const QUrl url = item->data(0, TopicRole).toUrl();
        // A heading without a page carries no URL, which gives an invalid one here, and the page
        // shown stays.
        if (url.isValid())
            browser_->setSource(url);
    };
    connect(contents_, &QTreeWidget::itemClicked, this, showTopic);
    connect(contents_, &QTreeWidget::itemActivated, this, showTopic);
    // Esc closes it, as it closes the game's other windows.
    auto* close = new QAction(this);
    close->setObjectName(QStringLiteral("HelpClose"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WindowShortcut);
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    resize(PreferredSize);
}

HelpWindow::~HelpWindow() = default;

bool HelpWindow::Open(const QString& chmPath)
{
    // The new file is opened on the side, so a failure leaves the help shown so far untouched.
    auto file = std::make_unique<ChmFile>(chmPath);
    if (!file->IsOpen())
        return false;
    // The browser gets the new file before the assignment below frees the old one; the other way
    // round it would hold a dangling pointer in between.
    browser_->SetFile(file.get());
    file_ = std::move(file);

    setWindowTitle(file_->Title().isEmpty() ? tr("Nápověda") : file_->Title());
    contents_->clear();
    AddTopics(nullptr, file_->Contents());
    contents_->expandAll();

    home_ = file_->DefaultTopic().isEmpty() ? QUrl() : HelpBrowser::TopicUrl(file_->DefaultTopic());
    // The page shown may have the same address in the new file: then it is loaded afresh.
    if (!home_.isValid())
        browser_->clear();
    else if (browser_->source() == home_)
        browser_->reload();
    else
        browser_->setSource(home_);
    // Otherwise Back could lead to addresses of the previous file, which would now be looked up in
    // the new one.
    browser_->clearHistory();
    return true;
}

void HelpWindow::FollowLink(const QUrl& url)
{
    // The browser resolves a link against its page before it reports the click, so even a relative
    // link on a help page arrives here with the chm scheme.
    if (url.scheme() == TopicScheme)
        browser_->setSource(url);
    else
        desktop_.OpenUrl(url.toString());
}

void HelpWindow::AddTopics(QTreeWidgetItem* parent, const std::vector<ChmTopic>& topics)
{
    for (const ChmTopic& topic : topics) {
        // A null parent means the top level, where the item goes straight into the tree; the
        // recursion passes each item as the parent of its subtopics.
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(contents_);
        item->setText(0, topic.name);
        if (!topic.local.isEmpty())
            item->setData(0, TopicRole, HelpBrowser::TopicUrl(topic.local));
        AddTopics(item, topic.children);
    }
}

void HelpWindow::PlaceOn(const QRect& available)
{
    const QRect frameRect = frameGeometry();
    const QRect client = geometry();
    // The frame's width on each side is the distance between the outer and the inner rectangle,
    // known only once the window system has framed the window.
    QMargins frame(client.left() - frameRect.left(), client.top() - frameRect.top(),
                   frameRect.right() - client.right(), frameRect.bottom() - client.bottom());
    if (!testAttribute(Qt::WA_WState_Created) || frame.isNull())
        frame = UnknownFrame;
    // The frame must fit too: with the margins for an unknown frame, a 1024 by 768 area leaves at
    // most 1008 by 720 for the contents.
    const QSize size = PreferredSize.boundedTo(available.size().shrunkBy(frame));
    const QRect outer =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size.grownBy(frame), available);
    // The window is centred with its frame, but setGeometry takes the area inside it, so the frame
    // comes off again.
    setGeometry(outer.marginsRemoved(frame));
}
