#pragma once

#include <QString>
#include <QWidget>

namespace zenvara {

class PictureStore;
struct ControlView;

// A picture control: paints the store's picture of its current name over its
// whole area, at the screen's device pixel ratio. An empty name paints nothing.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    PictureControl(const PictureStore& pictures, QWidget* parent);

    void apply(const ControlView& view);
    void setPicture(const QString& name);
    const QString& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PictureStore& pictures_;
    QString picture_;
};

} // namespace zenvara
