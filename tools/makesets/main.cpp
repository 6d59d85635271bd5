// SPDX-License-Identifier: MIT
// Draws the picture sets bundled with Kartix: for every set a folder with set.ini and the
// bitmaps 0.bmp (the back) to 32.bmp (the faces), and for a set that pairs two different
// pictures the second of each pair, 1k.bmp to 32k.bmp.
//
//   makesets OUTPUT_FOLDER --sources SVG_FOLDER [--sheet SHEET.png]
//   makesets --extract ICONS.json SVG_FOLDER
//
// The shapes and the numbers with their dots are drawn here. The animals, the fruit and vegetables
// and the vehicles are the Noto emoji, drawn from their SVG sources (Apache License 2.0) in
// SVG_FOLDER, one NAME.svg for each, which are kept in data/sets/sources; rsvg-convert renders
// them. Everything is vector art, so the bitmaps are sharp at any size they are written at. --sheet
// also writes every picture of every set at 70 x 70 pixels side by side, read back from the written
// files, to look the sets over.
//
// --extract writes the SVG sources of the faces into SVG_FOLDER, taken from the Iconify set
// of the Noto emoji (ICONS.json of the npm package @iconify-json/noto), so that the sources
// can be taken again from a newer version of it.

#include "sets/CardBack.h"
#include "sets/SetFolder.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QStringEncoder>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>

namespace {

constexpr int Faces = SetFolder::FaceCount;
// Pixels of each written bitmap: a card on a large board of a 2x screen is about this size.
// The cards scale them to their size.
constexpr int BitmapSize = 256;
// Everything is drawn this many times larger and then scaled down smoothly.
constexpr int Oversampling = 4;
// Drawing coordinates run from 0 to this on both axes.
constexpr qreal Units = 100;

// Exits with code 1 from wherever it is called, leaving the files written so far in place. As it
// never returns, callers need no error path of their own, and ShapePath can end in it without
// returning a value.
[[noreturn]] void Fail(const QString& message)
{
    std::fprintf(stderr, "makesets: %s\n", qPrintable(message));
    std::exit(1);
}

// Paints one picture in units and gives back the bitmap at its written size.
QImage Draw(const std::function<void(QPainter&)>& paint)
{
    // 1024 x 1024 pixels. A new QImage holds undefined pixels, so it has to be filled before
    // anything is painted on it.
    QImage large(BitmapSize * Oversampling, BitmapSize * Oversampling, QImage::Format_RGB32);
    large.fill(Qt::white);
    QPainter painter(&large);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    // From here on painting is in units: 1024 / 100 makes one unit 10.24 pixels here, and 2.56 in
    // the written bitmap.
    painter.scale(large.width() / Units, large.height() / Units);
    paint(painter);
    // Painting has to be finished before the pixels are read for scaling.
    painter.end();
    // Each written pixel comes from about 4 x 4 drawn ones, which smooths the edges further.
    return large.scaled(BitmapSize, BitmapSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The face side of a card: off-white with a thin rounded frame.
void PaintFaceCard(QPainter& painter)
{
    painter.fillRect(QRectF(0, 0, Units, Units), QColor(0xfffbf2));
    // The pen runs along the middle of its 1.6 units, so the frame covers 1.7 to 3.3 units from
    // the card's edge and none of it is cut off.
    painter.setPen(QPen(QColor(0xc9bfa8), 1.6));
    // Keeps the rounded rectangle to its outline. The painter leaves here with this brush and the
    // frame's pen, so whoever paints a shape afterwards sets both again.
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(2.5, 2.5, 95, 95), 7, 7);
}

// --- Emoji ---------------------------------------------------------------------------------

// The Noto emoji as a standalone SVG document: NAME in the Iconify set SET, whose icons are
// bodies of an <svg> element sized by the icon's or the set's box.
QByteArray IconifySvg(const QJsonObject& set, const QString& name)
{
    const QJsonObject icon = set.value("icons").toObject().value(name).toObject();
    if (icon.isEmpty())
        Fail(QStringLiteral("the Noto emoji set has no %1").arg(name));
    const auto number = [&](const char* key, int fallback) {
        return icon.value(key).toInt(set.value(key).toInt(fallback));
    };
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                          "viewBox=\"%1 %2 %3 %4\">%5</svg>\n")
        .arg(number("left", 0))
        .arg(number("top", 0))
        .arg(number("width", 16))
        .arg(number("height", 16))
        .arg(icon.value("body").toString())
        .toUtf8();
}

QString SourceFileName(const QString& name)
{
    return name + QStringLiteral(".svg");
}

// The SVG sources of the Noto emoji in one folder, NAME.svg by their names in the Iconify set.
class EmojiSource {
public:
    explicit EmojiSource(const QString& folder) : folder_(folder)
    {
        if (!folder_.exists())
            Fail(QStringLiteral("no folder %1").arg(folder));
    }

