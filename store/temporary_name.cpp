// Temporary save files' names, like QSaveFile's: the same on every system.
#include "store/save_leftovers.h"

#include <random>

namespace veskor {

namespace {

constexpr int kRandomChars = 6;
constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool IsLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

QByteArray TemporaryName(const QByteArray& name)
{
    // Seeded once per process; CreateTemporary's retries after a name clash draw further along the
    // same sequence.
    static std::mt19937 random{std::random_device{}()};
    // Both bounds are inclusive: sizeof kChars is 63 with the closing NUL, so 61 picks the last
    // character, '9'.
    std::uniform_int_distribution<int> pick(0, int(sizeof kChars) - 2);
    QByteArray temporary = name + '.';
    for (int i = 0; i < kRandomChars; ++i)
        temporary += kChars[pick(random)];
    return temporary;
}

bool IsTemporaryName(const QByteArray& entry, const QByteArray& name)
{
    // For save.txt an entry must have 8 + 1 + 6 = 15 bytes, so save.txt.bak, with 12, fails here.
    if (entry.size() != name.size() + 1 + kRandomChars || !entry.startsWith(name + '.'))
        return false;
    for (qsizetype i = name.size() + 1; i < entry.size(); ++i)
        if (!IsLetterOrDigit(entry[i]))
            return false;
    return true;
}

} // namespace veskor
