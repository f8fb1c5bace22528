// Names each case of a table-driven test after its `name` field.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace qmtest {

template <class Case> std::string CaseName(const testing::TestParamInfo<Case>& test) {
    return test.param.name;
}

} // namespace qmtest
