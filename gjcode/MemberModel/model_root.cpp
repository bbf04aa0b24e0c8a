#include "model_root.h"
#include "owed_copies.h"

#include "acdb/database.h"
#include "acdb/handle.h"
#include "acdb/host_services.h"
#include "acdb/object_id.h"
#include "mfc/archive.h"
#include "exact_cast.h"
#include "id_lookup.h"
#include "pic_component.h"
#include "shared_text.h"
#include "structure.h"
#include "tree_index.h"

IMPLEMENT_SERIAL(CMyTop, CObject, 1)

namespace {

struct ModelState {
    CMyTop* holder = nullptr;
    CBuilding* building = nullptr;
    CPvStlbarBase* current = nullptr;
    LONG counter = -1;
    std::vector<int> steelColumns;
    std::vector<int> boltColumns;

    // The tree goes with the library: a host that unloads the model frees it.
    ~ModelState() {
        delete building;
        delete holder;
    }
};

ModelState& State() {
    static ModelState state;
    return state;
}

// The whole tree goes at once: the handle index drops its keys together.
void DeleteBuilding(ModelState& state) {
    const pic_handle_index::TreeRelease release;
    delete state.building;
    state.building = nullptr;
}

void FillColumns(std::vector<int>& columns, int last) {
    columns.clear();
    for (int code = 1; code <= last; ++code) columns.push_back(code);
}

}  // namespace

CMyTop::CMyTop() {
    FillColumns(State().steelColumns, 11);
    FillColumns(State().boltColumns, 7);
}

CMyTop::~CMyTop() {
    ModelState& state = State();
    if (state.holder == this) {
        state.holder = nullptr;
        state.building = nullptr;
    }
}

CMyTop* CMyTop::GetInstance() {
    ModelState& state = State();
    if (!state.holder) state.holder = new CMyTop;
    if (!state.building) {
        state.building = new CBuilding;
        state.counter = 0;
    }
    return state.holder;
}

CBuilding* CMyTop::GetBuilding() {
    GetInstance();
    return State().building;
}

long CMyTop::NewId() { return ++State().counter; }

long CMyTop::ReserveIds(long count) {
    const long before = State().counter;
    State().counter += count;
    return before;
}

long CMyTop::SetIdCounter(long value) {
    const long before = State().counter;
    State().counter = value;
    return before;
}

CPvStlbarBase* CMyTop::FindObject(long id, bool intoComponents) {
    if (id < -1) return nullptr;
    if (CPvStlbarBase* current = State().current) {
        if (current->GetID() == id) return current;
        CPvStlbarBase* parent = current->GetParent();
        if (parent && parent->GetID() == id) return parent;
    }
    // The map holds components' insides too, so it answers only look-ups that go there.
    if (intoComponents && id_lookup::Active()) {
        if (CPvStlbarBase* node = id_lookup::Find(*GetBuilding(), id)) return node;
    }
    return GetBuilding()->FindById(id, intoComponents);
}

CPvStlbarBase* CMyTop::FindObjectByKey(const CString& key, bool intoComponents) {
    if (key.IsEmpty()) return nullptr;
    // A copy an explosion still owes for the key is made first, where it belongs.
    owed_copies::MakeFor(key);
    if (CPvStlbarBase* current = State().current) {
        if (current->MatchesKey(key)) return current;
        CPvStlbarBase* parent = current->GetParent();
        if (parent && parent->MatchesKey(key)) return parent;
    }
    // The handle index names the candidates; only when several live ones answer does
    // the tree's breadth-first order have to decide between them.
    CPicCom2* answer = nullptr;
    bool several = false;
    pic_handle_index::ForEachCandidate(key, [&](CPicCom2* pic) {
        // A part's main answers to the part's handle too.
        CPicCom2* main = pic->GetKind() == PV_ACCPICCOM ? ExactCast<CPicCom2>(pic->GetParent()) : nullptr;
        for (CPicCom2* candidate : {pic, main}) {
            // The answer is read from the component itself before its place in the tree:
            // most candidates that do not answer are parts, or stand for fewer instances now.
            if (!candidate || candidate == answer || !candidate->AnswersTo(key) || !IsInTree(candidate, intoComponents))
                continue;
            if (answer) {
                several = true;
                return false;
            }
            answer = candidate;
        }
        return true;
    });
    if (several) return GetBuilding()->FindByKey(key, intoComponents);
    return answer && answer->MatchesKey(key) ? answer : nullptr;
}

bool CMyTop::IsInTree(const CPvStlbarBase* node, bool intoComponents) {
    const CBuilding* building = GetBuilding();
    for (const CPvStlbarBase* above = node; above != building; above = above->GetParent()) {
        if (!above || !above->IsAttached()) return false;
        if (above != node && !intoComponents && IsComponentKind(above->GetKind())) return false;
    }
    return true;
}

bool CMyTop::DeleteObject(CPvStlbarBase* node) {
    if (!node) return false;
    auto* parent = CastExpecting<CComposite, CComType, CPicCom2>(node->GetParent());
    return parent && parent->RemoveChild(node, false);
}

void CMyTop::SetCurrent(CPvStlbarBase* node) { State().current = node; }
CPvStlbarBase* CMyTop::GetCurrent() { return State().current; }

void CMyTop::Forget(const CPvStlbarBase* node) {
    if (State().current == node) State().current = nullptr;
    id_lookup::Drop();
}

void CMyTop::Clear() {
    ModelState& state = State();
    // An empty model stays as it is: made on demand only to be destroyed again, it
    // would change nothing but draw identifiers that the counter forgets (its column
    // lists are filled since the first holder was made).
    if (!state.holder && !state.building && !state.steelColumns.empty()) {
        state.current = nullptr;
        state.counter = -1;
        return;
    }
    GetInstance();
    DeleteBuilding(state);
    delete state.holder;
    state.holder = nullptr;
    state.current = nullptr;
    state.counter = -1;
}

bool CMyTop::IsHandleDead(const CString& handle) {
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    if (!drawing) return true;
    AcDbObjectId id;
    if (drawing->getAcDbObjectId(id, false, AcDbHandle(handle.GetString())) != Acad::eOk) return true;
    return id.isNull() || id.isErased();
}

void CMyTop::SerializeTree(CArchive& ar) {
    CMyTop* holder = GetInstance();
    ModelState& state = State();
    // The equal attribute paths of the instances loaded share one text each.
    const SharedTextPool paths;
    if (ar.IsLoading()) {
        state.current = nullptr;
        DeleteBuilding(state);
        state.building = new CBuilding;
    }
    state.building->Serialize(ar);
    if (ar.IsStoring()) {
        ar << holder->version_ << state.counter;
    } else {
        ar >> holder->version_ >> state.counter;
    }
}

const std::vector<int>& CMyTop::SteelColumns() { return State().steelColumns; }
const std::vector<int>& CMyTop::BoltColumns() { return State().boltColumns; }
