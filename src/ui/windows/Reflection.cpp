// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/Reflection.h"

#include "platform/TranslucentWindows.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <chrono>

namespace zenvara {

namespace {

Q_LOGGING_CATEGORY(reflectionLog, "zenvara.reflection", QtWarningMsg)

// Trace lines of the effect, silent unless the category's debug output is
// switched on (QT_LOGGING_RULES="zenvara.reflection.debug=true").
template <typename... Values> void Debug_Print(const Values&... values) {
    const QStringList parts{QVariant(values).toString()...};
    qCDebug(reflectionLog).noquote() << parts.join(QLatin1String(", "));
}

constexpr int FrameIntervalMs = 50;
// The popup's own opacity on top of each pixel's alpha.
constexpr qreal ConstantOpacity = 192.0 / 255.0;

ScreenRect screenRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// The image's rows read bottom-up: from its last line, one line back at a time.
CaptureView captureView(const QImage& image) {
    if (image.isNull())
        return {};
    return {image.width(), image.height(), image.constScanLine(image.height() - 1), -image.bytesPerLine()};
}
BufferView bufferView(QImage& image) {
    return {image.width(), image.height(), image.scanLine(image.height() - 1), -image.bytesPerLine()};
}

// Milliseconds since the system started.
qint64 clockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The window system remakes the popup's window when it is first shown, and
// Qt 6.4 on X11 then leaves the new window's input shape whole, so the strip
// would catch every click meant for the windows beneath it. Setting the flag
// afresh on the shown window gives it an empty input shape.
void passClicksThrough(QWindow& window) {
    window.setFlags(window.flags() & ~Qt::WindowTransparentForInput);
    window.setFlags(window.flags() | Qt::WindowTransparentForInput);
}

} // namespace

// The popup that shows the rendered buffer: premultiplied pixels, bytes in
// the order blue, green, red, alpha, which is how a 32-bit premultiplied
// QImage holds them on a little-endian machine.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);

class ReflectionWindow : public QWidget {
public:
    explicit ReflectionWindow(const QImage& buffer)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                               Qt::WindowDoesNotAcceptFocus),
          buffer_(buffer) {
        setObjectName(QStringLiteral("Reflection"));
        setWindowTitle(QStringLiteral("Reflection"));
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setOpacity(ConstantOpacity);
        painter.drawImage(QPoint(0, 0), buffer_);
    }

private:
    const QImage& buffer_;
};

Reflection::Reflection() {
    timer_.setInterval(FrameIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &Reflection::Timer_Proc);
}

Reflection::~Reflection() {
    Detach();
}

QWidget* Reflection::window() const {
    return window_.get();
}

std::optional<ReflectionError> Reflection::Attach(QWidget* window) {
    if (host_)
        return ReflectionError::onlyOneWindow();
    if (!window || !window->isWindow())
        return ReflectionError::notAWindow();
    host_ = window;
    waveTable();

    if (!translucentWindowsShow()) {
        host_ = nullptr;
        return ReflectionError::couldNotCreateWindow();
    }
    // Right below the window, as wide and as high as it, until the first frame places it.
    const QRect frame = host_->frameGeometry();
    window_ = std::make_unique<ReflectionWindow>(buffer_);
    window_->setGeometry(frame.left(), frame.top() + frame.height(), frame.width(), frame.height());
    window_->show();
    passClicksThrough(*window_->windowHandle());

    host_->installEventFilter(this);
    connect(host_, &QObject::destroyed, this, &Reflection::Detach);
    timer_.start();
    detaching_ = false;
    return std::nullopt;
}

void Reflection::Detach() {
    detaching_ = true;
    Debug_Print("Detach()...");
    if (!host_)
        return;
    timer_.stop();
    Debug_Print("Unsubclassing...");
    host_->removeEventFilter(this);
    disconnect(host_, &QObject::destroyed, this, &Reflection::Detach);
    Debug_Print("Destroying our window...");
    window_.reset();
    Debug_Print("Deleting graphics...");
    buffer_ = QImage();
    capture_ = QImage();
    host_ = nullptr;
    Debug_Print("Done");
}

// Each frame first makes sure the desktop still shows the popup: should the
// compositing manager stop, a translucent window turns black, so the effect
// ends as if it had never been started, and says why.
void Reflection::Timer_Proc() {
    if (detaching_)
        return;
    if (!translucentWindowsShow()) {
        Detach();
        emit stopped(ReflectionError::windowLost());
        return;
    }
    placeBelowHost();
}

void Reflection::placeBelowHost() {
    Place_Reflection(screenRect(host_->frameGeometry()));
}

bool Reflection::eventFilter(QObject* watched, QEvent* event) {
    if (!detaching_ && watched == host_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeBelowHost();
    return false;
}

void Reflection::Place_Reflection(const ScreenRect& window) {
    if (detaching_)
        return;
    const ScreenRect place = reflectionRect(window);
    window_->setGeometry(place.left, place.top, place.right - place.left, place.bottom - place.top);
    // On top of the other windows; the offscreen platform has no stacking to change.
    static const bool stacks = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (stacks)
        window_->raise();
    Update_Reflection();
}

void Reflection::Update_Reflection() {
    if (detaching_)
        return;
    if (!Ensure_Buffer(window_->size()))
        return;
    Render_Reflection(captureView(Grab_Window()), clockMs(), bufferView(buffer_));
    window_->repaint();
}

// A new buffer only when the size changes. When one cannot be made, there is
// none, the frame is not drawn and the next frame tries again.
bool Reflection::Ensure_Buffer(QSize size) {
    if (!buffer_.isNull() && buffer_.size() == size)
        return true;
    buffer_ = QImage();
    if (size.isEmpty())
        return false;
    buffer_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    return !buffer_.isNull();
}

// The window as it looks now, menu bar and content, in logical pixels: the
// pixels its backing store holds for the screen, read where they are, when
// they are held one to a logical pixel, 32 bits each; else the window is
// rendered afresh.
const QImage& Reflection::Grab_Window() {
    QBackingStore* const store = host_->backingStore();
    const auto* const shown = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (shown && shown->depth() == 32 && shown->devicePixelRatio() == 1 && shown->size() == host_->size())
        return *shown;
    if (capture_.size() != host_->size())
        capture_ = QImage(host_->size(), QImage::Format_RGB32);
    host_->render(&capture_, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return capture_;
}

} // namespace zenvara
