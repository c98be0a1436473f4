#include "ui/access/SpokenFocus.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace zenvara {

SpokenFocus::SpokenFocus(QWidget& board) : QObject(&board) {
    for (const char* name : {"LblQuestion", "Imafa", "Imacorrect", "Imaincorrect", "Lblpafin", "Imagraph"})
        if (QWidget* control = board.findChild<QWidget*>(QString::fromLatin1(name)))
            control->installEventFilter(this);
}

// Once the handler that showed the control has set the texts beside it.
bool SpokenFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show)
        return false;
    QTimer::singleShot(0, this, [control = QPointer<QWidget>(static_cast<QWidget*>(watched))] {
        if (!control || !control->isVisible())
            return;
        // Focused again, it is spoken again.
        if (control->hasFocus())
            control->clearFocus();
        control->setFocus(Qt::OtherFocusReason);
    });
    return false;
}

} // namespace zenvara
