#include "ui/message_box.h"

#include <QPointer>

#include "ui/texts.h"

namespace kestrabay::ui {
namespace {

QMessageBox::Icon ToQt(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Information:
            return QMessageBox::Information;
        case BoxIcon::Question:
            return QMessageBox::Question;
        case BoxIcon::Exclamation:
            return QMessageBox::Warning;
        case BoxIcon::Critical:
            return QMessageBox::Critical;
        case BoxIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QMessageBox::StandardButton ExecBox(QWidget* parent, const BoxContent& content) {
    QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setWindowTitle(content.title);
    box->setTextFormat(Qt::PlainText);
    box->setText(content.text);
    box->setIcon(ToQt(content.icon));
    if (content.yesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
    }
    const int answer = box->exec();
    if (!box) {
        return QMessageBox::NoButton;
    }
    delete box.data();
    return static_cast<QMessageBox::StandardButton>(answer);
}

BoxContent NetworkHelpBox() {
    return {QString(), QString::fromLatin1(texts::kNetworkHelp)};
}

BoxContent RulesBox() {
    return {QStringLiteral("Rules, Regulations, and what have you..."),
            QString::fromLatin1(texts::kRules), BoxIcon::Question};
}

BoxContent AboutBox() {
    return {QStringLiteral("What an amazing human being!"), QString::fromLatin1(texts::kAbout),
            BoxIcon::Information};
}

BoxContent DonateBox() {
    return {QStringLiteral("Monetary support!"), QString::fromLatin1(texts::kDonate),
            BoxIcon::Exclamation};
}

BoxContent ExitQuestionBox() {
    return {QStringLiteral("Leaving so soon?"), QString::fromLatin1(texts::kExitQuestion),
            BoxIcon::None, true};
}

}  // namespace kestrabay::ui
