// Helpers shared by the window tests.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>

#include "ui/message_box.h"

namespace kestrabay::ui::testing {

// Layout values are twips; the windows are laid out in pixels at 15 twips each.
inline int Pixels(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}
inline QRect PixelRect(int left, int top, int width, int height) {
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

// A window of fixed size without minimise and maximise buttons, with its title.
inline void CheckFixedWindow(const QWidget& window, const QWidget& client, const QSize& size,
                             const QString& title) {
    QCOMPARE(client.size(), size);
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.windowTitle(), title);
    QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));
}

// Stands in for the modal boxes: records each box and gives a chosen answer.
struct BoxRecorder {
    QList<BoxContent> shown;
    QMessageBox::StandardButton answer = QMessageBox::Ok;

    ShowBoxFn fn() {
        return [this](QWidget*, const BoxContent& content) {
            shown.append(content);
            return answer;
        };
    }
};

// What a real message box showed before the test closed it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    Qt::TextFormat format = Qt::AutoText;
};

// Waits for the next modal message box, records it and hands it to `close`, which ends it
// (clicks a button, presses a key, deletes its parent ...).
inline void WhenBoxOpens(SeenBox& seen, std::function<void(QMessageBox*)> close) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen, close] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        seen = {box->windowTitle(),
                box->text(),
                box->icon(),
                box->standardButtons(),
                box->defaultButton() ? box->standardButton(box->defaultButton())
                                     : QMessageBox::NoButton,
                box->textFormat()};
        close(box);
    });
    poll->start();
}

inline std::function<void(QMessageBox*)> Click(QMessageBox::StandardButton which) {
    return [which](QMessageBox* box) { box->button(which)->click(); };
}

}  // namespace kestrabay::ui::testing
