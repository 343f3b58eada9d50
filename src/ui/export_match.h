// Export...: a copy of a match file where the player chooses, from the History window and from a
// replay alike.
#pragma once

#include <QString>

#include <functional>

#include "ui/message_box.h"

class QWidget;

namespace kestrabay::ui {

// Asks where to save, starting from `suggested`; an empty path means the player cancelled.
using ChooseSavePathFn = std::function<QString(QWidget* parent, const QString& suggested)>;

// kestrabay-2026-12-13-1644.kbmatch, from the local time the match began (the file's name when
// its header does not read).
QString ExportFileName(const QString& path);

// Asks where (a file dialog unless `choose` is given) and writes the copy there whole or not at
// all. A copy that cannot be made is told in a box (through `showBox`, else ExecBox). True when
// the copy was written; false when it failed or the player cancelled.
bool ExportMatchFile(QWidget* parent, const QString& path, const ChooseSavePathFn& choose = {},
                     const ShowBoxFn& showBox = {});

}  // namespace kestrabay::ui
