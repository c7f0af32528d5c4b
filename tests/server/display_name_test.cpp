#include "server/display_name.h"

#include <gtest/gtest.h>

#include <string>

#include "support/text.h"

namespace {

TEST(DisplayName, IsPlainTextThatShowsAsTyped) {
    const std::pair<std::string, std::optional<NameFault>> cases[] = {
        {"K7Q2X_4", std::nullopt},
        {"Ánh Lê_3", std::nullopt},
        {"王小明_0", std::nullopt},
        {"\xEF\xBF\xBD_1", std::nullopt},
        {std::string(40, 'a'), std::nullopt},
        {"", NameFault::Empty},
        {std::string(41, 'a'), NameFault::TooLong},
        {"Ann\nLee_1", NameFault::Control},
        {std::string("Ann\0_1", 6), NameFault::Control},
        {"Ann\a_1", NameFault::Control},
        {"Ann\xC2\x85_1", NameFault::Control},
        {"Ann\xE2\x80\xA8_1", NameFault::Control},
        {"Ann\xE2\x80\xAE_1", NameFault::Direction},
        {"\xE2\x81\xA6"
         "Ann_1",
         NameFault::Direction},
        {"Ann\xE2\x80\x8B_1", NameFault::Invisible},
        {"\xEF\xBB\xBF"
         "Ann_1",
         NameFault::Invisible},
        {"\xE3\x85\xA4_1", NameFault::Invisible},
        {"Ann\xF3\xA0\x80\x81_1", NameFault::Invisible},
        {"Ann\xC3(_1", NameFault::NotText},
        {"Ann\xED\xA0\x80_1", NameFault::NotText},
        {"Ann\xC0\xAF_1", NameFault::NotText},
        {"Ann\xE2\x80", NameFault::NotText},
        // What the rows show is all before the last "_".
        {"A B_1", std::nullopt},
        {"Solo", std::nullopt},
        {"__5", std::nullopt},
        {"   _3", NameFault::Blank},
        {"   ", NameFault::Blank},
        {"_3", NameFault::Blank},
        {"\xC2\xA0\xC2\xA0_1", NameFault::Blank},
        {"\xE3\x80\x80_2", NameFault::Blank},
        {"\xE2\xA0\x80\xE2\xA0\x80_0", NameFault::Blank},
        {"\xCC\x81\xCC\x81_0", NameFault::Blank},
        {"Ann\xEF\xBF\xBF_1", NameFault::Noncharacter},
        {"Ann\xEF\xB7\x90_1", NameFault::Noncharacter},
        {"Ann\xF4\x8F\xBF\xBE_1", NameFault::Noncharacter},
        // Shin with its dot, a dagesh, a vowel and a cantillation mark.
        {"\xD7\xA9\xD7\x81\xD6\xBC\xD6\xB8\xD6\x91_2", std::nullopt},
        {"Vi\xC3\xAA\xCC\xA3t_4", std::nullopt},
        {"a" + Repeated("\xCC\x81", 4) + "_1", std::nullopt},
        {"a" + Repeated("\xCC\x81", 5) + "_1", NameFault::StackedMarks},
        {"a" + Repeated("\xCC\x81", 39) + "_1", NameFault::StackedMarks},
        {Repeated("\xCC\x81", 5) + "a_1", NameFault::StackedMarks},
    };
    for (const auto& [name, fault] : cases) EXPECT_EQ(FindNameFault(name), fault) << name;
}

}  // namespace