    // The emoji rendered at size x size pixels, transparent around it.
    QImage Render(const QString& name, int size) const
    {
        const QString path = folder_.filePath(SourceFileName(name));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            Fail(QStringLiteral("cannot read %1").arg(path));
        QProcess rsvg;
        rsvg.start(QStringLiteral("rsvg-convert"),
                   {QStringLiteral("--width"), QString::number(size), QStringLiteral("--height"),
                    QString::number(size), QStringLiteral("--keep-aspect-ratio"),
                    QStringLiteral("--format"), QStringLiteral("png")});
        rsvg.write(file.readAll());
        rsvg.closeWriteChannel();
        if (!rsvg.waitForFinished() || rsvg.exitCode() != 0)
            Fail(QStringLiteral("rsvg-convert failed on %1 (Debian: librsvg2-bin): %2")
                     .arg(path, QString::fromLocal8Bit(rsvg.readAllStandardError())));
        QImage image;
        if (!image.loadFromData(rsvg.readAllStandardOutput(), "PNG"))
            Fail(QStringLiteral("rsvg-convert gave no picture for %1").arg(path));
        return image;
    }

private:
    QDir folder_;
};

// One face of an emoji set: the emoji's Iconify name, its Czech name and its English one.
struct EmojiFace {
    // The key looked up under "icons" in the JSON file. It is read as Latin-1, so keep it to plain
    // ASCII.
    const char* emoji;
    // Stored as UTF-8. It ends up in set.ini, so each of its characters must exist in code page
    // 1250.
    const char* name;
    const char* english;
};

// An emoji on the face side of a card, as large as the frame leaves room for.
QImage EmojiFaceImage(const EmojiSource& source, const char* emoji)
{
    // Leaves 82 x 82 units for the emoji, 5.7 units clear of the frame's inner edge on each side.
    constexpr qreal Margin = 9;
    // 1024 * 82 / 100 is 839.68, so the emoji is rendered at 840 pixels, about one to one with the
    // large canvas, and is not blown up when drawn.
    const QImage picture =
        source.Render(QString::fromLatin1(emoji),
                      qRound(BitmapSize * Oversampling * (Units - 2 * Margin) / Units));
    // Draw calls the function before it returns, so holding the local picture by reference is
    // enough.
    return Draw([&](QPainter& painter) {
        PaintFaceCard(painter);
        painter.drawImage(QRectF(Margin, Margin, Units - 2 * Margin, Units - 2 * Margin), picture);
    });
}

// Looked over at 8 x 8: no two faces share both outline and colour.
const EmojiFace Animals[Faces] = {
    {"dog-face", "pes", "dog"},
    {"cat-face", "kočka", "cat"},
    {"mouse-face", "myš", "mouse"},
    {"rabbit-face", "králík", "rabbit"},
    {"fox", "liška", "fox"},
    {"bear", "medvěd", "bear"},
    {"panda", "panda", "panda"},
    {"koala", "koala", "koala"},
    {"tiger-face", "tygr", "tiger"},
    {"lion", "lev", "lion"},
    {"cow-face", "kráva", "cow"},
    {"pig-face", "prase", "pig"},
    {"frog", "žába", "frog"},
    {"monkey-face", "opice", "monkey"},
    {"chicken", "slepice", "hen"},
    {"penguin", "tučňák", "penguin"},
    {"owl", "sova", "owl"},
    {"duck", "kachna", "duck"},
    {"horse-face", "kůň", "horse"},
    {"unicorn", "jednorožec", "unicorn"},
    {"honeybee", "včela", "bee"},
    {"butterfly", "motýl", "butterfly"},
    {"snail", "šnek", "snail"},
    {"lady-beetle", "beruška", "ladybird"},
    {"turtle", "želva", "turtle"},
    {"snake", "had", "snake"},
    {"octopus", "chobotnice", "octopus"},
    {"tropical-fish", "rybička", "fish"},
    {"spouting-whale", "velryba", "whale"},
    {"crab", "krab", "crab"},
    {"elephant", "slon", "elephant"},
    {"giraffe", "žirafa", "giraffe"},
};

// The place in the table is the number of the bitmap: "red-apple" goes to 1.bmp and "pea-pod" to
// 32.bmp. Moving an entry renumbers the pictures in the written set, and the names in set.ini move
// with them.
const EmojiFace FruitAndVegetables[Faces] = {
    {"red-apple", "jablko", "apple"},
    {"pear", "hruška", "pear"},
    {"tangerine", "mandarinka", "tangerine"},
    {"lemon", "citron", "lemon"},
    {"banana", "banán", "banana"},
    {"watermelon", "meloun", "watermelon"},
    {"grapes", "hroznové víno", "grapes"},
    {"strawberry", "jahoda", "strawberry"},
    {"blueberries", "borůvky", "blueberries"},
    {"melon", "cukrový meloun", "melon"},
    {"cherries", "třešně", "cherries"},
    {"peach", "broskev", "peach"},
    {"pineapple", "ananas", "pineapple"},
    {"coconut", "kokos", "coconut"},
    {"kiwi-fruit", "kiwi", "kiwi"},
    {"tomato", "rajče", "tomato"},
    {"eggplant", "lilek", "aubergine"},
    {"avocado", "avokádo", "avocado"},
    {"broccoli", "brokolice", "broccoli"},
    {"leafy-green", "salát", "lettuce"},
    {"cucumber", "okurka", "cucumber"},
    {"hot-pepper", "chilli paprička", "chilli"},
    {"bell-pepper", "paprika", "pepper"},
    {"ear-of-corn", "kukuřice", "sweetcorn"},
    {"carrot", "mrkev", "carrot"},
    {"olive", "oliva", "olive"},
    {"garlic", "česnek", "garlic"},
    {"onion", "cibule", "onion"},
    {"potato", "brambora", "potato"},
    {"mushroom", "houba", "mushroom"},
    {"peanuts", "arašídy", "peanuts"},
    {"pea-pod", "hrášek", "peas"},
};

// An emoji name that the JSON file lacks shows up only when its face is drawn. By then the set's
// set.ini and the bitmaps before it have been written.
const EmojiFace Vehicles[Faces] = {
    {"automobile", "auto", "car"},
    {"taxi", "taxík", "taxi"},
    {"bus", "autobus", "bus"},
    {"racing-car", "závodní auto", "racing car"},
    {"police-car", "policejní auto", "police car"},
    {"ambulance", "sanitka", "ambulance"},
    {"fire-engine", "hasičské auto", "fire engine"},
    {"delivery-truck", "nákladní auto", "lorry"},
    {"tractor", "traktor", "tractor"},
    {"motorcycle", "motorka", "motorbike"},
    {"motor-scooter", "skútr", "scooter"},
    {"bicycle", "kolo", "bicycle"},
    {"kick-scooter", "koloběžka", "kick scooter"},
    {"locomotive", "parní lokomotiva", "steam engine"},
    {"high-speed-train", "rychlovlak", "high-speed train"},
    {"tram", "tramvaj", "tram"},
    {"metro", "metro", "underground train"},
    {"mountain-cableway", "lanovka", "cable car"},
    {"helicopter", "vrtulník", "helicopter"},
    {"airplane", "letadlo", "aeroplane"},
    {"rocket", "raketa", "rocket"},
    {"flying-saucer", "létající talíř", "flying saucer"},
    {"canoe", "kánoe", "canoe"},
    {"sailboat", "plachetnice", "sailing boat"},
    {"speedboat", "motorový člun", "speedboat"},
    {"ship", "zaoceánská loď", "ocean liner"},
    {"auto-rickshaw", "rikša", "rickshaw"},
    {"skateboard", "skateboard", "skateboard"},
    {"sled", "sáně", "sledge"},
    {"roller-skate", "kolečková brusle", "roller skate"},
    {"parachute", "padák", "parachute"},
    {"manual-wheelchair", "invalidní vozík", "wheelchair"},
};

// PaintCardBack gets the bare white canvas in units, without the off-white card and frame that the
// faces start from.
QImage Back(const CardBackColours& colours)
{
    return Draw([&](QPainter& painter) { PaintCardBack(painter, colours); });
}

// --- Shapes --------------------------------------------------------------------------------

QPolygonF RegularPolygon(int corners, qreal radius, qreal startDegrees = -90)
{
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        // The y axis points down, so -90 degrees is the top and the corners follow clockwise. Five
        // corners at radius 40 start at (50, 10), and the next lies at -18 degrees, about (88,
        // 37.6).
        const qreal angle = (startDegrees + 360.0 * i / corners) * std::numbers::pi / 180;
        polygon << QPointF(50 + radius * std::cos(angle), 50 + radius * std::sin(angle));
    }
    return polygon;
}

