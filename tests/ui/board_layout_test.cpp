// Where the tokens stand on the chart, checked against the spaces' click areas.
#include <QtTest>

#include "ui/board_layout.h"

using namespace kestrabay::match;
using kestrabay::ui::Point;
using kestrabay::ui::Rect;
using kestrabay::ui::TokenPosition;

class BoardLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void tokenPositionsFollowTheSpaces_data() {
        QTest::addColumn<int>("space");
        for (int s = 1; s <= kSpaceCount; ++s) QTest::addRow("space %d", s) << s;
    }
    void tokenPositionsFollowTheSpaces() {
        QFETCH(int, space);
        const Point p1 = *TokenPosition(Token::Player1, space);
        const Point p2 = *TokenPosition(Token::Player2, space);
        const Rect area = kestrabay::ui::SpaceDrawing(static_cast<SpaceId>(space)).area;
        if (IsWater(space)) {
            // Player 1 stands on the space's left and bottom edges (tokens are 735 high),
            // player 2 120 twips further right and down; the pirate in player 1's column.
            QCOMPARE(p1.x, area.left);
            QCOMPARE(p1.y + 735, area.top + area.height);
            QCOMPARE(p2.x - p1.x, 120);
            QCOMPARE(p2.y - p1.y, 120);
            const Point pirate = *TokenPosition(Token::Pirate, space);
            QCOMPARE(pirate.x, p1.x);
            const bool middleRow = space == 9 || space == 10 || space == 11;
            QCOMPARE(area.top - pirate.y, middleRow ? 240 : 120);
        } else {
            QCOMPARE(TokenPosition(Token::Pirate, space), std::optional<Point>{});
            QCOMPARE(p2.x - p1.x, 240);
            QCOMPARE(p2.y - p1.y, space == kSaseno ? 240 : 140);
        }
    }

    void noPositionOffTheBoard() {
        for (int bad : {0, 20, -1}) {
            for (Token t : {Token::Player1, Token::Player2, Token::Pirate}) {
                QVERIFY(!TokenPosition(t, bad));
            }
        }
    }
};

QTEST_APPLESS_MAIN(BoardLayoutTest)
#include "board_layout_test.moc"
