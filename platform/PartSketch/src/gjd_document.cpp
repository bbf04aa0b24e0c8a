/*
 * Passes the window's picture to and from an archive as GJD text, storing nothing when there is no
 * picture. Loading replaces the window's picture even when the text is refused.
 */
#include "PartSketch/GjdDocument.h"

#include <array>

#include "PartSketch/DrawWnd.h"
#include "mfc/archive.h"

void CGjdDocument::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        if (const auto& picture = window_.GetPicture()) {
            const std::string text = pv::sketch::WriteGjd(*picture);
            ar.Write(text.data(), static_cast<UINT>(text.size()));
        }
        return;
    }
    std::string text;
    std::array<char, 4096> block{};
    for (;;) {
        const UINT read = ar.Read(block.data(), static_cast<UINT>(block.size()));
        text.append(block.data(), read);
        // Checked after each block, so an oversized archive is given up at most one block past the
        // limit.
        if (text.size() > pv::sketch::kMaxGjdBytes) {
            window_.TakePicture(
                {std::nullopt, "the picture is larger than " + std::to_string(pv::sketch::kMaxGjdBytes) + " bytes"});
            return;
        }
        if (read < block.size()) break;
    }
    window_.TakePicture(pv::sketch::ParseGjd(text));
}
