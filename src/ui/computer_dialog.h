// The small dialog behind the connection window's Computer... button: the computer's level and
// who begins. It stays open without blocking; Set sail! reports the choice.
#pragma once

#include <QDialog>

#include "ai/policy.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace kestrabay::ui {

enum class Beginner { Me, Computer, Die };

class ComputerDialog : public QDialog {
    Q_OBJECT
public:
    explicit ComputerDialog(QWidget* parent = nullptr);

    ai::Level level() const;
    void setLevel(ai::Level level);
    Beginner beginner() const;

    QComboBox* levelBox() const { return level_; }
    QPushButton* sailButton() const { return sail_; }

signals:
    void chosen(kestrabay::ai::Level level, kestrabay::ui::Beginner beginner);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QComboBox* level_;
    QRadioButton* me_;
    QRadioButton* computer_;
    QRadioButton* die_;
    QPushButton* sail_;
};

}  // namespace kestrabay::ui
