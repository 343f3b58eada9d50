// The floor: the least a Qt 6 program with a window of the board's shape can cost. One window of
// 761 x 616 with 35 labels, 4 pictures drawn in code, 16 small shapes, a line edit, a plain-text
// box and 2 buttons; a TCP server on loopback that echoes lines. bench/light_vs_floor.sh starts it
// beside the game and reports the game's figures as ratios to this program's.
//   floor [--blink]   with --blink a 100 ms timer recolours 4 of the shapes from the start
// Prints the server's port on standard output.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdio>
#include <cstring>

namespace {

// A 2 px outline, either an ellipse or a rectangle, with no fill; only the colour changes after
// construction.
class Shape : public QWidget {
public:
    Shape(QWidget* parent, QColor colour, bool round)
        : QWidget(parent), colour_(colour), round_(round) {}
    void setColour(QColor colour) {
        colour_ = colour;
        // update only schedules a paint, so several colour changes before the next frame cost a
        // single paint.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour_, 2));
        painter.setBrush(Qt::NoBrush);
        // The 2 px pen is centred on the outline, so insetting by 1 px keeps the whole stroke
        // inside the widget instead of half of it being clipped.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (round_) {
            painter.drawEllipse(box);
        } else {
            painter.drawRect(box);
        }
    }

private:
    QColor colour_;
    bool round_;
};

// The same size and seed always give the same pixels, since nothing here is random; the gradient
// is then laid over the whole pixmap.
QPixmap Picture(QSize size, int seed) {
    QPixmap pixmap(size);
    pixmap.fill(QColor(20 + seed * 30, 60, 120));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sea(0, 0, 0, size.height());
    sea.setColorAt(0, QColor(30, 90, 160));
    sea.setColorAt(1, QColor(10, 40, 90));
    painter.fillRect(pixmap.rect(), sea);
    painter.setBrush(QColor(200, 180, 110));
    painter.setPen(QPen(QColor(90, 70, 30), 2));
    for (int i = 0; i < 6; ++i) {
        // Six ovals placed by fixed arithmetic: for seed 0, i = 1 in a 280 x 200 picture, x = 259
        // % 240 = 19 and y = 159 % 170 = 159; qMax keeps the modulus at least 1 for pictures
        // narrower than 41 px or lower than 31 px.
        const int x = (37 * (i + seed) * 7) % qMax(1, size.width() - 40);
        const int y = (53 * (i + 2 * seed) * 3) % qMax(1, size.height() - 30);
        painter.drawEllipse(QRect(x, y, 40, 28));
    }
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    for (int i = 0; i + 1 < 6; ++i) {
        painter.drawLine(10 + i * 20, 10 + i * 15, 30 + i * 25, 40 + i * 10);
    }
    return pixmap;
}

// Echoes every line received back to its sender.
class EchoServer : public QTcpServer {
public:
    explicit EchoServer(QObject* parent) : QTcpServer(parent) {
        // The loop drains every pending connection, since one newConnection signal can stand for
        // several sockets.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                // The socket is the context object, so its handlers are disconnected when it is
                // deleted.
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    // Only whole lines go back; a partial line stays buffered until its newline
                    // arrives.
                    while (socket->canReadLine()) {
                        socket->write(socket->readLine());
                    }
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Only the first argument is looked at.
    const bool blink = argc > 1 && std::strcmp(argv[1], "--blink") == 0;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(761, 616);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 64, 128));
    window.setPalette(palette);

    // Five columns of seven rows: label i sits at column i % 5, row i / 5, so label 12 lands at x
    // = 188, y = 52.
    for (int i = 0; i < 35; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1").arg(i + 1), &window);
        label->setGeometry(8 + (i % 5) * 90, 8 + (i / 5) * 22, 86, 20);
    }
    const std::array<QRect, 4> pictures{QRect(470, 8, 280, 200), QRect(470, 216, 136, 100),
                                        QRect(614, 216, 136, 100), QRect(8, 170, 450, 260)};
    for (int i = 0; i < 4; ++i) {
        auto* picture = new QLabel(&window);
        picture->setGeometry(pictures[static_cast<std::size_t>(i)]);
        picture->setPixmap(Picture(picture->size(), i));
    }
    std::array<Shape*, 16> shapes{};
    for (int i = 0; i < 16; ++i) {
        // Two rows of eight; even indices are ellipses, odd ones rectangles.
        shapes[static_cast<std::size_t>(i)] = new Shape(&window, Qt::yellow, i % 2 == 0);
        shapes[static_cast<std::size_t>(i)]->setGeometry(20 + (i % 8) * 52, 440 + (i / 8) * 40, 34,
                                                         30);
    }
    auto* line = new QLineEdit(&window);
    line->setGeometry(470, 330, 280, 24);
    line->setMaxLength(150);
    auto* transcript = new QPlainTextEdit(&window);
    transcript->setGeometry(470, 360, 280, 180);
    transcript->setReadOnly(true);
    auto* first = new QPushButton(QStringLiteral("&Roll"), &window);
    first->setGeometry(470, 560, 130, 32);
    auto* second = new QPushButton(QStringLiteral("E&xit"), &window);
    second->setGeometry(620, 560, 130, 32);
    QObject::connect(second, &QPushButton::clicked, &app, &QApplication::quit);
    QObject::connect(line, &QLineEdit::returnPressed, transcript, [line, transcript] {
        transcript->appendPlainText(line->text());
        line->clear();
    });

    // Odd ticks paint red, even ones yellow, giving one full blink every 200 ms.
    int ticks = 0;
    QTimer timer;
    timer.setInterval(100);
    QObject::connect(&timer, &QTimer::timeout, &window, [&] {
        ++ticks;
        for (int i = 0; i < 4; ++i) {
            // Indices 0, 3, 6 and 9: two ellipses and two rectangles.
            shapes[static_cast<std::size_t>(i * 3)]->setColour(ticks % 2 ? Qt::red : Qt::yellow);
        }
    });
    if (blink) {
        timer.start();
    }

    EchoServer server(&app);
    // Port 0 lets the system choose a free port; on failure the program exits with 1 before any
    // window is shown.
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "floor: cannot listen on loopback\n");
        return 1;
    }
    // Flushed at once because standard output into a pipe is buffered, and the reader needs the
    // port before the event loop starts.
    std::printf("%u\n", server.serverPort());
    std::fflush(stdout);

    window.show();
    return app.exec();
}
