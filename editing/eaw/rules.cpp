#include "editing/eaw/rules.h"

#include "editing/eaw/resets.h"

namespace editing::eaw {
namespace {

bool HullTableAlwaysInUse(const CMissionSettings& /*settings*/) {
    return true;
}

void NoRulesOfItsOwn(const CMissionSettings& /*before*/, const CMissionSettings& /*after*/,
                     std::vector<std::string>& /*refusals*/) {}

} // namespace

const EditionRules& Rules() {
    static const EditionRules rules = {kResets, &HullTableAlwaysInUse, &NoRulesOfItsOwn};
    return rules;
}

} // namespace editing::eaw
