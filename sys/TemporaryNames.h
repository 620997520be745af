#pragma once
// The names of the temporary files that new contents are written to before
// they take a file's place: ".kvadrola-<process id>-<n>.tmp" in the file's
// own folder, so that putting one in place is a rename within the folder.
#include <QByteArray>
#include <functional>

// How many names a writer tries before it gives up: names left by an earlier
// process of the same id are passed over.
inline constexpr int TemporaryNamesTried = 1000;

// The next path to try for a temporary file beside `target`.
QByteArray NextTemporaryPath(const QByteArray& target);

// Calls `visit` with the path of each regular file in `folder` that bears a
// name NextTemporaryPath gives.
void ForEachTemporaryFile(const QByteArray& folder, const std::function<void(const QByteArray&)>& visit);
