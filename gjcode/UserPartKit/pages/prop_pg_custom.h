#pragma once
// One page of the custom wizard: the controls of its page file, the values it was
// handed for editing, whether it calculates, and the rule file that turns its values
// into steel and bolt rows.

#include <memory>
#include <optional>
#include <vector>

#include "CalcRuleReader/CalcRuleReader.h"
#include "custom_parts_base.h"
#include "mfc/property_sheet.h"

class CPropPgCustom : public CPropertyPage, public IPartsCtrlCenter {
public:
    // The empty page every custom page is built on.
    static constexpr UINT IDD = 107;

    CPropPgCustom();
    ~CPropPgCustom() override;
    CPropPgCustom(const CPropPgCustom&) = delete;
    CPropPgCustom& operator=(const CPropPgCustom&) = delete;

    void SetDataFolder(const CString& folder) { m_dataFolder = folder; }
    void SetTitle(const CString& title);
    const CString& GetTitle() const { return m_title; }
    void SetNew(bool isNew) { m_isNew = isNew; }
    void SetReceivesAtlasData(bool receives) { m_receivesAtlasData = receives; }
    bool ReceivesAtlasData() const { return m_receivesAtlasData; }
    void SetActTool(IActTool* tool) { m_actTool = tool; }

    // Reads the page file (relative to the data folder): its controls and its rule.
    // A damaged file gives neither; what is wrong is then kept for PageFileProblems.
    void ReadPageFile(const CString& file);
    // What is wrong with the page file read, one text each naming the file and the
    // place; nothing when it read whole.
    const CStringArray& PageFileProblems() const { return m_pageFileProblems; }
    // The values stored for the page, handed in for editing; a new page keeps its
    // file's values.
    void Receive(const CStringArray& values);

    // The page's values now: what it received, overwritten by what its controls hold.
    // A page never shown counts its controls as they came from the file (or from the
    // values received), so its rule sees every value the user would have seen.
    CStringArray CurrentValues();
    // Appends the page's part of the parameter text: title, count, values (with
    // "PgIsCal" and "PgCalRule").
    void Collect(CStringArray& text);
    // When the page calculates (and names a rule): its rule's steel rows appended to
    // steel, bolt rows to bolts. When the rule file cannot be read or a row would not
    // hold (a field whose value is no number the rule can use), nothing is appended and
    // the fault is returned.
    struct CalcFault {
        CString message;  // naming the page, the field and why
        CString field;  // the parameter of the field at fault; empty when the rule file is
    };
    std::optional<CalcFault> Calc(CStringArray& steel, CStringArray& bolts);
    // When the page calculates: what is wrong with its rule file, read anew, one text
    // each naming the file and the place; nothing when it reads clean.
    void RuleProblems(CStringArray& problems);
    // Shows the field of the parameter's control (the page must be the sheet's active
    // one): the keyboard focus goes into it.
    void FocusParameter(const CString& name);

    bool IsCreated() const { return m_created; }
    const std::vector<std::unique_ptr<CCustomPartsBase>>& Controls() const { return m_controls; }

    // IPartsCtrlCenter
    void SetCtrlValue(int id, const CString& value) override;
    void SetCalRule(const CString& name) override;
    void EnableCtrl(int id, bool enable) override;
    void RefreshCtrl(int id) override;
    void SetIsCal(bool calculate) override { m_isCal = calculate; }
    CString GetParaAttr(const CString& name) override;

protected:
    BOOL OnInitDialog() override;
    // Leaving the page (or OK): the field being typed in gives up its text first.
    BOOL OnKillActive() override;

private:
    CCustomPartsBase* FirstControl(int id) const;
    // The first control carrying the parameter (names compared without regard to case).
    CCustomPartsBase* ControlOf(const CString& name) const;
    // The field's caption: the static text on its line, left of it; empty when none.
    CString LabelOf(const CCustomPartsBase& field) const;
    // Edit runs: the controls take the received values, once.
    void LoadControlsOnce();

    CString m_dataFolder;
    CString m_pageFile;
    CStringArray m_pageFileProblems;
    CString m_title;
    std::vector<std::unique_ptr<CCustomPartsBase>> m_controls;
    bool m_isCal = true;
    CString m_ruleName;
    IActTool* m_actTool = nullptr;
    CStringArray m_received;
    bool m_isNew = true;
    bool m_created = false;
    bool m_controlsLoaded = false;
    bool m_receivesAtlasData = false;
    IComCalRuleParser* m_parser = nullptr;
};
