// Fuzzes the saved-level file: any bytes as save.txt through ReadLevel, and the save of any
// count it accepts read back by ReadLevel.
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/number_text.h"
#include "game/trap_field.h"
#include "store/level_text.h"
#include "store/saved_level.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace veskor;

const QString& SaveTxt()
{
    static QTemporaryDir folder; // one folder for the whole run, removed at exit
    static const QString path = folder.filePath(QStringLiteral("save.txt"));
    return path;
}

void WriteFile(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
               static_cast<qint64>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString& path = SaveTxt();
    WriteFile(path, data, size);
    const LevelReading reading = ReadLevel(path);

    // The loader sees the file's first kLevelPrefixBytes and whether more follows.
    const std::size_t shown = size < kLevelPrefixBytes ? size : kLevelPrefixBytes;
    const LevelReading expected =
        ParseLevel(std::string_view(reinterpret_cast<const char*>(data), shown), size > shown);
    FUZZ_CHECK(reading.fault == expected.fault && reading.count == expected.count);
    if (!reading)
        return 0;

    // Saving the accepted level writes its caption, which loads as that caption reads; a
    // caption shown rounded past the largest count ("16777220") is not written at all.
    const std::string caption = NumberText(reading.count);
    const std::optional<float> shownCount = LeadingNumber(caption);
    const bool saved = bool(SaveLevel(path, QString::fromStdString(caption)));
    FUZZ_CHECK(saved == (*shownCount <= kMaxTrapCount));
    const LevelReading back = ReadLevel(path);
    if (saved)
        FUZZ_CHECK(back && back.count == *shownCount);
    else
        FUZZ_CHECK(back && back.count == reading.count); // the file is as it was
    return 0;
}
