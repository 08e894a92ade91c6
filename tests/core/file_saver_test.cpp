// Saving whole files: what a save does to links, protected files, shared files and the folder
// around the file, on both temporary-file routes, and what a killed save leaves behind.

#include "TempDir.h"
#include "core/base/LopkinErrors.h"
#include "core/files/TFileSaver.h"
#include "core/files/TSaveBackup.h"
#include "core/files/WholeFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iostream>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string OldBytes = "old words, longer than the new ones\r\n\r\n\r\n";
const std::string NewBytes = "new\r\n\r\n\r\n";

// Every name under `root` (a folder path ending in "/"), links not followed, relative to it.
std::set<std::string> Entries(const fs::path& root) {
    std::set<std::string> names;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it)
        names.insert(it->path().lexically_relative(root).string());
    return names;
}

struct stat Status(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// Fixtures are written plainly, not by the routine under test.
void Write(const fs::path& path, const std::string& bytes, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << bytes;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

bool UnnamedFilesWork(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

// For root every file is writable, so the protection cases run as this ordinary user instead.
constexpr uid_t OrdinaryId = 65534;

uid_t UserId() {
    return ::geteuid() == 0 ? OrdinaryId : ::geteuid();
}
gid_t GroupId() {
    return ::geteuid() == 0 ? OrdinaryId : ::getegid();
}

// Gives `path` to the user the protection cases run as (a no-op when that is the tester).
// False where that user does not exist (a user namespace without it).
bool GiveToUser(const fs::path& path) {
    return ::lchown(path.c_str(), UserId(), GroupId()) == 0;
}

enum class TOutcome { Saved, Refused, Broke, NoOrdinaryUser };

// Saves as the ordinary user: in a child process that drops root first, when run as root.
// `cacheHome` is that user's own cache folder, where a save in place keeps its copy.
TOutcome SaveAsUser(const fs::path& path, const std::string& bytes, const fs::path& cacheHome) {
    auto save = [&] {
        try {
            WriteFileReplacing(path, bytes);
            return TOutcome::Saved;
        } catch (const TFileCreateError&) {
            return TOutcome::Refused;
        } catch (...) {
            return TOutcome::Broke;
        }
    };
    if (::geteuid() != 0)
        return save();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(OrdinaryId) != 0 || ::setuid(OrdinaryId) != 0)
            ::_exit(static_cast<int>(TOutcome::NoOrdinaryUser));
        ::setenv("XDG_CACHE_HOME", cacheHome.c_str(), 1);
        ::_exit(static_cast<int>(save()));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? static_cast<TOutcome>(WEXITSTATUS(status)) : TOutcome::Broke;
}

} // namespace

// Each situation is saved on both routes: unnamed temporary files first, and named ones only,
// as on a file system without O_TMPFILE.
TEST(TFileSaver, SaveSituations) {
    struct TCase {
        const char* situation;
        // Makes the files and gives the path to save to.
        std::function<fs::path(const TempDir&)> prepare;
        bool saved;
        // What must hold afterwards; `before` is the saved-to file's status beforehand.
        std::function<void(const TempDir&, const struct stat& before)> verify;
        // The one name the save may add to the folders; nothing else may appear or vanish.
        const char* created = nullptr;
    };
    const std::string longName = std::string(251, 'n') + ".tng"; // 255 bytes, the longest name
    const TCase cases[] = {
        {"a new file gets the permissions the umask allows",
         [](const TempDir& dir) { return dir / "w.tng"; }, true,
         [](const TempDir& dir, const struct stat&) {
             EXPECT_EQ(Status(dir / "w.tng").st_mode & 07777, 0644u);
         },
         "w.tng"},
        {"a replaced file keeps its permissions and is swapped whole",
         [](const TempDir& dir) {
             Write(dir / "w.tng", OldBytes, 0640);
             return dir / "w.tng";
         },
         true,
         [](const TempDir& dir, const struct stat& before) {
             const struct stat after = Status(dir / "w.tng");
             EXPECT_EQ(after.st_mode & 07777, 0640u);
             EXPECT_NE(after.st_ino, before.st_ino);
         }},
        {"a relative link into another folder stays a link",
         [](const TempDir& dir) {
             fs::create_directory(dir / "words");
             fs::create_directory(dir / "links");
             Write(dir / "words" / "real.tng", OldBytes);
             fs::create_symlink("../words/real.tng", dir / "links" / "w.tng");
             return dir / "links" / "w.tng";
         },
         true,
         [](const TempDir& dir, const struct stat&) {
             std::error_code notALink;
             EXPECT_EQ(fs::read_symlink(dir / "links" / "w.tng", notALink), "../words/real.tng");
             EXPECT_EQ(ReadWholeFile(dir / "words" / "real.tng"), NewBytes);
         }},
        {"a chain of links, the first absolute, reaches the file",
         [](const TempDir& dir) {
             Write(dir / "real.tng", OldBytes);
             fs::create_symlink("real.tng", dir / "second.tng");
             fs::create_symlink(dir / "second.tng", dir / "first.tng");
             return dir / "first.tng";
         },
         true,
         [](const TempDir& dir, const struct stat&) {
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "first.tng")));
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "second.tng")));
             EXPECT_EQ(ReadWholeFile(dir / "real.tng"), NewBytes);
         }},
        {"a dangling link creates the file it names",
         [](const TempDir& dir) {
             fs::create_symlink("later.tng", dir / "w.tng");
             return dir / "w.tng";
         },
         true,
         [](const TempDir& dir, const struct stat&) {
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "w.tng")));
             EXPECT_EQ(ReadWholeFile(dir / "later.tng"), NewBytes);
         },
         "later.tng"},
        {"a file with two names is written in place, shorter than before",
         [](const TempDir& dir) {
             Write(dir / "w.tng", OldBytes);
             fs::create_hard_link(dir / "w.tng", dir / "twin.tng");
             return dir / "w.tng";
         },
         true,
         [](const TempDir& dir, const struct stat& before) {
             EXPECT_EQ(ReadWholeFile(dir / "twin.tng"), NewBytes);
             EXPECT_EQ(Status(dir / "w.tng").st_ino, before.st_ino);
             EXPECT_EQ(Status(dir / "w.tng").st_nlink, 2u);
         }},
        {"a 255-byte name", [&](const TempDir& dir) { return dir / longName; }, true,
         [](const TempDir&, const struct stat&) {}, longName.c_str()},
        {"a folder is no file", [](const TempDir& dir) {
             fs::create_directory(dir / "w.tng");
             return dir / "w.tng";
         },
         false, [](const TempDir&, const struct stat&) {}},
        {"a missing folder", [](const TempDir& dir) { return dir / "nowhere" / "w.tng"; }, false,
         [](const TempDir&, const struct stat&) {}},
        {"a pipe is neither written nor replaced",
         [](const TempDir& dir) {
             EXPECT_EQ(::mkfifo((dir / "w.tng").c_str(), 0600), 0);
             return dir / "w.tng";
         },
         false,
         [](const TempDir& dir, const struct stat&) {
             EXPECT_TRUE(S_ISFIFO(Status(dir / "w.tng").st_mode));
         }},
        {"links in a loop",
         [](const TempDir& dir) {
             fs::create_symlink("b.tng", dir / "a.tng");
             fs::create_symlink("a.tng", dir / "b.tng");
             return dir / "a.tng";
         },
         false, [](const TempDir&, const struct stat&) {}},
    };
    for (const bool unnamed : {true, false})
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.situation) + (unnamed ? "" : ", named temporary"));
            TempDir dir;
            const mode_t oldMask = ::umask(022);
            const fs::path path = c.prepare(dir);
            std::set<std::string> expected = Entries(dir / "");
            struct stat before {};
            ::lstat(path.c_str(), &before);
            TFileSaver saver;
            saver.SetUnnamedTemporaries(unnamed);
            bool saved = false;
            try {
                saver.Save(path, NewBytes);
                saved = true;
            } catch (const TFileCreateError& error) {
                EXPECT_EQ(std::string(error.what()), "Cannot create file " + path.string());
            }
            ::umask(oldMask);
            EXPECT_EQ(saved, c.saved);
            if (saved) {
                EXPECT_EQ(ReadWholeFile(path), NewBytes);
            }
            if (c.created)
                expected.insert(c.created);
            EXPECT_EQ(Entries(dir / ""), expected) << "no temporary file is left, nothing lost";
            c.verify(dir, before);
        }
}

