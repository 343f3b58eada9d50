/*
 * Builds and shows the program's message boxes. ExecBox turns a BoxContent into a modal
 * QMessageBox with either Yes and No or a lone OK. It watches the box through a QPointer, because
 * the parent can be destroyed while exec runs. The other functions only fill a BoxContent from
 * translated texts, with their own titles in the "Boxes" context.
 */
#include "ui/message_box.h"

#include <QCoreApplication>
#include <QPointer>

#include <iterator>

#include "ui/texts.h"

namespace kestrabay::ui {
namespace {

QString Tr(const char* source) {
    return QCoreApplication::translate("Boxes", source);
}

// A button's or a menu item's caption as a sentence names it: no access key, no dots.
QString Named(const char* context, const char* caption) {
    // Example: "C&omputer..." becomes "Computer"; a single ellipsis character at the end is
    // dropped the same way.
    QString text = QCoreApplication::translate(context, caption);
    text.remove(u'&');
    if (text.endsWith(QLatin1String("..."))) {
        text.chop(3);
    } else if (text.endsWith(QChar(0x2026))) {
        text.chop(1);
    }
    return text;
}

// None, and any value not listed, gives NoIcon.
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
    // Created as a child of `parent`, so it is destroyed with it; the QPointer goes null if that
    // happens during exec.
    QPointer<QMessageBox> box = new QMessageBox(parent);
    // Qt's X11 and Wayland platforms put the application's name into an empty title; a blank
    // one they leave alone.
    box->setWindowTitle(content.title.isEmpty() ? QStringLiteral(" ") : content.title);
    box->setTextFormat(Qt::PlainText);
    box->setText(content.text);
    box->setIcon(ToQt(content.icon));
    // Escape answers No for a question and OK otherwise, so closing the box never counts as Yes.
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
    // The parent took the box with it, so there is nothing to delete and no answer to trust.
    if (!box) {
        return QMessageBox::NoButton;
    }
    // Deleted as soon as exec returns instead of living on as a child of `parent`.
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

BoxContent GuideBox() {
    // The captions are looked up as their windows translate them, so that the guide names
    // what the player sees.
    const QString finding = Named("kestrabay::ui::ConnectionWindow", "&Find...");
    const QString computer = Named("kestrabay::ui::ConnectionWindow", "C&omputer...");
    const QString sound = Named("kestrabay::ui::Attention", "&Sound");
    // arguments[i] fills the %1 of guide paragraph i, and paragraphs with an empty entry are used
    // unfilled. The loop indexes this array by texts::kGuide, so that array must have no more than
    // five entries.
    const QString arguments[] = {finding, computer, QString(), QString(), sound};
    QStringList paragraphs;
    for (std::size_t i = 0; i < std::size(texts::kGuide); ++i) {
        const QString paragraph = Tr(texts::kGuide[i]);
        paragraphs << (arguments[i].isEmpty() ? paragraph : paragraph.arg(arguments[i]));
    }
    return {Tr(QT_TRANSLATE_NOOP("Boxes", "A short guide")),
            paragraphs.join(QStringLiteral("\n\n")), BoxIcon::Information};
}

BoxContent LinkErrorBox(const QStringList& reasons) {
    // The reasons go one per line, between the lead sentence and the sentence showing the form of
    // a valid link.
    return {Tr(QT_TRANSLATE_NOOP("Boxes", "Invitation link")),
            Tr(QT_TRANSLATE_NOOP("Boxes", "This invitation link cannot be followed:")) +
                QStringLiteral("\n\n") + reasons.join(u'\n') + QStringLiteral("\n\n") +
                Tr(QT_TRANSLATE_NOOP("Boxes",
                                     "An invitation link reads kestrabay://ADDRESS:PORT, "
                                     "for example kestrabay://192.168.0.100:1981.")),
            BoxIcon::Exclamation};
}

}  // namespace kestrabay::ui
