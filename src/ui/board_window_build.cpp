// How the board window is put together: the chart, the coin displays, the panel with the die,
// the status line and the chat, and the File menu. Drawing the match lives in board_window.cpp.
#include "ui/board_window.h"

#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolTip>

#include "ui/board_layout.h"
#include "ui/elements.h"
#include "ui/screen_fit.h"
#include "ui/units.h"

namespace kestrabay::ui {
namespace {

using match::kCoinIslandCount;
using match::kCoinIslands;

// The band below the chart is white with black ink, as laid out. Under a dark theme it takes
// the theme's window and text colours instead, so that it does not glare beside the theme's
// chat boxes; the chart keeps its own colours.
struct BandColours {
    QColor paper;
    QColor ink;
};

BandColours BandColoursFor(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    if (window.lightness() >= 128) {
        return {Qt::white, Qt::black};
    }
    return {window, palette.color(QPalette::WindowText)};
}

// The band's texts, its separating line and the rings around its coins, in the band's ink.
void InkBand(QWidget* surface) {
    const QColor ink = BandColoursFor(surface->palette()).ink;
    for (QObject* child : surface->children()) {
        const QString name = child->objectName();
        if (auto* label = qobject_cast<QLabel*>(child);
            label && (name == QLatin1String("Label1") || name == QLatin1String("Label9") ||
                      name == QLatin1String("Label10"))) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, ink);
            label->setPalette(palette);
        } else if (auto* line = qobject_cast<LineElement*>(child);
                   line && name == QLatin1String("Line21")) {
            line->setColour(ink);
        } else if (auto* shape = qobject_cast<ShapeElement*>(child);
                   shape && shape->kind() == ShapeElement::Kind::Circle) {
            shape->setColour(ink);  // the rings around the band's coins
        }
    }
}

// The chart is the background of the client area; the band below it holds the coin displays
// and the chat.
class BoardSurface : public QWidget {
public:
    explicit BoardSurface(QWidget* parent) : QWidget(parent), board_(LoadPicture("board")) {
        setObjectName(QStringLiteral("BoardSurface"));
        setFixedSize(TwipsRect(0, 0, 11415, 9240).size());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), BandColoursFor(palette()).paper);
        if (!board_->isNull()) {
            // On a board laid out smaller the chart shrinks with it.
            const double scale = double(width()) / TwipsRect(0, 0, 11415, 9240).width();
            const QSize natural = board_->naturalSize();
            const QSize size = scale == 1.0 ? natural : Scaled(QRect({}, natural), scale).size();
            painter.drawPixmap(QPoint(0, 0), board_->pixmap(size, devicePixelRatio()));
        }
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) {
            InkBand(this);
            update();
        }
        // Tokens and coin markers let clicks through to the spaces beneath them, so their
        // tooltips arrive here: show the one of the topmost element under the mouse.
        if (event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            const QObjectList& list = children();
            for (auto it = list.crbegin(); it != list.crend(); ++it) {
                const auto* w = qobject_cast<const QWidget*>(*it);
                if (w && w->isVisible() && !w->toolTip().isEmpty() &&
                    w->geometry().contains(help->pos())) {
                    QToolTip::showText(help->globalPos(), w->toolTip(), this, w->geometry());
                    return true;
                }
            }
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        return QWidget::event(event);
    }

private:
    PictureRef board_;
};

// Pictures and labels that only show something: clicks go to the space beneath.
template <typename W>
W* LetClicksThrough(W* widget) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

QString IslandName(int island) {
    const std::string_view name = kCoinIslands[island].name;
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The last letter of an island's marks: p1O, p2O, ebO ...
constexpr std::array<char, kCoinIslandCount> kCoinLetters{'O', 'M', 'P', 'B', 'L'};

ImageElement* MakeCoin(QWidget* parent, const QString& name, QRect geometry, int island) {
    auto* coin =
        LetClicksThrough(new ImageElement(parent, name, geometry, ImageElement::Fit::Stretch));
    coin->setToolTip(IslandName(island));
    coin->setAccessibleName(IslandName(island));
    return coin;
}

const QColor kYellow = Qt::yellow;

}  // namespace

QWidget* BoardWindow::BuildSurface() {
    auto* surface = new BoardSurface(this);
    BuildChart(surface);
    BuildCoins(surface);
    BuildPanel(surface);
    return surface;
}