TEST(TFileSaver, ProtectionDecidesBetweenRefusingReplacingAndWritingInPlace) {
    struct {
        const char* situation;
        mode_t folderMode;
        mode_t fileMode;
        bool userOwnsFile; // otherwise root owns it (only when the test runs as root)
        TOutcome outcome;
        bool inPlace;
    } cases[] = {
        {"a read-only file is refused", 0755, 0444, true, TOutcome::Refused, false},
        {"a writable file in a folder that takes no new file is written in place", 0555, 0644,
         true, TOutcome::Saved, true},
        {"a writable file in a writable folder is replaced", 0755, 0600, true, TOutcome::Saved,
         false},
        {"another's file the user may write is written in place, keeping its owner", 0755, 0666,
         false, TOutcome::Saved, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        if (!c.userOwnsFile && ::geteuid() != 0) {
            std::cout << "skipped (needs root to make another user's file): " << c.situation
                      << "\n";
            continue;
        }
        TempDir dir;
        const fs::path folder = dir / "folder";
        const fs::path file = folder / "w.tng";
        ASSERT_EQ(::chmod((dir / "").c_str(), 0755), 0);
        fs::create_directory(folder);
        Write(file, OldBytes, c.fileMode);
        fs::create_directory(dir / "cache");
        if (!GiveToUser(folder) || (c.userOwnsFile && !GiveToUser(file)) || !GiveToUser(dir / "cache"))
            GTEST_SKIP() << "no ordinary user to run as";
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        const struct stat before = Status(file);

        const TOutcome outcome = SaveAsUser(file, NewBytes, dir / "cache");
        if (outcome == TOutcome::NoOrdinaryUser)
            GTEST_SKIP() << "cannot switch to an ordinary user here";
        EXPECT_EQ(outcome, c.outcome);
        const struct stat after = Status(file);
        EXPECT_EQ(ReadWholeFile(file), c.outcome == TOutcome::Saved ? NewBytes : OldBytes);
        EXPECT_EQ(after.st_ino == before.st_ino, c.outcome != TOutcome::Saved || c.inPlace);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode & 07777, c.fileMode);
        EXPECT_EQ(Entries(folder), std::set<std::string>{"w.tng"});
        ::chmod(folder.c_str(), 0755);
    }
}

