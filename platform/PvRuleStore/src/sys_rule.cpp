#include "PvRuleStore/PvRuleStore.h"

namespace {

struct RuleDocument {
    RuleDocument() : top(&root) { root.SetNodeName("计算规则"); }
    CXMLComposite root;
    CTopXML top;
};

RuleDocument& Rules() {
    static RuleDocument document;
    return document;
}

}  // namespace

bool CFaceSysRule::InitXMLData(const CString& path) { return Rules().top.InitXMLData(path, false); }

CXMLComposite& CFaceSysRule::GetRoot() { return Rules().root; }
