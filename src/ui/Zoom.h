#pragma once

#include <QObject>
#include <optional>

namespace zenvara {

// How much larger than designed the game's windows are drawn: 1 (the
// design's own size) to 3, for a classroom projector. Every window scales its
// whole content by the factor, so the layout stays that of factor 1.
class Zoom : public QObject {
    Q_OBJECT
public:
    static constexpr double Smallest = 1.0;
    static constexpr double Largest = 3.0;

    // A factor written as a number within [Smallest, Largest], as on the command line.
    static std::optional<double> parse(const QString& text);

    double factor() const { return factor_; }

    // Sets a factor within [Smallest, Largest]; false (and no change) outside it.
    bool set(double factor);
    // One step of a quarter up or down, within the limits; back to 1.
    void stepIn();
    void stepOut();
    void reset() { set(Smallest); }

signals:
    void changed();

private:
    double factor_ = Smallest;
};

} // namespace zenvara
