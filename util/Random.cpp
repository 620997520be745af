/*
 * Draws from Qt's shared global generator; limit must be above 0.
 */
#include "util/Random.h"

#include <QRandomGenerator>

int RandomBelow(int limit) {
    return int(QRandomGenerator::global()->bounded(limit));
}
