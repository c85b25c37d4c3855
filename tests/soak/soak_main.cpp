// The soak run: the real main window offscreen, tens of thousands of seeded random keys with trap
// hits and wins, every modal box answered, the picture windows and timers running. It checks the
// game's invariants after every key and prints the resident memory at start, after a warm-up and
// at the end. Usage: soak_run [KEYS [SEED]] (also VESKOR_SOAK_KEYS, VESKOR_SOAK_SEED).
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>

#include "bench/startup/process_stats.h"
#include "media/form2.h"
#include "store/data_folder.h"
#include "tests/soak/soak_player.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/offscreen_platform.h"
#include "ui/main/form1.h"

namespace {

long Setting(int argc, char** argv, int index, const char* env, long fallback)
{
    if (argc > index)
        return std::stol(argv[index]);
    if (const char* v = std::getenv(env))
        return std::stol(v);
    return fallback;
}

// The leak bound holds only without AddressSanitizer, whose quarantine keeps freed memory
// resident on purpose; under it LeakSanitizer is the check.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kBoundMemory = false;
#else
constexpr bool kBoundMemory = true;
#endif
// Each key allocates nothing that outlives it; the boxes and picture windows come and go. Qt's
// caches (fonts, glyphs, pixmaps) fill during the warm-up. 20 MB of growth after it is far more
// than any cache settles at and far less than one leaked picture window per trap hit would cost
// over a run (each holds a rendered picture of about 0.5 MB).
constexpr long kGrowthBoundKb = 20 * 1024;

} // namespace

int main(int argc, char** argv)
{
    veskor::testing::UseOffscreenPlatform();
    QApplication app(argc, argv);
    const long keys = Setting(argc, argv, 1, "VESKOR_SOAK_KEYS", 20000);
    const auto seed = static_cast<std::uint32_t>(
        Setting(argc, argv, 2, "VESKOR_SOAK_SEED", static_cast<long>(std::random_device{}())));
    std::printf("soak: %ld keys, seed %u (replay: soak_run %ld %u)\n", keys, seed, keys, seed);

    // A data folder of its own: no music (the run stays silent) and no save.txt of an earlier run.
    QTemporaryDir data;
    if (!data.isValid() || !QDir::setCurrent(data.path())) {
        std::printf("FAIL: no temporary data folder\n");
        return 1;
    }
    veskor::Form2 form2(veskor::CurrentDataFolder());
    veskor::Form1 form(form2);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::printf("FAIL: the main window was never shown\n");
        return 1;
    }
    veskor::testing::SoakPlayer player(form, seed);
    veskor::testing::ModalAnswerer answerer([&player] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            player.SawBox(box->text());
    });

    const long atStart = veskor::bench::ReadMemory(getpid()).rssKb;
    const long warmUpKeys = keys / 10;
    long afterWarmUp = -1;
    while (player.Counts().keys < keys) {
        if (afterWarmUp < 0 && player.Counts().keys >= warmUpKeys)
            afterWarmUp = veskor::bench::ReadMemory(getpid()).rssKb;
        const QString failure = player.Act();
        if (!failure.isEmpty()) {
            std::printf("FAIL after key %ld (seed %u): %s\n", player.Counts().keys, seed,
                        failure.toUtf8().constData());
            return 1;
        }
    }
    const long atEnd = veskor::bench::ReadMemory(getpid()).rssKb;

    const auto& t = player.Counts();
    std::printf("soak: %ld keys, %ld trap hits, %ld wins, %ld new games, %ld saves, %ld loads, "
                "%ld other boxes\n",
                t.keys, t.hits, t.wins, t.newGames, t.saves, t.loads, t.otherBoxes);
    std::printf("soak: RSS at start %ld kB, after warm-up (%ld keys) %ld kB, at end %ld kB, "
                "growth after warm-up %ld kB\n",
                atStart, warmUpKeys, afterWarmUp, atEnd, atEnd - afterWarmUp);
    // Without hits and wins the run would not have exercised the sequences it is here for.
    if (keys >= 5000 && (t.hits == 0 || t.wins == 0)) {
        std::printf("FAIL: the run had %ld hits and %ld wins\n", t.hits, t.wins);
        return 1;
    }
    if (kBoundMemory && atEnd - afterWarmUp > kGrowthBoundKb) {
        std::printf("FAIL: memory grew by %ld kB after the warm-up\n", atEnd - afterWarmUp);
        return 1;
    }
    return 0;
}
