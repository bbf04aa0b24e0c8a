#pragma once
// The parsed INI files the profile functions read, kept while the file on disk stays
// the same. A settings file read once per member or node (material defaults, bolt
// grades) would otherwise be opened and parsed thousands of times in one command.
//
// An entry is served only while the file's device, inode, size, modification and
// change times all match what they were when it was read, so a file replaced,
// rewritten in place or removed is read again. A file changed too recently to tell
// apart from a change in the same clock tick is not kept at all. Keyed by the
// native path: another project's file of the same name is another entry.

#include <memory>
#include <string>

#include "ini_document.h"
#include "win32/file_io.h"

namespace pv::win32 {

struct CachedProfile {
    FileContents contents;  // what the read found (missing, refused)
    std::shared_ptr<const IniDocument> document;  // parsed when read
};

// The file's contents and document, from the cache while the file is unchanged.
// `read` reads the file whole (the profile layer's own read with its limit).
CachedProfile LoadProfileCached(const std::string& file, FileContents (*read)(const std::string&));

// Forgets the file: called after this process writes it.
void ForgetProfile(const std::string& file);

}  // namespace pv::win32
