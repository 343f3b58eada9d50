#include "ui/turn_marks.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kestrabay::ui {
namespace {

constexpr int kStroke = 3;       // the coloured stroke
constexpr int kHalo = 5;         // black beneath it, so it shows on sea, rock and token alike
constexpr int kIslandRing = 15;  // radius of the ring around an offered island's cross
constexpr int kShipMargin = 3;

QRect ShipRing(const QRect& ship) {
    return ship.adjusted(-kShipMargin, -kShipMargin, kShipMargin, kShipMargin);
}

QRect ShipBounds(const QRect& ship) {
    return ShipRing(ship).adjusted(-kHalo, -kHalo, kHalo, kHalo);
}

QRect MoveBounds(const QLine& move) {
    return QRect(move.p1(), move.p2()).normalized().adjusted(-12, -12, 12, 12);
}

constexpr int kArrowHead = 16;  // the best move's arrowhead, long

QRect BestBounds(const QLine& move) {
    return QRect(move.p1(), move.p2())
        .normalized()
        .adjusted(-kArrowHead - 4, -kArrowHead - 4, kArrowHead + 4, kArrowHead + 4);
}

constexpr int kFocusMargin = 2;
constexpr int kNoEntry = 8;      // radius of the sign on a target the pirate bars
constexpr int kStillMargin = 6;  // outside the own ship's ring, should both be drawn

QRect StillRing(const QRect& ship) {
    return ship.adjusted(-kStillMargin, -kStillMargin, kStillMargin, kStillMargin);
}

QRect StillBounds(const TurnMarks::Still& still) {
    return StillRing(still.ship).adjusted(-kHalo, -kHalo, kHalo, kHalo);
}

QRect FocusBounds(const QRect& frame) {
    const int m = kFocusMargin + kHalo;
    return frame.adjusted(-m, -m, m, m);
}

bool SameOffer(const std::vector<TurnMarks::Offer>& a, const std::vector<TurnMarks::Offer>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TurnMarks::Offer& x, const TurnMarks::Offer& y) {
                          return x.oval == y.oval && x.cross[0] == y.cross[0] &&
                                 x.cross[1] == y.cross[1] && x.barred == y.barred;
                      });
}

QPainterPath OfferPath(const TurnMarks::Offer& o) {
    QPainterPath path;
    if (!o.oval.isNull()) {
        path.addEllipse(QRectF(o.oval).adjusted(1, 1, -1, -1));
    }
    for (const auto& line : o.cross) {
        if (line) {
            path.moveTo(line->p1());
            path.lineTo(line->p2());
        }
    }
    if (o.cross[0]) {
        const QPointF c = QLineF(*o.cross[0]).center();
        path.addEllipse(c, kIslandRing, kIslandRing);
    }
    return path;
}

}  // namespace

TurnMarks::TurnMarks(QWidget* surface) : QWidget(surface) {
    setObjectName(QStringLiteral("TurnMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(surface->rect());
    raise();
}

QRect TurnMarks::Bounds(const Offer& offer) {
    QRect r = offer.oval;
    for (const auto& line : offer.cross) {
        if (line) {
            const QPoint c = (line->p1() + line->p2()) / 2;
            r |= QRect(c, c).adjusted(-kIslandRing, -kIslandRing, kIslandRing, kIslandRing);
            r |= QRect(line->p1(), line->p2()).normalized();
        }
    }
    return r.adjusted(-kHalo, -kHalo, kHalo, kHalo);
}

QRegion TurnMarks::area() const {
    QRegion r;
    for (const Offer& o : offer_) {
        r += Bounds(o);
    }
    if (ship_) {
        r += ShipBounds(*ship_);
    }
    if (move_) {
        r += MoveBounds(*move_);
    }
    if (best_) {
        r += BestBounds(*best_);
    }
    if (focus_) {
        r += FocusBounds(*focus_);
    }
    if (still_) {
        r += StillBounds(*still_);
    }
    return r;
}

void TurnMarks::setOffer(std::vector<Offer> offer, bool yellow) {
    QRegion dirty;
    for (const Offer& o : offer_) {
        dirty += Bounds(o);
    }
    for (const Offer& o : offer) {
        dirty += Bounds(o);
    }
    if (!SameOffer(offer_, offer)) {
        offerPictures_.clear();
    }
    offer_ = std::move(offer);
    yellow_ = yellow;
    if (!dirty.isEmpty()) {
        update(dirty);
    }
}

// Replaces one mark, repainting where it was and where it comes.
template <typename T, typename AreaOf>
void TurnMarks::Replace(std::optional<T>& mark, std::optional<T> value, AreaOf areaOf) {
    if (value == mark) {
        return;
    }
    if (mark) {
        update(areaOf(*mark));
    }
    mark = value;
    if (mark) {
        update(areaOf(*mark));
    }
}

void TurnMarks::setOwnShip(std::optional<QRect> ship) {
    if (ship != ship_) {
        shipPicture_ = QPixmap();
    }
    Replace(ship_, ship, ShipBounds);
}

void TurnMarks::setLastMove(std::optional<QLine> move) {
    Replace(move_, move, MoveBounds);
}

void TurnMarks::setBestMove(std::optional<QLine> move) {
    Replace(best_, move, BestBounds);
}

void TurnMarks::setFocusFrame(std::optional<QRect> frame) {
    if (frame != focus_) {
        focusPicture_ = QPixmap();
    }
    Replace(focus_, frame, FocusBounds);
}

void TurnMarks::setStill(std::optional<Still> still) {
    Replace(still_, still, StillBounds);
}

void TurnMarks::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        focusPicture_ = QPixmap();  // drawn in the palette's colours
    }
    QWidget::changeEvent(event);
}

