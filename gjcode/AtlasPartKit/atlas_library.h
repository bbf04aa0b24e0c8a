#pragma once
// The atlases of standard drawings the wizard offers: one library per component type,
// read from its data folder's query list ("LibQuery.xml"). A library holds main numbers,
// each with the sub types its input file lists; a sub type has fixed parameter values,
// a picture and a rule file that turns the values into material rows. A component of
// the atlas is named by its code: main number, "-", sub number.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "CalcRuleReader/CalcRuleReader.h"
#include "CalcRuleReader/MaterialRows.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

namespace atlaspartkit {

// One sub type, with its own rule parser.
class CLibDefineItem {
public:
    CLibDefineItem(const CString& dataFolder, const CString& mainNo, const CString& subNo, const CString& picture,
                   const CString& ruleFile);
    ~CLibDefineItem();
    CLibDefineItem(const CLibDefineItem&) = delete;
    CLibDefineItem& operator=(const CLibDefineItem&) = delete;

    void AddParameter(const CString& name, const CString& value);
    // Reads the rule file and hands it the parameter values; a missing file leaves the
    // parser empty, so the sub type has no rows.
    void PrepareRule();
    // Appends the steel and bolt rows the rule gives; when its file cannot be read or
    // a row would not hold, appends nothing and returns why.
    std::optional<pv::rules::RowFault> MakeRows(CStringArray& steel, CStringArray& bolts) const;

    CString Code() const { return mainNo_ + "-" + subNo_; }
    const CString& Picture() const { return picture_; }
    const CString& RuleFile() const { return ruleFile_; }
    // Name, value, name, value ... in file order.
    const CStringArray& Parameters() const { return parameters_; }

private:
    CString dataFolder_;
    CString mainNo_;
    CString subNo_;
    CString picture_;
    CString ruleFile_;
    CStringArray parameters_;
    IComCalRuleParser* parser_;
};

// One main number and its sub types, by sub number.
class CLibDefineFamily {
public:
    CLibDefineFamily(const CString& dataFolder, const CString& mainNo, const CString& inputFile,
                     const CString& defaultRule);
    // Reads the input file's sub types. A file that cannot be read (missing, not well
    // formed, refused by the system folder's digest list), of another version, or with
    // a sub type whose rule for the kind's page (PgCalRule) is empty gives none, and
    // Problem names it.
    void ReadInput();

    const std::map<CString, std::unique_ptr<CLibDefineItem>>& Items() const { return items_; }
    CLibDefineItem* Find(const CString& subNo) const;
    // What is wrong with the input file, naming it and the place; empty when it read.
    const CString& Problem() const { return problem_; }
    const CString& InputFile() const { return inputFile_; }

private:
    CString dataFolder_;
    CString mainNo_;
    CString inputFile_;
    CString defaultRule_;
    CString problem_;
    // Ordered as the class library's maps order texts; a repeated sub number keeps the first.
    std::map<CString, std::unique_ptr<CLibDefineItem>> items_;
};

// A code is a main number and a sub number joined by one "-" (neither holds a "-").
bool IsWellFormedCode(const CString& code);

// The atlas of one component type.
class CComLib {
public:
    explicit CComLib(const CString& wizName) : wizName_(wizName) {}

    // Reads the query list of the folder once: a list that cannot be loaded leaves the
    // library unread, to be tried again; one of another version leaves it empty for good.
    void Load(const CString& dataFolder);
    bool IsLoaded() const { return loaded_; }
    // Why the last Load read no query list, naming the file; empty when it read.
    const CString& Problem() const { return problem_; }

    const CString& WizName() const { return wizName_; }
    const CString& DataFolder() const { return dataFolder_; }
    const CString& LibNo() const { return libNo_; }
    // Every code: main numbers in order, each with its sub numbers in order.
    std::vector<CString> Codes() const;
    // A main number whose input file is damaged offers no code: the code list shows
    // this entry in their place ("B1：图集输入文件B1.xml有误，不能选用"), and picking it
    // says the message (the file, why, and that nothing of it is made).
    struct Withdrawn {
        CString entry;
        CString message;
    };
    std::vector<Withdrawn> WithdrawnFamilies() const;
    // The sub type of a code; a code that is not exactly two pieces at "-" finds nothing
    // silently, an unknown main or sub number says so, and so does a main number whose
    // input file is damaged (naming it).
    CLibDefineItem* FindItem(const CString& code) const;

private:
    CString wizName_;
    CString dataFolder_;
    CString libNo_;
    CString problem_;
    std::map<CString, std::unique_ptr<CLibDefineFamily>> families_;
    bool loaded_ = false;
};

// The libraries met so far, one per component type, and the current one.
class CLibMng {
public:
    // Makes the library of the name current, creating an empty one the first time.
    CComLib& SetCurrent(const CString& wizName);
    CComLib* Current() const { return current_; }

private:
    std::vector<std::unique_ptr<CComLib>> libraries_;
    CComLib* current_ = nullptr;
};

}  // namespace atlaspartkit
