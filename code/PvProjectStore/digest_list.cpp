#include "digest_list.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "project_creation.h"
#include "project_files.h"
#include "sha256.h"
#include "win32/ascii_fold.h"
#include "win32/file_io.h"
#include "win32/paths.h"

namespace pv::project {
namespace {

constexpr std::string_view kWritingMark = "# writing ";
constexpr std::string_view kReplacedMark = "# replaced ";
// The list's own digest, of every byte above that line.
constexpr std::string_view kListMark = "# list ";
constexpr std::size_t kDigestLength = 64;
// The list names a few dozen files.
constexpr std::size_t kMaxListBytes = 1 * pv::win32::kMiB;

// The digest in lower case (as it is written here), or empty when the text is none.
std::string DigestOf(std::string_view text) {
    if (text.size() != kDigestLength) return std::string();
    std::string digest(text);
    for (char& c : digest) {
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::string();
    }
    return digest;
}

// "<digest>  <name>" (or "<digest> *<name>", as sha256sum writes binary files); false
// for any other form.
bool ParseEntry(std::string_view line, std::string& digest, std::string& name) {
    if (line.size() < kDigestLength + 3 || line[kDigestLength] != ' ') return false;
    const char mode = line[kDigestLength + 1];
    if (mode != ' ' && mode != '*') return false;
    digest = DigestOf(line.substr(0, kDigestLength));
    name = std::string(line.substr(kDigestLength + 2));
    return !digest.empty() && !name.empty();
}

// Whether the list holds its own digest line at all.
bool HasItsOwnCheck(std::string_view bytes) {
    return bytes.starts_with(kListMark) || bytes.find("\n" + std::string(kListMark)) != std::string_view::npos;
}

// Whether the list's own digest line says the bytes changed since it was written: it
// must be the one such line and the last, and hold the digest of every byte above it.
// A list without it (of an older version, or written by sha256sum) is not told.
bool FailsItsOwnCheck(std::string_view bytes) {
    std::size_t checkAt = std::string_view::npos;
    std::size_t checkEnd = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        if (bytes.substr(at, end - at).starts_with(kListMark)) {
            if (checkAt != std::string_view::npos) return true;
            checkAt = at;
            checkEnd = end;
        }
        at = end + 1;
    }
    if (checkAt == std::string_view::npos) return false;
    if (checkEnd + 1 < bytes.size()) return true;
    const std::string digest =
        DigestOf(bytes.substr(checkAt + kListMark.size(), checkEnd - checkAt - kListMark.size()));
    return digest.empty() || digest != Sha256Hex(bytes.substr(0, checkAt));
}

}  // namespace

bool DigestList::Names(const std::string& name) const { return files.count(name) || writing.count(name); }

bool DigestList::Accepts(const std::string& name, const std::string& digest) const {
    auto holds = [&](const std::string& listed) {
        const auto file = files.find(listed);
        const auto written = writing.find(listed);
        return (file != files.end() && file->second == digest) ||
               (written != writing.end() && written->second == digest);
    };
    if (holds(name)) return true;
    // A back-up (or a copy set aside) put back in place holds bytes the project wrote
    // and checked.
    for (const auto* listed : {&files, &writing})
        for (const auto& [copy, held] : *listed)
            if (held == digest && IsCopyName(copy, name)) return true;
    return false;
}