void TurnMarks::CopyPicture(QPainter& painter, QPixmap& picture, const QRect& bounds,
                            void (TurnMarks::*draw)(QPainter&) const) {
    const qreal ratio = devicePixelRatioF();
    if (picture.isNull() || picture.devicePixelRatio() != ratio) {
        picture = QPixmap(bounds.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter into(&picture);
        into.setRenderHint(QPainter::Antialiasing);
        into.translate(-bounds.topLeft());
        (this->*draw)(into);
    }
    painter.drawPixmap(bounds.topLeft(), picture);
}

void TurnMarks::paintEvent(QPaintEvent* event) {
    // A blink repaints the targets alone: the other marks are stroked only where they show.
    const QRegion& dirty = event->region();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The opponent's trail lies beneath the ring and the targets.
    if (move_ && dirty.intersects(MoveBounds(*move_))) {
        DrawLastMove(painter);
    }
    if (best_ && dirty.intersects(BestBounds(*best_))) {
        DrawBestMove(painter);
    }
    if (still_ && dirty.intersects(StillBounds(*still_))) {
        DrawStill(painter);
    }
    if (ship_ && dirty.intersects(ShipBounds(*ship_))) {
        CopyPicture(painter, shipPicture_, ShipBounds(*ship_), &TurnMarks::DrawOwnShip);
    }
    DrawOffer(painter, dirty);
    if (focus_ && dirty.intersects(FocusBounds(*focus_))) {
        CopyPicture(painter, focusPicture_, FocusBounds(*focus_), &TurnMarks::DrawFocusFrame);
    }
}

void TurnMarks::DrawFocusFrame(QPainter& painter) const {
    if (!focus_) {
        return;
    }
    // The highlight colour over a band of the highlighted-text colour, so that it shows on the
    // dark sea, the rocks and the light band alike.
    const QRectF frame =
        QRectF(*focus_).adjusted(-kFocusMargin, -kFocusMargin, kFocusMargin, kFocusMargin);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette().color(QPalette::HighlightedText), kHalo));
    painter.drawRoundedRect(frame, 4, 4);
    painter.setPen(QPen(palette().color(QPalette::Highlight), kStroke));
    painter.drawRoundedRect(frame, 4, 4);
}

void TurnMarks::DrawStill(QPainter& painter) const {
    if (!still_) {
        return;
    }
    // Shut in: a red ring barred across, like a sign of no way through. Kept where it was: a
    // dotted ring, as where a moved token stood.
    const QRectF ring = QRectF(StillRing(still_->ship));
    QPainterPath path;
    path.addRoundedRect(ring, 8, 8);
    if (still_->blocked) {
        path.moveTo(ring.topLeft() + QPointF(4, 4));
        path.lineTo(ring.bottomRight() - QPointF(4, 4));
    }
    painter.setBrush(Qt::NoBrush);
    painter.strokePath(path, QPen(Qt::black, kHalo, Qt::SolidLine, Qt::FlatCap));
    painter.strokePath(path, still_->blocked
                                 ? QPen(QColor(Qt::red), kStroke, Qt::SolidLine, Qt::FlatCap)
                                 : QPen(QColor(Qt::white), kStroke - 1, Qt::DotLine, Qt::FlatCap));
}