void BoardWindow::BuildChart(QWidget* surface) {
    // The click areas lie beneath everything else; what is drawn over them lets clicks through.
    for (int s = 1; s <= match::kSpaceCount; ++s) {
        auto* area = new ImageElement(surface, QStringLiteral("L%1").arg(s),
                                      ToPixels(SpaceDrawing(s).area), ImageElement::Fit::Stretch);
        area->setEnabled(false);
        connect(area, &ImageElement::clicked, this, [this, s] { emit spaceClicked(s); });
        spaces_[s] = area;
    }
    for (const LaneLayout& lane : LaneDrawings()) {
        new LineElement(
            surface,
            QString::fromLatin1(lane.element.data(), static_cast<qsizetype>(lane.element.size())),
            ToPixels(lane.line));
    }
    for (int s = 1; s <= match::kSpaceCount; ++s) {
        const SpaceLayout& info = SpaceDrawing(s);
        if (match::IsWater(s)) {
            ovals_[s] = new ShapeElement(surface, QStringLiteral("Pos%1").arg(s),
                                         ShapeElement::Kind::Oval, ToPixels(info.area));
        } else {
            crosses_[s][0] =
                new LineElement(surface, QStringLiteral("Pos%1a").arg(s), ToPixels(info.crossA));
            crosses_[s][1] =
                new LineElement(surface, QStringLiteral("Pos%1b").arg(s), ToPixels(info.crossB));
        }
    }

    struct IslandLabel {
        const char* name;
        const char* caption;
        QRect geometry;
    };
    const IslandLabel islandLabels[] = {
        {"Label5", "Malvinas", TwipsRect(3120, 1500, 735, 255)},
        {"Label6", "Orcades", TwipsRect(8280, 1320, 735, 255)},
        {"Label4", "Pamodus", TwipsRect(480, 2760, 735, 255)},
        {"Label7", "Saseno", TwipsRect(10560, 3000, 615, 255)},
        {"Label2", "Botella", TwipsRect(3720, 6720, 735, 255)},
        {"Label3", "Lisianski", TwipsRect(8760, 6000, 735, 255)},
    };
    for (const IslandLabel& l : islandLabels) {
        LetClicksThrough(MakeLabel(surface, QString::fromLatin1(l.name),
                                   QString::fromLatin1(l.caption), l.geometry, Qt::white));
    }
    LetClicksThrough(new ImageElement(surface, QStringLiteral("Image11"),
                                      TwipsRect(10200, 3840, 1095, 870), ImageElement::Fit::Stretch,
                                      LoadPicture("chest")));
}

