/*
 * Holds the user's named texts and moves them, together with the frame tree, to and from one
 * archive. Storing writes the texts first and the frames after them, and loading reads in the same
 * order. Replacing the definitions leaves the frames alone, while clearing resets both.
 */
#include <utility>
#include <vector>

#include "CustomDefs/CustomDefs.h"
#include "frame_tree.h"

namespace {

using Definitions = std::vector<std::pair<CString, CString>>;

Definitions& Held() {
    static Definitions definitions;
    return definitions;
}

}  // namespace

void CFaceUserDef::Serialize(CArchive& archive) {
    if (archive.IsStoring()) {
        archive.WriteCount(Held().size());
        for (const auto& [name, value] : Held()) archive << name << value;
        customdefs::StoreFrames(archive, customdefs::HeldFrames());
        return;
    }
    // Texts and frames are read into locals and moved into place only after both have loaded, so
    // an exception from either leaves the held data untouched.
    Definitions read;
    const DWORD_PTR count = archive.ReadCount();
    for (DWORD_PTR at = 0; at < count; ++at) {
        CString name;
        CString value;
        archive >> name >> value;
        read.emplace_back(std::move(name), std::move(value));
    }
    customdefs::FrameTree frames = customdefs::LoadFrames(archive);
    Held() = std::move(read);
    customdefs::HeldFrames() = std::move(frames);
}

void CFaceUserDef::Clear() {
    Held().clear();
    // Assigning a fresh tree also sets its next id back to 1.
    customdefs::HeldFrames() = {};
}

void CFaceUserDef::GetDefinitions(CStringArray& namesAndValues) {
    namesAndValues.RemoveAll();
    for (const auto& [name, value] : Held()) {
        namesAndValues.Add(name);
        namesAndValues.Add(value);
    }
}

void CFaceUserDef::SetDefinitions(const CStringArray& namesAndValues) {
    Definitions definitions;
    // A last name without a value is dropped: five texts give two pairs. Repeated names are kept
    // as separate pairs.
    for (INT_PTR at = 0; at + 1 < namesAndValues.GetSize(); at += 2)
        definitions.emplace_back(namesAndValues[at], namesAndValues[at + 1]);
    Held() = std::move(definitions);
}
