/*
 * Runs one wizard page from its page file to its stored text and material rows. ReadPageFile makes
 * the controls and hands them the data folder and the action tool, so both must be set before it.
 * Receive comes after it, since the stored rule and calculation flag replace those of the file.
 * From then on the controls hold the values: CurrentValues merges them over the received ones, and
 * both Collect and Calc work from that merged list. Page actions reach the controls by id through
 * the IPartsCtrlCenter methods.
 */
#include "prop_pg_custom.h"

#include "CalcRuleReader/MaterialRows.h"
#include "CalcRuleReader/NameValueList.h"
#include "custom_controls.h"
#include "page_files.h"
#include "parts_factory.h"

namespace {

// An empty child page; the controls come from the page file at run time.
const pv::mfc::DialogTemplate kTemplate{CPropPgCustom::IDD, "属性页", 0, 0, 300, 220, {}, WS_CHILD};
const pv::mfc::DialogTemplateRegistration kRegistration(kTemplate);

constexpr const char* kIsCalKey = "PgIsCal";
constexpr const char* kRuleKey = "PgCalRule";

}  // namespace

CPropPgCustom::CPropPgCustom() : CPropertyPage(IDD), m_parser(ICalcRuleReaderCreator::CreatePtr()) {}

CPropPgCustom::~CPropPgCustom() {
    // The controls go before the page's window: a picture destroys its own window.
    m_controls.clear();
    if (IsWindow()) DestroyWindow();
    // The page owns the parser from its constructor on; since pages cannot be copied, it is given
    // back once.
    ICalcRuleReaderCreator::ReleasePtr(m_parser);
}

void CPropPgCustom::SetTitle(const CString& title) {
    m_title = title;
    m_psp.dwFlags |= PSP_USETITLE;
    // The sheet structure holds a pointer into m_title's own buffer, so the title may be changed
    // only through here, where the pointer is set again.
    m_psp.pszTitle = m_title.GetString();
}

void CPropPgCustom::ReadPageFile(const CString& file) {
    m_pageFile = file;
    // The leading :: picks the free function; without it the name would find this member.
    const PageFileSpec spec = ::ReadPageFile(m_dataFolder + file);
    m_pageFileProblems.Copy(spec.problems);
    for (const PageElementSpec& element : spec.elements) {
        std::unique_ptr<CCustomPartsBase> control = CPartsFactory::Create(element.type);
        if (!control) continue;
        control->SetActTool(m_actTool);
        control->SetDataFolder(m_dataFolder);
        control->SetCentre(this);
        control->SetElement(element.element);
        m_controls.push_back(std::move(control));
    }
    // The file can only turn calculation off, because m_isCal starts as true.
    if (!spec.calculates) m_isCal = false;
    if (spec.rule) SetCalRule(*spec.rule);
}

// Does nothing on a new page, so SetNew(false) has to come first.
void CPropPgCustom::Receive(const CStringArray& values) {
    if (m_isNew) return;
    m_received.Copy(values);
    CString isCal;
    // Stored values without the flag turn calculation off, whatever the page file said.
    m_isCal = pv::rules::LookUpPair(m_received, kIsCalKey, isCal) && isCal == "1";
    CString rule;
    // Without a stored rule the page file's rule stays. A stored but empty one replaces it, and
    // Calc then reports that.
    if (pv::rules::LookUpPair(m_received, kRuleKey, rule)) SetCalRule(rule);
}

// Reached from OnInitDialog and from CurrentValues, whichever comes first. The flag keeps a later
// call from putting the received values back over what the user has entered.
void CPropPgCustom::LoadControlsOnce() {
    if (m_controlsLoaded) return;
    m_controlsLoaded = true;
    if (m_isNew) return;
    pv::rules::PairIndex received(m_received);
    for (const auto& control : m_controls) control->LoadFrom(received);
}

BOOL CPropPgCustom::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    SetWindowText(m_title);
    // Loading precedes CreateCtrl, so the windows come up with the received values.
    LoadControlsOnce();
    for (const auto& control : m_controls) control->CreateCtrl(this);
    m_created = true;
    return TRUE;
}

BOOL CPropPgCustom::OnKillActive() {
    // Taking the focus to the page makes the field lose it, which is when its typed text is taken
    // over. This must happen before the base class lets the page go.
    if (CWnd* focus = CWnd::GetFocus(); focus && focus != this && IsChild(focus)) SetFocus();
    return CPropertyPage::OnKillActive();
}

CStringArray CPropPgCustom::CurrentValues() {
    CStringArray values;
    values.Copy(m_received);
    LoadControlsOnce();
    // The controls save into an empty list first, and its pairs are then written over the received
    // ones. Received A=1, B=2 with a control holding A=5 gives A=5, B=2: a value no control
    // carries survives an edit.
    CStringArray scratch;
    pv::rules::PairIndex scratchIndex(scratch);
    for (const auto& control : m_controls) control->SaveInto(scratchIndex);
    pv::rules::PairIndex valuesIndex(values);
    for (INT_PTR i = 0; i + 1 < scratch.GetSize(); i += 2) valuesIndex.Write(scratch[i], scratch[i + 1]);
    return values;
}

