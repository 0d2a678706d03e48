/*
 * Compares the text ToJson makes of one value after another with the exact string expected,
 * covering null, numbers, text, lists and nested maps.
 */
#include "platform/reflect/json.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace vf {
namespace {

Value MapOf(std::initializer_list<std::pair<const char*, Value>> entries) {
    Value map = Value::Map();
    // Entries go in one at a time in the order given, so the row with z, a and m fails if the map
    // or ToJson sorts its keys.
    for (const auto& [key, value] : entries) map.Set(key, value);
    return map;
}

TEST(Json, WritesWhatAPageCanParse) {
    struct Case {
        Value value;
        std::string json;
    };
    const Case cases[] = {
        {Value(), "null"},
        {true, "true"},
        {0.1f, "0.10000000149011612"},  // a float field reaches the page as the double it widens to
        {-0.0, "0"},
        {1e21, "1000000000000000000000"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::nan(""), "null"},
        {"say \"hi\"\\\n\t\x01", R"("say \"hi\"\\\n\u0009\u0001")"},
        {"こんにちは", "\"こんにちは\""},
        {Value::List({1, "a", Value::List()}), R"([1,"a",[]])"},
        {MapOf({{"z", 1}, {"a", MapOf({})}, {"m", Value::List({false})}}), R"({"z":1,"a":{},"m":[false]})"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToJson(c.value), c.json);
}

}  // namespace
}  // namespace vf
