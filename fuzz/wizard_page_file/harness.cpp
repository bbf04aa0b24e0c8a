// A custom wizard's page file, read by a page as a wizard run reads it. The page gives
// its values as name/value pairs, and collects them under its title with their count;
// the controls it made are the elements of a type it knows, in file order, and an
// element without a type ends them.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "page_files.h"
#include "parts_factory.h"
#include "prop_pg_custom.h"
#include "win32/message_sink.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = pv::fuzz::ScratchFolder() + "/";
    pv::fuzz::WriteBytes(folder + "page.xml", pv::fuzz::AsText(data, size));
    pv::ui::RecordingMessageSink messages;
    pv::ui::ScopedMessageSink installed(messages);

    const PageFileSpec spec = ReadPageFile((folder + "page.xml").c_str());
    pv::fuzz::Require(spec.read || spec.elements.empty(), "a file not read makes no controls");
    std::size_t known = 0;
    for (const PageElementSpec& element : spec.elements) known += CPartsFactory::Create(element.type) ? 1 : 0;

    CPropPgCustom page;
    page.SetDataFolder(folder.c_str());
    page.SetTitle("页");
    page.ReadPageFile("page.xml");
    pv::fuzz::Require(page.Controls().size() == known, "one control per element of a known type");
    const CStringArray values = page.CurrentValues();
    pv::fuzz::Require(values.GetSize() % 2 == 0, "the page's values are pairs");
    CStringArray text;
    page.Collect(text);
    pv::fuzz::Require(text.GetSize() >= 2 && text[0] == "页", "the page's part starts with its title");
    pv::fuzz::Require(std::to_string(text.GetSize() - 2) == text[1].str(), "the count says how many values follow");
    return 0;
}
