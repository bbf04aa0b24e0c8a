#pragma once
// The name of the result file in a project's folder: the component tree of the project's
// last calculation, written by the calculation run and read by the component tree and the
// report program; the project keeps its back-ups and its digest with the other files.

inline constexpr const char* kResultFileName = "result.gr";