// Outer and inner corners take turns, starting with a tip at the top. With 5 points the step is 36
// degrees: a tip at -90, a notch at -54, the next tip at -18.
QPolygonF Star(int points, qreal outer, qreal inner)
{
    QPolygonF star;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = (-90 + 180.0 * i / points) * std::numbers::pi / 180;
        star << QPointF(50 + radius * std::cos(angle), 50 + radius * std::sin(angle));
    }
    return star;
}

// The corner lists do not repeat their first corner, so the outline has to be closed here.
// Otherwise the fill would look right but the pen would leave out the last side.
QPainterPath Polygon(const QPolygonF& polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath Circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Runs from the bottom tip (50, 84) up the left side to the notch at (50, 32) and back down the
// right. The right half mirrors the left about x = 50, so change the points in pairs, such as 22
// and 78. Spade is built from this outline too.
QPainterPath Heart()
{
    QPainterPath path(QPointF(50, 84));
    path.cubicTo(QPointF(18, 62), QPointF(12, 42), QPointF(22, 28));
    path.cubicTo(QPointF(32, 15), QPointF(47, 20), QPointF(50, 32));
    path.cubicTo(QPointF(53, 20), QPointF(68, 15), QPointF(78, 28));
    path.cubicTo(QPointF(88, 42), QPointF(82, 62), QPointF(50, 84));
    return path;
}

QPainterPath Spade()
{
    // The matrix turns y into 96 - y and the shift takes off 8 more, so y becomes 88 - y: the
    // heart's tip moves from 84 up to 4 and its notch from 32 to 56.
    QPainterPath leaf = QTransform(1, 0, 0, -1, 0, 96).map(Heart()).translated(0, -8);
    QPainterPath stem = Polygon({{50, 58}, {60, 86}, {40, 86}});
    return leaf.united(stem);
}

QPainterPath Club()
{
    // The three leaves do not touch: the upper and a lower one are about 29.4 units apart, more
    // than their two radii of 14. The small circle in the middle overlaps all three and joins
    // them. Uniting the parts also keeps the pen from drawing lines where they cross.
    QPainterPath path = Circle({50, 32}, 14).united(Circle({33, 56}, 14));
    path = path.united(Circle({67, 56}, 14)).united(Circle({50, 50}, 8));
    return path.united(Polygon({{50, 52}, {60, 86}, {40, 86}}));
}

QPainterPath Flower()
{
    QPainterPath path = Circle({50, 50}, 12);
    for (int petal = 0; petal < 5; ++petal) {
        QPainterPath leaf;
        leaf.addEllipse(QPointF(0, -22), 11, 17);
        // The calls on a QTransform take effect last first: the petal, drawn pointing up from the
        // origin, is turned by its multiple of 72 degrees and only then moved to the middle of the
        // card. Its lower end is 5 units from the middle, inside the centre circle of radius 12.
        path = path.united(QTransform().translate(50, 50).rotate(petal * 72.0).map(leaf));
    }
    return path;
}

QPainterPath Cloud()
{
    QPainterPath path = Circle({34, 58}, 16).united(Circle({52, 44}, 21));
    path = path.united(Circle({70, 57}, 15));
    QPainterPath base;
    // Gives the cloud its flat bottom. Its left and lower edges, 18 and 74, are those of the left
    // circle, so neither sticks out.
    base.addRoundedRect(QRectF(18, 52, 68, 22), 11, 11);
    return path.united(base);
}

QPainterPath Sun()
{
    QPainterPath path = Polygon(Star(12, 44, 28));
    return path.united(Circle({50, 50}, 26));
}

QPainterPath Crescent()
{
    // The circle cut out lies about 16 units up and to the right. As 16 + 30 is more than 36, it
    // breaks through the edge there and opens the disc. A cut that stayed inside would leave a
    // lopsided ring instead.
    return Circle({50, 50}, 36).subtracted(Circle({64, 42}, 30));
}

QPainterPath Ring()
{
    return Circle({50, 50}, 36).subtracted(Circle({50, 50}, 20));
}

QPainterPath Drop()
{
    QPainterPath path(QPointF(50, 12));
    path.cubicTo(QPointF(60, 32), QPointF(78, 48), QPointF(78, 62));
    // Half a circle around (50, 62) with radius 28. It starts at the right, exactly where the
    // curve above ends, and the negative sweep takes it clockwise through the bottom (50, 90) to
    // (22, 62), where the last curve sets off.
    path.arcTo(QRectF(22, 34, 56, 56), 0, -180);
    path.cubicTo(QPointF(22, 48), QPointF(40, 32), QPointF(50, 12));
    return path;
}

QPainterPath Frame()
{
    // Subtracting leaves a real hole, so the card shows through and the pen outlines the inner
    // edge as well. The band is 16 units wide.
    QPainterPath outer;
    outer.addRect(QRectF(16, 16, 68, 68));
    QPainterPath inner;
    inner.addRect(QRectF(32, 32, 36, 36));
    return outer.subtracted(inner);
}

// The rectangles must not overlap: a path fills by the odd-even rule by default, so a part covered
// twice would stay empty. This is why the two crosses below unite their bars instead of listing
// them in one call.
QPainterPath Rects(std::initializer_list<QRectF> rects)
{
    QPainterPath path;
    for (const QRectF& rect : rects)
        path.addRect(rect);
    return path;
}

QPainterPath ThreeDots()
{
    return Circle({50, 28}, 14).united(Circle({29, 66}, 14)).united(Circle({71, 66}, 14));
}

// A filled path of each face, as simple as can be told apart at a glance.
QPainterPath ShapePath(int face)
{
    // The numbers must keep step with ShapeColours, ShapeNames and ShapeEnglishNames: case 12, the
    // heart, goes with the twelfth entry of each, which is Red, "srdce" and "heart".
    switch (face) {
    case 1: return Circle({50, 50}, 36);
    case 2: return Rects({QRectF(17, 17, 66, 66)});
    case 3: return Polygon({{50, 14}, {88, 82}, {12, 82}});
    case 4: return Polygon({{50, 10}, {82, 50}, {50, 90}, {18, 50}});
    case 5: return Polygon(RegularPolygon(5, 40));
    // Starting at 0 degrees puts corners at the far left and right, with flat sides at the top and
    // bottom.
    case 6: return Polygon(RegularPolygon(6, 40, 0));
    // Half of the 45 degree step, so that the octagon has flat sides at the top, bottom, left and
    // right.
    case 7: return Polygon(RegularPolygon(8, 40, 22.5));
    case 8: return Polygon(Star(5, 42, 17));
    // One triangle points up, the other, started at 90 degrees, points down. United, they lose the
    // lines inside the star.
    case 9: return Polygon(RegularPolygon(3, 40)).united(Polygon(RegularPolygon(3, 40, 90)));
    case 10: return Rects({QRectF(38, 14, 24, 72)}).united(Rects({QRectF(14, 38, 72, 24)}));
    case 11:
        // Read from the end: the upright cross is moved so that its middle is at the origin,
        // turned by 45 degrees and moved back. Turning it without the moves would swing it around
        // the card's corner.
        return QTransform().translate(50, 50).rotate(45).translate(-50, -50).map(
            Rects({QRectF(39, 10, 22, 80)}).united(Rects({QRectF(10, 39, 80, 22)})));
    case 12: return Heart();
    case 13: return Crescent();
    case 14: return Ring();
    case 15: return Polygon({{12, 40}, {54, 40}, {54, 20}, {88, 50}, {54, 80}, {54, 60}, {12, 60}});
    case 16: return Polygon({{58, 8}, {24, 54}, {46, 54}, {38, 92}, {76, 42}, {54, 42}, {64, 8}});
    case 17: return Drop();
    case 18: {
        QPainterPath path(QPointF(12, 66));
        // The arc's circle has its centre at (50, 66) and radius 38. From the left end it goes
        // clockwise over the top, y = 28, to (88, 66), and closing the path draws the flat side.
        path.arcTo(QRectF(12, 28, 76, 76), 180, -180);
        path.closeSubpath();
        return path;
    }
    case 19: return Polygon({{32, 24}, {68, 24}, {88, 76}, {12, 76}});
    case 20: return Polygon({{34, 26}, {90, 26}, {66, 74}, {10, 74}});
    case 21: {
        QPainterPath path;
        path.addEllipse(QPointF(50, 50), 42, 22);
        return path;
    }
    case 22: return Spade();
    case 23: return Club();
    case 24: return Flower();
    case 25: return Cloud();
    case 26: return Sun();
    case 27: return Rects({QRectF(14, 18, 72, 14), QRectF(14, 43, 72, 14), QRectF(14, 68, 72, 14)});
    case 28: return Rects({QRectF(16, 16, 34, 34), QRectF(50, 50, 34, 34)});
    case 29: return Polygon({{50, 12}, {88, 46}, {76, 46}, {76, 86}, {24, 86}, {24, 46}, {12, 46}});
    case 30: return Polygon({{18, 14}, {82, 14}, {50, 50}, {82, 86}, {18, 86}, {50, 50}});
    case 31: return Frame();
    case 32: return ThreeDots();
    default: Fail(QStringLiteral("no shape for face %1").arg(face));
    }
}

// These carry no alpha byte. QColor made from a QRgb ignores alpha and is opaque, so they can be
// used as they are.
constexpr QRgb Red = 0xe53935;
constexpr QRgb Blue = 0x1e88e5;
constexpr QRgb Green = 0x43a047;
constexpr QRgb Yellow = 0xfbcf1d;
constexpr QRgb Purple = 0x8e24aa;
constexpr QRgb Orange = 0xfb8c00;
constexpr QRgb Teal = 0x00acc1;
constexpr QRgb Pink = 0xec407a;

// The colour of each face. Look-alike shapes never share one: the round ones, the square ones,
// the stars, the triangles, the card suits.
constexpr QRgb ShapeColours[Faces] = {Red,  Blue,   Green, Orange, Purple, Teal,   Pink,   Yellow,
                                      Blue, Teal,   Green, Red,    Yellow, Orange, Purple, Orange,
                                      Blue, Green,  Pink,  Teal,   Purple, Purple, Green,  Pink,
                                      Teal, Orange, Red,   Yellow, Red,    Yellow, Pink,   Blue};

QImage ShapeFace(int face)
{
    const QColor colour(ShapeColours[face - 1]);
    return Draw([&](QPainter& painter) {
        PaintFaceCard(painter);
        // The gradient spans the card, not the shape, so every shape is lit from the same upper
        // left corner.
        QLinearGradient shade(QPointF(20, 15), QPointF(80, 85));
        shade.setColorAt(0, colour.lighter(135));
        shade.setColorAt(1, colour.darker(115));
        painter.setBrush(shade);
        // Pen and brush are set after PaintFaceCard, which leaves its own behind. The round joins
        // soften the outline at sharp tips such as those of the stars.
        painter.setPen(QPen(colour.darker(160), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(ShapePath(face));
    });
}

// The Czech name of each face, for screen readers.
const char* const ShapeNames[Faces] = {
    "kruh",         "čtverec",     "trojúhelník",     "kosočtverec",      "pětiúhelník",
    "šestiúhelník", "osmiúhelník", "pěticípá hvězda", "šesticípá hvězda", "kříž",
    "šikmý kříž",   "srdce",       "půlměsíc",        "mezikruží",        "šipka",
    "blesk",        "kapka",       "půlkruh",         "lichoběžník",      "rovnoběžník",
    "elipsa",       "piky",        "trefy",           "květina",          "mrak",
    "slunce",       "tři pruhy",   "dva čtverce",     "domeček",          "přesýpací hodiny",
    "rámeček",      "tři kruhy",
};

// Their English names, for players of the English interface.
const char* const ShapeEnglishNames[Faces] = {
    "circle",
    "square",
    "triangle",
    "diamond",
    "pentagon",
    "hexagon",
    "octagon",
    "five-pointed star",
    "six-pointed star",
    "cross",
    "diagonal cross",
    "heart",
    "crescent",
    "ring",
    "arrow",
    "lightning bolt",
    "drop",
    "semicircle",
    "trapezium",
    "parallelogram",
    "ellipse",
    "spade",
    "club",
    "flower",
    "cloud",
    "sun",
    "three stripes",
    "two squares",
    "house",
    "hourglass",
    "frame",
    "three circles",
};

// --- Numbers and dots ----------------------------------------------------------------------

constexpr int DotsPerRow = 5;
constexpr QRgb NumeralColour = 0x1e4f9a;
// The rows of dots take turns in two colours, so that a child counts them by the fives.
constexpr QRgb DotColours[2] = {0xd84315, 0x2e7d32};

// The numeral as large as the card holds it: a one-digit numeral by its height, a longer one
// by its width.
QImage NumeralFace(int number)
{
    return Draw([number](QPainter& painter) {
        PaintFaceCard(painter);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(100);
        QPainterPath numeral;
        numeral.addText(0, 0, font, QString::number(number));
        const QRectF bounds = numeral.boundingRect();
        const qreal scale = std::min(70 / bounds.width(), 58 / bounds.height());
        QTransform place;
        place.translate(50, 50);
        place.scale(scale, scale);
        place.translate(-bounds.center().x(), -bounds.center().y());
        painter.fillPath(place.map(numeral), QColor(NumeralColour));
    });
}

// The number of dots in rows of five, the rows centred on the card and the dots as large as
// the rows allow.
QImage DotsFace(int number)
{
    return Draw([number](QPainter& painter) {
        PaintFaceCard(painter);
        const int columns = std::min(number, DotsPerRow);
        const int rows = (number + DotsPerRow - 1) / DotsPerRow;
        const qreal cell = std::min<qreal>({80.0 / columns, 80.0 / rows, 24});
        const qreal top = 50 - rows * cell / 2;
        painter.setPen(Qt::NoPen);
        for (int dot = 0; dot < number; ++dot) {
            const int row = dot / DotsPerRow;
            const int inRow = std::min(number - row * DotsPerRow, DotsPerRow);
            const qreal left = 50 - inRow * cell / 2;
            const QColor colour(DotColours[row % 2]);
            painter.setBrush(colour);
            painter.drawEllipse(
                QPointF(left + (dot % DotsPerRow + 0.5) * cell, top + (row + 0.5) * cell),
                cell * 0.36, cell * 0.36);
        }
    });
}

QString DotsName(int number)
{
    if (number == 1)
        return QString::fromUtf8("1 tečka");
    return number <= 4 ? QString::fromUtf8("%1 tečky").arg(number)
                       : QString::fromUtf8("%1 teček").arg(number);
}

// --- Writing -------------------------------------------------------------------------------

struct PictureSetDesign {
    QString folder;
    QString name;
    QString englishName;
    CardBackColours back;
    std::function<QImage(int)> face;
    std::function<QString(int)> faceName;
    std::function<QString(int)> englishFaceName;
    // The second picture of each pair and its names, for a set that pairs two pictures.
    std::function<QImage(int)> partner = {};
    std::function<QString(int)> partnerName = {};
    std::function<QString(int)> englishPartnerName = {};
};

void WriteBitmap(const QImage& picture, const QString& path)
{
    // BMP keeps no alpha, so the pictures are opaque from the start.
    if (!picture.convertToFormat(QImage::Format_RGB888).save(path, "BMP"))
        Fail(QStringLiteral("cannot write %1").arg(path));
}

// Replaces a file that is already there. A write that fails or falls short differs from the size
// asked for, so both end the run.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        Fail(QStringLiteral("cannot write %1").arg(path));
}

QString WriteSet(const QString& output, const PictureSetDesign& design)
{
    const QString folder = QDir(output).filePath(design.folder);
    if (!QDir().mkpath(folder))
        Fail(QStringLiteral("cannot create %1").arg(folder));
    // Sets are described in code page 1250 with Windows line ends, as the game reads them.
    // [Obrazky] names every face, for screen readers, and [Obrazky.en] in English; older
    // readers ignore the sections and the English name.
    const QString english = QStringLiteral("en");
    QString text =
        QStringLiteral("[%1]\r\n%2=%3\r\n%4=%5\r\n\r\n[%6]\r\n")
            .arg(SetFolder::SetSection, SetFolder::NameKey, design.name,
                 SetFolder::NameKeyIn(english), design.englishName, SetFolder::NamesSection);
    for (int number = 1; number <= Faces; ++number)
        text += QStringLiteral("%1=%2\r\n").arg(number).arg(design.faceName(number));
    for (int number = 1; design.partner && number <= Faces; ++number)
        text += QStringLiteral("%1=%2\r\n")
                    .arg(SetFolder::PartnerNameKey(number), design.partnerName(number));
    text += QStringLiteral("\r\n[%1]\r\n").arg(SetFolder::NamesSectionIn(english));
    for (int number = 1; number <= Faces; ++number)
        text += QStringLiteral("%1=%2\r\n").arg(number).arg(design.englishFaceName(number));
    for (int number = 1; design.partner && number <= Faces; ++number)
        text += QStringLiteral("%1=%2\r\n")
                    .arg(SetFolder::PartnerNameKey(number), design.englishPartnerName(number));
    QStringEncoder cp1250("windows-1250");
    const QByteArray ini = cp1250.encode(text);
    if (cp1250.hasError())
        Fail(QStringLiteral("the names of %1 do not fit code page 1250").arg(design.name));
    WriteFile(QDir(folder).filePath(SetFolder::IniFileName), ini);
    for (int number = 0; number <= Faces; ++number)
        WriteBitmap(number == 0 ? Back(design.back) : design.face(number),
                    QDir(folder).filePath(SetFolder::PictureFileName(number)));
    for (int number = 1; design.partner && number <= Faces; ++number)
        WriteBitmap(design.partner(number),
                    QDir(folder).filePath(SetFolder::PartnerFileName(number)));
    return folder;
}

// Every picture of the sets at the size of a card on a small board, one row per set.
void WriteSheet(const QStringList& folders, const QString& path)
{
    constexpr int Cell = 70;
    constexpr int Gap = 4;
    constexpr int Columns = 11;
    const int rowsPerSet = (Faces + 1 + Columns - 1) / Columns;
    QImage sheet(Columns * (Cell + Gap) + Gap,
                 static_cast<int>(folders.size()) * rowsPerSet * (Cell + Gap) + Gap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(0xd4d0c8));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (qsizetype set = 0; set < folders.size(); ++set) {
        for (int number = 0; number <= Faces; ++number) {
            const QString file = QDir(folders[set]).filePath(SetFolder::PictureFileName(number));
            const QImage picture(file, "BMP");
            if (picture.isNull())
                Fail(QStringLiteral("cannot read back %1").arg(file));
            const int row = static_cast<int>(set) * rowsPerSet + number / Columns;
            const QPoint at(Gap + (number % Columns) * (Cell + Gap), Gap + row * (Cell + Gap));
            painter.drawImage(QRect(at, QSize(Cell, Cell)), picture);
        }
    }
    painter.end();
    if (!sheet.save(path))
        Fail(QStringLiteral("cannot write %1").arg(path));
}

// Writes the SVG source of every emoji face of the sets into FOLDER, from the Iconify set in
// ICONS.json.
void ExtractSources(const QString& iconsJson, const QString& folder)
{
    QFile file(iconsJson);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("cannot read %1").arg(iconsJson));
    const QJsonObject set = QJsonDocument::fromJson(file.readAll()).object();
    if (set.value("prefix").toString() != QStringLiteral("noto"))
        Fail(QStringLiteral("%1 is not the Noto emoji set of Iconify").arg(iconsJson));
    if (!QDir().mkpath(folder))
        Fail(QStringLiteral("cannot create %1").arg(folder));
    for (const auto* faces : {&Animals, &FruitAndVegetables, &Vehicles}) {
        for (const EmojiFace& face : *faces) {
            const QString name = QString::fromLatin1(face.emoji);
            WriteFile(QDir(folder).filePath(SourceFileName(name)), IconifySvg(set, name));
        }
    }
}

// Taking the table as a reference to an array of exactly this length makes the compiler turn down
// any table of another size.
PictureSetDesign EmojiSet(const QString& folder, const QString& name, const QString& englishName,
                          CardBackColours back, const EmojiSource& source,
                          const EmojiFace (&faces)[Faces])
{
    // The functions hold the source and the table by reference, so both must outlive the design.
    // Nothing is rendered yet: that happens when WriteSet asks for a face.
    return {folder,
            name,
            englishName,
            back,
            [&source, &faces](int face) { return EmojiFaceImage(source, faces[face - 1].emoji); },
            [&faces](int face) { return QString::fromUtf8(faces[face - 1].name); },
            [&faces](int face) { return QString::fromUtf8(faces[face - 1].english); }};
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const auto take = [&arguments](const QString& option) {
        const qsizetype at = arguments.indexOf(option);
        if (at < 0 || at + 1 >= arguments.size())
            return QString();
        const QString value = arguments.takeAt(at + 1);
        arguments.removeAt(at);
        return value;
    };
    const QString extract = take(QStringLiteral("--extract"));
    if (!extract.isEmpty() && arguments.size() == 1) {
        ExtractSources(extract, arguments.front());
        return 0;
    }
    const QString sheet = take(QStringLiteral("--sheet"));
    const QString sources = take(QStringLiteral("--sources"));
    if (!extract.isEmpty() || arguments.size() != 1 || sources.isEmpty())
        Fail(QStringLiteral(
            "usage: makesets OUTPUT_FOLDER --sources SVG_FOLDER [--sheet SHEET.png]\n"
            "       makesets --extract ICONS.json SVG_FOLDER"));

    const EmojiSource source(sources);
    const QList<PictureSetDesign> designs{
        EmojiSet(QStringLiteral("animals"), QStringLiteral("Zvířátka"), QStringLiteral("Animals"),
                 {QColor(0x1b3a7a), QColor(0x3f64b4), QColor(0xe8c15a)}, source, Animals),
        EmojiSet(QStringLiteral("fruit"), QStringLiteral("Ovoce a zelenina"),
                 QStringLiteral("Fruit and Vegetables"),
                 {QColor(0x9a4a12), QColor(0xc27034), QColor(0xf3dc8a)}, source,
                 FruitAndVegetables),
        {QStringLiteral("shapes"),
         QStringLiteral("Geometrické tvary"),
         QStringLiteral("Shapes"),
         {QColor(0x7a1730), QColor(0xa8415a), QColor(0xf0cf74)},
         ShapeFace,
         [](int face) { return QString::fromUtf8(ShapeNames[face - 1]); },
         [](int face) { return QString::fromLatin1(ShapeEnglishNames[face - 1]); }},
        EmojiSet(QStringLiteral("vehicles"), QStringLiteral("Dopravní prostředky"),
                 QStringLiteral("Vehicles"), {QColor(0x2f3b45), QColor(0x56697a), QColor(0x9fd3e6)},
                 source, Vehicles),
        {QStringLiteral("numbers"),
         QStringLiteral("Čísla a tečky"),
         QStringLiteral("Numbers and Dots"),
         {QColor(0x1f5e3a), QColor(0x3f8f5e), QColor(0xf0d98a)},
         NumeralFace,
         [](int face) { return QString::fromUtf8("číslo %1").arg(face); },
         [](int face) { return QStringLiteral("number %1").arg(face); },
         DotsFace,
         DotsName,
         [](int face) {
             return face == 1 ? QStringLiteral("1 dot") : QStringLiteral("%1 dots").arg(face);
         }},
    };
    QStringList folders;
    for (const PictureSetDesign& design : designs)
        folders << WriteSet(arguments.front(), design);
    if (!sheet.isEmpty())
        WriteSheet(folders, sheet);
    return 0;
}
