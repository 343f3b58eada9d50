// Signs drawn over the chart, above the tokens, that tell whose turn it is at a glance: a ring
// around this copy's ship while it is yours to move, where the opponent's last move came from,
// and the offered spaces in wide strokes (solid yellow; red in dashes over black, so that the
// two phases differ in pattern as well as in colour). On top of them all, the frame of the
// element that has the keyboard focus, in the palette's highlight colour.
#pragma once

#include <QLine>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <optional>
#include <vector>

namespace kestrabay::ui {

class TurnMarks : public QWidget {
    Q_OBJECT
public:
    // Covers `surface` and lets every click through.
    explicit TurnMarks(QWidget* surface);

    struct Offer {
        QRect oval;                    // a water space
        std::optional<QLine> cross[2];  // an island
        bool barred = false;           // offered, but the pirate holds the way in
    };
    void setOffer(std::vector<Offer> offer, bool yellow);
    // The ship to ring (its image's rectangle); nothing: no ring.
    void setOwnShip(std::optional<QRect> ship);
    // From the centre of where the moved token stood to the centre of where it stands.
    void setLastMove(std::optional<QLine> move);
    // The move a coach would have made: an arrow from the token's place to where it would go.
    void setBestMove(std::optional<QLine> move);
    // The board element that has the keyboard focus (a space or the die); nothing: none.
    void setFocusFrame(std::optional<QRect> frame);
    // A ship that did not move in its last turn: shut in by the pirate, or kept where it was.
    struct Still {
        QRect ship;
        bool blocked = false;
        friend bool operator==(const Still&, const Still&) = default;
    };
    void setStill(std::optional<Still> still);

    bool offerYellow() const { return yellow_; }
    const std::vector<Offer>& offer() const { return offer_; }
    std::optional<QRect> ownShip() const { return ship_; }
    std::optional<QLine> lastMove() const { return move_; }
    std::optional<QLine> bestMove() const { return best_; }
    std::optional<QRect> focusFrame() const { return focus_; }
    std::optional<Still> still() const { return still_; }

    // The area an offered space's marks cover, for repainting.
    static QRect Bounds(const Offer& offer);
    // Everything the marks now cover.
    QRegion area() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    template <typename T, typename AreaOf>
    void Replace(std::optional<T>& mark, std::optional<T> value, AreaOf areaOf);
    void DrawOffer(class QPainter& painter, const QRegion& dirty);
    void DrawOwnShip(class QPainter& painter) const;
    void DrawLastMove(class QPainter& painter) const;
    void DrawBestMove(class QPainter& painter) const;
    void DrawFocusFrame(class QPainter& painter) const;
    void DrawStill(class QPainter& painter) const;

    // Each offered space's strokes drawn once for the offer (wide, smoothed and dashed strokes
    // are dear), then copied at each blink: its black beneath, and its yellow and red phases.
    struct OfferPicture {
        QPoint at;
        QPixmap halo;
        QPixmap yellow;
        QPixmap red;
    };
    void PaintOfferPictures();
    // The ring and the focus frame stay put while the targets blink beside or beneath them:
    // each is stroked once into a picture of its bounds, then copied. A null picture: to draw.
    void CopyPicture(QPainter& painter, QPixmap& picture, const QRect& bounds,
                     void (TurnMarks::*draw)(QPainter&) const);

    std::vector<Offer> offer_;
    std::vector<OfferPicture> offerPictures_;  // empty: to draw
    qreal offerPicturesRatio_ = 0;
    QPixmap shipPicture_;
    QPixmap focusPicture_;
    bool yellow_ = true;
    std::optional<QRect> ship_;
    std::optional<QLine> move_;
    std::optional<QLine> best_;
    std::optional<QRect> focus_;
    std::optional<Still> still_;
};

}  // namespace kestrabay::ui
