#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QWidget;

namespace zenvara {

class Game;

// Forwards the pointer on the watched widgets to the game, by control name:
// a left click (press and release on the same control) and every move.
class ControlInput : public QObject {
    Q_OBJECT
public:
    ControlInput(Game& game, QObject* parent);

    void watch(QWidget* widget, const QString& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Game& game_;
    QHash<const QObject*, QString> controls_;
    QString pressed_;
};

} // namespace zenvara
