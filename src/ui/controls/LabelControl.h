// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/ControlLook.h"

#include <QColor>
#include <QLabel>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace zenvara {

class KeptLabels;
struct ControlView;

// The design's labels are as high as the Windows fonts' lines of about 1.2 em
// (11 px at 8.25 pt in a 13 px line). The board font's own line spacing is
// 1.76 em, room for stacked vowel marks that the game's texts do not use; with
// it the three lines of the walk-away question would not fit their label. So
// lines are set 1.2 em apart.
constexpr qreal LabelLinePitch = 1.2;

// How a label is drawn; the model does not say, the board's design does.
struct LabelStyle {
    // Most labels are transparent: their back colour is never painted, unless
    // the model makes them opaque.
    bool opaque = false;
    // A one-pixel frame in the text colour.
    bool framed = false;
    bool wordWrap = false;
    // Sized to its text at the model's place; the model's size is ignored.
    bool sizedToText = false;
    Qt::Alignment alignment = Qt::AlignCenter;
    Face face = Face::Board;
};

// The lines of a label's text as its author broke them: a CR LF pair, a CR
// alone and an LF alone each end a line. Long lines may wrap further.
QStringList labelParagraphs(const QString& text);

// A label control: the model's text in the board's font, size and colours.
// Its lines are set closer than the font's own line spacing, as the design's
// label heights expect (see layOut). At a zoom factor the text is laid out at
// the design's size and drawn scaled, so it wraps the same way at every
// factor and stays sharp. The text is shaped once and kept until its text,
// font, width or alignment changes: a change of colour, which the credit
// labels see every second, only paints the kept lines again.
class LabelControl : public QLabel {
    Q_OBJECT
public:
    // `defaultPoints` is the window's font size, for a model font size of 0.
    LabelControl(const LabelStyle& style, double defaultPoints, QWidget* parent);

    void apply(const ControlView& view, double zoom);
    // Paints the text, without the frame, with `painter` in this label's
    // coordinates; also for a widget that draws this label over its own
    // background (see KeptLabels).
    void paintText(QPainter& painter);
    double zoom() const { return zoom_; }
    // The colour the text is painted in.
    QColor textColour() const { return textColour_; }
    // Leaves this label's painting to `kept`, which draws it together with
    // the labels it overlaps (see KeptLabels).
    void setPaintedBy(KeptLabels* kept) { paintedBy_ = kept; }

signals:
    // The model gave the label another text.
    void textReplaced();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the lines were laid out for; a different one lays them out anew.
    struct Shape {
        QString text;
        QFont font;
        qreal width = 0; // at the design's size
        Qt::Alignment alignment;
        bool wordWrap = false;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool operator==(const Shape&) const = default;
    };
    void layOut(const Shape& shape);
    QSize sizeForText(double zoom);

    // The text, font size and zoom a label sized to its text was last sized for.
    struct SizedFor {
        QString text;
        double points = 0;
        double zoom = 0;
        bool operator==(const SizedFor&) const = default;
    };

    const LabelStyle style_;
    const double defaultPoints_;
    KeptLabels* paintedBy_ = nullptr;
    double zoom_ = 1.0;
    QColor textColour_;
    double points_ = 0; // the font size in force
    Shape shaped_;
    std::vector<std::unique_ptr<QTextLayout>> paragraphs_;
    qreal height_ = 0; // of all lines together, at the design's size
    SizedFor sizedFor_;
    QSize sizedSize_;
};

} // namespace zenvara