void CPropPgCustom::Collect(CStringArray& text) {
    CStringArray values = CurrentValues();
    pv::rules::WritePair(values, kIsCalKey, m_isCal ? "1" : "0");
    pv::rules::WritePair(values, kRuleKey, m_ruleName);
    CString count;
    // Counted after the two page keys are written, so they are included: one value A=5 gives a
    // count of 6 strings. FindPageSection relies on this count to find the end of the section.
    count.Format("%d", static_cast<int>(values.GetSize()));
    text.Add(m_title);
    text.Add(count);
    text.Append(values);
}

std::optional<CPropPgCustom::CalcFault> CPropPgCustom::Calc(CStringArray& steel, CStringArray& bolts) {
    // A page that does not calculate makes no rows (its values are kept all the same).
    if (!m_isCal || !m_parser) return std::nullopt;
    // One that calculates without a rule would make none, and store a component of no
    // weight: its values name an empty rule (an atlas input's PgCalRule left empty).
    if (m_ruleName.IsEmpty()) {
        CalcFault result;
        result.message.Format("页面“%s”要计算材料，但它收到的计算规则(%s)是空的，不能生成材料！", m_title.GetString(),
                              kRuleKey);
        return result;
    }
    // The rule file is set again on each run, so the rows come from the rule named last, by the
    // file, the stored values or an action.
    m_parser->SetRuleFile(m_dataFolder + m_ruleName);
    const std::optional<pv::rules::RowFault> fault =
        pv::rules::MakeMaterialRows(*m_parser, CurrentValues(), steel, bolts);
    if (!fault) return std::nullopt;
    CalcFault result;
    result.message.Format("页面“%s”", m_title.GetString());
    // The first parameter of the fault that has a control here is named in the message and
    // returned for the focus. If none has one, the message gives just the page and the reason, and
    // field stays empty.
    for (INT_PTR at = 0; at < fault->parameters.GetSize(); ++at) {
        const CCustomPartsBase* field = ControlOf(fault->parameters[at]);
        if (!field) continue;
        const CString label = LabelOf(*field);
        result.message +=
            label.IsEmpty() ? "的参数" + field->GetParaName() : "的“" + label + "”(" + field->GetParaName() + ")";
        result.field = field->GetParaName();
        break;
    }
    result.message += "：" + fault->why + "！";
    return result;
}

// An empty rule name gives no problem here; Calc is what reports it.
void CPropPgCustom::RuleProblems(CStringArray& problems) {
    problems.RemoveAll();
    if (!m_isCal || !m_parser || m_ruleName.IsEmpty()) return;
    m_parser->SetRuleFile(m_dataFolder + m_ruleName);
    m_parser->ParseRule();
    m_parser->GetReadProblems(problems);
}

void CPropPgCustom::FocusParameter(const CString& name) {
    if (CCustomPartsBase* field = ControlOf(name)) field->TakeFocus();
}

CCustomPartsBase* CPropPgCustom::ControlOf(const CString& name) const {
    // Controls without a parameter name are passed over, so an empty name finds nothing rather
    // than the first of them.
    for (const auto& control : m_controls)
        if (!control->GetParaName().IsEmpty() && control->GetParaName().CompareNoCase(name) == 0) return control.get();
    return nullptr;
}

CString CPropPgCustom::LabelOf(const CCustomPartsBase& field) const {
    const CCustomStatic* nearest = nullptr;
    for (const auto& control : m_controls) {
        const auto* label = dynamic_cast<const CCustomStatic*>(control.get());
        // The line must match exactly in Y. Of the captions further left, the one with the largest
        // X wins: for a field at X 120 with statics at 10 and 70, it is the one at 70. Blank
        // statics are skipped so they cannot hide a caption.
        if (!label || label->GetY() != field.GetY() || label->GetX() >= field.GetX() || label->GetText().IsEmpty())
            continue;
        if (!nearest || label->GetX() > nearest->GetX()) nearest = label;
    }
    return nearest ? nearest->GetText() : CString();
}

// Controls stand in page-file order, so of several with one id the earliest answers. An unknown id
// gives null, and the calls below then do nothing.
CCustomPartsBase* CPropPgCustom::FirstControl(int id) const {
    for (const auto& control : m_controls)
        if (control->GetCtrlID() == id) return control.get();
    return nullptr;
}

void CPropPgCustom::SetCtrlValue(int id, const CString& value) {
    if (CCustomPartsBase* control = FirstControl(id)) control->SetValue(value);
}

void CPropPgCustom::SetCalRule(const CString& name) {
    // The name is kept even without a parser, since Collect stores it. Parsing at once lets
    // GetParaAttr answer for the new rule straight away.
    m_ruleName = name;
    if (!m_parser) return;
    m_parser->SetRuleFile(m_dataFolder + name);
    m_parser->ParseRule();
}

void CPropPgCustom::EnableCtrl(int id, bool enable) {
    if (CCustomPartsBase* control = FirstControl(id)) control->EnableCtrl(enable);
}

void CPropPgCustom::RefreshCtrl(int id) {
    if (CCustomPartsBase* control = FirstControl(id)) control->Refresh();
}

CString CPropPgCustom::GetParaAttr(const CString& name) { return m_parser ? m_parser->GetParaAttr(name) : CString(); }