DigestList ReadDigestList(const std::string& folder, const char* listName) {
    DigestList list;
    const pv::win32::FileContents contents = pv::win32::ReadWholeFile(pv::path::Join(folder, listName), kMaxListBytes);
    if (!contents.exists || contents.error != 0) {
        // The system folder is installed with its list: without it nothing is vouched for.
        if (std::string_view(listName) == kSystemDigestListName) {
            list.missing = list.damaged = true;
            if (contents.exists) list.unreadable = contents.Problem();
        }
        return list;
    }
    list.damaged = FailsItsOwnCheck(contents.bytes);
    std::istringstream lines(contents.bytes);
    std::string line;
    std::string digest;
    std::string name;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool writing = line.starts_with(kWritingMark);
        const bool replaced = line.starts_with(kReplacedMark);
        const std::size_t mark = writing ? kWritingMark.size() : replaced ? kReplacedMark.size() : 0;
        if (!ParseEntry(std::string_view(line).substr(mark), digest, name)) continue;
        (writing ? list.writing : replaced ? list.replaced : list.files)[name] = digest;
    }
    if (std::string_view(listName) == kSystemDigestListName) {
        for (const char* name : kSystemFilesDigested)
            if (!list.files.count(name)) list.unnamed.emplace_back(name);
        list.cutShort = !HasItsOwnCheck(contents.bytes) || !list.unnamed.empty();
        list.damaged = list.damaged || list.cutShort;
    }
    return list;
}

int WriteDigestList(const std::string& folder, const DigestList& list, const char* listName) {
    // Kept as it was found, for the user to judge: written again, the lines that may be
    // damaged would be signed as good.
    if (list.damaged) return 0;
    const std::string_view whose = std::string_view(listName) == kSystemDigestListName
                                       ? "the system folder's files that decide a quantity"
                                       : "this project's files as the program last wrote them";
    std::string text = "# SHA-256 of " + std::string(whose) + "; check with: sha256sum -c " + listName + "\n";
    for (const auto& [name, digest] : list.files) text += digest + "  " + name + "\n";
    for (const auto& [name, digest] : list.writing) text += std::string(kWritingMark) + digest + "  " + name + "\n";
    for (const auto& [name, digest] : list.replaced) text += std::string(kReplacedMark) + digest + "  " + name + "\n";
    text += std::string(kListMark) + Sha256Hex(text) + "\n";
    const std::string path = pv::path::Join(folder, listName);
    // The digest recorder writes the list while it hears another write, when no write is
    // heard: a creation under way notes it here.
    if (CreationNotes(path))
        if (const int error = NoteCreationWrite(path, Sha256Hex(text)); error != 0) return error;
    return pv::win32::ReplaceFileAtomically(path, text);
}

std::string NativeFolder(std::string_view path) {
    return std::filesystem::path(pv::path::ToNative(pv::path::Folder(path))).lexically_normal().string();
}

std::string NameOf(std::string_view path) { return std::string(pv::path::FileName(path)); }

bool SameFolder(const std::string& one, const std::string& other) {
    if (one == other) return true;
    std::error_code error;
    const auto spelled = [&error](const std::string& folder) {
        return std::filesystem::absolute(folder.empty() ? "." : folder, error).lexically_normal();
    };
    if (spelled(one) == spelled(other)) return true;
    return std::filesystem::equivalent(one.empty() ? "." : one, other.empty() ? "." : other, error);
}

namespace {

FileDigestCheck Check(const DigestList& list, const std::string& name, const std::string& digest) {
    if (list.Names(name) && list.Accepts(name, digest)) return FileDigestCheck::kAgrees;
    // Bytes the list accepts were written so; anything else may be the list's damage.
    if (list.damaged) return list.missing ? FileDigestCheck::kNoList : FileDigestCheck::kListDamaged;
    return list.Names(name) ? FileDigestCheck::kDiffers : FileDigestCheck::kUnlisted;
}

}  // namespace

std::vector<std::string> FilesADamagedListDisputes(const std::string& folder, const DigestList& list) {
    std::set<std::string> names;
    for (const auto& [name, digest] : list.files) names.insert(name);
    for (const auto& [name, digest] : list.writing) names.insert(name);
    std::vector<std::string> disputed;
    for (const std::string& name : names) {
        const pv::win32::FileContents contents =
            pv::win32::ReadWholeFile(pv::path::Join(folder, name), kMaxProjectFileBytes);
        if (!contents.exists || contents.error != 0) continue;
        if (Check(list, name, Sha256Hex(contents.bytes)) == FileDigestCheck::kAgrees) continue;
        disputed.push_back(name);
    }
    return disputed;
}

