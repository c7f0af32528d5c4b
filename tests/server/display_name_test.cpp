#include "server/display_name.h"

#include <gtest/gtest.h>

#include <string>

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
    };
    for (const auto& [name, fault] : cases) EXPECT_EQ(FindNameFault(name), fault) << name;
}

}  // namespace