void TurnMarks::PaintOfferPictures() {
    offerPictures_.clear();
    offerPicturesRatio_ = devicePixelRatioF();
    const auto draw = [this](const QRect& bounds, const QPainterPath& path, const QPen& pen) {
        QPixmap pixmap(bounds.size() * offerPicturesRatio_);
        pixmap.setDevicePixelRatio(offerPicturesRatio_);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-bounds.topLeft());
        painter.strokePath(path, pen);
        return pixmap;
    };
    for (const Offer& o : offer_) {
        if (o.barred) {
            continue;  // drawn as a sign of its own
        }
        const QRect bounds = Bounds(o);
        const QPainterPath path = OfferPath(o);
        offerPictures_.push_back(
            {bounds.topLeft(),
             draw(bounds, path, QPen(Qt::black, kHalo, Qt::SolidLine, Qt::FlatCap)),
             // Yellow is solid; red comes in dashes with the black between them.
             draw(bounds, path, QPen(QColor(Qt::yellow), kStroke, Qt::SolidLine, Qt::FlatCap)),
             draw(bounds, path, QPen(QColor(Qt::red), kStroke, Qt::DashLine, Qt::FlatCap))});
    }
}

void TurnMarks::DrawOffer(QPainter& painter, const QRegion& dirty) {
    if (offer_.empty()) {
        return;
    }
    if (offerPictures_.empty() || offerPicturesRatio_ != devicePixelRatioF()) {
        PaintOfferPictures();
    }
    const auto shows = [&dirty](const OfferPicture& p) {
        return dirty.intersects(QRect(p.at, p.halo.deviceIndependentSize().toSize()));
    };
    // All the black first, as one stroke would lay it, then the colour over it.
    for (const OfferPicture& p : offerPictures_) {
        if (shows(p)) {
            painter.drawPixmap(p.at, p.halo);
        }
    }
    for (const OfferPicture& p : offerPictures_) {
        if (shows(p)) {
            painter.drawPixmap(p.at, yellow_ ? p.yellow : p.red);
        }
    }
    // A way the pirate holds: a no-entry sign instead of the lit marks, on the island or at the
    // end of the water space, clear of the pirate on it.
    for (const Offer& o : offer_) {
        if (!o.barred) {
            continue;
        }
        const QPointF at = o.oval.isNull()
                               ? QRectF(Bounds(o)).center()
                               : QPointF(o.oval.right() - kNoEntry, o.oval.center().y());
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(QColor(210, 0, 0));
        painter.drawEllipse(at, kNoEntry, kNoEntry);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(at.x() - kNoEntry * 0.65, at.y() - 1.5, kNoEntry * 1.3, 3));
    }
}

void TurnMarks::DrawOwnShip(QPainter& painter) const {
    if (!ship_) {
        return;
    }
    const QRectF ring = QRectF(ShipRing(*ship_));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 4));
    painter.drawRoundedRect(ring, 6, 6);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRoundedRect(ring, 6, 6);
}

void TurnMarks::DrawBestMove(QPainter& painter) const {
    if (!best_) {
        return;
    }
    // A green arrow with a dark edge, so that it reads on the sea and on the islands alike.
    const QLineF arrow(*best_);
    const QColor green(60, 220, 90);
    QPolygonF head;
    if (arrow.length() > 0) {
        const QLineF back = QLineF(arrow.p2(), arrow.p1()).unitVector();
        const QPointF along = (back.p2() - back.p1()) * kArrowHead;
        const QPointF across(-along.y() / 2, along.x() / 2);
        head << arrow.p2() << arrow.p2() + along + across << arrow.p2() + along - across;
    }
    for (const auto& [colour, width] : {std::pair{QColor(Qt::black), 7}, std::pair{green, 3}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(colour);
        painter.drawLine(arrow);
        painter.drawPolygon(head);
    }
}

void TurnMarks::DrawLastMove(QPainter& painter) const {
    if (!move_) {
        return;
    }
    // A dotted trail from a hollow ring where the token stood.
    const QLineF trail(*move_);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(trail);
    painter.setPen(QPen(Qt::white, 2, Qt::DotLine, Qt::RoundCap));
    painter.drawLine(trail);
    painter.setPen(QPen(Qt::black, 4));
    painter.drawEllipse(trail.p1(), 8, 8);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(trail.p1(), 8, 8);
}

}  // namespace kestrabay::ui
