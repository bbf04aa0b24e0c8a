/*
 * Picks the calculator for an object's kind: the seven steel member kinds share CMemberCalculator
 * and nodes get CNodeCalculator, while other kinds yield a null pointer that the caller has to
 * test for before using the result.
 */
#include "QuantityRun/CalculatorFactory.h"

#include "PvAttribStore/ObjectKind.h"
#include "QuantityRun/MemberCalculator.h"
#include "QuantityRun/NodeCalculator.h"

std::unique_ptr<CCalculator> CreateCalculator(int kind, const AcDbObjectId& id, int mode) {
    switch (kind) {
        case Object::kSteelColumn:
        case Object::kSteelMainBeam:
        case Object::kSteelSecondaryBeam:
        case Object::kSteelBrace:
        case Object::kSteelPurlin:
        case Object::kSteelStrut:
        case Object::kSteelTie: return std::make_unique<CMemberCalculator>(id, mode);
        case Object::kSteelNode: return std::make_unique<CNodeCalculator>(id, mode);
        default: return nullptr;  // 305 and every other kind have no quantities of their own
    }
}
