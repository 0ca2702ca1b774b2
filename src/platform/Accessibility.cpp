#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "Containers.h"
#include "Image.h"
#include "Label.h"
#include "Shape.h"

namespace platform {

namespace {

// A control of the adapter as assistive technology sees it. Built on Qt's
// widget interface, so geometry, focus and the states of visibility and
// enabling stay Qt's.
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? ShownText() : name;
        }
        if (kind == QAccessible::Description) {
            return widget()->accessibleDescription();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (const auto* control = dynamic_cast<const Control<QWidget>*>(widget());
            control != nullptr && control->AccessibleHidden()) {
            state.invisible = true;
        }
        return state;
    }

protected:
    // What the control shows, for a control without a name of its own.
    virtual QString ShownText() const { return {}; }
};

// A label reads its caption; one that takes clicks (an element cell) is a
// button.
class LabelAccessible : public ControlAccessible {
public:
    explicit LabelAccessible(Label* label) : ControlAccessible(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return label()->Click ? QAccessible::Button : QAccessible::StaticText;
    }

    QStringList actionNames() const override {
        QStringList names = ControlAccessible::actionNames();
        if (label()->Click) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            ControlAccessible::doAction(action);
            return;
        }
        if (!TakesClicks()) {
            return;
        }
        // Later, from the event loop: a press that opens a modal box must not
        // hold the client's call until the box is closed.
        QMetaObject::invokeMethod(
            label(),
            [target = QPointer<Label>(label())] {
                if (target && target->Click) {
                    target->Click();
                }
            },
            Qt::QueuedConnection);
    }

protected:
    QString ShownText() const override { return label()->Caption().trimmed(); }

    // As for the pointer: a hidden or disabled control takes no click.
    bool TakesClicks() const { return !widget()->isHidden() && widget()->isEnabled(); }

private:
    Label* label() const { return static_cast<Label*>(widget()); }
};

// An image that takes clicks is a button named by its tool tip; others are
// pictures.
class ImageAccessible : public ControlAccessible {
public:
    explicit ImageAccessible(Image* image) : ControlAccessible(image, QAccessible::Graphic) {}

    QAccessible::Role role() const override {
        return Pressable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override {
        QStringList names = ControlAccessible::actionNames();
        if (Pressable()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            ControlAccessible::doAction(action);
            return;
        }
        if (widget()->isHidden() || !widget()->isEnabled()) {
            return;
        }
        QMetaObject::invokeMethod(
            image(),
            [target = QPointer<Image>(image())] {
                if (!target) {
                    return;
                }
                if (target->Press) {
                    target->Press();
                } else if (target->Click) {
                    target->Click();
                }
            },
            Qt::QueuedConnection);
    }

protected:
    QString ShownText() const override { return image()->ToolTipText(); }

private:
    Image* image() const { return static_cast<Image*>(widget()); }
    bool Pressable() const { return image()->Press || image()->Click; }
};

class PictureBoxAccessible : public ControlAccessible {
public:
    explicit PictureBoxAccessible(PictureBox* box) : ControlAccessible(box, QAccessible::Pane) {}

    // A box whose showing is announced is read as a notification is: its
    // name and texts as soon as it appears.
    QAccessible::Role role() const override {
        return static_cast<const PictureBox*>(widget())->Announced() ? QAccessible::Notification
                                                                     : QAccessible::Pane;
    }
};

// Decoration, left out of what is read: the table's meaning is in its cells.
class DecorationAccessible : public ControlAccessible {
public:
    explicit DecorationAccessible(QWidget* widget)
        : ControlAccessible(widget, QAccessible::Graphic) {}

    QAccessible::State state() const override {
        QAccessible::State state = ControlAccessible::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* CreateInterface(const QString& /*className*/, QObject* object) {
    // The adapter's controls carry no meta-object of their own, so they are
    // told apart by their C++ type rather than by class name.
    if (auto* label = dynamic_cast<Label*>(object)) {
        return new LabelAccessible(label);
    }
    if (auto* image = dynamic_cast<Image*>(object)) {
        return new ImageAccessible(image);
    }
    if (auto* box = dynamic_cast<PictureBox*>(object)) {
        return new PictureBoxAccessible(box);
    }
    if (auto* frame = dynamic_cast<Frame*>(object)) {
        return new ControlAccessible(frame, QAccessible::Grouping);
    }
    if (dynamic_cast<Shape*>(object) != nullptr || dynamic_cast<Line*>(object) != nullptr) {
        return new DecorationAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(CreateInterface);
        return true;
    }();
    (void)installed;
}

void NotifyNameChanged(QWidget& control) {
    if (QAccessible::isActive()) {
        QAccessibleEvent event(&control, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace platform
