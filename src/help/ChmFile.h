// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct chmFile;

// One entry of a help file's table of contents with the entries under it.
struct ChmTopic {
    QString name;
    QString local; // the page, relative to the root of the help file; empty for a heading
    std::vector<ChmTopic> children;
};

// A compiled HTML help file (CHM), opened read-only through chmlib.
class ChmFile {
public:
    // A missing file or one that is no help file leaves the object closed.
    explicit ChmFile(const QString& path);
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    // The object at an absolute path inside the file ("/index.html"); nothing when it is
    // missing or cannot be read whole.
    std::optional<QByteArray> Read(const QString& path) const;
    // Absolute paths inside the file, empty when the file names none.
    QString DefaultTopic() const { return defaultTopic_; }
    QString ContentsFile() const { return contentsFile_; }
    QString Title() const { return title_; }
    // The table of contents from the contents file; empty without one.
    std::vector<ChmTopic> Contents() const;

private:
    struct Closer {
        void operator()(chmFile* file) const;
    };
    void ReadSystem();

    std::unique_ptr<chmFile, Closer> file_;
    QString defaultTopic_;
    QString contentsFile_;
    QString title_;
};

// A path inside a help file made absolute ("index.html" -> "/index.html").
QString ChmPath(const QString& relative);
// The tree of topics of a sitemap, the HTML form of a help file's table of contents.
std::vector<ChmTopic> ParseSitemap(const QString& html);
// Text that a help file stores for itself, such as its title: UTF-8 when it is valid UTF-8,
// else code page 1250, the code page of the game's language.
QString DecodeHelpText(const QByteArray& bytes);
