#include "ui/elements.h"

#include "ui/units.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStringList>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace kestrabay::ui {
namespace {

bool Opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

Picture::Picture(const QString& resourcePath) : path_(resourcePath) {
    if (QFile::exists(path_)) {
        renderer_ = std::make_unique<QSvgRenderer>(path_);
        valid_ = renderer_->isValid();
        naturalSize_ = renderer_->defaultSize();
    }
}

Picture::~Picture() = default;

bool Picture::isNull() const {
    return !valid_;
}

QSize Picture::naturalSize() const {
    return isNull() ? QSize() : naturalSize_;
}

QPixmap Picture::pixmap(QSize size, qreal ratio) {
    if (isNull() || size.isEmpty()) {
        return {};
    }
    const QSize deviceSize(static_cast<int>(std::ceil(size.width() * ratio)),
                           static_cast<int>(std::ceil(size.height() * ratio)));
    for (const Rendering& r : cache_) {
        if (r.deviceSize == deviceSize && r.pixmap.devicePixelRatio() == ratio) {
            return r.pixmap;
        }
    }
    if (!renderer_) {
        renderer_ = std::make_unique<QSvgRenderer>(path_);
    }
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(deviceSize)));
    }
    // The parsed document, and the outlines the painter converted and kept in it, weigh more
    // than the rendering (over 2 MiB for the board's pictures): another size parses it again.
    renderer_.reset();
    if (Opaque(image)) {
        // Copied where it is drawn rather than blended: the chart is repainted beneath every
        // blink of the targets.
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
    image.setDevicePixelRatio(ratio);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    cache_.push_back({deviceSize, pixmap});
    return pixmap;
}

PictureRef LoadPicture(const QString& name) {
    return std::make_shared<Picture>(QStringLiteral(":/assets/%1.svg").arg(name));
}

QIcon ProgramIcon() {
    // Drawn once, at the sizes a window list or a task bar asks for, and shared by every window
    // through the application: a scalable icon is drawn anew for each window, at four sizes,
    // twice over, and needs an icon plugin to be loaded first.
    QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull() || icon.availableSizes().isEmpty()) {
        QSvgRenderer renderer(QStringLiteral(":/assets/icon.svg"));
        icon = QIcon();
        for (const int side : {16, 32, 48, 64, 128}) {
            QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            icon.addPixmap(QPixmap::fromImage(std::move(image)));
        }
        QGuiApplication::setWindowIcon(icon);
    }
    return icon;
}

QColor FromBgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

void InstallFontSubstitutes() {
    const QStringList faces{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                            QStringLiteral("Helvetica"), QStringLiteral("Arial"),
                            QStringLiteral("Sans Serif")};
    for (const QString& family : {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")}) {
        if (QFont::substitutes(family).isEmpty()) {
            QStringList list = faces;
            list.removeAll(family);
            QFont::insertSubstitutions(family, list);
        }
    }
}

namespace {

// `substituteStretch` applies only where the face is not there itself and a substitute draws.
QFont LayoutFont(const QString& family, double points, int substituteStretch) {
    InstallFontSubstitutes();
    QFont font(family);
    font.setPixelSize(PointsToPixels(points));
    if (QFontInfo(font).family().compare(family, Qt::CaseInsensitive) != 0) {
        font.setStretch(substituteStretch);
    }
    return font;
}

}  // namespace

// MS Sans Serif runs about 5% narrower than its substitutes, and the layouts were measured in
// it: "Congratulations" has to end before "player" begins.
QFont SansSerifFont(double points) {
    return LayoutFont(QStringLiteral("MS Sans Serif"), points, 95);
}

// The substitutes for Arial share its widths.
QFont ArialFont(double points) {
    return LayoutFont(QStringLiteral("Arial"), points, 100);
}

ImageElement::ImageElement(QWidget* parent, const QString& name, QRect geometry, Fit fit,
                           PictureRef picture)
    : QWidget(parent), fit_(fit), picture_(std::move(picture)) {
    setObjectName(name);
    setGeometry(geometry);
}

void ImageElement::setPicture(PictureRef picture) {
    if (picture_ != picture) {
        picture_ = std::move(picture);
        update();
    }
}

void ImageElement::changeEvent(QEvent* event) {
    // A click area without a picture looks the same enabled or not: repainting it would redraw
    // everything beneath it, a whole island, for nothing.
    if (event->type() == QEvent::EnabledChange && (!picture_ || picture_->isNull())) {
        return;
    }
    QWidget::changeEvent(event);
}

void ImageElement::paintEvent(QPaintEvent*) {
    if (!picture_ || picture_->isNull()) {
        return;
    }
    QSize size = this->size();
    if (fit_ == Fit::Natural) {
        const QSize natural = picture_->naturalSize();
        size = QSize(int(std::lround(natural.width() * scale_)),
                     int(std::lround(natural.height() * scale_)));
    }
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), picture_->pixmap(size, devicePixelRatio()));
}

void ImageElement::setScale(double scale) {
    if (scale_ != scale) {
        scale_ = scale;
        update();
    }
}

void ImageElement::click() {
    if (isEnabled()) {
        emit clicked();
    }
}

void ImageElement::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!event->isAutoRepeat()) {
                click();
            }
            event->accept();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void ImageElement::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageElement::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

LineElement::LineElement(QWidget* parent, const QString& name, QLine line, QColor colour)
    : QWidget(parent), colour_(colour) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setLine(line);
}

void LineElement::setLine(QLine line) {
    line_ = line;
    // Both end points inside (QRect::normalized() would leave them out when drawn backwards).
    setGeometry(QRect(QPoint(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
                      QPoint(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2()))));
}

void LineElement::setColour(QColor colour) {
    if (colour_ != colour) {
        colour_ = colour;
        update();
    }
}

void LineElement::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour_, 1));
    // Through the pixel centres, so level and upright lines stay one crisp pixel wide.
    const QPointF half(0.5, 0.5);
    painter.drawLine(QPointF(line_.p1() - pos()) + half, QPointF(line_.p2() - pos()) + half);
}

ShapeElement::ShapeElement(QWidget* parent, const QString& name, Kind kind, QRect geometry,
                           QColor colour)
    : QWidget(parent), kind_(kind), colour_(colour) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(geometry);
}

void ShapeElement::setColour(QColor colour) {
    if (colour_ != colour) {
        colour_ = colour;
        if (!covered_) {
            update();
        }
    }
}

void ShapeElement::setCovered(bool covered) {
    if (covered_ != covered) {
        covered_ = covered;
        update();
    }
}

QRectF ShapeElement::outline() const {
    QRectF box(0.5, 0.5, width() - 1, height() - 1);
    if (kind_ == Kind::Circle) {
        const qreal d = std::min(box.width(), box.height());
        box = QRectF(0, 0, d, d);
        box.moveCenter(QPointF(width() / 2.0, height() / 2.0));
    }
    return box;
}

void ShapeElement::paintEvent(QPaintEvent*) {
    if (covered_) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(colour_, 1));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    if (kind_ == Kind::Rectangle) {
        painter.drawRect(outline());
    } else {
        painter.drawEllipse(outline());
    }
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                  QColor colour, const QFont& font, Qt::Alignment alignment, bool wrap) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace kestrabay::ui
