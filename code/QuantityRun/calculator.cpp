/*
 * Works out the quantities of one drawing object and hands them to the component tree. LoadRules
 * gathers the object's names, place and rule items; Calculate turns away a locked object and
 * passes on to RunAndStore, which runs the enabled items, collects their rows in m_result and
 * writes them out as text arrays. Check mode skips the lock test, the tree and the log, leaving
 * the rows in m_result. What is common to objects of one kind is kept between objects and looked
 * up again when the rule store's revision changes.
 */
#include "QuantityRun/Calculator.h"

#include <cstdlib>
#include <string>
#include <unordered_map>

#include "MemberModel/FaceUser.h"
#include "PvAttribPlus/ObjectAtt.h"
#include "PvEntities/SteelData.h"
#include "PvRuleStore/PvRuleStore.h"
#include "PvSysStore/SysAtt.h"
#include "QuantityRun/CalLog.h"
#include "QuantityRun/NodeRules.h"
#include "QuantityRun/NumberText.h"
#include "XmlNodeStore/revision_memo.h"
#include "acdb/open_object.h"
#include "mfc/number_text.h"
#include "run_facts.h"

namespace {

// The texts of an object's rows on their way to the component tree. A run hands over
// the texts of thousands of objects one after another: the arrays, and the texts in them,
// keep their room from one object to the next instead of asking the heap for it each time
// (the next object's texts are written over them).
struct RowTexts {
    CStringArray pairs, items, bolts, steels;
};

RowTexts& ReusedRowTexts() {
    thread_local RowTexts texts;
    return texts;
}

}  // namespace

CString KindPathOf(const CString& indexPath) {
    CString path = CISysAtt::getNamePath(indexPath);
    const int slash = path.Find('\\');
    // Drops the first component: "A\B\C" becomes "B\C", and a path without a backslash stays
    // whole.
    if (slash >= 0) path = path.Mid(slash + 1);
    return path;
}

CCalculator::CCalculator(const AcDbObjectId& id, int mode) : m_nMode(mode), m_id(id) {
    PvSteelData* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return;
    m_bHasEntity = true;
    m_strAttIndex = entity->GetAttIndex();
    entity->close();
}

CCalculator::~CCalculator() = default;

bool CCalculator::Calculate(AcDbObjectIdArray& ids) {
    // Only an entity that opens and reports itself locked stops here; one that can't be opened
    // goes on to RunAndStore. The entity is closed before the lock is acted on, so neither way out
    // leaves it open.
    if (m_nMode != kModeCheck) {
        PvSteelData* entity = nullptr;
        if (acdbOpenObject(entity, m_id, AcDb::kForRead) == Acad::eOk) {
            const bool locked = entity->IsLocked();
            entity->close();
            if (locked) return false;
        }
    }
    return RunAndStore(ids);
}

int CCalculator::SetIdList(const AcDbObjectIdArray& ids) {
    m_ids.removeAll();
    // An empty list is answered with 16, and by then the former list is already gone.
    if (ids.isEmpty()) return 16;
    m_ids.append(ids);
    return 0;
}

int CCalculator::SetTag(int tag) {
    m_nTag = tag;
    return 0;
}

bool CCalculator::SumToValue(bool weight) {
    double w = 0, a = 0;
    m_result.SumSteelRows(w, a);
    m_dValue = weight ? w : a;
    // A formula explains the value only when it is the formula of the one row summed
    // (copied from it once, not for the sum's sake each time).
    const auto& rows = m_result.SteelRows();
    if (m_bFormulaText && rows.size() == 1)
        m_strValueText = weight ? rows.front()->weightFormula : rows.front()->areaFormula;
    else
        m_strValueText = pv::mfc::FixedText(m_dValue, 3);
    return true;
}

bool CCalculator::CalWeight() { return SumToValue(true); }

bool CCalculator::CalSurfaceArea() { return SumToValue(false); }

