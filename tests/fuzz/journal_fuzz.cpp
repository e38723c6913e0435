// The journal of an interrupted save as anyone may plant it beside a calculation: whatever it
// says, the open that finishes the save changes the calculation's own files and nothing else.
// The calculation "anlage" lies in the folder "kopie", copied from the folder "original" beside
// it while a save waited there, among another set's files, a link out of the folder, a link to
// a file of the folder it was copied from, and a pipe. The input is the journal. Every step that changes
// a file must be one the open may take on the calculation's own files in "kopie"; afterwards
// nothing else in either folder has changed, and the calculation's files are regular files.
// The same holds in the copy "ohne", made without the calculation's first file as a save under
// a new name leaves it, where the open of the other set settles what that save left.
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/file_bytes.h"
#include "fuzz_support.h"
#include "platform/abandoned_saves.h"
#include "platform/file_io.h"
#include "platform/file_set.h"
#include "platform/file_steps.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

constexpr const char* kCalculation = "anlage";
constexpr const char* kExtensions[] = {".gde", ".gdj", ".gdx", ".vda"};
// The random part of a temporary's name, fixed so that the seeds can name the temporaries.
constexpr const char* kTempPart = ".5eed0001";

// Where the new bytes of the file `name` wait.
std::string TempOf(const std::string& name)
{
    return LeafName(HiddenSibling(name, "tmp")) + kTempPart;
}

void WriteSet(const std::string& folder, const std::string& set, const std::vector<const char*>& extensions)
{
    for (const char* extension : extensions) {
        const std::string name = set + extension;
        fuzz::WriteWorkFile(folder + "/" + name, name + " alt\n");
        fuzz::WriteWorkFile(folder + "/" + TempOf(name), name + " neu\n");
    }
}

void MakeOriginal()
{
    fs::create_directory(fuzz::WorkFolder() / "original");
    WriteSet("original", kCalculation, {std::begin(kExtensions), std::end(kExtensions)});
}

// The copy `name`, which has the calculation's first file when `withFirst`.
void MakeCopy(const std::string& name, bool withFirst)
{
    const fs::path copy = fuzz::WorkFolder() / name;
    fs::remove_all(copy);
    fs::create_directory(copy);
    WriteSet(name, kCalculation, {std::begin(kExtensions) + (withFirst ? 0 : 1), std::end(kExtensions)});
    WriteSet(name, "andere", {".gde", ".gdx"});
    fs::create_directory_symlink("../original", copy / "aussen");
    fs::create_symlink("../original/" + std::string(kCalculation) + ".gdx", copy / "verweis");
    fuzz::Require(::mkfifo((copy / "rohr").c_str(), 0600) == 0, "no pipe could be made");
}

// Each entry of a folder with what it is and holds; links are not followed.
using TFolderState = std::map<std::string, std::string>;

TFolderState StateOf(const fs::path& folder)
{
    TFolderState state;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string path = entry.path().string();
        std::string& what = state[entry.path().filename().string()];
        switch (entry.symlink_status().type()) {
        case fs::file_type::regular: what = "file " + test::ReadFileBytes(path).value_or("?"); break;
        case fs::file_type::symlink: what = "link " + fs::read_symlink(entry.path()).string(); break;
        case fs::file_type::fifo: what = "pipe"; break;
        default: what = "other";
        }
    }
    return state;
}

// The names in "kopie" that finishing a save of the calculation may change, by what it may do.
struct TOwnNames {
    std::vector<std::string> Files;  // replaced by their new bytes
    std::vector<std::string> TempStarts;
    std::string Journal;

    bool IsTemp(const std::string& leaf) const
    {
        for (const std::string& start : TempStarts)
            if (leaf.starts_with(start)) return true;
        return false;
    }
    bool IsOwn(const std::string& leaf) const
    {
        return leaf == Journal || IsTemp(leaf) || std::ranges::find(Files, leaf) != Files.end();
    }
};

// The entries of `state` that are the calculation's own, or the others.
TFolderState Part(const TFolderState& state, const TOwnNames& own, bool owned)
{
    TFolderState part;
    for (const auto& entry : state)
        if (own.IsOwn(entry.first) == owned) part.insert(entry);
    return part;
}

// A copy of the folder, as it was made.
struct TCopy {
    std::string Name;
    bool WithFirst = true;
    std::string Folder;  // links resolved
    TFolderState State;
};

struct TFixture {
    TCopy Copies[2] = {{"kopie", true, {}, {}}, {"ohne", false, {}, {}}};
    TOwnNames Own;
    TFolderState Original;
};

