/*
 * Gives Qt's accessibility layer its own interfaces for two kinds of widget, through a factory
 * that InstallAccessibility registers once per process. An ImageElement is announced as a
 * pressable button while it takes tab focus and as a graphic otherwise, and the widget named
 * "BoardSurface" lists only the children that pass its filter. For any other object the factory
 * returns nullptr, which leaves Qt to build its usual interface.
 */
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <mutex>

#include "ui/elements.h"
#include "ui/turn_marks.h"

namespace kestrabay::ui {
namespace {

class ImageAccessible : public QAccessibleWidget {
public:
    explicit ImageAccessible(ImageElement* image) : QAccessibleWidget(image) {}

    // The role and the press action both ask Clickable each time, so a change to an image's focus
    // policy changes how it is announced without a new interface.
    QAccessible::Role role() const override {
        return Clickable() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Clickable()) {
            names.prepend(pressAction());
        }
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && Clickable()) {
            static_cast<ImageElement*>(widget())->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    // Qt::TabFocus and Qt::StrongFocus include the tab bit; Qt::ClickFocus and Qt::NoFocus do not.
    bool Clickable() const { return widget()->focusPolicy() & Qt::TabFocus; }
};

// The board's surface: only what a user can see and use.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(QWidget* surface) : QAccessibleWidget(surface) {}

    // All three methods build the list anew, so an index from child() matches indexOfChild() only
    // while the surface's children and their geometry stay the same in between.
    int childCount() const override { return int(Shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = Shown();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(Shown().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> Shown() const {
        QList<QWidget*> shown;
        const QRect area = widget()->rect();
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // geometry() and rect() are both in the surface's coordinates, so a child lying wholly
            // outside the surface drops out, while one that overlaps its edge by a single pixel
            // stays.
            if (!w || w->isWindow() || qobject_cast<LineElement*>(w) ||
                qobject_cast<ShapeElement*>(w) || qobject_cast<TurnMarks*>(w) ||
                !w->geometry().intersects(area)) {
                continue;
            }
            shown << w;
        }
        return shown;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (auto* image = qobject_cast<ImageElement*>(object)) {
        return new ImageAccessible(image);
    }
    if (className == QLatin1String("QWidget") && object &&
        object->objectName() == QLatin1String("BoardSurface")) {
        return new SurfaceAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(Factory); });
}

}  // namespace kestrabay::ui
