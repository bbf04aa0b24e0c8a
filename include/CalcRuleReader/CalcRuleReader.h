#pragma once
// The calculation-rule parser: reads a rule file (its records of row fields and its
// parameter pool) and turns named parameter values into material rows. Wizards hold
// one parser per page or sub type, made and freed through ICalcRuleReaderCreator.
//
// Main thread only: messages go through the plain message box.

#include <vector>

#include "CalcRuleReader/RuleReport.h"
#include "CalcRuleReader_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CALCRULEREADER_EXPORT IComCalRuleParser {
public:
    virtual ~IComCalRuleParser();

    // Stores the full path of the rule file; returns the stored text.
    virtual CString SetRuleFile(const CString& path) = 0;
    // Reads the rule file anew: the records and parameters held so far are dropped
    // first (the input values stay). A file that cannot be read, is of another version
    // than "1.0", has no record, a record without TYPE, of a TYPE other than "STEEL" or
    // "BOLT" or without ITEM, a kind whose records differ in length, an element the
    // format does not know, a second PARAPOOL, a nameless parameter, an item of a deal
    // step other than CAL, SPLIT, QUERY and PARAVAL or an item that reads (PARAVAL,
    // SPLIT) a parameter the PARAPOOL lacks leaves the parser without records;
    // GetReadProblems then says what is wrong, and nothing is shown.
    virtual void ParseRule() = 0;
    // The input values: name, value, name, value ...
    virtual void SetParaValues(const CStringArray& pairs) = 0;
    // Appends one text per item of every record of the kind (0 "STEEL", 1 "BOLT",
    // any other the records whose type is empty), records in file order. Never
    // clears rows.
    virtual void CalRecords(int kind, CStringArray* rows) = 0;
    // The ATTR of the first parameter of that exact name; empty when none.
    virtual CString GetParaAttr(const CString& name) = 0;
    // Replaces problems with what the last ParseRule found wrong, one text each naming
    // the file, the place (line or record) and why; empty when the file read clean.
    // A rule with a supplementary parameter (ATTR "Supplement") reads the supplementary
    // section table as well: a table that cannot be read is one of these problems, and
    // so is, once an evaluation asked it, a table that has no value for the section
    // given (no entry for its kind, a key naming no parameter of it).
    virtual void GetReadProblems(CStringArray& problems) = 0;
    // As CalRecords, appending to fields (when given) one entry for each text appended
    // to rows. A CAL that cannot be computed (a parameter without a value, one that is
    // no number or is negative, a text that does not parse, a division by zero, a root
    // out of range) appends the empty text and says why in its entry; a supplementary
    // value the table cannot give is empty, and GetReadProblems names the table.
    virtual void CalRecordsChecked(int kind, CStringArray* rows, std::vector<pv::rules::EvaluatedField>* fields) = 0;

protected:
    IComCalRuleParser() = default;
    IComCalRuleParser(const IComCalRuleParser&) = default;
    IComCalRuleParser& operator=(const IComCalRuleParser&) = default;
};

class CALCRULEREADER_EXPORT ICalcRuleReaderCreator {
public:
    virtual ~ICalcRuleReaderCreator();

    // A new, empty parser owned by the caller; null when it cannot be made.
    static IComCalRuleParser* CreatePtr();
    // Destroys a parser made by CreatePtr; null is ignored.
    static void ReleasePtr(IComCalRuleParser* parser);
};
