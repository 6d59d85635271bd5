// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QTextBrowser>
#include <QUrl>

#include <memory>

class ChmFile;
class Desktop;
class QTreeWidget;
class QTreeWidgetItem;
struct ChmTopic;

// Shows the pages of a help file, with their pictures and style sheets, from the file itself.
// Pages have addresses of the scheme "chm" whose path is the page's path inside the file.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    void SetFile(const ChmFile* file) { file_ = file; }
    QVariant loadResource(int type, const QUrl& name) override;
    // A page, style sheet or picture of the file for a screen of the given pixel ratio. Above
    // 1, a picture "name.png" is the file's "name@2x.png" where it has one, so it is drawn
    // sharp.
    QVariant Resource(int type, const QUrl& name, qreal pixelRatio) const;

    static QUrl TopicUrl(const QString& chmPath);

private:
    const ChmFile* file_ = nullptr;
};

// The help viewer: a window of its own with the table of contents beside the page. It follows
// links between pages and hands links that lead out of the help file to the desktop.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(Desktop& desktop, QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Loads the help file and shows its default topic; false, leaving the window as it was,
    // when the file cannot be read as a help file.
    bool Open(const QString& chmPath);

    HelpBrowser* Browser() const { return browser_; }

    // Centres the window in a screen's available area (the desktop's panels left out), as large
    // as it likes to be where that fits and smaller where not, its frame included.
    void PlaceOn(const QRect& available);

    // The window's size where the screen has room for it.
    static constexpr QSize PreferredSize{880, 620};

private:
    void FollowLink(const QUrl& url);
    void AddTopics(QTreeWidgetItem* parent, const std::vector<ChmTopic>& topics);

    Desktop& desktop_;
    std::unique_ptr<ChmFile> file_;
    QUrl home_;
    HelpBrowser* browser_;
    QTreeWidget* contents_;
};
