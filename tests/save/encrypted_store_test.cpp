/*
 * Checks the encrypted values kept in the preferences: typed reads and writes, records in
 * encrypted form, the check of the key's length, and settings cached on top of them. The tests
 * write through the helpers and look at the raw entry through Prefs, or plant a raw entry and read
 * it through the helpers.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "save/encrypt_utils.h"
#include "save/record.h"
#include "save/setting_var.h"
#include "support/save_fixture.h"

namespace {

using namespace LocalStorageUtils;

struct EncryptedStore : SaveFixture {
    Log::Capture log;
};

struct Counter {
    void Members(RecordFields& fields) {
        fields.Member("count", count);
        fields.Member("level", level, 1, 30);
    }

    int count = 0;
    int level = 1;
};

TEST_F(EncryptedStore, StoresWhatOpensslWould) {
    SetInt("key", -42);
    // printf -- -42 | openssl enc -aes-128-ecb -a -A -K 000102030405060708090a0b0c0d0e0f
    EXPECT_EQ(Prefs::Get("key"), "SVYOxL5v5G7yLPewrKonFw==");
    EXPECT_EQ(GetInt("key", 0), -42);
    EXPECT_FALSE(GetBoolean("key", true));
    EXPECT_EQ(EncryptUtils::Encrypt("").size(), 24);
    EXPECT_EQ(EncryptUtils::Decrypt(EncryptUtils::Encrypt("")), "");
}

TEST_F(EncryptedStore, AnUnreadableValueIsSetAsideAndGivesTheDefault) {
    // The last two decrypt properly but hold no int: one has a trailing letter, the other is one
    // above 2147483647.
    const std::string cases[] = {"not Base64", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA==", EncryptUtils::Encrypt("12x"),
                                 EncryptUtils::Encrypt("2147483648")};
    int number = 0;
    for (const std::string& stored : cases) {
        Prefs::Set("key", stored);
        EXPECT_EQ(GetInt("key", 7), 7) << stored;
        // Each bad value goes to the next number, so later damage does not overwrite an earlier
        // copy.
        EXPECT_EQ(Prefs::Get(fmt::format("key damaged {}", ++number)), stored);
    }
}

TEST_F(EncryptedStore, ARecordIsMendedWithoutShowingItsText) {
    SetString("vip", R"({"count":4,"level":99})");
    const auto damaged = Prefs::Get("vip");
    Counter counter;
    EXPECT_TRUE(Record::Load("vip", counter, Record::Form::Encrypted));
    EXPECT_EQ(GetString("vip"), R"({"count":4,"level":30})");
    // The copy is the entry as it was stored, still encrypted.
    EXPECT_EQ(Prefs::Get("vip damaged 1"), damaged);

    Prefs::Set("vip", "scribble");
    EXPECT_FALSE(Record::Load("vip", counter, Record::Form::Encrypted));
    EXPECT_EQ(log.Lines().size(), 2);
}

TEST_F(EncryptedStore, AKeyOfTheWrongLengthIsRefused) {
    Settings::Load(DataNode::Parse("cipherKey: AAECAwQF", "settings.yaml"));
    EXPECT_THROW(EncryptUtils::CheckKey(), DataError);
}

TEST_F(EncryptedStore, ASettingLoadsOnceAndIsStoredBeforeItCallsBack) {
    SetInt("key", 3);
    IntVar setting("key", 0);
    // Added before the first load, this 5 has no effect: Value() then loads 3. From there on the
    // stored 100 is ignored, and 3 + 5 gives 8.
    setting.AddValueWithoutDispatch(5);
    EXPECT_EQ(setting.Value(), 3);
    SetInt("key", 100);
    setting.AddValueWithoutDispatch(5);
    EXPECT_EQ(setting.Value(), 8);

    int storedAtCallback = 0;
    setting.onValueChange = [&](int) { storedAtCallback = GetInt("key", 0); };
    setting.Value(9);
    EXPECT_EQ(storedAtCallback, 9);
}

}  // namespace
