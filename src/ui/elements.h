// The kinds of element the windows are built from: pictures, lines, outline shapes and labels,
// each named after its place in the layout.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLine>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QSvgRenderer;

namespace kestrabay::ui {

// An SVG picture from the program's resources, rendered at the size and device pixel ratio it
// is shown at so it stays sharp on high-DPI screens. Renderings are kept: the same coin picture
// is drawn in twenty-five places. The parsed SVG is not: it goes once a rendering is made.
class Picture {
public:
    explicit Picture(const QString& resourcePath);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool isNull() const;
    QString resourcePath() const { return path_; }
    QSize naturalSize() const;  // logical pixels
    // `size` in logical pixels; the result carries `ratio` as its device pixel ratio.
    QPixmap pixmap(QSize size, qreal ratio);
    int cachedRenderings() const { return static_cast<int>(cache_.size()); }

private:
    struct Rendering {
        QSize deviceSize;
        QPixmap pixmap;
    };
    QString path_;
    std::unique_ptr<QSvgRenderer> renderer_;  // until the first rendering
    bool valid_ = false;
    QSize naturalSize_;
    std::vector<Rendering> cache_;
};

using PictureRef = std::shared_ptr<Picture>;

// ":/assets/<name>.svg"; a missing file gives a null picture that draws nothing.
PictureRef LoadPicture(const QString& name);

QIcon ProgramIcon();

// Colours of the layouts are 0xBBGGRR.
QColor FromBgr(std::uint32_t bgr);

// The layouts ask for "MS Sans Serif" and "Arial"; both are mapped to faces found on any
// desktop. Sizes are fixed in pixels (points at 96 dpi) so the layouts hold on every screen.
void InstallFontSubstitutes();
QFont SansSerifFont(double points = 8.25);
QFont ArialFont(double points = 8.25);

// An image: a picture at its natural size from the top-left corner (clipped to the element) or
// stretched to fill it. A disabled image ignores clicks but looks the same.
class ImageElement : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Natural, Stretch };

    ImageElement(QWidget* parent, const QString& name, QRect geometry, Fit fit,
                 PictureRef picture = {});

    Fit fit() const { return fit_; }
    const PictureRef& picture() const { return picture_; }
    void setPicture(PictureRef picture);
    // Copies the picture of a stock image.
    void setPicture(const ImageElement& from) { setPicture(from.picture()); }

    // What a click does, for the keyboard and for assistive tools: nothing while disabled.
    void click();
    // A picture at its natural size is shown this much smaller on a board laid out smaller.
    void setScale(double scale);

signals:
    void clicked();

protected:
    void changeEvent(QEvent* event) override;
    // Space and Enter click an image that has the keyboard focus.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Fit fit_;
    PictureRef picture_;
    double scale_ = 1.0;
    bool pressed_ = false;
};

// A straight line one pixel wide; decoration only, so it never takes the mouse.
class LineElement : public QWidget {
    Q_OBJECT
public:
    LineElement(QWidget* parent, const QString& name, QLine line, QColor colour = Qt::black);

    QLine line() const { return line_; }  // in the parent's coordinates
    void setLine(QLine line);
    QColor colour() const { return colour_; }
    void setColour(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line_;
    QColor colour_;
};

// An unfilled outline one pixel wide. A circle has the diameter of the shorter side and is
// centred in the element.
class ShapeElement : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Oval, Circle };

    ShapeElement(QWidget* parent, const QString& name, Kind kind, QRect geometry,
                 QColor colour = Qt::black);

    Kind kind() const { return kind_; }
    QColor colour() const { return colour_; }
    void setColour(QColor colour);
    QRectF outline() const;  // where the outline is drawn, in the element's coordinates
    // Drawn over by a wider mark along the same outline: painting it would change no pixel, so
    // it paints nothing until uncovered (a blink then costs only the mark).
    void setCovered(bool covered);
    bool covered() const { return covered_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor colour_;
    bool covered_ = false;
};

// Labels show plain text only (some texts come from the peer), top-left aligned, on a
// transparent background. A fixed one-line caption is not wrapped: with the substitute face a
// caption that only just fits would otherwise drop its last word below the label.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                  QColor colour, const QFont& font = SansSerifFont(),
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop, bool wrap = false);

}  // namespace kestrabay::ui