// The calculation's files beside `first`, each with the limit of its kind: the names of its set.
std::vector<TSetName> SetNames(const std::string& first)
{
    std::vector<TSetName> names;
    for (const char* extension : kExtensions)
        names.push_back({fs::path(first).replace_extension(extension).string(), 1 << 20});
    return names;
}

// The copy the input is tried on now.
const TCopy* Working = nullptr;

const TFixture& Fixture()
{
    static const TFixture fixture = [] {
        MakeOriginal();
        TFixture f;
        for (TCopy& copy : f.Copies) {
            MakeCopy(copy.Name, copy.WithFirst);
            copy.Folder = fs::canonical(fuzz::WorkFolder() / copy.Name).string();
            copy.State = StateOf(copy.Folder);
        }
        for (const char* extension : kExtensions) {
            const std::string name = kCalculation + std::string(extension);
            f.Own.Files.push_back(name);
            f.Own.TempStarts.push_back(LeafName(HiddenSibling(name, "tmp")) + ".");
        }
        f.Own.Journal = LeafName(HiddenSibling(f.Own.Files.front(), "journal"));
        f.Own.TempStarts.push_back(LeafName(HiddenSibling(f.Own.Journal, "tmp")) + ".");
        f.Original = StateOf(fuzz::WorkFolder() / "original");
        return f;
    }();
    return fixture;
}

std::string RealPath(const std::string& path)
{
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return {};
    std::string result(real);
    std::free(real);
    return result;
}

// What the open may do in the copy it works in: put new bytes in place of the calculation's
// files, remove its temporaries and the journal, and make the folder's names last.
bool Allowed(TFileOp op, const std::string& path)
{
    const TFixture& f = Fixture();
    if (op == TFileOp::SyncFolder) return RealPath(path) == Working->Folder;
    if (RealPath(ParentFolder(path)) != Working->Folder) return false;
    const std::string leaf = LeafName(path);
    switch (op) {
    case TFileOp::Rename: return std::ranges::find(f.Own.Files, leaf) != f.Own.Files.end();
    case TFileOp::Remove: return leaf == f.Own.Journal || f.Own.IsTemp(leaf);
    default: return f.Own.IsTemp(leaf);
    }
}

const char* StepName(TFileOp op)
{
    switch (op) {
    case TFileOp::Create: return "create";
    case TFileOp::Chmod: return "chmod";
    case TFileOp::Write: return "write";
    case TFileOp::Sync: return "sync";
    case TFileOp::Close: return "close";
    case TFileOp::Rename: return "rename";
    case TFileOp::Remove: return "remove";
    case TFileOp::SyncFolder: return "sync folder";
    case TFileOp::Chown: return "chown";
    }
    return "step";
}

int CheckStep(TFileOp op, const std::string& path)
{
    if (Allowed(op, path)) return 0;
    std::fprintf(stderr, "%s '%s': no step on the calculation's own files\n", StepName(op), path.c_str());
    std::abort();
}

// The open of the calculation in `copy`, or where its first file is not there, the open of the
// other set there, each as it takes it, before it reads anything.
void Open(const TCopy& copy)
{
    const std::string calculation = JoinPath(copy.Folder, LeafName(Fixture().Own.Files.front()));
    const TFolderLock lock(copy.WithFirst ? calculation : JoinPath(copy.Folder, "andere.gde"));
    fuzz::Require(!lock.Refusal(), "the folder could not be locked");
    if (copy.WithFirst) (void)FinishInterruptedSave(lock, SetNames(calculation));
    else SettleAbandonedSaves(lock, SetNames);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TFixture& f = Fixture();
    for (const TCopy& copy : f.Copies) {
        fuzz::WriteWorkFile(copy.Name + "/" + f.Own.Journal, fuzz::AsText(data, size));
        Working = &copy;
        const TFileOpProbe previous = SetFileOpProbe(CheckStep);
        Open(copy);
        SetFileOpProbe(previous);

        fuzz::Require(StateOf(fuzz::WorkFolder() / "original") == f.Original, "the folder copied from changed");
        const TFolderState now = StateOf(copy.Folder);
        fuzz::Require(Part(now, f.Own, false) == Part(copy.State, f.Own, false),
                      "a file beside the calculation changed");
        TFolderState own = Part(now, f.Own, true);
        // Links and pipes put in the calculation's place would lead its next save elsewhere.
        for (const auto& [name, what] : own)
            fuzz::Require(what.starts_with("file "), "a file of the calculation is no regular file");
        // Made again only when changed: most journals are refused and change nothing.
        own.erase(f.Own.Journal);
        if (own != Part(copy.State, f.Own, true)) MakeCopy(copy.Name, copy.WithFirst);
    }
    return 0;
}
