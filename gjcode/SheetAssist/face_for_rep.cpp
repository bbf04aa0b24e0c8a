// The process's query object: the node cache over the loaded component tree.

#include <map>
#include <new>
#include <string>

#include "MemberModel/FaceUser.h"
#include "MemberModel/ResultQuery.h"
#include "query_nodes.h"

IFaceForRep::~IFaceForRep() = default;
IFaceForRepCreator::~IFaceForRepCreator() = default;
IFaceForRep* IFaceForRepCreator::m_pInstance = nullptr;

namespace sheetassist {
namespace {

class CFaceForRep : public IFaceForRep, public IQueryNodeMng {
public:
    CFaceForRep() = default;
    CFaceForRep(const CFaceForRep&) = delete;
    CFaceForRep& operator=(const CFaceForRep&) = delete;
    // Releasing the query object unloads the tree its nodes point into.
    ~CFaceForRep() override {
        cache_.clear();
        CFaceUser::Clear();
    }

    bool LoadFile(const CString& projectFolder) override {
        // Nodes of a tree that is replaced would point into freed nodes.
        cache_.clear();
        return CFaceUser2::LoadFile(projectFolder, false);
    }

    int Query(const CString& key, int rowKind, CPtrList* out) override {
        std::vector<const IRecordItem*> rows;
        if (!Query(key, rowKind, rows)) return 0;
        // The list hands out the rows as the interface declares them, writable.
        if (out)
            for (const IRecordItem* row : rows) out->AddTail(const_cast<IRecordItem*>(row));
        return 1;
    }

    int Query(const CString& key, int rowKind, std::vector<const IRecordItem*>& out) override {
        CQueryNode* node = GetQueryNode(key);
        if (!node) return 0;
        if (!node->IsEvaluated()) node->Evaluate();
        node->Collect(rowKind, out);
        return 1;
    }

    CQueryNode* GetQueryNode(const CString& key) override {
        auto found = cache_.find(key.view());
        if (found != cache_.end()) return found->second.get();
        std::unique_ptr<CQueryNode>& node = cache_[key.str()];
        node = BuildNode(key);
        return node.get();
    }

private:
    // The node of the place the key names: null when a part names no child (a wrong
    // floor name must not answer with the whole building).
    std::unique_ptr<CQueryNode> BuildNode(const CString& key) {
        auto* object = dynamic_cast<MEMBERMODEL::IObBase*>(IResultQuery::GetBuildObj());
        if (!object) return nullptr;
        const CStringArray parts = SplitKey(key);
        for (const CString& part : parts) {
            object = ChildNamed(*object, part);
            if (!object) return nullptr;
        }
        if (parts.GetSize() <= 2) return std::make_unique<CCompositeQueryNode>(object, key, *this);
        auto node = std::make_unique<CMetaQueryNode>(object, key);
        node->Evaluate();
        return node;
    }

    static MEMBERMODEL::IObBase* ChildNamed(const MEMBERMODEL::IObBase& object, const CString& name) {
        CObArray children;
        object.GetChildren(children);
        for (CObject* child : children) {
            auto* node = dynamic_cast<MEMBERMODEL::IObBase*>(child);
            if (node && node->GetName() == name) return node;
        }
        return nullptr;
    }

    // By the bytes of the key: looked up, never listed in order.
    std::map<std::string, std::unique_ptr<CQueryNode>, std::less<>> cache_;
};

}  // namespace
}  // namespace sheetassist

IFaceForRep* IFaceForRepCreator::GetPtr() {
    if (!m_pInstance) m_pInstance = new (std::nothrow) sheetassist::CFaceForRep();
    return m_pInstance;
}

void IFaceForRepCreator::ReleasePtr() {
    delete m_pInstance;
    m_pInstance = nullptr;
}
