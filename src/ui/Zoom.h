// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <optional>

namespace zenvara {

// How much larger than designed the game's windows are drawn: 1 (the
// design's own size) to 3, for a classroom projector, as far as the screen
// has room. Every window scales its
// whole content by the factor, so the layout stays that of factor 1.
class Zoom : public QObject {
    Q_OBJECT
public:
    static constexpr double Smallest = 1.0;
    static constexpr double Largest = 3.0;
    // The property that keeps on a widget the factor it is drawn at, for
    // the styles that draw it.
    static constexpr char Property[] = "zoomFactor";

    // A factor written as a number within [Smallest, Largest], as on the command line.
    static std::optional<double> parse(const QString& text);

    double factor() const { return factor_; }

    // Sets a factor within [Smallest, Largest]; false (and no change) outside
    // it. A factor larger than the screen has room for stops at the room.
    bool set(double factor);
    // The largest factor at which the windows fit the screen they are on
    // (never below Smallest); a larger factor in use comes down to it.
    void setRoom(double largest);
    double room() const { return room_; }
    // One step of a quarter up or down, within the limits; back to 1.
    void stepIn();
    void stepOut();
    void reset() { set(Smallest); }

signals:
    void changed();
    // A factor asked for was cut to the screen's room.
    void limitedByScreen();

private:
    double factor_ = Smallest;
    double room_ = Largest;
};

} // namespace zenvara
