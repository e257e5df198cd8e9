/*
 * Builds push buttons whose face is a picture, or a caption where the picture is not installed,
 * and changes the picture as the pointer and the focus come and go. The constructor prepares the
 * icons from a Face; event() and set_dimmed() then choose among them. A click runs the stored
 * action inside guarded(), and the action is looked up at that moment, so on_click() may replace
 * it later.
 */
#include "common/ui/button.h"

#include "common/ui/messages.h"
#include "common/ui/notice.h"
#include "common/ui/pictures.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

/// A letter, digit or sign typed as if into a box. Space presses the button, and access keys come with Alt.
bool typed_into(const QKeyEvent* key) {
    // Shift is not among the excluded modifiers, so capitals count. Enter, Tab and the arrows give
    // no printable text and fall through.
    const QString text = key->text();
    return !text.isEmpty() && text.front().isPrint() && !text.front().isSpace() &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

Face hover_face(const QString& word, const QString& resting_picture, const QString& tooltip) {
    // "a.bmp" is highlighted as "a_.bmp". Every dot is replaced, so the name must hold just one.
    return {.caption = word,
            .picture = resting_picture,
            .tooltip = tooltip.isEmpty() ? QString(word).remove('&') : tooltip,
            .highlighted_picture = QString(resting_picture).replace(".", "_."),
            .picture_only = true};
}

Face combo_face(const QString& tooltip, const QString& on, const QString& off) {
    return {.picture = on, .tooltip = tooltip, .disabled_picture = off, .picture_only = true};
}

Button::Button(const QString& name, const Face& face, std::function<void()> action)
    : action_(std::move(action)), resting_(picture(face.picture)) {
    setObjectName(name);
    setToolTip(face.tooltip);
    setAutoDefault(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    if (const QPixmap off = installed_picture(face.disabled_picture); !off.isNull()) {
        resting_.addPixmap(off, QIcon::Disabled);
    }
    const QPixmap on = installed_picture(face.highlighted_picture);
    highlighted_ = on.isNull() ? resting_ : QIcon(on);
    focused_ = installed_picture(face.focused_picture);
    setIcon(resting_);

    const QPixmap installed = installed_picture(face.picture);
    setIconSize(installed.isNull() ? QSize(22, 22) : installed.size());
    if (face.picture_only && !installed.isNull()) {
        setProperty("faceless", true);
        // Without a text Qt finds no access key, so it is taken from the caption here: "&Editar"
        // still answers to Alt+E.
        setShortcut(QKeySequence::mnemonic(face.caption));
    } else {
        setText(face.caption);
        setProperty("compact", face.caption.isEmpty());
    }

    connect(this, &QPushButton::clicked, this, [this] {
        if (action_) guarded(window(), action_);
    });
}

void Button::set_dimmed(bool dimmed) {
    dimmed_ = dimmed;
    setIcon(dimmed ? QIcon(resting_.pixmap(iconSize(), QIcon::Disabled)) : resting_);
}

// The picture follows the last of these events, whichever it is.
bool Button::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && typed_into(static_cast<QKeyEvent*>(event)))
        passing_notice("El cursor está en un botón: lo que escribe no va a ninguna casilla.");
    // Returning before the icon changes keeps the disabled picture in place under the pointer and
    // the focus.
    if (dimmed_) return QPushButton::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::FocusIn) setIcon(highlighted_);
    if (type == QEvent::Leave || type == QEvent::FocusOut) setIcon(resting_);
    if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && !focused_.isNull()) setIcon(focused_);
    return QPushButton::event(event);
}