bool IsSystemKindFile(std::string_view name) {
    return std::find(std::begin(kSystemKindFiles), std::end(kSystemKindFiles), name) != std::end(kSystemKindFiles);
}

std::string JoinedNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : "、") + name;
    return joined;
}

FileDigestCheck CheckFileBytes(const CString& path, std::string_view bytes, std::string* digest) {
    const std::string hex = Sha256Hex(bytes);
    if (digest) *digest = hex;
    return Check(ReadDigestList(NativeFolder(path.view())), NameOf(path.view()), hex);
}

void NameUnlistedFile(const CString& path, const std::string& digestRead) {
    const std::string folder = NativeFolder(path.view());
    const std::string name = NameOf(path.view());
    DigestList list = ReadDigestList(folder);
    if (list.Names(name)) return;
    const pv::win32::FileContents contents =
        pv::win32::ReadWholeFile(pv::path::ToNative(path.view()), kMaxProjectFileBytes);
    if (!contents.exists || contents.error != 0 || Sha256Hex(contents.bytes) != digestRead) return;
    list.files[name] = digestRead;
    WriteDigestList(folder, list);
}

std::string DigestOfFile(const CString& path) {
    const pv::win32::FileContents contents =
        pv::win32::ReadWholeFile(pv::path::ToNative(path.view()), kMaxProjectFileBytes);
    return contents.exists && contents.error == 0 ? Sha256Hex(contents.bytes) : std::string();
}

int NoteReplacedOverBackups(const CString& path, bool replaced) {
    const std::string folder = NativeFolder(path.view());
    const std::string name = NameOf(path.view());
    DigestList list = ReadDigestList(folder);
    const DigestList before = list;
    list.replaced.erase(name);
    if (std::string digest = replaced ? DigestOfFile(path) : std::string(); !digest.empty())
        list.replaced[name] = std::move(digest);
    return list == before ? 0 : WriteDigestList(folder, list);
}

bool ReplacedOverBackups(const CString& path) {
    const DigestList list = ReadDigestList(NativeFolder(path.view()));
    const auto noted = list.replaced.find(NameOf(path.view()));
    // A damaged list vouches for none of its lines (each of which holds a digest).
    return !list.damaged && noted != list.replaced.end() && DigestOfFile(path) == noted->second;
}

}  // namespace pv::project

FileDigestCheck CheckFileDigest(const CString& path) {
    using namespace pv::project;
    const DigestList list = ReadDigestList(NativeFolder(path.view()));
    const std::string name = NameOf(path.view());
    // A file the list does not name is not read (nor told from a damaged list's lines).
    if (!list.Names(name) && !list.damaged) return FileDigestCheck::kUnlisted;
    const pv::win32::FileContents contents =
        pv::win32::ReadWholeFile(pv::path::ToNative(path.view()), kMaxProjectFileBytes);
    if (!contents.exists || contents.error != 0) return FileDigestCheck::kUnlisted;
    return Check(list, name, Sha256Hex(contents.bytes));
}

FileDigestCheck CheckFileDigest(const CString& path, std::string_view bytesRead) {
    using namespace pv::project;
    const DigestList list = ReadDigestList(NativeFolder(path.view()));
    const std::string name = NameOf(path.view());
    if (!list.Names(name) && !list.damaged) return FileDigestCheck::kUnlisted;
    return Check(list, name, Sha256Hex(bytesRead));
}

void ForgetFileDigest(const CString& path) {
    using namespace pv::project;
    const std::string folder = NativeFolder(path.view());
    const std::string name = NameOf(path.view());
    DigestList list = ReadDigestList(folder);
    if (!list.Names(name)) return;
    list.files.erase(name);
    list.writing.erase(name);
    WriteDigestList(folder, list);
}