bool CCalculator::RunItems() {
    // Parts and bolts come before the items, because the weight and area items add up the steel
    // rows m_result holds by then.
    PrepareParts();
    PrepareBolts();
    if (m_items)
        for (const CCalRuleItem& item : *m_items)
            if (item.enabled) ItemToRow(&item);
    return true;
}

bool CCalculator::DivideByCount(int count) {
    // Counts of -1, 0 and 1 leave value and text alone, which also keeps zero out of the division.
    // Otherwise both change together: 12.5 with the text "12.5" and a count of 2 become 6.25 and
    // "(12.5)/2".
    if (count >= -1 && count <= 1) return false;
    m_dSplitValue /= count;
    CString text;
    text.Format("(%s)/%d", m_strSplitText, count);
    m_strSplitText = text;
    return true;
}

std::vector<CCalRuleItem> CalRuleItemsOfKind(const CString& kindPath) {
    std::vector<CCalRuleItem> items;
    CStringArray pairs, other;
    CFaceSysRule::GetCalItemsSet(kindPath, pairs, other);
    // Entries come in twos, a rule's key and then its switch, and a last entry without a partner
    // is ignored: of five entries, the pairs at 0 and 2 are read. A switch of "1" enables the
    // item; "0" or text that isn't a number disables it. Keys without a rule record are skipped.
    for (INT_PTR i = 0; i + 1 < pairs.GetSize(); i += 2) {
        const RuleCodeStruct* record = CFaceSysRule::AutoGetRuleInfo(pairs[i]);
        if (record != nullptr)
            items.push_back({record->name, record->kind, record->rule, record->unit, std::atoi(pairs[i + 1]) > 0});
    }
    return items;
}

bool CCalculator::LoadRules() {
    PvSteelData* entity = nullptr;
    if (!m_bHasEntity || acdbOpenObject(entity, m_id, AcDb::kForRead) != Acad::eOk) return false;
    // A source name that is already set wins over the entity's own, and m_strAttName is set back
    // to it on each load.
    if (m_info.m_strSourceAttName.IsEmpty()) m_info.m_strSourceAttName = entity->GetAttName();
    m_info.m_strAttName = m_info.m_strSourceAttName;
    m_attributes.reset();
    m_info.m_strIndexPath = m_strAttIndex;
    quantityrun::RunFacts* const run = quantityrun::KeptRunFacts();
    const unsigned long long ruleRevision = CFaceSysRule::Revision();
    // The last object's facts are reused only if the rule revision, the attribute name and the
    // attribute index all match. Leaving out the revision would keep an old item list in use after
    // the rules change.
    const bool sameKind = run != nullptr && run->lastKind && run->lastKind->ruleRevision == ruleRevision &&
                          run->lastKind->attName == m_info.m_strAttName.str() &&
                          run->lastKind->attIndex == m_strAttIndex.str();
    if (sameKind) {
        m_info.m_strDispName = run->lastKind->dispName;
        m_info.m_strKindPath = run->lastKind->kindPath;
        m_items = run->lastKind->items;
    } else {
        m_info.m_strDispName = quantityrun::KeptOr(&quantityrun::RunFacts::displayNames, m_info.m_strAttName.str(),
                                                   [this] { return CIObjectAtt::getDispName(m_info.m_strAttName); });
        m_info.m_strKindPath = quantityrun::KeptOr(&quantityrun::RunFacts::kindPaths, m_strAttIndex.str(),
                                                   [this] { return KindPathOf(m_strAttIndex); });
        // Each object of a kind asks for the same list: kept while the rule store is unchanged.
        using KindItems = std::shared_ptr<const std::vector<CCalRuleItem>>;
        thread_local pv::xmlstore::RevisionMemo<KindItems> itemsOfKind(4096);
        // The list is shared by pointer to const, so objects of a kind use the same list and can't
        // alter it for one another.
        m_items = itemsOfKind.Of(ruleRevision, m_info.m_strKindPath.str(), [this] {
            return std::make_shared<const std::vector<CCalRuleItem>>(CalRuleItemsOfKind(m_info.m_strKindPath));
        });
        if (run != nullptr)
            run->lastKind = {m_info.m_strAttName.str(), m_strAttIndex.str(),  ruleRevision,
                             m_info.m_strDispName,      m_info.m_strKindPath, m_items};
    }
    m_info.m_strHandle = HandleToText(m_id);
    if (m_info.m_strHandle == "0") m_info.m_strHandle.Empty();
    // Emptied first, so that a place from an earlier load can't remain if ReadPlace leaves a text
    // unwritten.
    m_info.m_strFloor.Empty();
    m_info.m_strPosition.Empty();
    ReadPlace(*entity, m_info.m_strFloor, m_info.m_strPosition);
    entity->close();
    // Only leading digits count: "3" gives 3, while an empty floor or one that starts with a
    // letter gives 0.
    m_nFloorNumber = std::atoi(m_info.m_strFloor);
    return true;
}

