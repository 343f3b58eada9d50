// Modal message boxes, behind a function type so that a test can answer them.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace kestrabay::ui {

enum class BoxIcon { None, Information, Question, Exclamation, Critical };

struct BoxContent {
    QString title;
    QString text;
    BoxIcon icon = BoxIcon::None;
    bool yesNo = false;  // Yes and No with Yes the default; otherwise a single OK

    friend bool operator==(const BoxContent&, const BoxContent&) = default;
};

using ShowBoxFn =
    std::function<QMessageBox::StandardButton(QWidget* parent, const BoxContent& content)>;

// Shows the box modally over `parent` and returns the button pressed (No or OK when it is
// closed otherwise). An empty title shows as a blank one. The parent may be deleted while the box
// is open, by a message from the peer for example: the box then goes with it and NoButton is
// returned.
QMessageBox::StandardButton ExecBox(QWidget* parent, const BoxContent& content);

// The fixed boxes of the windows.
BoxContent NetworkHelpBox();
BoxContent RulesBox();
BoxContent AboutBox();
BoxContent DonateBox();
BoxContent ExitQuestionBox();
// What the game offers beyond its rules, naming the buttons as the windows show them.
BoxContent GuideBox();
// A kestrabay: link that cannot be followed, with the command line's reasons.
BoxContent LinkErrorBox(const QStringList& reasons);

}  // namespace kestrabay::ui
