#include "util/Numbers.h"

qint32 MaxOf(std::initializer_list<qint32> values) {
    qint32 greatest = *values.begin();
    for (qint32 value : values)
        if (value > greatest)
            greatest = value;
    return greatest;
}

qint32 MinOf(std::initializer_list<qint32> values) {
    qint32 least = *values.begin();
    for (qint32 value : values)
        if (value < least)
            least = value;
    return least;
}