void BoardWindow::BuildCoins(QWidget* surface) {
    // The stock pictures lie below the client area and are never seen; every coin and die
    // picture on show is copied from one of them.
    yesTurn_ =
        new ImageElement(surface, QStringLiteral("yesturn"), TwipsRect(1560, 10080, 1335, 1575),
                         ImageElement::Fit::Natural, LoadPicture("dice_yes"));
    noTurn_ = new ImageElement(surface, QStringLiteral("noturn"), TwipsRect(240, 10080, 1335, 1575),
                               ImageElement::Fit::Natural, LoadPicture("dice_no"));
    yesCoin_ =
        new ImageElement(surface, QStringLiteral("yescoin"), TwipsRect(3120, 9840, 2340, 2340),
                         ImageElement::Fit::Natural, LoadPicture("coin_bright"));
    noCoin_ = new ImageElement(surface, QStringLiteral("nocoin"), TwipsRect(5520, 9840, 2340, 2340),
                               ImageElement::Fit::Natural, LoadPicture("coin_faded"));

    // On the chart, in island order Orcades, Malvinas, Pamodus, Botella, Lisianski.
    constexpr std::array<std::array<Point, 2>, kCoinIslandCount> kIslandMarks{{
        {{{6600, 1320}, {6960, 1320}}},
        {{{4800, 1560}, {5160, 1560}}},
        {{{480, 3840}, {840, 3840}}},
        {{{2040, 5640}, {2400, 5640}}},
        {{{7560, 6600}, {7920, 6600}}},
    }};
    // The lower band.
    constexpr std::array<Point, kCoinIslandCount> kEnemyBooty{
        {{120, 8160}, {600, 7800}, {1080, 8160}, {300, 8700}, {900, 8700}}};
    constexpr std::array<int, kCoinIslandCount> kRowLefts{2760, 3600, 4440, 5280, 6120};
    constexpr std::array<int, kCoinIslandCount> kStoredRings{2685, 3525, 4365, 5220, 6045};
    constexpr std::array<int, kCoinIslandCount> kCarriedRings{2715, 3525, 4400, 5240, 6040};
    constexpr int kStoredTop = 7605;
    constexpr int kCarriedTop = 8400;

    for (int i = 0; i < kCoinIslandCount; ++i) {
        const QChar letter = QLatin1Char(kCoinLetters[i]);
        for (int p = 0; p < 2; ++p) {
            const Point at = kIslandMarks[i][p];
            islandCoins_[p][i] = MakeCoin(surface, QStringLiteral("p%1%2").arg(p + 1).arg(letter),
                                          TwipsRect(at.x, at.y, 255, 255), i);
        }
        enemyCoins_[i] = MakeCoin(surface, QStringLiteral("eb") + letter,
                                  TwipsRect(kEnemyBooty[i].x, kEnemyBooty[i].y, 375, 375), i);
        storedCoins_[i] = MakeCoin(surface, QStringLiteral("b") + IslandName(i),
                                   TwipsRect(kRowLefts[i], kStoredTop, 735, 735), i);
        carriedCoins_[i] = MakeCoin(surface, QStringLiteral("p") + IslandName(i),
                                    TwipsRect(kRowLefts[i], kCarriedTop, 735, 735), i);
    }
    for (int i = 0; i < kCoinIslandCount; ++i) {
        new ShapeElement(surface, QStringLiteral("Shape%1").arg(i + 1), ShapeElement::Kind::Circle,
                         TwipsRect(kStoredRings[i], kStoredTop, 855, 735));
        new ShapeElement(surface, QStringLiteral("Shape%1").arg(i + 7), ShapeElement::Kind::Circle,
                         TwipsRect(kCarriedRings[i], kCarriedTop, 855, 735));
    }
    MakeLabel(surface, QStringLiteral("Label1"), tr("Enemy's booty"),
              TwipsRect(240, 7560, 1095, 255), Qt::black);
    new LineElement(surface, QStringLiteral("Line21"), TwipsLine(1560, 7560, 1560, 9240));
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    MakeLabel(surface, QStringLiteral("Label10"), tr("Coins stored on Saseno"),
              TwipsRect(1680, 7800, 975, 375), Qt::black, SansSerifFont(), topLeft, true);
    MakeLabel(surface, QStringLiteral("Label9"), tr("Coins in your possession"),
              TwipsRect(1680, 8640, 975, 375), Qt::black, SansSerifFont(), topLeft, true);
    InkBand(surface);
}


