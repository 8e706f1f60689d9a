/*
 * Paints one head-and-shoulders portrait from a person number. paintPortrait() seeds a Canvas, has
 * chooseLooks() fill a Looks record, then passes both through painters that work from back to
 * front, so a later one covers parts of an earlier one. The painters draw from the same dice as
 * chooseLooks(), so adding, dropping or moving a draw changes what follows it for existing
 * numbers. x is measured from the middle of the face, and paired features are mirrored with a
 * factor of -1 or 1.
 */
#include "demo/pictures/Portrait.h"

#include "demo/pictures/Canvas.h"

#include <array>
#include <cmath>

namespace korvessa::demo {
namespace {

// From fair to dark. chooseLooks() treats index 4 and up as dark, so keep the order when adding a
// tone.
constexpr std::array<QRgb, 7> kSkins{0xF8D9C0, 0xF1C6A4, 0xE6B088, 0xD39A6E, 0xB57A50, 0x925C3A, 0x70452C};
/// From dark to fair.
constexpr std::array<QRgb, 7> kHairs{0x1C1719, 0x2E211C, 0x4A2F20, 0x6E4426, 0xA0482A, 0xB98A48, 0xDDB86E};
constexpr std::array<QRgb, 4> kEyes{0x3A2618, 0x58391F, 0x3F6B4F, 0x3A6591};
constexpr std::array<QRgb, 6> kBackdrops{0x9EC3DF, 0xB5D6EF, 0x8CC5C6, 0xEBCB9C, 0xB7B9E0, 0xE9B8B0};
constexpr QRgb kNavy = 0x002B54;
constexpr QRgb kRed = 0xC41230;
constexpr QRgb kWhite = 0xF7F7F7;

enum class Hair : std::uint8_t { Cropped, Parted, Quiff, Curls, Bob, Long, Bun, Ponytail };
// Long fills two of the six places, which raises its share of the picks.
constexpr std::array kWomensHair{Hair::Bob, Hair::Long, Hair::Bun, Hair::Ponytail, Hair::Curls, Hair::Long};
constexpr std::array kMensHair{Hair::Cropped, Hair::Parted, Hair::Quiff, Hair::Curls, Hair::Parted};

struct Looks {
    bool isWoman = false;
    QColor skin;
    QColor hair;
    QColor eyes;
    Hair style = Hair::Cropped;
    /// Half the width of the face, at the temples and at the jaw.
    double width = 0;
    double jaw = 0;
    /// -1 or 1: the side of the parting.
    double side = 1;
    bool hasBeard = false;
    bool hasGlasses = false;
    bool grins = false;
};

// A braced list is evaluated from left to right, so the draws happen in the order written. The
// beard's && skips its draw for a woman, and glasses and grin then take the next ones.
Looks chooseLooks(Dice& dice, bool isWoman)
{
    const int tone = dice.below(kSkins.size());
    // Tones 4 to 6 choose hair and eyes from the first two entries only, so both tables must keep
    // their darkest colours in front.
    const bool isDark = tone >= 4;
    return {.isWoman = isWoman,
            .skin = inTurn(kSkins, tone),
            .hair = inTurn(kHairs, dice.below(isDark ? 2 : kHairs.size())),
            .eyes = inTurn(kEyes, dice.below(isDark ? 2 : kEyes.size())),
            .style = isWoman ? dice.pick(kWomensHair) : dice.pick(kMensHair),
            .width = dice.between(168, 186) - (isWoman ? 6 : 0),
            .jaw = isWoman ? dice.between(105, 130) : dice.between(135, 165),
            .side = dice.oneIn(2) ? 1.0 : -1.0,
            .hasBeard = !isWoman && dice.oneIn(3),
            .hasGlasses = dice.oneIn(8),
            .grins = !dice.oneIn(3)};
}

void paintBackdrop(Canvas& canvas)
{
    const QColor colour(canvas.dice().pick(kBackdrops));
    canvas.band(0, Canvas::kHeight,
                downwards(0, Canvas::kHeight, {{0, colour.darker(112)}, {1, colour.lighter(112)}}));
    for (const double radius : {470.0, 380.0}) {
        canvas.disc({0, 450}, radius, faded(Qt::white, 0.16));
    }
    canvas.fill(
        QPolygonF{{-700, 1000}, {-700, 800}, {-400, 610}, {-100, 860}, {330, 670}, {700, 900}, {700, 1000}},
        faded(QColor(kNavy), 0.12));
}

// Sets 15 discs along an arc round (0, 385), where angle 0 is straight up and `sweep` is the angle
// in radians reached on either side. Reach 168 and sweep 1.35 put the top curl at y 217 and the
// end ones near x ±164, y 348.
void paintCurls(Canvas& canvas, const Looks& looks, double reach, double curl, double sweep)
{
    constexpr int kCurls = 7;
    for (int count = -kCurls; count <= kCurls; ++count) {
        const double angle = count * sweep / kCurls;
        canvas.disc({std::sin(angle) * reach, 385 - (std::cos(angle) * reach)},
                    curl * canvas.dice().between(0.9, 1.15), looks.hair);
    }
}

// Paints the hair that lies under neck, shoulders and face, so it must run before paintJacket()
// and paintHead(). Cropped, Parted and Quiff add nothing here, nor do a man's curls.
void paintHairBehind(Canvas& canvas, const Looks& looks)
{
    const double out = looks.width + 50;
    const QColor colour = looks.hair.darker(118);
    if (looks.style == Hair::Bob || looks.style == Hair::Long) {
        const double end = looks.style == Hair::Bob ? 660 : 860;
        canvas.fill(curve({0, 165}, {{{out, 165}, {out, 440}},
                                     {{out + 40, end}, {out - 70, end}},
                                     {{0, end}, {70 - out, end}},
                                     {{-out - 40, end}, {-out, 440}},
                                     {{-out, 165}, {0, 165}}}),
                    colour);
    } else if (looks.style == Hair::Bun) {
        canvas.disc({0, 150}, 82, colour);
    } else if (looks.style == Hair::Ponytail) {
        const double side = looks.side;
        canvas.fill(curve({side * 90, 220}, {{{side * 270, 130}, {side * 280, 400}},
                                             {{side * 285, 560}, {side * 225, 680}},
                                             {{side * 150, 520}, {side * 90, 220}}}),
                    colour);
    } else if (looks.style == Hair::Curls && looks.isWoman) {
        paintCurls(canvas, looks, 205, 76, 2.3);
    }
}

void paintJacket(Canvas& canvas, const Looks& looks)
{
    // Cloth and trim are picked as a pair so that they never match; separate picks could give a
    // jacket whose trim can't be seen.
    constexpr std::array<std::pair<QRgb, QRgb>, 4> kKits{
        {{kNavy, kRed}, {kNavy, kWhite}, {kRed, kWhite}, {kWhite, kRed}}};
    const auto [cloth, trim] = canvas.dice().pick(kKits);
    const double shoulder = looks.isWoman ? 350 : 400;
    const double neck = looks.isWoman ? 70 : 88;

    canvas.fill(curve({-shoulder - 20, 1001}, {{{-shoulder - 10, 830}, {-shoulder + 130, 795}},
                                               {{0, 690}, {shoulder - 130, 795}},
                                               {{shoulder + 10, 830}, {shoulder + 20, 1001}}}),
                QColor(cloth));
    // The neck goes over the cloth and under the collar. It starts at y 560, well above the chin
    // at 680, so the head painted later leaves no gap.
    canvas.fill(QPolygonF{{-neck, 560}, {neck, 560}, {neck, 760}, {0, 850}, {-neck, 760}},
                downwards(640, 780, {{0, looks.skin.darker(128)}, {1, looks.skin.darker(104)}}));
    for (const double side : {-1.0, 1.0}) {
        canvas.stroke(
            curve({side * 150, 790}, {{{side * (shoulder - 50), 820}, {side * (shoulder - 35), 1001}}}),
            QColor(trim), 16);
        canvas.fill(QPolygonF{{side * neck, 705}, {side * (neck + 52), 765}, {side * 55, 870}, {0, 842}},
                    QColor(trim));
    }
    canvas.line({0, 848}, {0, 1001}, QColor(trim), 8);
    canvas.fill(QPolygonF{{130, 975}, {172, 918}, {214, 975}}, QColor(trim));
    canvas.fill(star({172, 896}, 17), QColor(trim));
}

// Runs from the left temple over the skull, round the chin and back to its start, so paintHead()
// can fill it and also trim the beard with it. `jaw` is only the x of a control point: with width
// 177 and jaw 150, the outline is about 145 from the middle at y 609.
QPainterPath faceShape(const Looks& looks)
{
    QPainterPath face = curve({-looks.width, 430},
                              {{{-looks.width, 205}, {0, 205}}, {{looks.width, 205}, {looks.width, 430}}});
    face.cubicTo({looks.width, 580}, {looks.jaw, 675}, {0, 680});
    face.cubicTo({-looks.jaw, 675}, {-looks.width, 580}, {-looks.width, 430});
    return face;
}

void paintHead(Canvas& canvas, const Looks& looks)
{
    // Ears come before the face, which then hides their inner halves.
    for (const double side : {-1.0, 1.0}) {
        canvas.oval({side * (looks.width + 2), 465}, 28, 44, looks.skin.darker(108));
    }
    const QPainterPath face = faceShape(looks);
    QLinearGradient light(-looks.width, 0, looks.width, 0);
    light.setStops({{0.45, looks.skin}, {1, looks.skin.darker(110)}});
    canvas.fill(face, light);
    for (const double side : {-1.0, 1.0}) {
        canvas.glow({side * 105, 530}, 66, 52, faded(QColor(0xE2574C), looks.isWoman ? 0.35 : 0.18));
    }
    if (looks.hasBeard) {
        // This shape is larger than the lower half of any face: 200 exceeds the greatest width of
        // 186, and 700 lies below the chin. Intersecting it with the face makes the beard end
        // exactly at the jaw line.
        QPainterPath beard =
            curve({-200, 440}, {{{-150, 580}, {-70, 552}}, {{0, 525}, {70, 552}}, {{150, 580}, {200, 440}}});
        beard.lineTo(200, 700);
        beard.lineTo(-200, 700);
        canvas.fill(beard & face, faded(looks.hair, canvas.dice().between(0.35, 0.95)));
    }
}

void paintEyes(Canvas& canvas, const Looks& looks)
{
    const QColor ink(0x241A18);
    const double apart = canvas.dice().between(68, 78);
    const double brow = canvas.dice().between(388, 400);
    for (const double side : {-1.0, 1.0}) {
        const QPointF eye(side * apart, 445);
        const QPointF half(31, 0);
        // The upper edge of the eye white on its own, stroked after the iris. The curve rises to
        // half its control point's height, 18 above the eye's centre, which is just where the iris
        // ends: 2 up plus a radius of 16.
        const QPainterPath lid = curve(eye - half, {{eye - QPointF(0, 36), eye + half}});
        canvas.fill(
            curve(eye - half, {{eye - QPointF(0, 36), eye + half}, {eye + QPointF(0, 28), eye - half}}),
            QColor(kWhite));
        canvas.disc(eye - QPointF(0, 2), 16, looks.eyes);
        canvas.disc(eye - QPointF(0, 2), 8, ink);
        canvas.disc(eye - QPointF(5, 7), 4, QColor(Qt::white));
        canvas.stroke(lid, ink, looks.isWoman ? 8 : 5);
        canvas.stroke(curve({side * (apart - 32), brow},
                            {{{side * (apart + 6), brow - 18}, {side * (apart + 38), brow + 3}}}),
                      looks.hair.darker(115), looks.isWoman ? 10 : 15);
        if (looks.hasGlasses) {
            QPainterPath rim;
            rim.addRoundedRect(QRectF(eye - QPointF(54, 38), QSizeF(108, 80)), 32, 32);
            canvas.stroke(rim, ink, 8);
            // Each pass paints its own half of the bridge, from the middle to the rim's inner
            // edge.
            canvas.line({0, 432}, {side * (apart - 54), 436}, ink, 8);
        }
    }
}

void paintNoseAndMouth(Canvas& canvas, const Looks& looks)
{
    const double nose = canvas.dice().between(20, 30);
    const double mouth = canvas.dice().between(52, 68);
    const QColor lips = mix(looks.skin.darker(135), QColor(0xB8323F), looks.isWoman ? 0.6 : 0.3);
    canvas.stroke(curve({-nose, 520}, {{{0, 544}, {nose, 520}}}), looks.skin.darker(132), 9);
    if (looks.grins) {
        const QPainterPath grin = curve({-mouth, 576}, {{{0, 590}, {mouth, 576}}, {{0, 658}, {-mouth, 576}}});
        canvas.fill(grin, QColor(Qt::white));
        canvas.stroke(grin, lips, looks.isWoman ? 10 : 7);
    } else {
        // The ends lie at 584 and 580, which makes the closed smile slightly lopsided.
        canvas.stroke(curve({-mouth, 584}, {{{0, 626}, {mouth, 580}}}), lips, looks.isWoman ? 15 : 11);
    }
}

// Builds a cap whose outer edge lies 8 or 20 outside the face and whose ends lie 8 inside it, so
// no skin shows between hair and head. `out` and `in` carry the sign of `side`, so -1 mirrors the
// cap and its parting: width 170 with close hair gives -178 and -162.
void paintHairInFront(Canvas& canvas, const Looks& looks)
{
    const bool isClose = looks.style == Hair::Cropped || looks.style == Hair::Curls;
    const bool isSweptBack = isClose || looks.style == Hair::Quiff || looks.style == Hair::Bun;
    const double out = looks.side * (looks.width + (isClose ? 8 : 20));
    const double in = looks.side * (looks.width - 8);
    const double top = isClose ? 185 : 165;

    QPainterPath cap = curve({-in, 450}, {{{-out, 440}, {-out, 380}},
                                          {{-out, top}, {0, top}},
                                          {{out, top}, {out, 380}},
                                          {{out, 440}, {in, 450}}});
    if (isSweptBack) {
        cap.cubicTo({in * 0.85, 290}, {in * 0.8, 288}, {0, 288});
        cap.cubicTo({-in * 0.8, 288}, {-in * 0.85, 290}, {-in, 450});
    } else {
        // Parted, Bob, Long and Ponytail come here: the hairline is highest at the parting, at
        // 0.42 of `in`, and falls from there across the forehead.
        cap.quadTo({in * 0.9, 340}, {in * 0.42, 272});
        cap.cubicTo({0, 370}, {-in * 0.9, 320}, {-in, 450});
    }
    canvas.fill(cap, downwards(top, 450, {{0, looks.hair.lighter(122)}, {0.6, looks.hair}}));
    if (looks.style == Hair::Quiff) {
        canvas.fill(
            curve({-in * 0.8, 300}, {{{-in, 130}, {in * 0.7, 130}}, {{in * 1.05, 310}, {-in * 0.8, 300}}}),
            looks.hair.lighter(112));
    } else if (looks.style == Hair::Curls) {
        // A woman's curls get this ring as well as the wider one from paintHairBehind().
        paintCurls(canvas, looks, 168, 50, 1.35);
    }
}

} // namespace

QImage paintPortrait(int person, QSize size)
{
    Canvas canvas(size, person);
    const Looks looks = chooseLooks(canvas.dice(), person % 2 == 0);
    paintBackdrop(canvas);
    paintHairBehind(canvas, looks);
    paintJacket(canvas, looks);
    paintHead(canvas, looks);
    paintEyes(canvas, looks);
    paintNoseAndMouth(canvas, looks);
    paintHairInFront(canvas, looks);
    return canvas.finish();
}

} // namespace korvessa::demo
