#pragma once
// The attribute template of the property-grid cells: the file that describes the
// attributes the cells offer. The system data library hands it over once, when it
// loads; the cells look their attributes up in it later.

class APFile {
public:
    APFile() = delete;

    // Remembers the template file (a full path; null is taken as no file). The
    // file is not opened here: it may still be missing when the caller loads.
    static void InitTemplateFile(const char* path);

    // The path last handed over; empty before the first call.
    static const char* GetTemplateFile();
};
