#pragma once

#include <concepts>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

// Value-parameterised cases that carry a `name`: the name stands for the
// case in test names and in failure messages, instead of the case's raw
// bytes (pointers included, so they changed from run to run).
template <typename Case>
concept NamedCase = requires(const Case &c)
{
    {
        c.name
        } -> std::convertible_to<std::string>;
};

// The name generator of INSTANTIATE_TEST_SUITE_P for named cases.
struct CaseName {
    template <NamedCase Case> std::string operator()(const ::testing::TestParamInfo<Case> &info) const
    {
        return std::string(info.param.name);
    }
};

// Found by gtest's printer through argument-dependent lookup.
template <NamedCase Case> void PrintTo(const Case &c, std::ostream *os)
{
    *os << std::string(c.name);
}