namespace {

// The command that writes the system folder's list.
CString SystemDigestCommand(const CString& systemFolder) { return "pvsysdata digests " + systemFolder; }

// The kinds' files in the folder that a damaged or missing list cannot vouch for: their
// readers take neither (a missing one is named by its reader).
std::vector<std::string> KindFilesUnvouched(const std::string& folder, const pv::project::DigestList& list) {
    std::vector<std::string> unvouched;
    for (const char* name : kSystemKindFiles) {
        const pv::win32::FileContents contents =
            pv::win32::ReadWholeFile(pv::path::Join(folder, name), pv::project::kMaxProjectFileBytes);
        if (!contents.exists || contents.error != 0) continue;
        if (pv::project::Check(list, name, pv::project::Sha256Hex(contents.bytes)) != FileDigestCheck::kAgrees)
            unvouched.emplace_back(name);
    }
    return unvouched;
}

// What is said of the kinds' files no list vouches for, after what is said of the others.
CString KindFilesNotRead(const std::vector<std::string>& unvouchedKinds, bool afterOthers) {
    if (unvouchedKinds.empty()) return CString();
    return CString(afterOthers ? "；但构件分类文件" : "；构件分类文件") +
           pv::project::JoinedNames(unvouchedKinds).c_str() + "无从核对，不予读入，构件管理器不能打开，计算不能进行";
}

// Whether the folder holds any of the files its list names first: a folder without them
// (a bare one, of the host alone) has nothing a list would vouch for.
bool HoldsListedFiles(const std::string& folder) {
    std::error_code error;
    return std::any_of(std::begin(kSystemFilesDigested), std::end(kSystemFilesDigested),
                       [&](const char* name) { return std::filesystem::exists(pv::path::Join(folder, name), error); });
}

// Says that the system folder holds no list that can be read, and what is read of its
// files therefore.
void SayMissingSystemList(const std::string& folder, const pv::project::DigestList& list) {
    if (!HoldsListedFiles(folder)) return;
    const std::string path = pv::path::Join(folder, kSystemDigestListName);
    CString text =
        list.unreadable.empty()
            ? "系统文件夹" + CString(folder.c_str()) + "里没有校验值清单" + kSystemDigestListName
            : "系统文件夹的校验值清单" + CString(path.c_str()) + "不能读取（" + list.unreadable.c_str() + "）";
    text += "，不能据它判断系统文件是否损坏：系统文件不经校验照常读入" +
            KindFilesNotRead(KindFilesUnvouched(folder, list), true) + "；新建工程只用清单核对无误的系统文件，不能新建";
    pv::project::Warn(text + "。请重新安装程序，恢复系统文件夹；或核对系统文件无误后运行“" +
                      SystemDigestCommand(folder.c_str()) + "”写下该清单");
}

// Says that the system folder's list is damaged, which files it disputes and what is
// read of them.
void SayDamagedSystemList(const std::string& folder, const pv::project::DigestList& list) {
    if (list.missing) return SayMissingSystemList(folder, list);
    std::vector<std::string> disputed = pv::project::FilesADamagedListDisputes(folder, list);
    std::erase_if(disputed, [](const std::string& name) { return pv::project::IsSystemKindFile(name); });
    const std::vector<std::string> unvouchedKinds = KindFilesUnvouched(folder, list);
    CString why = "与清单自身记下的SHA-256校验值不符";
    if (list.cutShort) {
        const std::string unnamed = pv::project::JoinedNames(list.unnamed);
        why = unnamed.empty() ? CString("清单不全，缺少最后一行清单自身的校验值")
                              : CString("清单不全，缺少") + unnamed.c_str() + "的校验值";
    }
    CString text = "系统文件夹的校验值清单" + CString(pv::path::Join(folder, kSystemDigestListName)) + "已损坏（" +
                   why + "），不能据它判断系统文件是否损坏";
    if (!disputed.empty())
        text += CString("：与清单不符的文件") + pv::project::JoinedNames(disputed).c_str() + "照常读入";
    if (list.cutShort) text += "；清单里没有校验值的系统文件不经校验照常读入";
    // The kinds' files decide which kind every component is filed under, and the project
    // keeps what they filed.
    text += KindFilesNotRead(unvouchedKinds, !disputed.empty() || list.cutShort);
    // A new project copies them as its own, and its own list would sign them as good.
    text += "；新建工程只用清单核对无误的系统文件";
    pv::project::Warn(text + "。请重新安装程序，恢复系统文件夹；或核对系统文件无误后运行“" +
                      SystemDigestCommand(folder.c_str()) + "”重新写下该清单");
}

// The folders whose damaged list was said: each is said once to each project opened or
// made (WarnOfUnsoundSystemList starts another round), on each thread that checks a file.
std::atomic<unsigned> saidRound{0};

void SayDamagedSystemListOnce(const std::string& folder, const pv::project::DigestList& list) {
    thread_local unsigned round = 0;
    thread_local std::set<std::string> said;
    if (const unsigned now = saidRound.load(); now != round) {
        round = now;
        said.clear();
    }
    // One folder, however its path was spelled.
    std::string key = std::filesystem::path(folder).lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    if (said.insert(std::move(key)).second) SayDamagedSystemList(folder, list);
}

}  // namespace