TEST(TFileSaver, ReplacedFileKeepsItsOwner) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the old file to another owner";
    TempDir dir;
    const fs::path file = dir / "w.tng";
    Write(file, OldBytes, 0640);
    if (!GiveToUser(file))
        GTEST_SKIP() << "no other user to give the file to";
    WriteFileReplacing(file, NewBytes);
    const struct stat after = Status(file);
    EXPECT_EQ(after.st_uid, OrdinaryId);
    EXPECT_EQ(after.st_gid, OrdinaryId);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadWholeFile(file), NewBytes);
}

// The temporary file is made beside the file a link points to, and has no name until it is
// complete; only where unnamed files are missing does a short fixed-length name stand in.
TEST(TFileSaver, TemporaryFileIsUnnamedUntilCompleteAndBesideTheTarget) {
    TempDir dir;
    if (!UnnamedFilesWork(dir / ""))
        GTEST_SKIP() << "the test folder's file system has no O_TMPFILE";
    fs::create_directory(dir / "words");
    fs::create_directory(dir / "links");
    Write(dir / "words" / "real.tng", OldBytes);
    fs::create_symlink("../words/real.tng", dir / "links" / "w.tng");
    for (const bool unnamed : {true, false}) {
        std::set<std::string> wordsWhileSaving, linksWhileSaving;
        TFileSaver saver;
        saver.SetUnnamedTemporaries(unnamed);
        saver.SetBeforeReplacing([&] {
            wordsWhileSaving = Entries(dir / "words");
            linksWhileSaving = Entries(dir / "links");
        });
        saver.Save(dir / "links" / "w.tng", NewBytes);
        EXPECT_EQ(linksWhileSaving, std::set<std::string>{"w.tng"});
        if (unnamed) {
            EXPECT_EQ(wordsWhileSaving, std::set<std::string>{"real.tng"});
        } else {
            ASSERT_EQ(wordsWhileSaving.size(), 2u);
            const std::string temporary = *wordsWhileSaving.begin(); // "." sorts first
            EXPECT_EQ(temporary.size(), 13u) << temporary;
            EXPECT_EQ(temporary.rfind(".lopkin", 0), 0u) << temporary;
        }
    }
}

