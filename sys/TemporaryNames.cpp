/*
 * Gives out and recognises the names of temporary files. NextTemporaryPath builds a name from the
 * process id and a counter shared by the whole process, and ForEachTemporaryFile lists a folder
 * and keeps the regular files whose names IsTemporaryName accepts. Both sides take the name's
 * start and end from the same two constants, so what one writes the other finds.
 */
#include "sys/TemporaryNames.h"

#include "sys/Folder.h"
#include "sys/NativePath.h"
#include "sys/PathParts.h"

#include <QCoreApplication>
#include <QList>
#include <algorithm>
#include <atomic>

namespace {

constexpr char TemporaryStart[] = ".kvadrola-";
constexpr char TemporaryEnd[] = ".tmp";

bool IsNumber(const QByteArray& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Between start and end there must be exactly two runs of digits: ".kvadrola-12-3.tmp" leaves
// "12-3" and passes, while "12", "12-" and "1-2-3" are refused.
bool IsTemporaryName(const QByteArray& name) {
    const qsizetype start = sizeof TemporaryStart - 1;
    const qsizetype end = sizeof TemporaryEnd - 1;
    if (name.size() <= start + end || !name.startsWith(TemporaryStart) || !name.endsWith(TemporaryEnd))
        return false;
    const QList<QByteArray> numbers = name.sliced(start, name.size() - start - end).split('-');
    return numbers.size() == 2 && IsNumber(numbers[0]) && IsNumber(numbers[1]);
}

}  // namespace

QByteArray NextTemporaryPath(const QByteArray& target) {
    // Atomic, so that threads asking at once get different numbers.
    static std::atomic<unsigned> counter{0};
    const QByteArray name = TemporaryStart + QByteArray::number(QCoreApplication::applicationPid()) + '-' +
                            QByteArray::number(counter++) + TemporaryEnd;
    return InFolder(FolderOfPath(target), name);
}

void ForEachTemporaryFile(const QByteArray& folder, const std::function<void(const QByteArray&)>& visit) {
    // The listing is complete before the first visit, so `visit` may remove the file it is given.
    // A folder that cannot be listed gets no visits.
    std::vector<FolderEntry> entries;
    if (!ListFolder(FromNativePath(folder), entries))
        return;
    for (const FolderEntry& entry : entries) {
        const QByteArray name = ToNativePath(entry.name);
        if (entry.kind == EntryKind::RegularFile && IsTemporaryName(name))
            visit(InFolder(folder, name));
    }
}
