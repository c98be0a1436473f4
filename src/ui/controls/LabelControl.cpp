#include "ui/controls/LabelControl.h"

#include "game/BoardModel.h"
#include "ui/controls/ControlLook.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace zenvara {

QStringList labelParagraphs(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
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

void LabelControl::apply(const ControlView& view, double zoom) {
    zoom_ = zoom;
    placeControl(*this, view, zoom);
    if (style_.framed)
        setLineWidth(qRound(zoom));
    setText(view.text);
    setFont(boardFont(view.fontSize > 0 ? view.fontSize : defaultPoints_));
    const bool opaque = style_.opaque || view.opaque;
    setAutoFillBackground(opaque);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, windowsColour(view.foreColor));
    if (opaque)
        colours.setColor(QPalette::Window, windowsColour(view.backColor));
    setPalette(colours);
    if (style_.sizedToText)
        resize((QSizeF(sizeHint()) * zoom).toSize());
}

// Lays out each paragraph of the text into lines LinePitch apart, with the
// baseline where the font's ascent and descent, scaled to the pitch, meet.
// The block of lines is aligned in the label as its vertical alignment says;
// text that does not fit is cut at the label's edge, never elided.
void LabelControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    if (text().isEmpty())
        return;
    const QRectF area(QRectF(contentsRect()).topLeft() / zoom_, QSizeF(contentsRect().size()) / zoom_);
    painter.scale(zoom_, zoom_);
    const QFontMetricsF metrics(font());
    const qreal pitch = font().pixelSize() * LabelLinePitch;
    const qreal baseline = pitch * metrics.ascent() / (metrics.ascent() + metrics.descent());

    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setTextDirection(layoutDirection());
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    qreal height = 0;
    for (const QString& paragraph : labelParagraphs(text())) {
        auto& layout = paragraphs.emplace_back(std::make_unique<QTextLayout>(paragraph, font()));
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, height + baseline - line.ascent()));
            height += pitch;
        }
        layout->endLayout();
    }

    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += area.height() - height;
    painter.setPen(palette().color(QPalette::WindowText));
    for (const auto& layout : paragraphs)
        layout->draw(&painter, QPointF(area.left(), top));
}

} // namespace zenvara