TEST(TFileSaver, KilledSaveLeavesTheOldFileAndNothingElse) {
    TempDir dir;
    if (!UnnamedFilesWork(dir / ""))
        GTEST_SKIP() << "the test folder's file system has no O_TMPFILE";
    const fs::path file = dir / "w.tng";
    Write(file, OldBytes);
    const pid_t child = ::fork();
    if (child == 0) {
        TFileSaver saver;
        saver.SetBeforeReplacing([] { ::raise(SIGKILL); });
        saver.Save(file, std::string(1 << 20, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(ReadWholeFile(file), OldBytes);
    EXPECT_EQ(Entries(dir / ""), std::set<std::string>{"w.tng"});
}

namespace {

// The backups of one test go to its own cache folder.
class TCacheHome {
public:
    explicit TCacheHome(const fs::path& folder) {
        if (const char* old = std::getenv("XDG_CACHE_HOME"))
            FOld = old;
        ::setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    }
    ~TCacheHome() {
        if (FOld.empty())
            ::unsetenv("XDG_CACHE_HOME");
        else
            ::setenv("XDG_CACHE_HOME", FOld.c_str(), 1);
    }

private:
    std::string FOld;
};

// Runs `save` in a child process, as a save that may be killed or refused; its exit status.
int InChild(const std::function<void()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            save();
        } catch (const TFileCreateError&) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Bytes(size_t count, char letter) {
    return std::string(count, letter);
}

} // namespace

// A file written in place (here: one with two names) loses nothing whatever stops its save:
// a killed save leaves a private copy of the old contents where opening the file finds it, a
// full disk or a copy that cannot be made leaves the file as it was, and a save that ends well
// leaves no copy.
TEST(FileSaverInPlace, TheOldContentsSurviveWhateverStopsTheSave) {
    const std::string oldBytes = Bytes(24000, 'o');
    const struct {
        const char* Name;
        std::string NewBytes;
        std::function<void(TFileSaver&)> Setup; // in the child, before the save
        int ExitStatus;
        bool FileAsBefore;
        bool CopyLeft;
    } cases[] = {
        {"a save that ends well", Bytes(6000, 'n'), [](TFileSaver&) {}, 0, false, false},
        {"killed before the file is cut", Bytes(6000, 'n'),
         [](TFileSaver& saver) { saver.SetBeforeCutting([] { ::_exit(9); }); }, 9, false, true},
        {"the disk fills up", Bytes(60000, 'n'),
         [](TFileSaver&) {
             ::signal(SIGXFSZ, SIG_IGN);
             const struct rlimit limit {32768, 32768};
             ::setrlimit(RLIMIT_FSIZE, &limit);
         },
         1, true, false},
        {"the copy cannot be made", Bytes(6000, 'n'),
         [](TFileSaver&) { Write(fs::path(std::getenv("XDG_CACHE_HOME")) / "lopkin", "a file, no folder"); }, 1,
         true, false},
        // The file may not grow past 16 KB: the copy's write past it kills the save.
        {"killed while the copy is written", Bytes(6000, 'n'),
         [](TFileSaver&) {
             ::signal(SIGXFSZ, SIG_DFL);
             const struct rlimit limit {16384, 16384};
             ::setrlimit(RLIMIT_FSIZE, &limit);
         },
         -1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        TCacheHome cache(dir / "cache");
        fs::create_directory(dir / "cache");
        Write(dir / "w.tng", oldBytes);
        fs::create_hard_link(dir / "w.tng", dir / "twin.tng");
        EXPECT_EQ(InChild([&] {
                      TFileSaver saver;
                      c.Setup(saver);
                      saver.Save(dir / "w.tng", c.NewBytes);
                  }),
                  c.ExitStatus);
        const std::string now = ReadWholeFile(dir / "twin.tng");
        if (c.FileAsBefore) {
            EXPECT_EQ(now, oldBytes);
        } else if (c.ExitStatus == 0) {
            EXPECT_EQ(now, c.NewBytes);
        }
        const std::vector<fs::path> copies = TSaveBackup::Leftovers(dir / "w.tng");
        EXPECT_EQ(copies.size(), c.CopyLeft ? 1u : 0u);
        if (c.CopyLeft && copies.size() == 1) {
            const fs::path copy = copies.front();
            EXPECT_EQ(ReadWholeFile(copy), oldBytes);
            EXPECT_EQ(Status(copy).st_mode & 0777, 0600u);
            EXPECT_EQ(Status(copy.parent_path()).st_mode & 0777, 0700u);
            EXPECT_EQ(copy.parent_path(), dir / "cache" / "lopkin" / "backup");
        }
    }
}

// The copy is found again from the same file under any spelling of its path, and two files of
// one name in different folders get copies of their own.
TEST(FileSaverInPlace, EachFileHasItsOwnCopyPlace) {
    TempDir dir;
    TCacheHome cache(dir / "cache");
    fs::create_directories(dir / "a" / "b");
    EXPECT_EQ(TSaveBackup::PathFor(dir / "a" / "w.tng"), TSaveBackup::PathFor(dir / "a" / "b" / ".." / "w.tng"));
    EXPECT_NE(TSaveBackup::PathFor(dir / "a" / "w.tng"), TSaveBackup::PathFor(dir / "a" / "b" / "w.tng"));
    EXPECT_EQ(TSaveBackup::PathFor(dir / "a" / "w.tng").filename().string().rfind("w.tng.", 0), 0u);
    EXPECT_TRUE(TSaveBackup::Leftovers(dir / "a" / "w.tng").empty());
}

// A copy an unfinished save left is the user's way back to the words: a later save of the file
// neither writes over it nor removes it, whether that save ends well or is killed in its turn.
TEST(FileSaverInPlace, ALeftoverCopyIsNeverOverwritten) {
    const std::string oldBytes = Bytes(24000, 'o');
    const std::string earlierBytes = "earlier words\r\n\r\n\r\n";
    const struct {
        const char* Name;
        std::function<void(TFileSaver&)> Setup; // in the child, before the save
        int ExitStatus;
        bool OwnCopyLeft; // the killed save's own copy, beside the earlier one
    } cases[] = {
        {"the next save ends well", [](TFileSaver&) {}, 0, false},
        {"the next save is killed as well",
         [](TFileSaver& saver) { saver.SetBeforeCutting([] { ::_exit(9); }); }, 9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        TCacheHome cache(dir / "cache");
        Write(dir / "w.tng", oldBytes);
        fs::create_hard_link(dir / "w.tng", dir / "twin.tng");
        const fs::path earlier = TSaveBackup::PathFor(dir / "w.tng");
        fs::create_directories(earlier.parent_path());
        Write(earlier, earlierBytes, 0600);
        EXPECT_EQ(InChild([&] {
                      TFileSaver saver;
                      c.Setup(saver);
                      saver.Save(dir / "w.tng", Bytes(6000, 'n'));
                  }),
                  c.ExitStatus);
        ASSERT_TRUE(fs::exists(earlier));
        EXPECT_EQ(ReadWholeFile(earlier), earlierBytes);
        const std::vector<fs::path> copies = TSaveBackup::Leftovers(dir / "w.tng");
        ASSERT_EQ(copies.size(), c.OwnCopyLeft ? 2u : 1u);
        EXPECT_EQ(copies.front(), earlier);
        if (c.OwnCopyLeft)
            EXPECT_EQ(ReadWholeFile(copies.back()), oldBytes);
    }
}

// Two saves in place of one file at once (two windows, or a window and lopkin-import) would
// write over each other and share one copy. The second, here through another name of the file,
// is refused as busy, and the first ends as if alone.
TEST(FileSaverInPlace, ASecondSaveOfTheFileMeanwhileIsRefused) {
    TempDir dir;
    TCacheHome cache(dir / "cache");
    Write(dir / "w.tng", OldBytes);
    fs::create_hard_link(dir / "w.tng", dir / "twin.tng");
    std::string second = "not tried";
    TFileSaver first;
    first.SetBeforeCutting([&] {
        try {
            TFileSaver().Save(dir / "twin.tng", "second\r\n\r\n\r\n");
            second = "saved";
        } catch (const TFileCreateError& error) {
            second = error.what();
        }
    });
    first.Save(dir / "w.tng", NewBytes);
    EXPECT_NE(second.find("ほかの保存がこのファイルに書き込んでいる最中です"), std::string::npos) << second;
    EXPECT_EQ(ReadWholeFile(dir / "twin.tng"), NewBytes);
    EXPECT_TRUE(TSaveBackup::Leftovers(dir / "w.tng").empty());
    EXPECT_TRUE(TSaveBackup::Leftovers(dir / "twin.tng").empty());
}

// Links where the copy goes are never followed: a link at the copy's own name is passed over
// for the next name, and a link (or a file) in place of either folder refuses the save with the
// reason, before any permissions change. Whatever a link points to stays as it was.
TEST(FileSaverInPlace, TheCopyIsNeverMadeThroughALink) {
    using TPrepare = std::function<void(const fs::path& cache, const fs::path& elsewhere, const fs::path& file)>;
    const struct {
        const char* Name;
        TPrepare Prepare;
        const char* Why; // a part of the refusal's text; null: the save goes ahead
    } cases[] = {
        {"a link at the copy's name",
         [](const fs::path&, const fs::path& elsewhere, const fs::path& file) {
             fs::create_directories(TSaveBackup::PathFor(file).parent_path());
             fs::create_symlink(elsewhere / "precious.txt", TSaveBackup::PathFor(file));
         },
         nullptr},
        {"the backup folder is a link",
         [](const fs::path& cache, const fs::path& elsewhere, const fs::path&) {
             fs::create_directories(cache / "lopkin");
             fs::create_directory_symlink(elsewhere, cache / "lopkin" / "backup");
         },
         "backup がシンボリックリンクです"},
        {"the lopkin folder is a link",
         [](const fs::path& cache, const fs::path& elsewhere, const fs::path&) {
             fs::create_directories(cache);
             fs::create_directory_symlink(elsewhere, cache / "lopkin");
         },
         "lopkin がシンボリックリンクです"},
        {"the lopkin folder is a file",
         [](const fs::path& cache, const fs::path&, const fs::path&) {
             fs::create_directories(cache);
             Write(cache / "lopkin", "a file, no folder");
         },
         "lopkin がフォルダではありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        TCacheHome cache(dir / "cache");
        fs::create_directory(dir / "elsewhere");
        ASSERT_EQ(::chmod((dir / "elsewhere").c_str(), 0755), 0);
        Write(dir / "elsewhere" / "precious.txt", "precious");
        Write(dir / "w.tng", OldBytes);
        fs::create_hard_link(dir / "w.tng", dir / "twin.tng");
        c.Prepare(dir / "cache", dir / "elsewhere", dir / "w.tng");
        std::string refusal;
        try {
            TFileSaver().Save(dir / "w.tng", NewBytes);
        } catch (const TFileCreateError& error) {
            refusal = error.what();
        }
        if (c.Why) {
            EXPECT_NE(refusal.find(c.Why), std::string::npos) << refusal;
            EXPECT_EQ(ReadWholeFile(dir / "twin.tng"), OldBytes);
        } else {
            EXPECT_EQ(refusal, "");
            EXPECT_EQ(ReadWholeFile(dir / "twin.tng"), NewBytes);
        }
        EXPECT_EQ(ReadWholeFile(dir / "elsewhere" / "precious.txt"), "precious");
        EXPECT_EQ(Status(dir / "elsewhere").st_mode & 0777, 0755u);
        EXPECT_EQ(Entries(dir / "elsewhere" / ""), std::set<std::string>{"precious.txt"});
        EXPECT_TRUE(TSaveBackup::Leftovers(dir / "w.tng").empty());
    }
}

// A file that grew after its size was read lends the copy none of the new bytes: the copy is the
// contents the save is about to overwrite, and putting it back gives exactly those.
TEST(FileSaverInPlace, TheCopyHoldsTheBytesItsSizeCounts) {
    TempDir dir;
    TCacheHome cache(dir / "cache");
    Write(dir / "w.tng", Bytes(70000, 'o') + Bytes(30000, 'g'));
    const int fd = ::open((dir / "w.tng").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    TSaveBackup backup;
    ASSERT_TRUE(backup.Make(fd, 70000, dir / "w.tng"));
    const std::vector<std::filesystem::path> copies = TSaveBackup::Leftovers(dir / "w.tng");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadWholeFile(copies.front()), Bytes(70000, 'o'));
    ASSERT_EQ(::ftruncate(fd, 0), 0);
    ASSERT_TRUE(backup.Restore(fd));
    EXPECT_EQ(ReadWholeFile(dir / "w.tng"), Bytes(70000, 'o'));
    backup.Remove();
    ::close(fd);
}
