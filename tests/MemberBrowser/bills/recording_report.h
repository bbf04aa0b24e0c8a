#pragma once
// A report that keeps what a fill wrote: texts and numbers apart, so that a test
// sees which fields went in as numbers.

#include <map>
#include <string>
#include <vector>

#include "bill_fill.h"

namespace memberbrowser::bills::testing {

struct Record {
    std::map<std::string, std::string> texts;
    std::map<std::string, double> numbers;

    std::string Text(const char* field) const {
        const auto found = texts.find(field);
        return found == texts.end() ? "<none>" : found->second;
    }
    bool HasNumber(const char* field) const { return numbers.count(field) != 0; }
    double Number(const char* field) const { return numbers.at(field); }
};

class RecordingReport final : public IBillReport {
public:
    std::map<std::string, std::string> parameters;
    std::vector<Record> records;
    int posted = 0;

    void SetParameter(const CString& name, const CString& value) override {
        parameters[name.GetString()] = value.GetString();
    }
    void AppendRecord() override { records.emplace_back(); }
    void SetText(const CString& field, const CString& value) override {
        records.back().texts[field.GetString()] = value.GetString();
    }
    void SetNumber(const CString& field, double value) override { records.back().numbers[field.GetString()] = value; }
    void PostRecord() override { ++posted; }
};

}  // namespace memberbrowser::bills::testing
