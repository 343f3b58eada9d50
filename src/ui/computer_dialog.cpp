/*
 * Builds a fixed-size black dialog with a level list, three radio buttons for who rolls first, and
 * Set sail! and Cancel buttons. Each level item stores its ai::Level as an int, which level() and
 * setLevel() read and look up. Set sail! accepts the dialog and then emits chosen with the level
 * and beginner read from the widgets. Cancel only rejects. Hiding the dialog hands destroy() to
 * ReleaseSurfaceWhenHidden.
 */
#include "ui/computer_dialog.h"

#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "ui/elements.h"
#include "ui/hidden_surface.h"

namespace kestrabay::ui {

ComputerDialog::ComputerDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgComputer"));
    setWindowTitle(tr("Play the computer"));
    setWindowIcon(ProgramIcon());
    // The connection window's look: white words on black.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    // Wide enough for the title in every language, beside the title bar's icon and buttons
    // (a title is drawn bold, and wider than these letters).
    const int width = std::max(260, fontMetrics().horizontalAdvance(windowTitle()) * 5 / 4 + 150);
    setFixedSize(width, 170);

    MakeLabel(this, QStringLiteral("lblLevel"), tr("How fierce a captain?"), QRect(16, 14, 228, 17),
              Qt::white);
    level_ = new QComboBox(this);
    level_->setObjectName(QStringLiteral("cboLevel"));
    level_->setGeometry(16, 33, 228, 22);
    level_->setFont(SansSerifFont());
    // The item data is what level() reads back and what setLevel() searches with findData.
    level_->addItem(tr("Easy"), int(ai::Level::Easy));
    level_->addItem(tr("Normal"), int(ai::Level::Normal));
    level_->addItem(tr("Hard"), int(ai::Level::Hard));
    // Index 1 is Normal, the level shown when the dialog opens.
    level_->setCurrentIndex(1);

    MakeLabel(this, QStringLiteral("lblBegins"), tr("Who rolls first?"), QRect(16, 64, 228, 17),
              Qt::white);
    auto radio = [this](const char* name, const QString& caption, int top) {
        auto* r = new QRadioButton(caption, this);
        r->setObjectName(QString::fromLatin1(name));
        r->setGeometry(16, top, 228, 18);
        r->setFont(SansSerifFont());
        QPalette p = r->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        r->setPalette(p);
        return r;
    };
    me_ = radio("optMe", tr("&Me"), 83);
    computer_ = radio("optComputer", tr("&The computer"), 101);
    die_ = radio("optDie", tr("The &die decides"), 119);
    die_->setChecked(true);

    sail_ = new QPushButton(tr("&Set sail!"), this);
    sail_->setObjectName(QStringLiteral("cmdSail"));
    // Both buttons sit from the right edge, so a wider dialog keeps them in the corner: Cancel
    // ends at width - 85 + 73, which is 12 px from the edge.
    sail_->setGeometry(width - 164, 140, 73, 25);
    sail_->setFont(SansSerifFont());
    sail_->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(width - 85, 140, 73, 25);
    cancel->setFont(SansSerifFont());

    // Names and descriptions for assistive tools (a button's name is its caption).
    level_->setAccessibleName(tr("How fierce a captain?"));
    level_->setAccessibleDescription(tr("Easy, Normal or Hard: how well the computer plays."));
    for (QRadioButton* r : {me_, computer_, die_}) {
        r->setAccessibleDescription(tr("Who rolls first?"));
    }
    sail_->setAccessibleDescription(tr("Start the match against the computer."));
    cancel->setAccessibleDescription(tr("Close this window without starting a match."));

    connect(sail_, &QPushButton::clicked, this, [this] {
        // The dialog is accepted and hidden first; level() and beginner() still read the widgets'
        // current state afterwards.
        accept();
        emit chosen(level(), beginner());
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

ai::Level ComputerDialog::level() const {
    return static_cast<ai::Level>(level_->currentData().toInt());
}

void ComputerDialog::setLevel(ai::Level level) {
    // findData gives -1 for a level with no item, and index -1 leaves the list with no selection.
    level_->setCurrentIndex(level_->findData(int(level)));
}

Beginner ComputerDialog::beginner() const {
    if (me_->isChecked()) {
        return Beginner::Me;
    }
    // With neither Me nor The computer checked, the answer is Die, the dialog's starting choice.
    return computer_->isChecked() ? Beginner::Computer : Beginner::Die;
}

void ComputerDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    ReleaseSurfaceWhenHidden(this, *event, [this] { destroy(); });
}

}  // namespace kestrabay::ui
