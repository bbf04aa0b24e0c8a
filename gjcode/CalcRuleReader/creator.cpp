/*
 * Makes rule parsers, giving null when memory runs out, and deletes them; releasing null does
 * nothing.
 */
#include <new>

#include "rule_parser.h"

IComCalRuleParser::~IComCalRuleParser() = default;
ICalcRuleReaderCreator::~ICalcRuleReaderCreator() = default;

IComCalRuleParser* ICalcRuleReaderCreator::CreatePtr() { return new (std::nothrow) CCalRuleParser(); }

void ICalcRuleReaderCreator::ReleasePtr(IComCalRuleParser* parser) { delete parser; }
