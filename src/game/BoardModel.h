#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

namespace zenvara {

// What one control shows now. Positions are in twips, colours are 0x00BBGGRR
// values, a font size of 0 means the form's default font.
struct ControlView {
    bool visible = true;
    bool enabled = true;
    QString picture; // a name in the picture store
    QString text;    // caption or label text; a form's caption
    quint32 foreColor = 0;
    quint32 backColor = 0;
    double fontSize = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int count = 0;       // poll columns: how many slices are shown, from the bottom
    bool opaque = false; // a label paints its back colour
};

// The board model: for every control of every window, by its control name,
// what the player sees. The game writes it; the windows observe it and
// repaint; tests read it. Arrays of controls are named "Imamo(3)", "Lblg(0)".
class BoardModel : public QObject {
    Q_OBJECT
public:
    BoardModel();

    // Registers a control with its look as designed.
    void add(const QString& name, const ControlView& view);
    const ControlView& operator[](const QString& name) const;
    bool contains(const QString& name) const { return controls_.contains(name); }
    const QStringList& names() const { return order_; }

    void setVisible(const QString& name, bool visible);
    void setEnabled(const QString& name, bool enabled);
    void setPicture(const QString& name, const QString& picture);
    void setText(const QString& name, const QString& text);
    void setForeColor(const QString& name, quint32 color);
    void setBackColor(const QString& name, quint32 color);
    void setFontSize(const QString& name, double points);
    void setLeft(const QString& name, int twips);
    void setTop(const QString& name, int twips);
    void setSize(const QString& name, int widthTwips, int heightTwips);
    void setCount(const QString& name, int count);
    void setOpaque(const QString& name, bool opaque);

    static QString indexed(const QString& array, int index);

signals:
    void changed(const QString& name);

private:
    ControlView& at(const QString& name);
    template <typename T> void assign(const QString& name, T ControlView::*field, const T& value);

    QHash<QString, ControlView> controls_;
    QStringList order_;
};

} // namespace zenvara
