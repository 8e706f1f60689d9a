#pragma once

#include "support/AppDriver.h"

#include <QRandomGenerator>

namespace korvessa {

/// Uses the app at random, at any moment, while the server fails, stalls and garbles answers at random.
class RandomUser {
public:
    RandomUser(AppDriver& driver, quint32 seed);

    /// Makes that many inputs under a faulty server, which is sound again afterwards.
    void play(int inputs);

    /// The states whose pages have been on the screen.
    const QSet<QString>& visited() const { return visited_; }

private:
    void makeInput();
    void tapSomething();
    void useMenu();
    void pause();

    int below(int limit) { return random_.bounded(limit); }
    QPointF anywhere();

    AppDriver& driver_;
    QRandomGenerator random_;
    QSet<QString> visited_;
};

} // namespace korvessa
