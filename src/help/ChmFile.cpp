// SPDX-License-Identifier: MIT
#include "ChmFile.h"

#include "core/Cp1250.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocumentFragment>

#include <chm_lib.h>

namespace {

// Help pages and their pictures are small; a larger entry is a broken directory entry.
constexpr LONGUINT64 MaxObjectSize = 64 * 1024 * 1024;

// Codes of the #SYSTEM records that name the help's own files and title.
enum class SystemRecord { ContentsFile = 0, DefaultTopic = 2, Title = 3 };

// Reads a little-endian 16-bit number: the bytes 0x34 0x12 give 0x1234. The caller must make sure
// that at + 1 is still inside the array.
quint16 ReadWord(const QByteArray& bytes, qsizetype at)
{
    // Each byte goes through quint8 first, because a signed char of 0x80 or more would otherwise
    // extend its sign into the upper bits.
    return static_cast<quint16>(static_cast<quint8>(bytes[at]) | static_cast<quint8>(bytes[at + 1])
                                                                     << 8);
}

// A string record ends at its first NUL.
QByteArray RecordText(const QByteArray& data)
{
    // A record without a NUL is taken whole.
    const qsizetype end = data.indexOf('\0');
    return end < 0 ? data : data.left(end);
}

// The sitemap goes through here before ParseSitemap, which works on decoded text only.
QString DecodeSitemap(const QByteArray& bytes)
{
    // A charset the page declares wins over guessing.
    if (bytes.toLower().contains("charset")) {
        // A declared charset that Qt has no decoder for gives an invalid decoder, and the text
        // then falls through to the UTF-8 or 1250 choice below.
        QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return DecodeHelpText(bytes);
}

// Finds one attribute in the text of a tag, whatever the case of its name. The name goes into the
// pattern unescaped, so it must be a plain word.
QString AttributeValue(const QString& attributes, const QString& name)
{
    // Three alternatives capture a double-quoted, a single-quoted or a bare value, each in its own
    // group.
    const QRegularExpression attribute(
        QStringLiteral(R"re(\b%1\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re").arg(name),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = attribute.match(attributes);
    if (!match.hasMatch())
        return {};
    // A group that took no part starts at -1, while an empty value such as value="" has a real
    // position and is returned as empty. Going through an HTML fragment turns entities into
    // characters: "Q&amp;A" becomes "Q&A".
    for (int group = 1; group <= 3; ++group) {
        if (match.capturedStart(group) >= 0)
            return QTextDocumentFragment::fromHtml(match.captured(group)).toPlainText();
    }
    return {};
}

} // namespace

void ChmFile::Closer::operator()(chmFile* file) const
{
    chm_close(file);
}

// ReadSystem reads through file_, so it runs in the body, after file_ is set. For a closed file
// the paths and the title stay empty.
ChmFile::ChmFile(const QString& path) : file_(chm_open(QFile::encodeName(path).constData()))
{
    if (file_)
        ReadSystem();
}

ChmFile::~ChmFile() = default;

std::optional<QByteArray> ChmFile::Read(const QString& path) const
{
    if (!file_)
        return std::nullopt;
    // The lookup fills in the unit, and the retrieval below needs that same unit to find the data.
    chmUnitInfo unit{};
    if (chm_resolve_object(file_.get(), path.toUtf8().constData(), &unit) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    // The size comes from the file's own directory, so it is checked before any memory is reserved
    // for it.
    if (unit.length > MaxObjectSize)
        return std::nullopt;
    QByteArray data(static_cast<qsizetype>(unit.length), Qt::Uninitialized);
    // An entry of zero length exists, so it gives an empty array and not nullopt.
    if (data.isEmpty())
        return data;
    const LONGINT64 read = chm_retrieve_object(
        file_.get(), &unit, reinterpret_cast<unsigned char*>(data.data()), 0, data.size());
    // A short read counts as a failure; otherwise the uninitialised tail of the array would be
    // returned as data.
    if (read != static_cast<LONGINT64>(data.size()))
        return std::nullopt;
    return data;
}

std::vector<ChmTopic> ChmFile::Contents() const
{
    // ChmPath leaves an empty name empty, so this also covers a record that holds no text.
    if (contentsFile_.isEmpty())
        return {};
    const std::optional<QByteArray> sitemap = Read(contentsFile_);
    return sitemap ? ParseSitemap(DecodeSitemap(*sitemap)) : std::vector<ChmTopic>{};
}

// #SYSTEM holds a version (4 bytes), then records of a code (2 bytes), a length (2 bytes)
// and that many bytes of data.
void ChmFile::ReadSystem()
{
    const QByteArray system = Read(QStringLiteral("/#SYSTEM")).value_or(QByteArray());
    // Starts behind the version. If the object could not be read, the array is empty and the loop
    // does not run.
    qsizetype at = 4;
    while (at + 4 <= system.size()) {
        const int code = ReadWord(system, at);
        const qsizetype length = ReadWord(system, at + 2);
        // mid() stops at the end of the array, so a length that runs past it gives a shorter
        // record, and the next step of at then ends the loop.
        const QByteArray data = system.mid(at + 4, length);
        at += 4 + length;
        // Codes outside the enum match no case and are skipped. If a code comes twice, the later
        // record wins.
        switch (static_cast<SystemRecord>(code)) {
        case SystemRecord::ContentsFile:
            contentsFile_ = ChmPath(DecodeHelpText(RecordText(data)));
            break;
        case SystemRecord::DefaultTopic:
            defaultTopic_ = ChmPath(DecodeHelpText(RecordText(data)));
            break;
        case SystemRecord::Title: title_ = DecodeHelpText(RecordText(data)); break;
        }
    }
}

QString ChmPath(const QString& relative)
{
    if (relative.isEmpty() || relative.startsWith(u'/'))
        return relative;
    return u'/' + relative;
}

// A sitemap lists each topic as <OBJECT type="text/sitemap"> with <param> tags for its name
// and page; a <UL> after a topic holds the topics under it.
std::vector<ChmTopic> ParseSitemap(const QString& html)
{
    const QRegularExpression tag(QStringLiteral(R"(<\s*(/?)\s*(ul|object|param)\b([^>]*)>)"),
                                 QRegularExpression::CaseInsensitiveOption);
    std::vector<ChmTopic> topics;
    // The stack of lists being filled, innermost last. Topics are added only to the last one, so
    // the outer lists do not grow and the pointers to children inside them stay valid.
    std::vector<std::vector<ChmTopic>*> levels{&topics};
    std::optional<ChmTopic> topic;
    // Only a <UL> right after a topic holds that topic's children.
    bool afterTopic = false;
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        const bool closing = !match.captured(1).isEmpty();
        const QString element = match.captured(2).toLower();
        const QString attributes = match.captured(3);
        if (element == u"ul") {
            if (closing) {
                // A stray closing tag must not remove the root list, since levels.back() is used
                // throughout.
                if (levels.size() > 1)
                    levels.pop_back();
            } else {
                std::vector<ChmTopic>& level = *levels.back();
                // afterTopic means that a topic was just added to this level, so back() exists.
                // Otherwise the same list is pushed again, to keep each closing tag paired. In
                // <UL> A <UL> B </UL> </UL> the first <UL> repeats the root and the second opens
                // the children of A.
                levels.push_back(afterTopic ? &level.back().children : &level);
            }
            afterTopic = false;
        } else if (element == u"object") {
            if (closing) {
                if (topic && !(topic->name.isEmpty() && topic->local.isEmpty())) {
                    levels.back()->push_back(std::move(*topic));
                    afterTopic = true;
                }
                // Parameters outside a sitemap object are ignored because topic is empty there.
                topic.reset();
            } else if (AttributeValue(attributes, QStringLiteral("type"))
                           .compare(u"text/sitemap", Qt::CaseInsensitive) == 0) {
                topic.emplace();
            }
        } else if (topic) {
            const QString name = AttributeValue(attributes, QStringLiteral("name"));
            const QString value = AttributeValue(attributes, QStringLiteral("value"));
            // The first Name is kept, while a later Local replaces an earlier one.
            if (name.compare(u"Name", Qt::CaseInsensitive) == 0 && topic->name.isEmpty())
                topic->name = value;
            else if (name.compare(u"Local", Qt::CaseInsensitive) == 0)
                topic->local = value;
        }
    }
    return topics;
}

QString DecodeHelpText(const QByteArray& bytes)
{
    // Nearly all accented text in code page 1250 is invalid as UTF-8, which makes the error flag a
    // usable test. Plain ASCII reads the same either way. The flag is only meaningful once the
    // text has been decoded.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? DecodeCp1250(bytes) : text;
}
