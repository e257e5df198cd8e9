#pragma once

#include <QPushButton>
#include <functional>

/// What a button shows. Pictures are file names.
struct Face {
    QString caption;
    QString picture;
    QString tooltip;
    QString disabled_picture;
    /// Shown while the pointer or the focus is on the button.
    QString highlighted_picture;
    /// The installed picture is the whole face, and the caption serves only its stand-in.
    bool picture_only = false;
    /// With this picture the face is three: it shows from any change of the focus until the pointer next
    /// comes.
    QString focused_picture;
};

/// A hover image pair. The highlighted picture is the resting one's name with an underscore added.
Face hover_face(const QString& word, const QString& resting_picture, const QString& tooltip = {});

/// A combo-look image pair: the face of a button that opens a look-up.
Face combo_face(const QString& tooltip, const QString& on = "vur_combo_on.bmp",
                const QString& off = "vur_combo_off.bmp");

class Button : public QPushButton {
public:
    Button(const QString& name, const Face& face, std::function<void()> action = {});

    void on_click(std::function<void()> action) { action_ = std::move(action); }
    /// Shows the disabled picture on a button that still answers, if only to say what is missing.
    void set_dimmed(bool dimmed);

private:
    bool event(QEvent* event) override;

    std::function<void()> action_;
    QIcon resting_;
    QIcon highlighted_;
    QIcon focused_;
    bool dimmed_ = false;
};