void BoardWindow::BuildPanel(QWidget* surface) {
    // Tokens above the chart; like the coins they let clicks through. The pirate goes beneath
    // the ships, so that a ship sharing its space shows whole beside it.
    struct TokenLayout {
        const char* name;
        const char* picture;
        ImageElement::Fit fit;
        QRect geometry;
        const char* tooltip;
    };
    const TokenLayout tokens[] = {
        {"player1", "pawn_white", ImageElement::Fit::Stretch, TwipsRect(9600, 3840, 495, 735),
         QT_TR_NOOP("Player 1")},
        {"player2", "pawn_blue", ImageElement::Fit::Stretch, TwipsRect(9840, 4080, 495, 735),
         QT_TR_NOOP("Player 2")},
        {"pirate", "skull", ImageElement::Fit::Natural, TwipsRect(5400, 3360, 480, 480),
         QT_TR_NOOP("Pirate")},
    };
    for (std::size_t t = 0; t < tokens_.size(); ++t) {
        tokens_[t] = LetClicksThrough(
            new ImageElement(surface, QString::fromLatin1(tokens[t].name), tokens[t].geometry,
                             tokens[t].fit, LoadPicture(QString::fromLatin1(tokens[t].picture))));
        tokens_[t]->setToolTip(tr(tokens[t].tooltip));
        tokens_[t]->setAccessibleName(tokens_[t]->toolTip());
    }
    tokens_[2]->stackUnder(tokens_[0]);

    startMarkers_ = {
        LetClicksThrough(MakeLabel(surface, QStringLiteral("Label12"), tr("Player 1"),
                                   TwipsRect(8520, 4920, 975, 255), kYellow)),
        LetClicksThrough(MakeLabel(surface, QStringLiteral("Label11"), tr("Player 2"),
                                   TwipsRect(10080, 5280, 1095, 255), kYellow)),
        new LineElement(surface, QStringLiteral("Line23"), TwipsLine(8880, 4920, 9600, 4560),
                        kYellow),
        new LineElement(surface, QStringLiteral("Line22"), TwipsLine(10320, 5280, 10200, 4800),
                        kYellow),
    };

    const QString thisIsYou = tr("This is you");
    MakeLabel(surface, QStringLiteral("Label8"), tr("Player"), TwipsRect(240, 120, 615, 255),
              kYellow)
        ->setToolTip(thisIsYou);
    player_ = MakeLabel(surface, QStringLiteral("player"), QStringLiteral("1"),
                        TwipsRect(840, 120, 255, 255), kYellow);
    player_->setToolTip(thisIsYou);
    new ShapeElement(surface, QStringLiteral("Shape6"), ShapeElement::Kind::Rectangle,
                     TwipsRect(120, 75, 945, 300), Qt::white);
    info_ = MakeLabel(surface, QStringLiteral("info"), tr("Please wait while the game initializes"),
                      TwipsRect(840, 480, 8895, 495), Qt::white, SansSerifFont(9.75),
                      Qt::AlignLeft | Qt::AlignTop, true);
    // Beside the seat, in words: whose turn it is, and why a ship did not move.
    turnSign_ = MakeLabel(surface, QStringLiteral("turnSign"), QString(),
                          TwipsRect(1200, 75, 2400, 300), Qt::black, SansSerifFont(9), Qt::AlignCenter);
    turnSign_->hide();
    turnNote_ = MakeLabel(surface, QStringLiteral("turnNote"), QString(),
                          TwipsRect(3720, 45, 6360, 420), Qt::white, SansSerifFont(),
                          Qt::AlignLeft | Qt::AlignVCenter, true);
    turnNote_->hide();

    // Its top lies above the client area: only the lower part of the dice shows.
    die_ = new ImageElement(surface, QStringLiteral("rollit"), TwipsRect(10200, -120, 1335, 1575),
                            ImageElement::Fit::Natural, yesTurn_->picture());
    die_->setToolTip(tr("Click to roll dice"));
    die_->setEnabled(false);
    connect(die_, &ImageElement::clicked, this, &BoardWindow::dieClicked);

    transcript_ = new QPlainTextEdit(surface);
    transcript_->setObjectName(QStringLiteral("Text2"));
    transcript_->setGeometry(TwipsRect(6960, 7680, 4335, 1125));
    transcript_->setFont(SansSerifFont());
    transcript_->setReadOnly(true);
    transcript_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    transcript_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Far more lines than any match holds, yet a peer that floods the chat cannot grow it
    // without end.
    transcript_->setMaximumBlockCount(10000);

    chatInput_ = new QLineEdit(surface);
    chatInput_->setObjectName(QStringLiteral("Text1"));
    chatInput_->setGeometry(TwipsRect(6960, 8880, 4335, 270));
    chatInput_->setFont(ArialFont());
    chatInput_->setMaxLength(150);
    connect(chatInput_, &QLineEdit::returnPressed, this, &BoardWindow::chatEntered);
    setTabOrder(chatInput_, transcript_);
    chatInput_->setFocus();

    // Holds the last message the peer sent; never shown, and kept away from screen readers.
    data_ = MakeLabel(surface, QStringLiteral("data"), QStringLiteral("1*2*3*4"),
                      TwipsRect(8280, 10200, 1575, 255), Qt::black);
    data_->setTextFormat(Qt::PlainText);
    data_->hide();
}

void BoardWindow::BuildMenu() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    auto add = [file](const char* name, const char* caption) {
        QAction* action = file->addAction(tr(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    connect(add("mnuabout", QT_TR_NOOP("&About")), &QAction::triggered, this,
            [this] { showBox(AboutBox()); });
    connect(add("mnuhowto", QT_TR_NOOP("How To Play")), &QAction::triggered, this,
            [this] { showBox(RulesBox()); });
    connect(add("mnuDonate", QT_TR_NOOP("&Donate!!!")), &QAction::triggered, this,
            [this] { showBox(DonateBox()); });
    file->addSeparator()->setObjectName(QStringLiteral("mnunone"));
    connect(add("mnuExit", QT_TR_NOOP("E&xit")), &QAction::triggered, this, &BoardWindow::AskExit);
    connect(add("mnuGuide", QT_TR_NOOP("&Guide...")), &QAction::triggered, this,
            [this] { showBox(GuideBox()); });
}

}  // namespace kestrabay::ui
