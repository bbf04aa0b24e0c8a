#pragma once
// The kernel's STEP translator behind two plain entry points. They live in a library of
// their own, libacsolid_step.so, which sits beside libacsolid.so and is loaded the
// first time a STEP file is written or read (step_library.h): the translator's toolkits
// then stay out of every process that never touches one. Only kernel shapes and paths
// cross; a kernel exception passes through to the caller's guard.

class TopoDS_Shape;

// The file name of the library, looked for in libacsolid.so's own folder.
inline constexpr char kStepLibraryFile[] = "libacsolid_step.so";

// What a write answers.
enum class StepWrite { kWritten, kNotTransferred, kNotWritten };

extern "C" {

// Writes the shape to the file at the path (AP214), creating or replacing it.
__attribute__((visibility("default"))) StepWrite acsolid_step_write(const TopoDS_Shape& shape, const char* path);

// The number of solids the file holds as the translator reads it back; -1 when it does
// not read.
__attribute__((visibility("default"))) int acsolid_step_count_solids(const char* path);

}  // extern "C"
