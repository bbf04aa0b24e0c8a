/*
 * Reads one component type's atlas from its query list and turns a code into a sub type with its
 * parameter values and rule parser. CLibMng selects the library by name, and its Load builds a
 * family per main number, whose ReadInput builds and prepares the sub types. Faults in an input
 * file stay with the family as a text, so the rest of the atlas remains usable. Codes,
 * WithdrawnFamilies and FindItem then work from what Load stored, without opening the files again.
 */
#include "atlas_library.h"

#include "XmlTreeReader/XMLTree.h"
#include "mfc/app.h"

namespace atlaspartkit {

namespace {

constexpr const char* kVersion = "1.0";
// The parameter naming the rule the kind's edit page computes a sub type with.
constexpr const char* kPageRuleKey = "PgCalRule";

// The file's tree at its root; none, with why in `problem` (naming the file, of the
// kind given), when it cannot be read or its root is another.
std::unique_ptr<IXMLTree> OpenAtRoot(const CString& path, const char* root, const char* kindOfFile, CString& problem) {
    // The tree is owned from here on, so the failing returns below free it too.
    IXMLTree* raw = nullptr;
    if (!CXMLTreeCreator::Allocate(raw) || raw == nullptr) return nullptr;
    std::unique_ptr<IXMLTree> tree(raw);
    CString why;
    // The root is entered only after a successful load and stays entered, so the caller's first
    // attribute reads are the root's. A reason given by the tree itself goes before the general
    // text, and an empty `why` means success.
    if (!tree->Load(path))
        why = tree->RefusedBecause().IsEmpty() ? CString("无法读取（文件不存在或不是格式正确的XML文件）")
                                               : tree->RefusedBecause();
    else if (!tree->EnterRoot(root))
        why.Format("的根元素不是<%s>", root);
    if (why.IsEmpty()) return tree;
    problem.Format("%s“%s”%s", kindOfFile, path.GetString(), why.GetString());
    return nullptr;
}

// The attribute, or false when the element lacks it.
bool Attr(IXMLTree& tree, const char* name, CString& value) {
    value.Empty();
    return tree.GetAttr(name, value);
}

// For places where a missing attribute and an empty one are treated alike.
CString AttrOrEmpty(IXMLTree& tree, const char* name) {
    CString value;
    tree.GetAttr(name, value);
    return value;
}

}  // namespace

CLibDefineItem::CLibDefineItem(const CString& dataFolder, const CString& mainNo, const CString& subNo,
                               const CString& picture, const CString& ruleFile)
    : dataFolder_(dataFolder),
      mainNo_(mainNo),
      subNo_(subNo),
      picture_(picture),
      ruleFile_(ruleFile),
      parser_(ICalcRuleReaderCreator::CreatePtr()) {}

// The parser goes back through the creator that made it; a copied item would release it a second
// time.
CLibDefineItem::~CLibDefineItem() { ICalcRuleReaderCreator::ReleasePtr(parser_); }

// Names and values alternate in one flat array, so the two are added together or the later pairs
// shift.
void CLibDefineItem::AddParameter(const CString& name, const CString& value) {
    parameters_.Add(name);
    parameters_.Add(value);
}

// Call after the last AddParameter: the parser is handed the list as it stands now.
void CLibDefineItem::PrepareRule() {
    if (parser_ == nullptr) return;
    parser_->SetRuleFile(dataFolder_ + ruleFile_);
    parser_->ParseRule();
    parser_->SetParaValues(parameters_);
}

// Works on the parser that PrepareRule filled; an empty result means no fault was found.
std::optional<pv::rules::RowFault> CLibDefineItem::MakeRows(CStringArray& steel, CStringArray& bolts) const {
    if (parser_ == nullptr) return std::nullopt;
    return pv::rules::MakeMaterialRows(*parser_, parameters_, steel, bolts);
}

CLibDefineFamily::CLibDefineFamily(const CString& dataFolder, const CString& mainNo, const CString& inputFile,
                                   const CString& defaultRule)
    : dataFolder_(dataFolder), mainNo_(mainNo), inputFile_(inputFile), defaultRule_(defaultRule) {}

// Each early return leaves items_ empty and the cause in problem_, which is how the library tells
// a damaged family from an unknown one.
void CLibDefineFamily::ReadInput() {
    // Adds a separator only where the folder lacks one: "C:\atlas" and "C:\atlas\" both lead to
    // "C:\atlas\B1.xml".
    const CString last = dataFolder_.Right(1);
    const CString path = dataFolder_ + (last == "\\" || last == "/" ? "" : "\\") + inputFile_;
    const std::unique_ptr<IXMLTree> tree = OpenAtRoot(path, "Input", "图集输入文件", problem_);
    if (tree == nullptr) return;
    // Compared as text, so "1" or "1.00" is refused as well, and a missing version reads as empty
    // and fails too.
    if (const CString version = AttrOrEmpty(*tree, "version"); version != kVersion) {
        problem_.Format("图集输入文件“%s”的版本为“%s”，应为“%s”", path.GetString(), version.GetString(), kVersion);
        return;
    }
    int count = 0;
    tree->GetChildCount(count);
    // The count covers children of any name, so the loop also ends at the first index where no
    // SubType can be entered. Each entered element is left again by GoUp, even when it is skipped
    // for lacking NAME or GJD; otherwise the next lookup would start one level too deep.
    for (int i = 0; i < count && tree->EnterChild("SubType", i); ++i) {
        CString subNo, picture, rule;
        if (Attr(*tree, "NAME", subNo) && Attr(*tree, "GJD", picture)) {
            // The rule named by the query list's entry serves the sub types that name none of
            // their own.
            if (!Attr(*tree, "CALRULE", rule)) rule = defaultRule_;
            auto item = std::make_unique<CLibDefineItem>(dataFolder_, mainNo_, subNo, picture, rule);
            int parameters = 0;
            tree->GetChildCount("PARA", parameters);
            for (int j = 0; j < parameters && tree->EnterChild("PARA", j); ++j) {
                const CString name = AttrOrEmpty(*tree, "NAME");
                const CString value = AttrOrEmpty(*tree, "VAL");
                // The kind's page would calculate an edit of the component without a rule.
                if (name == kPageRuleKey && value.IsEmpty() && problem_.IsEmpty())
                    problem_.Format("图集输入文件“%s”子类型%s的计算规则(%s)是空的", path.GetString(), subNo.GetString(),
                                    kPageRuleKey);
                item->AddParameter(name, value);
                tree->GoUp();
            }
            item->PrepareRule();
            items_.emplace(subNo, std::move(item));
        }
        tree->GoUp();
    }
    // A damaged input file makes nothing: a base of it would be billed without rows once edited.
    if (!problem_.IsEmpty()) items_.clear();
}

// The family keeps ownership; the caller only borrows the pointer.
CLibDefineItem* CLibDefineFamily::Find(const CString& subNo) const {
    const auto found = items_.find(subNo);
    return found == items_.end() ? nullptr : found->second.get();
}

// The folder must end in a separator, because the list's name is joined to it directly. Clearing
// the old problem first lets a repeated call after a failure start afresh.
void CComLib::Load(const CString& dataFolder) {
    dataFolder_ = dataFolder;
    problem_.Empty();
    const std::unique_ptr<IXMLTree> tree =
        OpenAtRoot(dataFolder + "LibQuery.xml", "LIBDEFINE", "图集列表文件", problem_);
    if (tree == nullptr) return;
    libNo_ = AttrOrEmpty(*tree, "LibNo");
    if (AttrOrEmpty(*tree, "version") == kVersion) {
        int count = 0;
        tree->GetChildCount(count);
        for (int i = 0; i < count && tree->EnterChild("ITEM", i); ++i) {
            CString mainNo, input, rule;
            // An entry needs all three attributes. The first entry of a main number wins, and the
            // input file of a repeat is not even read.
            if (Attr(*tree, "NAME", mainNo) && Attr(*tree, "INPUT", input) && Attr(*tree, "CALRULE", rule) &&
                families_.count(mainNo) == 0) {
                auto family = std::make_unique<CLibDefineFamily>(dataFolder, mainNo, input, rule);
                // The family is stored even if this finds a problem, so that its main number can
                // be reported as damaged instead of not found.
                family->ReadInput();
                families_.emplace(mainNo, std::move(family));
            }
            tree->GoUp();
        }
    }
    loaded_ = true;
}

// Damaged families add nothing here, since ReadInput left them without items.
std::vector<CString> CComLib::Codes() const {
    std::vector<CString> codes;
    for (const auto& [mainNo, family] : families_)
        for (const auto& [subNo, item] : family->Items()) codes.push_back(item->Code());
    return codes;
}

namespace {

CString WithdrawnMessage(const CString& mainNo, const CString& problem) {
    return problem + "，主编号" + mainNo + "的构件不能生成！";
}

}  // namespace

std::vector<CComLib::Withdrawn> CComLib::WithdrawnFamilies() const {
    std::vector<Withdrawn> withdrawn;
    for (const auto& [mainNo, family] : families_)
        if (!family->Problem().IsEmpty())
            withdrawn.push_back({mainNo + "：图集输入文件" + family->InputFile() + "有误，不能选用",
                                 WithdrawnMessage(mainNo, family->Problem())});
    return withdrawn;
}

// "B1-2" passes; "B1" has no dash and "B1-2-3" has a second one, so both fail. Empty halves are
// not checked here, so "-2" passes and is left to the lookup.
bool IsWellFormedCode(const CString& code) {
    const int dash = code.Find('-');
    return dash >= 0 && code.Find('-', dash + 1) < 0;
}

// "B1-2" splits at index 2 into main number "B1" and sub number "2". Apart from a malformed code,
// a null result has already been explained to the user, so callers need not add a message.
CLibDefineItem* CComLib::FindItem(const CString& code) const {
    if (!IsWellFormedCode(code)) return nullptr;
    const int dash = code.Find('-');
    const CString mainNo = code.Left(dash);
    const CString subNo = code.Mid(dash + 1);
    const auto family = families_.find(mainNo);
    if (family == families_.end()) {
        CString message;
        message.Format("没有找到主编号%s", mainNo.GetString());
        AfxMessageBox(message);
        return nullptr;
    }
    // Checked before the sub number: a damaged family has no items, and the user would be told
    // that the sub number is unknown.
    if (const CString& problem = family->second->Problem(); !problem.IsEmpty()) {
        AfxMessageBox(WithdrawnMessage(mainNo, problem));
        return nullptr;
    }
    CLibDefineItem* item = family->second->Find(subNo);
    if (item == nullptr) {
        CString message;
        message.Format("没有找到次级编号%s", subNo.GetString());
        AfxMessageBox(message);
    }
    return item;
}

// Libraries are held by pointer, so current_ and references handed out earlier stay valid when the
// vector grows.
CComLib& CLibMng::SetCurrent(const CString& wizName) {
    for (const std::unique_ptr<CComLib>& library : libraries_)
        if (library->WizName() == wizName) return *(current_ = library.get());
    libraries_.push_back(std::make_unique<CComLib>(wizName));
    return *(current_ = libraries_.back().get());
}

}  // namespace atlaspartkit
