// The bank the music plays through: the first preferred bank that is there, else a default.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

#include "media/fluidsynth/bank_choice.h"

namespace veskor::test {
namespace {

struct Case {
    const char* what;
    std::vector<std::string> candidates; // names in the test folder
    std::string chosen;                  // a name there, or "" for none
};

TEST(BankChoice, TakesTheFirstCandidateThatIsABank)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString() + "/";
    for (const char* name : {"lite.sf3", "full.sf3"}) {
        QFile file(QString::fromStdString(root + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.sf3"));
    // Debian's banks are reached through links (default-GM.sf3 and the like).
    ASSERT_TRUE(QFile::link(QString::fromStdString(root + "full.sf3"),
                            QString::fromStdString(root + "link.sf3")));
    ASSERT_TRUE(QFile::link(QString::fromStdString(root + "gone.sf3"),
                            QString::fromStdString(root + "dangling.sf3")));

    const Case cases[] = {
        {"the first one there", {"lite.sf3", "full.sf3"}, "lite.sf3"},
        {"a missing one passed over", {"missing.sf3", "full.sf3"}, "full.sf3"},
        {"none there", {"missing.sf3", "gone.sf3"}, ""},
        {"a folder is no bank", {"folder.sf3", "full.sf3"}, "full.sf3"},
        {"a link to a bank", {"link.sf3", "lite.sf3"}, "link.sf3"},
        {"a link to nothing passed over", {"dangling.sf3", "full.sf3"}, "full.sf3"},
        {"no candidates", {}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> candidates;
        for (const std::string& name : c.candidates)
            candidates.push_back(root + name);
        const std::string expected = c.chosen.empty() ? "" : root + c.chosen;
        EXPECT_EQ(ChooseSoundBank(candidates), expected) << c.what;
    }
}

// A system with TimGM6mb alone has no default-GM.sf3, which FluidSynth names as its default: the
// SF2 default comes after it, so that the music still finds a bank there.
TEST(BankChoice, LooksForThePreferredBanksThenFluidSynthsDefaultThenTheSf2Default)
{
    std::vector<std::string> expected(PreferredSoundBanks().begin(), PreferredSoundBanks().end());
    expected.push_back("/usr/share/sounds/sf3/default-GM.sf3");
    expected.push_back("/usr/share/sounds/sf2/default-GM.sf2");
    EXPECT_EQ(SoundBankCandidates("/usr/share/sounds/sf3/default-GM.sf3"), expected);
    expected.erase(expected.end() - 2);
    EXPECT_EQ(SoundBankCandidates(""), expected) << "no default configured";
}

// The pieces are mixed for one bank: it plays at its own gain however it is reached, every other
// bank (louder at the same gain) at the other.
TEST(BankChoice, GivesTheMixedBankItsGainAndEveryOtherBankTheOther)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString() + "/";
    const std::string mixed = std::filesystem::path(PreferredSoundBanks().front()).filename();
    for (const std::string& name : {mixed, std::string("TimGM6mb.sf2")}) {
        QFile file(QString::fromStdString(root + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    ASSERT_TRUE(QFile::link(QString::fromStdString(root + mixed),
                            QString::fromStdString(root + "default-GM.sf3")));
    ASSERT_TRUE(QFile::link(QString::fromStdString(root + "TimGM6mb.sf2"),
                            QString::fromStdString(root + "default-GM.sf2")));
    ASSERT_GT(kMixedBankGain, kOtherBankGain);
    const std::pair<std::string, double> cases[] = {
        {root + mixed, kMixedBankGain},
        {root + "default-GM.sf3", kMixedBankGain}, // a link to it
        {root + "TimGM6mb.sf2", kOtherBankGain},
        {root + "default-GM.sf2", kOtherBankGain}, // a link to another
        {root + "missing.sf2", kOtherBankGain},
        {"", kOtherBankGain},
    };
    for (const auto& [path, gain] : cases)
        EXPECT_EQ(SoundBankGain(path), gain) << path;
}

TEST(BankChoice, PrefersBanksOnlyFromTheSystemsSoundFolders)
{
    // Preferred banks are absolute paths in the folders Debian's sound-bank packages fill, so the
    // game never picks a bank up from the folder it runs in.
    ASSERT_FALSE(PreferredSoundBanks().empty());
    for (const char* path : PreferredSoundBanks()) {
        const std::string p = path;
        EXPECT_TRUE(p.starts_with("/usr/share/sounds/sf2/") ||
                    p.starts_with("/usr/share/sounds/sf3/"))
            << p;
    }
}

} // namespace
} // namespace veskor::test
