/*
 * Picks the shapes of one colour out of SVG text with regular expressions, not an XML parser. Each
 * group is judged by its own attributes: a matching stroke yields its polylines, a matching fill
 * its rectangles, and one group can give both. The patterns depend on the attribute order and
 * number format spelled here, so shapes written otherwise are passed over without an error.
 */
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <vector>

namespace tarvio::test {

// The shapes an SVG file of a chart draws in one colour, in the file's own coordinates: the
// polylines stroked and the rectangles filled in it, each moved by the transform of its group.
struct SvgShapes {
    std::vector<QPolygonF> polylines;
    std::vector<QRectF> rectangles;
};

inline SvgShapes ShapesOfColour(const QByteArray& svg, const QString& colour) {
    SvgShapes shapes;
    // The lazy body ends at the first closing tag, across lines too, so a group nested in another
    // is not matched on its own.
    static const QRegularExpression group(R"re(<g ([^>]*)>(.*?)</g>)re",
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression moved(
        R"re(transform="matrix\(1,0,0,1,([-0-9.e]+),([-0-9.e]+)\)")re");
    static const QRegularExpression polyline(R"re(<polyline [^>]*points="([^"]*)")re");
    static const QRegularExpression rectangle(
        R"re(<rect [^>]*x="([-0-9.e]+)" y="([-0-9.e]+)" width="([-0-9.e]+)" height="([-0-9.e]+)")re");
    const QString text = QString::fromUtf8(svg);
    for (auto found = group.globalMatch(text); found.hasNext();) {
        const auto match = found.next();
        const QString attributes = match.captured(1);
        // The quotes make the colour match whole, letter case included, as the file spells it.
        const bool stroked = attributes.contains("stroke=\"" + colour + "\"");
        const bool filled = attributes.contains("fill=\"" + colour + "\"");
        if (!stroked && !filled)
            continue;
        // Stays (0, 0) unless the transform is a pure shift: matrix(1,0,0,1,50,20) takes the point
        // 3,4 to (53, 24).
        QPointF offset;
        if (const auto shift = moved.match(attributes); shift.hasMatch())
            offset = QPointF(shift.captured(1).toDouble(), shift.captured(2).toDouble());
        const QString body = match.captured(2);
        for (auto line = polyline.globalMatch(body); stroked && line.hasNext();) {
            QPolygonF points;
            for (const QString& pair : line.next().captured(1).split(' ', Qt::SkipEmptyParts)) {
                const QStringList xy = pair.split(',');
                points << QPointF(xy[0].toDouble(), xy[1].toDouble()) + offset;
            }
            shapes.polylines.push_back(points);
        }
        for (auto rect = rectangle.globalMatch(body); filled && rect.hasNext();) {
            const auto r = rect.next();
            shapes.rectangles.push_back(QRectF(r.captured(1).toDouble(), r.captured(2).toDouble(),
                                               r.captured(3).toDouble(), r.captured(4).toDouble())
                                            .translated(offset));
        }
    }
    return shapes;
}

} // namespace tarvio::test
