// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/LabelControl.h"

#include "game/BoardModel.h"
#include "ui/controls/CarriedLabelLooks.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/KeptLabels.h"

#include <QPainter>

namespace zenvara {

// A plain scan: a regular expression here was compiled inside the board's
// first frame.
QStringList labelParagraphs(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.sliced(start));
    return lines;
}

LabelControl::LabelControl(const LabelStyle& style, double defaultPoints, QWidget* parent)
    : QLabel(parent), style_(style), defaultPoints_(defaultPoints) {
    // Question texts come from data files; never read them as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(style.alignment);
    setWordWrap(style.wordWrap);
    if (style.framed)
        setFrameStyle(QFrame::Box | QFrame::Plain);
}

// Touches only what the view changes: the credit labels change colour about
// twice a second, and that should cost one small repaint and nothing more.
void LabelControl::apply(const ControlView& view, double zoom) {
    zoom_ = zoom;
    if (style_.framed && lineWidth() != qRound(zoom))
        setLineWidth(qRound(zoom));
    if (view.text != text()) {
        setText(view.text);
        emit textReplaced();
    }
    const double points = view.fontSize > 0 ? view.fontSize : defaultPoints_;
    if (points != points_) {
        points_ = points;
        setFont(boardFont(points, style_.face));
    }
    const bool opaque = style_.opaque || view.opaque;
    if (autoFillBackground() != opaque)
        setAutoFillBackground(opaque);
    const QColor text = windowsColour(view.foreColor);
    const QColor back = windowsColour(view.backColor);
    if (text != textColour_) {
        textColour_ = text;
        if (paintedBy_ && paintedBy_->paintsLabels())
            paintedBy_->recoloured(*this);
        else
            update();
    }
    // The palette paints only an opaque label's ground and a frame. A palette
    // change costs more than the repaint it causes, so the credit labels,
    // transparent and unframed, change colour without one.
    const bool palettePaints = opaque || style_.framed;
    if (palettePaints && (palette().color(QPalette::WindowText) != text ||
                          (opaque && palette().color(QPalette::Window) != back))) {
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, text);
        if (opaque)
            colours.setColor(QPalette::Window, back);
        setPalette(colours);
    }
    // Placed once at its final size: a label sized to its text never passes
    // through the model's size on the way. A size the program carries spares
    // the measuring of the text, and the loading of its font, at start.
    QRect place = pixelRect(view, zoom);
    if (style_.sizedToText)
        place.setSize(sizeForText(zoom));
    placeControl(*this, view, place);
}

// The size of a label sized to its text: the one carried for it, or its
// text measured. Found once for each text, font and zoom factor: the credit
// labels come here at each change of colour.
QSize LabelControl::sizeForText(double zoom) {
    const SizedFor wanted{text(), points_, zoom};
    if (!(sizedFor_ == wanted)) {
        const std::optional<QSize> carried = carriedLabelSize(wanted.text, font(), zoom);
        sizedFor_ = wanted;
        sizedSize_ = carried ? *carried : (QSizeF(sizeHint()) * zoom).toSize();
    }
    return sizedSize_;
}

// Lays out each paragraph of the text into lines LabelLinePitch apart, with the
// baseline where the font's ascent and descent, scaled to the pitch, meet.
void LabelControl::layOut(const Shape& shape) {
    shaped_ = shape;
    paragraphs_.clear();
    height_ = 0;
    const QFontMetricsF metrics(shape.font);
    const qreal pitch = shape.font.pixelSize() * LabelLinePitch;
    const qreal baseline = pitch * metrics.ascent() / (metrics.ascent() + metrics.descent());
    QTextOption option(shape.alignment & Qt::AlignHorizontal_Mask);
    option.setTextDirection(shape.direction);
    option.setWrapMode(shape.wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    for (const QString& paragraph : labelParagraphs(shape.text)) {
        auto& layout = paragraphs_.emplace_back(std::make_unique<QTextLayout>(paragraph, shape.font));
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(shape.width);
            line.setPosition(QPointF(0, height_ + baseline - line.ascent()));
            height_ += pitch;
        }
        layout->endLayout();
    }
}

void LabelControl::paintEvent(QPaintEvent* event) {
    if (paintedBy_ && paintedBy_->paintsLabels()) {
        // Where this paint goes: the window's backing store, or the image of
        // a grab; the widget's origin lies at -offset on it.
        QPoint offset;
        QPaintDevice* target = redirected(&offset);
        paintedBy_->paintLabel(*this, target, -offset, event->region());
        return;
    }
    QPainter painter(this);
    if (style_.framed)
        drawFrame(&painter);
    paintText(painter);
}

// The block of lines is aligned in the label as its vertical alignment says;
// text that does not fit is cut at the label's edge, never elided.
void LabelControl::paintText(QPainter& painter) {
    if (text().isEmpty())
        return;
    const QRectF area(QRectF(contentsRect()).topLeft() / zoom_, QSizeF(contentsRect().size()) / zoom_);
    const Shape shape{text(), font(), area.width(), alignment(), wordWrap(), layoutDirection()};
    if (!(shape == shaped_))
        layOut(shape);

    painter.save();
    painter.scale(zoom_, zoom_);
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - height_) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += area.height() - height_;
    painter.setPen(textColour_);
    for (const auto& layout : paragraphs_)
        layout->draw(&painter, QPointF(area.left(), top));
    painter.restore();
}

} // namespace zenvara
