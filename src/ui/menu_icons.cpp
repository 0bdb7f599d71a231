// The menu icons and the tool-bar pictures: each drawn in code on a 16-unit square and scaled to
// the size asked for, on first use.
#include "ui/pictures.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <utility>

#include "ui/theme.h"

namespace pipkorn::ui {

namespace {

// The question marks of the help and about pictures: the outline of DejaVu Sans Bold's "?" at
// 11 px in the box (3.5, 1.5, 9, 12) and at 13 px in (1, 1, 14, 14), centred on the box as
// QPainterPath::addText traced it, kept as points so the first frame loads no font for them.
enum GlyphStep { M, L, C, D };  // move, line, curve (control point), curve data
// The step decides how x and y are read. A curve takes three entries in a row: C holds the first
// control point, the D after it the second, and the next D the end point. M and L stand alone.
struct GlyphPoint {
    GlyphStep step;
    qreal x, y;
};

// Two subpaths, the hook and then the dot, each opened by an M and ending on the point it started
// from. The hexadecimal floats hold the traced values exactly: 0x1.14p+3 is 1.078125 * 8 = 8.625.
constexpr GlyphPoint kHelpMark[] = {
    {M, 0x1.14p+3, 0x1.13p+3}, {L, 0x1.acp+2, 0x1.13p+3}, {L, 0x1.acp+2, 0x1.0a8p+3},
    {C, 0x1.acp+2, 0x1.012aaaaaaaaabp+3}, {D, 0x1.afaaaaaaaaaabp+2, 0x1.f1aaaaaaaaaabp+2},
    {D, 0x1.b7p+2, 0x1.e3p+2}, {C, 0x1.be55555555555p+2, 0x1.d455555555555p+2},
    {D, 0x1.ce55555555555p+2, 0x1.c1aaaaaaaaaabp+2}, {D, 0x1.e7p+2, 0x1.abp+2}, {L, 0x1.fdp+2, 0x1.97p+2},
    {C, 0x1.04d5555555555p+3, 0x1.8baaaaaaaaaabp+2}, {D, 0x1.0995555555555p+3, 0x1.80aaaaaaaaaabp+2},
    {D, 0x1.0ccp+3, 0x1.76p+2}, {C, 0x1.0feaaaaaaaaabp+3, 0x1.6b55555555555p+2},
    {D, 0x1.118p+3, 0x1.60aaaaaaaaaabp+2}, {D, 0x1.118p+3, 0x1.56p+2}, {C, 0x1.118p+3, 0x1.46p+2},
    {D, 0x1.0ecp+3, 0x1.398p+2}, {D, 0x1.094p+3, 0x1.308p+2}, {C, 0x1.03cp+3, 0x1.278p+2},
    {D, 0x1.f8p+2, 0x1.23p+2}, {D, 0x1.e4p+2, 0x1.23p+2}, {C, 0x1.d155555555555p+2, 0x1.23p+2},
    {D, 0x1.bd55555555555p+2, 0x1.26d5555555555p+2}, {D, 0x1.a8p+2, 0x1.2e8p+2},
    {C, 0x1.92aaaaaaaaaabp+2, 0x1.362aaaaaaaaabp+2}, {D, 0x1.7cp+2, 0x1.41aaaaaaaaaabp+2},
    {D, 0x1.64p+2, 0x1.51p+2}, {L, 0x1.64p+2, 0x1.cap+1}, {C, 0x1.8p+2, 0x1.b6p+1},
    {D, 0x1.998p+2, 0x1.a755555555555p+1}, {D, 0x1.b08p+2, 0x1.9ep+1}, {C, 0x1.c78p+2, 0x1.94aaaaaaaaaabp+1},
    {D, 0x1.ddaaaaaaaaaabp+2, 0x1.9p+1}, {D, 0x1.f3p+2, 0x1.9p+1}, {C, 0x1.158p+3, 0x1.9p+1},
    {D, 0x1.2ad5555555555p+3, 0x1.a7p+1}, {D, 0x1.398p+3, 0x1.d5p+1}, {C, 0x1.482aaaaaaaaabp+3, 0x1.018p+2},
    {D, 0x1.4f8p+3, 0x1.23p+2}, {D, 0x1.4f8p+3, 0x1.4fp+2}, {C, 0x1.4f8p+3, 0x1.65p+2},
    {D, 0x1.4d4p+3, 0x1.79p+2}, {D, 0x1.48cp+3, 0x1.8bp+2}, {C, 0x1.444p+3, 0x1.9dp+2},
    {D, 0x1.3caaaaaaaaaabp+3, 0x1.bp+2}, {D, 0x1.32p+3, 0x1.c4p+2}, {L, 0x1.27p+3, 0x1.d8p+2},
    {C, 0x1.1fp+3, 0x1.e6p+2}, {D, 0x1.19d5555555555p+3, 0x1.f155555555555p+2}, {D, 0x1.178p+3, 0x1.fap+2},
    {C, 0x1.152aaaaaaaaabp+3, 0x1.0155555555555p+3}, {D, 0x1.14p+3, 0x1.06p+3}, {D, 0x1.14p+3, 0x1.0bp+3},
    {L, 0x1.14p+3, 0x1.13p+3}, {M, 0x1.acp+2, 0x1.2c8p+3}, {L, 0x1.14p+3, 0x1.2c8p+3},
    {L, 0x1.14p+3, 0x1.698p+3}, {L, 0x1.acp+2, 0x1.698p+3}, {L, 0x1.acp+2, 0x1.2c8p+3},
};
// Laid out like kHelpMark, but larger: this dot spans y from about 10.2 to 12.5, the other from
// about 9.4 to 11.3.
constexpr GlyphPoint kAboutMark[] = {
    {M, 0x1.178p+3, 0x1.298p+3}, {L, 0x1.9cp+2, 0x1.298p+3}, {L, 0x1.9cp+2, 0x1.1f8p+3},
    {C, 0x1.9cp+2, 0x1.148p+3}, {D, 0x1.a08p+2, 0x1.0aaaaaaaaaaabp+3}, {D, 0x1.a98p+2, 0x1.02p+3},
    {C, 0x1.b28p+2, 0x1.f2aaaaaaaaaabp+2}, {D, 0x1.c555555555555p+2, 0x1.ddp+2}, {D, 0x1.e2p+2, 0x1.c3p+2},
    {L, 0x1.fcp+2, 0x1.abp+2}, {C, 0x1.05aaaaaaaaaabp+3, 0x1.9dp+2},
    {D, 0x1.0b55555555555p+3, 0x1.8fd5555555555p+2}, {D, 0x1.0fp+3, 0x1.838p+2},
    {C, 0x1.12aaaaaaaaaabp+3, 0x1.772aaaaaaaaabp+2}, {D, 0x1.148p+3, 0x1.6aaaaaaaaaaabp+2},
    {D, 0x1.148p+3, 0x1.5ep+2}, {C, 0x1.148p+3, 0x1.4aaaaaaaaaaabp+2}, {D, 0x1.114p+3, 0x1.3baaaaaaaaaabp+2},
    {D, 0x1.0acp+3, 0x1.31p+2}, {C, 0x1.044p+3, 0x1.2655555555555p+2}, {D, 0x1.f655555555555p+2, 0x1.21p+2},
    {D, 0x1.dfp+2, 0x1.21p+2}, {C, 0x1.c9p+2, 0x1.21p+2}, {D, 0x1.b155555555555p+2, 0x1.25aaaaaaaaaabp+2},
    {D, 0x1.98p+2, 0x1.2fp+2}, {C, 0x1.7eaaaaaaaaaabp+2, 0x1.3855555555555p+2},
    {D, 0x1.64p+2, 0x1.45aaaaaaaaaabp+2}, {D, 0x1.48p+2, 0x1.57p+2}, {L, 0x1.48p+2, 0x1.bp+1},
    {C, 0x1.68aaaaaaaaaabp+2, 0x1.9955555555555p+1}, {D, 0x1.86aaaaaaaaaabp+2, 0x1.8855555555555p+1},
    {D, 0x1.a2p+2, 0x1.7dp+1}, {C, 0x1.bd55555555555p+2, 0x1.71aaaaaaaaaabp+1},
    {D, 0x1.d755555555555p+2, 0x1.6cp+1}, {D, 0x1.fp+2, 0x1.6cp+1}, {C, 0x1.1955555555555p+3, 0x1.6cp+1},
    {D, 0x1.32aaaaaaaaaabp+3, 0x1.87p+1}, {D, 0x1.44p+3, 0x1.bdp+1}, {C, 0x1.5555555555555p+3, 0x1.f3p+1},
    {D, 0x1.5ep+3, 0x1.21p+2}, {D, 0x1.5ep+3, 0x1.55p+2}, {C, 0x1.5ep+3, 0x1.6faaaaaaaaaabp+2},
    {D, 0x1.5b55555555555p+3, 0x1.878p+2}, {D, 0x1.56p+3, 0x1.9c8p+2}, {C, 0x1.50aaaaaaaaaabp+3, 0x1.b18p+2},
    {D, 0x1.47aaaaaaaaaabp+3, 0x1.c8p+2}, {D, 0x1.3bp+3, 0x1.ep+2}, {L, 0x1.2ep+3, 0x1.f7p+2},
    {C, 0x1.24aaaaaaaaaabp+3, 0x1.03d5555555555p+3}, {D, 0x1.1e95555555555p+3, 0x1.0a95555555555p+3},
    {D, 0x1.1bcp+3, 0x1.0fcp+3}, {C, 0x1.18eaaaaaaaaabp+3, 0x1.14eaaaaaaaaabp+3}, {D, 0x1.178p+3, 0x1.1a8p+3},
    {D, 0x1.178p+3, 0x1.208p+3}, {L, 0x1.178p+3, 0x1.298p+3}, {M, 0x1.9cp+2, 0x1.478p+3},
    {L, 0x1.178p+3, 0x1.478p+3}, {L, 0x1.178p+3, 0x1.9p+3}, {L, 0x1.9cp+2, 0x1.9p+3},
    {L, 0x1.9cp+2, 0x1.478p+3},
};

// Turns a point table into a painter path. N is deduced from the array, so no count is passed. The
// table must begin with an M and each C must have its two D entries behind it; the loop does not
// check either.
template <std::size_t N>
QPainterPath glyphPath(const GlyphPoint (&points)[N]) {
    QPainterPath path;
    for (std::size_t i = 0; i < N; ++i) {
        const GlyphPoint& e = points[i];
        if (e.step == M) {
            // A new M ends the contour before it. At i = 0 there is nothing to close yet.
            if (i > 0) path.closeSubpath();
            path.moveTo(e.x, e.y);
        } else if (e.step == L) {
            path.lineTo(e.x, e.y);
        } else {
            // Consumes the C and both D entries at once. In kHelpMark the C at index 3 reads 4 and
            // 5; adding 2 here and 1 in the loop header brings i to 6, the next C.
            path.cubicTo(e.x, e.y, points[i + 1].x, points[i + 1].y, points[i + 2].x, points[i + 2].y);
            i += 2;
        }
    }
    // No M follows the last contour, so the loop leaves it open; this closes the dot.
    path.closeSubpath();
    return path;
}

// Draws the mark with an edge that lies wholly outside its outline, in two passes over the same
// path.
void drawGlyph(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& edge) {
    p.setPen(QPen(edge, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
    // The 1.2 wide pen is centred on the outline and eats 0.6 into the letter. Filling again
    // without a pen covers that inner half, so the strokes keep their width and 0.6 of edge stays
    // around them.
    p.setPen(Qt::NoPen);
    p.drawPath(path);
}

// Collects the dark cells, those whose row and column add up to an even number, starting with the
// top left one. Cells are not trimmed to the area: with a width of 13 and a cell of 2.5 the sixth
// column starts 12.5 in and ends at 15, so the caller has to clip.
QPainterPath chequer(const QRectF& area, qreal cell) {
    QPainterPath path;
    int row = 0;
    for (qreal y = area.top(); y < area.bottom(); y += cell, ++row) {
        int col = 0;
        for (qreal x = area.left(); x < area.right(); x += cell, ++col)
            if ((row + col) % 2 == 0) path.addRect(QRectF(x, y, cell, cell));
    }
    return path;
}

// A closed outline through the corners, in order.
QPainterPath closedPath(std::initializer_list<QPointF> corners) {
    // The list must hold at least one corner, since the first is read unchecked. The closing edge
    // is added here, so callers do not repeat the first corner.
    QPainterPath path;
    path.moveTo(*corners.begin());
    for (auto it = corners.begin() + 1; it != corners.end(); ++it) path.lineTo(*it);
    path.closeSubpath();
    return path;
}

// The shape filled with `light`, chequered in `dark` squares of `cell` laid from the corner of
// `area`, and edged in `edge`.
void drawChequered(QPainter& p, const QPainterPath& shape, const QRectF& area, qreal cell, const QColor& light,
                   const QColor& dark, const QColor& edge) {
    // The light fill goes down without a pen; the edge has to wait until the chequers are on, or
    // they would cover its inner half.
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(shape);
    // The clip keeps the chequers inside the shape. It must be gone before the edge is stroked,
    // because half of that line lies outside the shape and would be cut off.
    p.save();
    p.setClipPath(shape);
    p.setBrush(dark);
    p.drawPath(chequer(area, cell));
    p.restore();
    p.setPen(QPen(edge, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

// Draws the diskette for both the save and the file picture. The outline and the shutter window
// are derived from the body colour: darker(220) divides its brightness by 2.2, so a new body
// colour brings matching shades with it.
void drawFloppy(QPainter& p, const QColor& body) {
    const theme::PictureInks& ink = theme::pictures();
    // Corners sit on half units because a pen of width 1 is centred on its line: at 1.5 it covers
    // 1 to 2, one whole pixel at 16 x 16. Most outlines in these pictures follow the same rule.
    const QPainterPath shape = closedPath({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}});
    p.setPen(QPen(body.darker(220), 1));
    p.setBrush(body);
    p.drawPath(shape);
    p.setPen(QPen(ink.shutterEdge, 0.8));
    p.setBrush(ink.shutter);
    // Painted over the body, as are the window and the label after it; each later part hides what
    // lies beneath.
    p.drawRect(QRectF(4.5, 1.5, 7, 4.5));          // metal shutter
    p.setBrush(body.darker(180));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(9, 2.3, 1.6, 3));            // its window
    p.setPen(QPen(ink.labelEdge, 0.8));
    p.setBrush(ink.paper);
    p.drawRect(QRectF(3.5, 8.5, 9, 6));            // label
    p.setPen(QPen(ink.labelLines, 0.7));
    p.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
    p.drawLine(QPointF(5, 12.5), QPointF(11, 12.5));
}

void drawExit(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    p.setPen(QPen(ink.exitRim, 1));
    p.setBrush(ink.red);
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.paper);
    // Centred on the disc: 3.5 to 12.5 across and 6.6 to 9.4 down, both around 8.
    p.drawRect(QRectF(3.5, 6.6, 9, 2.8));
}

void drawNew(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    // The top right corner is cut from (10.5, 1.5) to (13.5, 4.5), which leaves room for the
    // folded triangle.
    const QPainterPath page = closedPath({{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}});
    p.setPen(QPen(ink.pageEdge, 1));
    p.setBrush(ink.paper);
    p.drawPath(page);
    // Left open on purpose of the shape: the brush fills it as if closed, while the pen draws just
    // the two inner edges. The slanted one is already there from the page.
    QPainterPath fold;
    fold.moveTo(10.5, 1.5);
    fold.lineTo(10.5, 4.5);
    fold.lineTo(13.5, 4.5);
    p.setBrush(ink.pageFold);
    p.drawPath(fold);
}

void drawOpen(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    p.setPen(QPen(ink.folderEdge, 1));
    p.setBrush(ink.folderBack);
    // The back, then the front swung open.
    p.drawPath(closedPath({{0.5, 14.5}, {0.5, 5.5}, {2.5, 3.5}, {5.5, 3.5}, {6.5, 5.5}, {11.5, 5.5}, {11.5, 14.5}}));
    p.setBrush(ink.folderFront);
    // Shares the bottom left corner with the back and leans right, covering the lower part of the
    // back, so it has to come second.
    p.drawPath(closedPath({{0.5, 14.5}, {3.5, 8.5}, {15.5, 8.5}, {12.5, 14.5}}));
    // Arrow rising out of the folder.
    p.setPen(QPen(ink.arrow, 1.6, Qt::SolidLine, Qt::RoundCap));
    // Without this the open curve would be filled as an area between its two ends.
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(8, 6.5);
    arc.quadTo(9, 1.5, 14, 2);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.arrow);
    // The curve ends at (14, 2), inside this triangle, so the head hides the end of the line.
    p.drawPolygon(QPolygonF({QPointF(12.5, -0.2), QPointF(15.8, 2.2), QPointF(12.5, 4.4)}));
}

void drawHelp(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    p.setPen(QPen(ink.bookEdge, 1));
    p.setBrush(ink.bookPages);
    // The pages lie 2 to the right of the cover and 1 below it. The cover, drawn next, leaves a
    // strip of them visible along the right and the bottom.
    p.drawRect(QRectF(3.5, 2.5, 11, 12));                 // pages
    p.setBrush(ink.bookCover);
    p.drawRect(QRectF(1.5, 1.5, 11, 12));                 // cover
    p.setBrush(ink.bookSpine);
    p.drawRect(QRectF(1.5, 1.5, 2, 12));                  // spine
    // The mark was traced for the box from x = 3.5 to 12.5, the part of the cover right of the
    // spine. Moving the cover or the spine means moving the table's points too.
    drawGlyph(p, glyphPath(kHelpMark), ink.bookGlyph, ink.bookEdge);
}

void drawUndo(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    const QColor& blue = ink.undo;
    // The wide dark stroke is the rim of the arrow's shaft: the same curve drawn again at width 2
    // leaves (3.6 - 2) / 2 = 0.8 of it on each side.
    p.setPen(QPen(blue.darker(140), 3.6, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(5, 5.5);
    arc.cubicTo(12, 4.5, 15, 8, 13.5, 11.5);
    arc.cubicTo(12.5, 13.5, 10, 14, 8, 14);
    p.drawPath(arc);
    p.setPen(QPen(blue, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    p.setPen(QPen(blue.darker(140), 0.8));
    p.setBrush(blue);
    // The head comes last and covers the shaft's flat start at (5, 5.5); its base is centred on
    // the same height, from 1 to 10.
    p.drawPolygon(QPolygonF({QPointF(0.8, 5.5), QPointF(6.5, 1), QPointF(6.5, 10)}));
}

void drawAdd(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    QPainterPath plus;
    plus.addRect(QRectF(5.5, 1.5, 5, 13));
    plus.addRect(QRectF(1.5, 5.5, 13, 5));
    // Merges the two bars into one outline. A path is filled by the odd-even rule unless told
    // otherwise, so the square from 5.5 to 10.5 where they cross would stay empty, and the edge
    // would run through the middle.
    plus = plus.simplified();
    drawChequered(p, plus, QRectF(1.5, 1.5, 13, 13), 2.5, ink.addLight, ink.addDark,
                  ink.addEdge);
}

void drawSpareTick(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    p.setPen(QPen(ink.tick, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // An open line of two strokes; the round cap and join soften its ends and its corner.
    p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
}

void drawHistory(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    p.setPen(QPen(ink.history, 2));
    p.setBrush(ink.paper);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.history);
    // The bar and the square below it share the ring's vertical axis, x = 7 to 9, with a gap of 1
    // between them.
    p.drawRect(QRectF(7, 3.5, 2, 6));
    p.drawRect(QRectF(7, 10.5, 2, 2));
}

void drawHint(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    p.setPen(QPen(ink.bulbEdge, 1));
    p.setBrush(ink.bulb);
    QPainterPath bulb;
    bulb.addEllipse(QPointF(8, 6), 5, 5);
    bulb.addRect(QRectF(5.5, 8, 5, 3.5));
    // The neck reaches up into the round part, from 8 to 11. Merging fills that overlap, which
    // would otherwise be left out, and removes the lines inside it.
    p.drawPath(bulb.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(ink.paper);
    p.drawEllipse(QPointF(6.3, 4.5), 1.3, 1.3);            // glint
    p.setPen(QPen(ink.screwEdge, 0.8));
    p.setBrush(ink.screw);
    p.drawRect(QRectF(5.5, 11.5, 5, 3));                  // screw base
    // One line halfway down the base stands for its thread.
    p.drawLine(QPointF(5.5, 13), QPointF(10.5, 13));
    p.setBrush(ink.screwEdge);
    p.drawRect(QRectF(7, 14.5, 2, 1));
}

void drawAbout(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    QPainterPath disc;
    disc.addEllipse(QPointF(8, 8), 7, 7);
    // The area is the disc's bounding square, 14 wide, so cells of 3.5 fit exactly four by four.
    drawChequered(p, disc, QRectF(1, 1, 14, 14), 3.5, ink.paper, ink.aboutDark, ink.aboutEdge);
    // Drawn over the chequers; the table was traced for the same 14 x 14 square and needs no
    // shift.
    drawGlyph(p, glyphPath(kAboutMark), ink.aboutGlyph, ink.aboutGlyphEdge);
}

// Differs from drawFile in the body colour alone.
void drawSave(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    drawFloppy(p, ink.floppySave);
}

void drawSettings(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    // Wrench from bottom-left to top-right, hammer across it.
    p.setPen(QPen(ink.wrenchEdge, 2.6, Qt::SolidLine, Qt::RoundCap));
    // The wide dark line is the rim of the wrench's shaft. The lighter one of 1.4 follows after
    // the jaw, leaves 0.6 of rim on each side, and runs on into the jaw.
    p.drawLine(QPointF(3, 13), QPointF(10.5, 5.5));
    p.setPen(QPen(ink.wrenchEdge, 1));
    p.setBrush(ink.wrench);
    QPainterPath jaw;
    jaw.addEllipse(QPointF(11.5, 4.5), 3.5, 3.5);
    QPainterPath notch;
    // The jaw is a circle from 8 to 15 across and 1 to 8 down. Cutting this rectangle out of its
    // upper right, from x = 11 and above y = 3.5, opens it.
    notch.addRect(QRectF(11, 0, 5, 3.5));
    p.drawPath(jaw.subtracted(notch.translated(0, 0)));
    p.setPen(QPen(ink.wrench, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 13), QPointF(10.5, 5.5));
    // Hammer: wooden handle and a steel head.
    p.setPen(QPen(ink.handle, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(13.5, 13.5));
    p.setPen(QPen(ink.handleGrain, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 4.5), QPointF(13.2, 13.2));
    // Moves the origin to the top of the handle and turns the axes by 45 degrees, so the head can
    // be given as a plain rectangle: 3.5 along the handle and 9 across it. The restore gives the
    // caller's scaling back.
    p.save();
    p.translate(4, 4);
    p.rotate(45);
    p.setPen(QPen(ink.darkSteel, 0.8));
    p.setBrush(ink.hammer);
    p.drawRect(QRectF(-1.5, -4.5, 3.5, 9));
    p.restore();
}

void drawAuto(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    p.setPen(QPen(ink.monitorEdge, 1));
    p.setBrush(ink.monitor);
    p.drawRect(QRectF(1.5, 0.5, 13, 10));                 // monitor
    p.setBrush(ink.screen);
    p.drawRect(QRectF(3.5, 2.5, 9, 6));                   // screen
    p.setPen(Qt::NoPen);
    p.setBrush(ink.screenGlint);
    p.drawRect(QRectF(4.5, 3.5, 3, 1));
    p.setPen(QPen(ink.monitorEdge, 1));
    p.setBrush(ink.monitorNeck);
    p.drawRect(QRectF(6.5, 10.5, 3, 1.5));                // neck
    p.setBrush(ink.monitor);
    p.drawRect(QRectF(0.5, 12.5, 15, 3));                 // keyboard
    p.setPen(QPen(ink.keys, 0.7));
    // Seven keys, at x = 2.5, 4.5 and so on up to 14.5, each a dot as wide as the pen.
    for (qreal x = 2.5; x < 15; x += 2) p.drawPoint(QPointF(x, 14));
}

void drawDaily(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    p.setPen(QPen(ink.clockRim, 1.4));
    p.setBrush(ink.paper);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setPen(QPen(ink.hand, 1.4, Qt::SolidLine, Qt::RoundCap));
    // Both hands start in the centre; this one points straight up, the next to the right and a
    // little down, which reads as about four o'clock.
    p.drawLine(QPointF(8, 8), QPointF(8, 3.5));
    p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
}

void drawFile(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    drawFloppy(p, ink.floppyFile);
}

void drawWinners(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    const QColor& gold = ink.cupGold;
    const QColor& edge = ink.cupEdge;
    p.setPen(QPen(edge, 1.4));
    p.setBrush(Qt::NoBrush);
    // The handles are whole ellipses drawn before the cup, which then covers their inner parts and
    // leaves the loops outside it.
    p.drawEllipse(QPointF(3.2, 5), 2.2, 2.5);             // handles
    p.drawEllipse(QPointF(12.8, 5), 2.2, 2.5);
    QPainterPath cup;
    cup.moveTo(3.5, 1.5);
    cup.lineTo(12.5, 1.5);
    // The two curves mirror each other about x = 8 and meet at the bottom, (8, 9.5). The second
    // ends where the path began, so the outline is complete without closing it.
    cup.cubicTo(12.5, 7, 11, 9.5, 8, 9.5);
    cup.cubicTo(5, 9.5, 3.5, 7, 3.5, 1.5);
    p.setPen(QPen(edge, 1));
    p.setBrush(gold);
    p.drawPath(cup);
    p.drawRect(QRectF(7, 9.5, 2, 2.5));                   // stem
    p.drawRect(QRectF(4.5, 12.5, 7, 2.5));                // base
    p.setPen(Qt::NoPen);
    p.setBrush(ink.cupShine);
    p.drawRect(QRectF(5, 2.5, 1.3, 4));                   // shine
}

void drawGame(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    // The instrument is described upright around its own origin, then turned 45 degrees
    // counterclockwise so that the neck points to the upper left. It is 17.7 units long, from -9.5
    // to 8.2, and fits the 16-unit square only along the diagonal.
    p.save();
    p.translate(8, 8);
    p.rotate(-45);
    // Neck and head.
    p.setPen(QPen(ink.neckEdge, 0.8));
    p.setBrush(ink.neck);
    p.drawRect(QRectF(-0.9, -8.5, 1.8, 9));
    p.setBrush(ink.darkSteel);
    p.drawRect(QRectF(-1.4, -9.5, 2.8, 2.5));
    // Body: two lobes, red with a white guard.
    QPainterPath body;
    body.addEllipse(QPointF(0, 2), 3.6, 3.0);
    body.addEllipse(QPointF(0, 5.2), 4.4, 3.0);
    p.setPen(QPen(ink.redEdge, 0.8));
    p.setBrush(ink.red);
    // The lobes overlap between 2.2 and 5; merging them makes one filled body with no outline
    // across its waist.
    p.drawPath(body.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(ink.paper);
    p.drawRect(QRectF(-1.6, 3.2, 3.2, 0.9));
    p.setBrush(ink.darkSteel);
    p.drawRect(QRectF(-1.6, 5.3, 3.2, 0.9));
    p.restore();
}

void drawSolve(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    // A hinted tile under a magnifying glass: the solver looks for the line.
    p.setPen(QPen(ink.redEdge, 1));
    p.setBrush(ink.solveTile);
    p.drawRect(QRectF(0.5, 0.5, 8, 8));
    p.setPen(QPen(ink.handle, 2.6, Qt::SolidLine, Qt::RoundCap));
    // The handle goes in before the glass, whose rim then covers its upper end.
    p.drawLine(QPointF(10.5, 10.5), QPointF(14.5, 14.5));
    p.setPen(QPen(ink.glassRim, 1.4));
    p.setBrush(ink.glass);
    p.drawEllipse(QPointF(7.5, 7.5), 4.6, 4.6);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.paper);
    p.drawEllipse(QPointF(6, 6), 1.2, 1.2);               // glint
}

void drawSolveShow(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    p.setPen(QPen(ink.playEdge, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(ink.play);
    p.drawPolygon(QPolygonF({QPointF(1.5, 1.5), QPointF(11.5, 7), QPointF(1.5, 12.5)}));
    p.setPen(QPen(ink.bulbEdge, 0.8));
    p.setBrush(ink.bulb);
    p.drawEllipse(QPointF(12, 10.5), 3, 3);                // bulb
    p.setPen(QPen(ink.screwEdge, 0.8));
    p.setBrush(ink.screw);
    p.drawRect(QRectF(10.8, 13.2, 2.4, 2.2));              // its base
}

void drawReplay(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    p.setPen(QPen(ink.filmEdge, 1));
    p.setBrush(ink.film);
    p.drawRect(QRectF(1.5, 0.5, 13, 15));                  // the strip
    p.setPen(Qt::NoPen);
    p.setBrush(ink.perforation);
    // Five holes on each side, at y = 1.5, 4.5, 7.5, 10.5 and 13.5. The columns lie at equal
    // distances from the strip's edges.
    for (qreal y = 1.5; y < 15; y += 3) {                  // perforations
        p.drawRect(QRectF(2.5, y, 1.5, 1.5));
        p.drawRect(QRectF(12, y, 1.5, 1.5));
    }
    p.setPen(QPen(ink.frameEdge, 0.6));
    p.setBrush(ink.frameLight);
    p.drawRect(QRectF(5, 1.5, 6, 5.5));                    // two frames
    p.setBrush(ink.frameRed);
    p.drawRect(QRectF(5, 9, 6, 5.5));
}

// A fixed picture: the green light is lit here whatever the lamp in the window shows.
void drawWatch(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    p.setPen(QPen(ink.housingEdge, 1));
    p.setBrush(ink.housing);
    p.drawRoundedRect(QRectF(3.5, 0.5, 9, 15), 2, 2);     // the housing
    p.setPen(QPen(ink.greenLightEdge, 0.8));
    p.setBrush(ink.greenLight);
    p.drawEllipse(QRectF(5, 2.5, 6, 6));                  // the green light, lit
    p.setBrush(ink.redLightDark);
    p.drawEllipse(QRectF(5, 9, 6, 5.5));                  // the red one, dark
    p.setPen(Qt::NoPen);
    p.setBrush(ink.watchGlint);
    p.drawEllipse(QRectF(6.2, 3.6, 2, 1.6));
}

void drawSound(QPainter& p) {
    const theme::PictureInks& ink = theme::pictures();
    p.setPen(QPen(ink.speakerEdge, 0.8));
    p.setBrush(ink.speaker);
    const QPointF cone[] = {{1.5, 5.5}, {4.5, 5.5}, {8.5, 2}, {8.5, 14}, {4.5, 10.5}, {1.5, 10.5}};
    // The 6 must match the number of corners in the array. The polygon closes itself from the last
    // corner to the first.
    p.drawPolygon(cone, 6);                                // the loudspeaker
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink.soundWave, 1.3, Qt::SolidLine, Qt::RoundCap));
    // Angles are given in sixteenths of a degree and run counterclockwise from three o'clock. From
    // -50 over 100 degrees the arc is even above and below the middle and bulges to the right,
    // away from the loudspeaker.
    p.drawArc(QRectF(7, 5, 5, 6), -50 * 16, 100 * 16);     // the near wave
    p.drawArc(QRectF(7, 2.5, 8, 11), -50 * 16, 100 * 16);  // the far wave
}

// The painter of each menu icon, keyed by its MenuIconId.
using IconPainter = void (*)(QPainter&);
// Filled by name at compile time, so the table follows the ids even if their order changes. The
// braces set each entry to null first, which lets the check below notice an id that was given no
// painter.
constexpr std::array<IconPainter, kMenuIconCount> kIconPainters = [] {
    std::array<IconPainter, kMenuIconCount> table{};
    table[IconExit] = drawExit;
    table[IconNew] = drawNew;
    table[IconOpen] = drawOpen;
    table[IconHelp] = drawHelp;
    table[IconUndo] = drawUndo;
    table[IconAdd] = drawAdd;
    table[IconSpareTick] = drawSpareTick;
    table[IconHistory] = drawHistory;
    table[IconHint] = drawHint;
    table[IconAbout] = drawAbout;
    table[IconSave] = drawSave;
    table[IconSettings] = drawSettings;
    table[IconAuto] = drawAuto;
    table[IconDaily] = drawDaily;
    table[IconFile] = drawFile;
    table[IconWinners] = drawWinners;
    table[IconGame] = drawGame;
    table[IconSolve] = drawSolve;
    table[IconSolveShow] = drawSolveShow;
    table[IconReplay] = drawReplay;
    table[IconWatch] = drawWatch;
    table[IconSound] = drawSound;
    return table;
}();
// A new id without a painter stops the build here; otherwise menuIconImage would call through a
// null pointer.
static_assert(std::ranges::none_of(kIconPainters, [](IconPainter f) { return f == nullptr; }),
              "every menu icon has a painter");

}  // namespace

// Paints one picture as a square of `size` pixels on a transparent ground. An unknown index or a
// size of zero or less gives a null image, and this range check is what guards the table lookup
// below.
QImage menuIconImage(int index, int size) {
    if (index < 0 || index >= kMenuIconCount || size <= 0) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the painters do not cover the whole square.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Lets the painters keep to their 16 units: at size 32 the factor is 2 and a line of width 1
    // becomes 2 pixels. Dividing by 16.0 matters, as whole-number division would turn 14 / 16 into
    // 0.
    p.scale(size / 16.0, size / 16.0);
    kIconPainters[std::size_t(index)](p);
    return image;
}

namespace {

// The drawn icon of one index at one size in device pixels, made once on first use.
const QIcon& drawnMenuIcon(int index, int size = kMenuIconSize) {
    // Shared by all engines and kept until the program ends. The returned reference stays good
    // while other sizes are added, because a std::map does not move its entries.
    static std::map<std::pair<int, int>, QIcon> cache;
    QIcon& icon = cache[{index, size}];
    // The lookup above inserts a null icon for a new key; that null is the sign that the picture
    // has yet to be drawn.
    if (icon.isNull()) icon = QIcon(QPixmap::fromImage(menuIconImage(index, size)));
    return icon;
}

// Draws its icon only when something first asks for pixels: most menu icons are not on screen
// at start-up, and drawing all of them there cost a good share of it. On a screen that scales,
// the icon is drawn again at the screen's pixels rather than enlarged from 16 x 16.
class LazyMenuIconEngine : public QIconEngine {
public:
    // Stores the index and draws nothing, which keeps creating an icon cheap.
    explicit LazyMenuIconEngine(int index) : index_(index) {}

    // At a scale of 1 or less the cached icon centres itself. Above that, a square as wide as the
    // shorter side is rendered in device pixels and centred by hand: a 20 x 16 rectangle at scale
    // 2 gets a 32-pixel picture, shown 16 wide and 2 in from the left.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        if (scale <= 1.0) {
            drawnMenuIcon(index_).paint(painter, rect, Qt::AlignCenter, mode, state);
            return;
        }
        const int side = std::min(rect.width(), rect.height());
        QPixmap pm = scaledPixmap(QSize(side, side) * scale, mode, state, scale);
        // Marks the pixmap as dense, so that its own logical size agrees with the square it is
        // drawn into.
        pm.setDevicePixelRatio(scale);
        painter->drawPixmap(QRect(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side), pm);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // A QIcon may return less than the size asked for but does not enlarge its pixmap, so a
        // large request yields the base picture at its own size.
        return drawnMenuIcon(index_).pixmap(size, 1.0, mode, state);
    }
    // `size` is in device pixels: the logical size times `scale`.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        if (scale <= 1.0) return pixmap(size, mode, state);
        // The shorter side keeps the picture square: 32 x 40 gives 32. The lower limit of 1 is
        // there because menuIconImage returns a null image for size 0.
        const int side = std::max(1, std::min(size.width(), size.height()));
        // The ratio is 1.0 because `side` already counts device pixels; passing the scale would
        // apply it twice. Each side gets its own cache entry.
        return drawnMenuIcon(index_, side).pixmap(QSize(side, side), 1.0, mode, state);
    }
    // Answered by the base icon, so asking for a size is enough to have that one drawn.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return drawnMenuIcon(index_).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return drawnMenuIcon(index_).availableSizes(mode, state);
    }
    // menuIcon has checked the index, so there is a picture to show, and saying so does not
    // require drawing it.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("LazyMenuIconEngine"); }
    // The copy carries the index alone and finds the same pictures in the shared cache. The caller
    // owns it.
    QIconEngine* clone() const override { return new LazyMenuIconEngine(index_); }

private:
    // Lies within 0 to kMenuIconCount - 1, as checked in menuIcon.
    int index_;
};

}  // namespace

// Returns a null icon for an unknown index. Otherwise the QIcon takes ownership of the engine, and
// the drawing waits for the first request.
QIcon menuIcon(int index) {
    if (index < 0 || index >= kMenuIconCount) return {};
    return QIcon(new LazyMenuIconEngine(index));
}

// The logical side of each tool-bar picture. The index is not checked: whatever is not listed gets
// 16.
int toolBarPictureSize(int index) {
    switch (index) {
    case IconSave: return 14;
    case IconAdd:
    case IconUndo: return 15;
    default: return 16;
    }
}

QPixmap toolBarPicture(int index, qreal scale) {
    // A scale of zero or less means "use the application's", and 1.0 if no application object
    // exists yet.
    if (scale <= 0) scale = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const int size = toolBarPictureSize(index);
    if (scale <= 1.0) return QPixmap::fromImage(menuIconImage(index, size));
    // Drawn at the screen's pixels; its logical size stays the picture's.
    QImage image = menuIconImage(index, int(std::lround(size * scale)));
    // The ratio comes from the rounded width, not from `scale`. At 1.25 a 14-unit picture needs
    // 17.5 pixels and gets 18; 18 / 14 brings it back to exactly 14, where 1.25 would make it
    // 14.4.
    image.setDevicePixelRatio(qreal(image.width()) / size);
    return QPixmap::fromImage(image);
}

}  // namespace pipkorn::ui
