#include "ui/message_box.h"

#include <QCoreApplication>
#include <QPointer>

#include "ui/texts.h"

namespace kestrabay::ui {
namespace {

QString Tr(const char* source) {
    return QCoreApplication::translate("Boxes", source);
}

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
    return {QString(), Tr(texts::kNetworkHelp)};
}

BoxContent RulesBox() {
    return {Tr(QT_TRANSLATE_NOOP("Boxes", "Rules, Regulations, and what have you...")),
            Tr(texts::kRules), BoxIcon::Question};
}

BoxContent AboutBox() {
    return {Tr(QT_TRANSLATE_NOOP("Boxes", "What an amazing human being!")), Tr(texts::kAbout),
            BoxIcon::Information};
}

BoxContent DonateBox() {
    return {Tr(QT_TRANSLATE_NOOP("Boxes", "Monetary support!")), Tr(texts::kDonate),
            BoxIcon::Exclamation};
}

BoxContent ExitQuestionBox() {
    return {Tr(QT_TRANSLATE_NOOP("Boxes", "Leaving so soon?")), Tr(texts::kExitQuestion),
            BoxIcon::None, true};
}

}  // namespace kestrabay::ui