void CCalculator::ReadPlace(const PvSteelData& entity, CString& floor, CString& position) {
    entity.GetFloorName(floor);
    entity.GetAxisPos(position);
}

// The Cal methods leave their result in m_dValue and m_strValueText, which is why both are cleared
// before the switch. An item whose calculation fails still gets its row, and the failure is logged
// after it; an item of another kind returns false with no row and no log line.
bool CCalculator::ItemToRow(const CCalRuleItem* item) {
    m_pCurItem = item;
    m_dValue = 0;
    m_strValueText.Empty();
    bool ok = false;
    switch (item->kind) {
        case kItemWeight: ok = CalWeight(); break;
        case kItemSurfaceArea: ok = CalSurfaceArea(); break;
        case kItemCoatingArea: ok = CalCoatingArea(); break;
        default: return false;
    }
    if (m_strValueText.IsEmpty()) m_strValueText = pv::mfc::FixedText(m_dValue, 3);
    // Copied into the row: the next item starts from an empty text, in the same room.
    m_result.AddItemRow(m_info.m_strHandle, item->name, item->unit, m_dValue, m_strValueText, m_nFloorNumber,
                        m_info.m_strAttName, m_info.m_strPosition, "");
    m_strValueText.Empty();
    if (!ok) LogProblem(m_strErrorText);
    return ok;
}

bool CCalculator::RunAndStore(AcDbObjectIdArray& ids) {
    ids.removeAll();
    if (!HasRules()) return false;
    RunItems();
    FinishItems();
    // In check mode the work ends here: the rows stay in m_result for the caller and the component
    // tree is not touched.
    if (m_nMode == kModeCheck) return true;

    const CString father = FatherHandle();
    m_result.m_strAttName = m_info.m_strAttName;
    // Written over: the arrays hold this object's texts only, whatever the one before left.
    RowTexts& texts = ReusedRowTexts();
    const ObjectAttributes& attributes = Attributes();
    m_result.WriteStringArraysOver(attributes.sectType, attributes.sectSize, texts.pairs, texts.items, texts.bolts,
                                   texts.steels);
    const int made = CFaceUser::CreatePicComponent(m_info.m_strFloor, m_info.m_strAttName, m_info.m_strHandle,
                                                   m_info.m_strPosition, father, &texts.pairs, nullptr, nullptr,
                                                   &texts.steels, &texts.bolts, &texts.items);
    // A count below 1 means the tree took no component, so the object is booked as failed.
    if (made < 1) {
        CCalLog().LogFailed(m_info.m_strDispName, m_info.m_strPosition, m_info.m_strAttName, m_info.m_strHandle);
        return false;
    }
    return true;
}

CString CCalculator::FatherHandle() const { return GetNodeFatherHandle(m_id); }

void CCalculator::LogProblem(const CString& message) const {
    // Returning here also leaves the missed flag unset, since LogObject is what raises it.
    if (m_nMode == kModeCheck) return;
    CCalLog().LogObject(m_info.m_strDispName, m_info.m_strPosition, m_info.m_strAttName, m_info.m_strHandle, message);
}