namespace {

// The system folder's list (said once a folder when damaged or missing), when it can
// tell the file named: none without a line for the file in a whole one.
std::optional<pv::project::DigestList> SystemListTelling(const std::string& folder, const std::string& name) {
    pv::project::DigestList list = pv::project::ReadDigestList(folder, kSystemDigestListName);
    if (list.damaged) SayDamagedSystemListOnce(folder, list);
    if (!list.Names(name) && !list.damaged) return std::nullopt;
    return list;
}

}  // namespace

void pv::project::WarnOfUnsoundSystemList(const CString& systemFolder) {
    ++saidRound;
    if (systemFolder.IsEmpty()) return;
    const std::string folder = pv::path::ToNative(systemFolder.view());
    if (const DigestList list = ReadDigestList(folder, kSystemDigestListName); list.damaged)
        SayDamagedSystemListOnce(folder, list);
}

FileDigestCheck CheckSystemFileDigest(const CString& systemFolder, const CString& name) {
    using namespace pv::project;
    const std::string folder = pv::path::ToNative(systemFolder.view());
    const std::optional<DigestList> list = SystemListTelling(folder, name.str());
    if (!list) return FileDigestCheck::kUnlisted;
    const pv::win32::FileContents contents =
        pv::win32::ReadWholeFile(pv::path::Join(folder, pv::path::ToNative(name.view())), kMaxProjectFileBytes);
    if (!contents.exists || contents.error != 0) return FileDigestCheck::kUnlisted;
    return Check(*list, name.str(), Sha256Hex(contents.bytes));
}

FileDigestCheck CheckSystemFileDigest(const CString& systemFolder, const CString& name, std::string_view bytesRead) {
    using namespace pv::project;
    const std::optional<DigestList> list = SystemListTelling(pv::path::ToNative(systemFolder.view()), name.str());
    return list ? Check(*list, name.str(), Sha256Hex(bytesRead)) : FileDigestCheck::kUnlisted;
}

namespace {

// A regular file whose name ends in the ending (ASCII letters in either case).
bool IsFileEndingIn(const std::filesystem::directory_entry& entry, std::string_view ending) {
    std::error_code error;
    const std::string name = entry.path().filename().string();
    return entry.is_regular_file(error) && name.size() > ending.size() &&
           pv::win32::LowerAscii(name.substr(name.size() - ending.size())) == ending;
}

}  // namespace

