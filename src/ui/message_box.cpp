#include "ui/message_box.h"

#include <QPointer>

#include "ui/texts.h"

namespace kestrabay::ui {
namespace {

QMessageBox::Icon ToQt(match::BoxIcon icon) {
    switch (icon) {
        case match::BoxIcon::Information:
            return QMessageBox::Information;
        case match::BoxIcon::Question:
            return QMessageBox::Question;
        case match::BoxIcon::Exclamation:
            return QMessageBox::Warning;
        case match::BoxIcon::Critical:
            return QMessageBox::Critical;
        case match::BoxIcon::None:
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
            QString::fromLatin1(texts::kRules), match::BoxIcon::Question};
}

BoxContent AboutBox() {
    return {QStringLiteral("What an amazing human being!"), QString::fromLatin1(texts::kAbout),
            match::BoxIcon::Information};
}

BoxContent DonateBox() {
    return {QStringLiteral("Monetary support!"), QString::fromLatin1(texts::kDonate),
            match::BoxIcon::Exclamation};
}

BoxContent ExitQuestionBox() {
    return {QStringLiteral("Leaving so soon?"), QString::fromLatin1(texts::kExitQuestion),
            match::BoxIcon::None, true};
}

}  // namespace kestrabay::ui
