// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/access/AccessibleImage.h"

#include "platform/widgets/Image.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

namespace Platform {
namespace {

// One part of the picture: a list item of the control's list, named by the control's owner.
class TPartAccessible : public QAccessibleInterface {
  public:
    TPartAccessible(TImage* owner, int index) : image(owner), part(index) {}

    // Asked afresh on each call: the QPointer turns null once the control is destroyed, and Count
    // may have shrunk since this part was made. With Count 3, parts 0 to 2 are valid.
    bool isValid() const override { return image && part < image->Parts.Count; }
    // A part is no QObject, so it is registered by interface and events name it by the control and
    // its index.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return image ? image->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(image);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        // Only Name is answered. An empty std::function throws when called, so Name is tested
        // first, as Area is in rect().
        if (t != QAccessible::Name || !isValid() || !image->Parts.Name) return QString();
        return image->Parts.Name(part);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid() || !image->Parts.Area) return QRect();
        const QRect area = image->Parts.Area(part);
        // Area is in the control's pixels, so only the corner is mapped: a 30 by 30 area at (10,
        // 20) in a control at (100, 200) on the screen gives (110, 220), still 30 by 30.
        return QRect(image->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        // Parts.Focused keeps its value while the keyboard is elsewhere, so the control's own
        // focus counts too.
        state.focused = image->hasFocus() && image->Parts.Focused == part;
        // A Selected of -1 matches no part, as indexes start at 0.
        state.selected = image->Parts.Selected == part;
        state.invisible = !image->isVisible();
        return state;
    }

  private:
    QPointer<TImage> image;
    int part;
};

// The control itself: a list of its parts when it has any, a picture otherwise.
class TImageAccessible : public QAccessibleWidget {
  public:
    explicit TImageAccessible(TImage* control) : QAccessibleWidget(control), image(control) {}
    ~TImageAccessible() override {
        // An id of 0 marks a part that was never asked for and so has no interface to delete.
        for (QAccessible::Id id : partIds)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::Role role() const override {
        // Count is read at each call, so the role follows the parts as they come and go.
        return image->Parts.Count > 0 ? QAccessible::List : QAccessible::Graphic;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = image->focusPolicy() != Qt::NoFocus;
        return state;
    }
    int childCount() const override { return image->Parts.Count; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= image->Parts.Count) return nullptr;
        // Parts are made when first asked for: if child 5 comes first, six slots exist and five of
        // them stay 0. The reference below is taken after the resize, which may move the elements.
        if (partIds.size() <= size_t(index)) partIds.resize(size_t(index) + 1, 0);
        QAccessible::Id& id = partIds[size_t(index)];
        // Qt's cache owns what is registered there, until this list deletes it.
        if (!id)
            id = QAccessible::registerAccessibleInterface( // NOLINT(*NewDeleteLeaks)
                new TPartAccessible(image, index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Searches only the parts made so far, which are the only ones a caller can hold.
        for (size_t i = 0; i < partIds.size(); ++i)
            if (partIds[i] && QAccessible::accessibleInterface(partIds[i]) == child) return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point comes in screen pixels, while Area answers in the control's.
        const QPoint local = image->mapFromGlobal(QPoint(x, y));
        // Where areas overlap, the lowest index wins; without Area the loop ends at once.
        for (int part = 0; part < image->Parts.Count && image->Parts.Area; ++part)
            if (image->Parts.Area(part).contains(local)) return child(part);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!image->hasFocus()) return nullptr;
        // A Focused outside the range gives null through child().
        return image->Parts.Count > 0 ? child(image->Parts.Focused)
                                      : const_cast<TImageAccessible*>(this);
    }

  private:
    TImage* image;
    // Mutable because child() is const and still fills it.
    mutable std::vector<QAccessible::Id> partIds;
};

void SendForPart(TImage& image, QAccessible::Event type, int part) {
    // The range test also covers a control without parts, whose Focused is 0 by default.
    if (!QAccessible::isActive() || part < 0 || part >= image.Parts.Count) return;
    QAccessibleEvent event(&image, type);
    event.setChild(part);
    QAccessible::updateAccessibility(&event);
}

} // namespace

QAccessibleInterface* MakeImageAccessible(TImage* image) {
    return new TImageAccessible(image);
}

void TellFocusedPart(TImage& image) {
    // Without the keyboard focus a change of Focused is not told.
    if (image.hasFocus()) SendForPart(image, QAccessible::Focus, image.Parts.Focused);
}

void TellPartRenamed(TImage& image, int part) {
    SendForPart(image, QAccessible::NameChanged, part);
}

void TellPartSelection(TImage& image, int part) {
    if (!QAccessible::isActive() || part < 0 || part >= image.Parts.Count) return;
    // These bits say which states changed, not their new values, so selecting and deselecting send
    // the same event. The listener reads the value from state(), so Parts.Selected must be set
    // before this call.
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(&image, changed);
    event.setChild(part);
    QAccessible::updateAccessibility(&event);
}

} // namespace Platform
