/*
 * Reads a small struct from YAML and checks both the values and the wording of the errors. Declare
 * ties field names to members, ReadAs fills them from parsed text, and a mistake comes out as a
 * DataError that says where it was written.
 */
#include "engine/assets/fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

enum class Metal { Iron, Gold };

struct Coin {
    Metal metal = Metal::Iron;
    int worth = 1;
    std::vector<Vec2> marks;

    void Declare(Fields& fields) {
        fields.Required("metal", metal);
        fields.Optional("worth", worth);
        fields.Optional("marks", marks);
        // Has to follow the read of worth, whose value it tests. The field name lets a failure
        // point at the line where worth was written.
        fields.Check(worth > 0, "worth", "a worth above 0");
    }
};

Coin ReadCoin(const std::string& yaml) { return ReadAs<Coin>(DataNode::Parse(yaml, "coin.yaml")); }

TEST(Fields, ReadsWhatIsWrittenAndKeepsDefaults) {
    // A single number fills both halves of a Vec2, so 3 becomes (3, 3).
    const Coin coin = ReadCoin("metal: Gold\nmarks: [[1, 2], 3]");
    EXPECT_EQ(coin.metal, Metal::Gold);
    EXPECT_EQ(coin.worth, 1);
    EXPECT_THAT(coin.marks, testing::ElementsAre(Vec2(1, 2), Vec2(3, 3)));
}

TEST(Fields, NamesFileLineFieldAndExpectation) {
    const std::pair<std::string, std::string> cases[] = {
        {"metal: Tin", "coin.yaml:1: metal: expected one of Iron, Gold, found \"Tin\""},
        {"metal: Iron\nworth: 1.5", "coin.yaml:2: worth: expected a whole number"},
        {"metal: Iron\nworth: 0", "coin.yaml:2: worth: expected a worth above 0"},
        {"metal: Iron\nmarks:\n  - [1, x]", "coin.yaml:3: marks: expected a number"},
        {"metal: Iron\nwort: 2", "coin.yaml:2: wort: unknown field, expected one of metal, worth, marks"},
        {"metal: Iron\nmetal: Gold", "coin.yaml:2: metal: written twice"},
        {"worth: 2", "coin.yaml:1: expected the field \"metal\""},
        {"metal: Iron\nmarks: [1", "expected valid YAML"}};
    for (const auto& [yaml, message] : cases) {
        const std::string& text = yaml;
        EXPECT_THAT([&] { ReadCoin(text); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

}  // namespace