std::vector<std::string> SystemFilesToDigest(const std::string& nativeSystemFolder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names(std::begin(kSystemFilesDigested), std::end(kSystemFilesDigested));
    const fs::path root(nativeSystemFolder);
    const fs::path data = root / kSystemWizardData;
    std::vector<std::string> listed;
    std::error_code error;
    for (const char* name : {kSupplementTable, kGridColumnsFile})
        if (fs::is_regular_file(data / name, error))
            listed.push_back((fs::path(kSystemWizardData) / name).generic_string());
    // A kind's data folder holds its page list or its atlas's query list.
    for (auto folder = fs::directory_iterator(data, error); !error && folder != fs::directory_iterator();
         folder.increment(error)) {
        std::error_code probe;
        if (!folder->is_directory(probe) ||
            (!fs::exists(folder->path() / "Main.xml", probe) && !fs::exists(folder->path() / "LibQuery.xml", probe)))
            continue;
        for (auto file = fs::directory_iterator(folder->path(), probe); !probe && file != fs::directory_iterator();
             file.increment(probe))
            if (IsFileEndingIn(*file, ".xml")) listed.push_back(file->path().lexically_relative(root).generic_string());
    }
    // The bills' report templates.
    for (auto file = fs::directory_iterator(root / kBillTemplates, error); !error && file != fs::directory_iterator();
         file.increment(error))
        if (IsFileEndingIn(*file, ".grf")) listed.push_back(file->path().lexically_relative(root).generic_string());
    // The dialogs' pictures, in the picture folder and any folder below it.
    for (auto file = fs::recursive_directory_iterator(root / kDialogPictures, error);
         !error && file != fs::recursive_directory_iterator(); file.increment(error))
        if (IsFileEndingIn(*file, ".gjd")) listed.push_back(file->path().lexically_relative(root).generic_string());
    std::sort(listed.begin(), listed.end());
    names.insert(names.end(), listed.begin(), listed.end());
    return names;
}

bool WriteSystemDigestList(const CString& systemFolder, CString& problem) {
    using namespace pv::project;
    const std::string folder = pv::path::ToNative(systemFolder.view());
    DigestList list;
    for (const std::string& name : SystemFilesToDigest(folder)) {
        const std::string path = pv::path::Join(folder, name);
        const pv::win32::FileContents contents = pv::win32::ReadWholeFile(path, kMaxProjectFileBytes);
        if (!contents.exists || contents.error != 0) {
            problem = CString(path) + (contents.exists ? ": cannot be read" : ": no such file");
            return false;
        }
        list.files[name] = Sha256Hex(contents.bytes);
    }
    if (const int error = WriteDigestList(folder, list, kSystemDigestListName); error != 0) {
        problem = CString(pv::path::Join(folder, kSystemDigestListName)) + ": cannot be written (" +
                  std::strerror(error) + ")";
        return false;
    }
    return true;
}

CString SystemDigestWayOut(const CString& systemFolder) {
    return "请重新安装程序，恢复系统文件夹；如果是管理员有意修改了系统文件，请运行“" +
           SystemDigestCommand(systemFolder) + "”重新记下" + kSystemDigestListName + "里的校验值";
}

CString SystemFileRefusedReason(FileDigestCheck check, const CString& systemFolder) {
    switch (check) {
        case FileDigestCheck::kDiffers:
            return "已损坏，" + SystemDigestMismatch() + "；" + SystemDigestWayOut(systemFolder);
        case FileDigestCheck::kListDamaged:
            return "无从核对，" + SystemListCannotVouch() + "；" + SystemDigestWayOut(systemFolder);
        case FileDigestCheck::kNoList:
            return "无从核对，" + SystemListMissing() + "；" + SystemDigestWayOut(systemFolder);
        case FileDigestCheck::kUnlisted:
        case FileDigestCheck::kAgrees: break;
    }
    return CString();
}

CString SystemFileUnfitForProject(FileDigestCheck check) {
    switch (check) {
        case FileDigestCheck::kDiffers: return "已损坏（" + SystemDigestMismatch() + "）";
        case FileDigestCheck::kListDamaged: return "无从核对（" + SystemListCannotVouch() + "）";
        case FileDigestCheck::kNoList: return "无从核对（" + SystemListMissing() + "）";
        case FileDigestCheck::kUnlisted:
        case FileDigestCheck::kAgrees: break;
    }
    return CString();
}
