// SPDX-License-Identifier: MIT
#include "TableCode.h"

#include <QRandomGenerator>
#include <QtGlobal>

namespace {

constexpr char Alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int AlphabetSize = 32;

} // namespace

QString TableCode::Generate()
{
    QString code;
    for (int i = 0; i < Length; ++i) {
        if (i == Length / 2)
            code += u'-';
        code += QLatin1Char(Alphabet[QRandomGenerator::system()->bounded(AlphabetSize)]);
    }
    return code;
}

QString TableCode::Normalized(const QString& typed)
{
    QString code;
    for (QChar c : typed.toUpper()) {
        if (c == u' ' || c == u'-')
            continue;
        if (c == u'O')
            c = u'0';
        else if (c == u'I' || c == u'L')
            c = u'1';
        // The range test comes first because toLatin1 has no true value for characters outside
        // Latin-1.
        if (c.unicode() > 0x7f || !QByteArrayView(Alphabet).contains(c.toLatin1()))
            return {};
        code += c;
    }
    // Length is judged only after the separators are gone: "abcd efgo" becomes "ABCDEFG0" and
    // passes, while seven characters give an empty string.
    return code.size() == Length ? code : QString();
}

QString TableCode::FromEnvironment()
{
    QString code = Normalized(qEnvironmentVariable(Variable));
    if (!code.isEmpty())
        code.insert(Length / 2, u'-');
    return code;
}
