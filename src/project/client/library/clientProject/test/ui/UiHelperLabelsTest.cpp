#include "shared/ui/UiHelperLabels.h"

#include "shared/core/GameSettings.h"
#include "shared/utility/AssetLoader.h"

#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"

#include "clientTestSupport/GameSettingsFile.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
	std::shared_ptr<GameSettings> makeSettings(AssetLoader & loader, bool const pageRelativeIndex)
	{
		std::string const bytes = GameSettingsFile::makeWithPages(0, pageRelativeIndex, {});
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
		return std::make_shared<GameSettings>(*reader, loader);
	}
}

TEST(UiHelperLabels, aFamilyTailReadsAsTheIndexItsRowGave)
{
	struct Case
	{
		char const * label;
		bool member;
		int32 index;
	};
	Case const cases[] = {
		{"inventory|categoryItemName_3", true, 3},
		{"inventory|categoryItemName_", true, 0},
		{"inventory|categoryItemName_12abc", true, 12},
		{"inventory|categoryItemName_-1", true, -1},
		{"inventory|categoryItemName_+7", true, 7},
		{"inventory|categoryItemNam", false, 99},
		{"friend|categoryItemName_3", false, 99},
	};
	for (Case const & entry : cases)
	{
		CrcString const label(entry.label);
		int32 index = 99;
		EXPECT_EQ(UiHelperLabels::readIndex(label, "inventory|categoryItemName_", index), entry.member) << entry.label;
		EXPECT_EQ(index, entry.index) << entry.label;
	}
	EXPECT_EQ(UiHelperLabels::getTail(CrcString("lobby|SwitchToStatusPage:a:b"), "lobby|SwitchToStatusPage:"), "a:b");
}

// A typed amount never wraps: past either 32-bit limit it stays at that limit.
TEST(UiHelperLabels, aTypedAmountHoldsAtThe32BitLimitsInsteadOfWrapping)
{
	int32 const maximum = std::numeric_limits<int32>::max();
	int32 const minimum = std::numeric_limits<int32>::min();
	struct Case
	{
		char const * text;
		int32 amount;
	};
	Case const cases[] = {
		{"", 0},
		{"abc", 0},
		{"0", 0},
		{"12x", 12},
		{"+5", 5},
		{"-5", -5},
		{"2147483647", maximum},
		{"2147483648", maximum},
		// Wrapped, these would read 1 and 1410065407.
		{"4294967297", maximum},
		{"9999999999", maximum},
		{"99999999999999999999999999", maximum},
		{"-2147483648", minimum},
		{"-2147483649", minimum},
		{"-4294967297", minimum},
	};
	for (Case const & entry : cases)
		EXPECT_EQ(UiHelperLabels::readAmount(entry.text), entry.amount) << entry.text;
}

TEST(UiHelperLabels, aPagedRowIsAnAbsoluteIndexOnlyWithThePagingSwitchAndOnlyInsideTheList)
{
	AssetLoader loader;
	std::shared_ptr<GameSettings> const paged = makeSettings(loader, true);
	std::shared_ptr<GameSettings> const flat = makeSettings(loader, false);

	EXPECT_EQ(UiHelperLabels::getListIndex(paged.get(), 1, 8, 2, 20), 10);
	EXPECT_EQ(UiHelperLabels::getListIndex(flat.get(), 1, 8, 2, 20), 2);
	EXPECT_EQ(UiHelperLabels::getListIndex(nullptr, 1, 8, 2, 20), 2);
	EXPECT_EQ(UiHelperLabels::getListIndex(paged.get(), 2, 8, 4, 20), -1);
	EXPECT_EQ(UiHelperLabels::getListIndex(paged.get(), 0, 8, -1, 20), -1);
	EXPECT_EQ(UiHelperLabels::getListIndex(flat.get(), 0, 8, 0, 0), -1);

	// A page and size from data past 32 bits neither wrap into the list nor overflow.
	int32 const most = std::numeric_limits<int32>::max();
	EXPECT_EQ(UiHelperLabels::getAbsoluteIndex(paged.get(), most, most, most), static_cast<int64>(most) * most + most);
	EXPECT_EQ(UiHelperLabels::getListIndex(paged.get(), 65536, 65536, 3, 20), -1);
}

TEST(UiHelperLabels, aNamedTailIsHashedWholeOrSplitIntoNames)
{
	CrcString const label("inventory|equipCategory_head|chest");
	EXPECT_EQ(UiHelperLabels::getTailCrc(label, "inventory|equipCategory_"), Crc::calculate("head|chest"));
	EXPECT_EQ(UiHelperLabels::getTailCrc(CrcString("inventory|equipCategory_"), "inventory|equipCategory_"), 0u);

	std::string_view const names = UiHelperLabels::getTail(label, "inventory|equipCategory_");
	for (char const * const name : {"head", "chest"})
		EXPECT_TRUE(UiHelperLabels::hasNameWithCrc(names, '|', Crc::calculate(name))) << name;
	for (char const * const name : {"hea", "head|chest", "mainhand"})
		EXPECT_FALSE(UiHelperLabels::hasNameWithCrc(names, '|', Crc::calculate(name))) << name;
	// An empty name between separators is the CRC 0.
	EXPECT_TRUE(UiHelperLabels::hasNameWithCrc("head||chest", '|', 0u));
	EXPECT_FALSE(UiHelperLabels::hasNameWithCrc("head|chest", '|', 0u));
}

// The rows of the families and the whole labels are read once and remembered; labels of other
// domains, and labels of the domain but of no family, answer so every time; a CRC shared with a
// remembered label of another text is not taken for it.
TEST(UiHelperLabels, rowFamiliesTellEachLabelsFamilyAndRowByItsTextWhateverItsCrc)
{
	// Held as the helpers hold theirs, not on the stack: the places are large.
	std::unique_ptr<UiHelperLabels::RowFamilies> const held = std::make_unique<UiHelperLabels::RowFamilies>("inventory|", std::vector<std::string_view>{"inventory|categoryItemName_", "inventory|categoryItemSelected_"}, std::vector<std::string_view>{"inventory|categoryEmpty", "inventory|Sort"});
	UiHelperLabels::RowFamilies & families = *held;
	std::string const longName = "inventory|categoryItemName_" + std::string(120, '0') + "2";
	std::string const longSelected = "inventory|categoryItemSelected_" + std::string(120, '0');
	struct Case
	{
		CrcString label;
		bool inDomain;
		int family;
		int32 row;
		int exact;
	};
	Case const cases[] = {
		{CrcString("inventory|categoryItemName_3"), true, 0, 3, -1},
		{CrcString("inventory|categoryItemSelected_12abc"), true, 1, 12, -1},
		{CrcString("inventory|categoryItemSelected_"), true, 1, 0, -1},
		{CrcString("inventory|categoryItemName_-1"), true, 0, -1, -1},
		{CrcString("inventory|categoryEmpty"), true, -1, 0, 0},
		{CrcString("inventory|Sort"), true, -1, 0, 1},
		// A whole label is matched whole.
		{CrcString("inventory|SortBy"), true, -1, 0, -1},
		{CrcString("friend|categoryItemName_3"), false, -1, 0, -1},
		// Another text under the first label's CRC.
		{CrcString("inventory|categoryItemName_7", CrcString("inventory|categoryItemName_3").getCrc()), true, 0, 7, -1},
		{CrcString("inventory|categoryEmptyNot", CrcString("inventory|categoryEmpty").getCrc()), true, -1, 0, -1},
		// More texts under one CRC than it has places: the newest take the last place.
		{CrcString("inventory|categoryItemName_8", CrcString("inventory|categoryItemName_3").getCrc()), true, 0, 8, -1},
		{CrcString("inventory|categoryItemName_9", CrcString("inventory|categoryItemName_3").getCrc()), true, 0, 9, -1},
		{CrcString("inventory|categoryItemSelected_10", CrcString("inventory|categoryItemName_3").getCrc()), true, 1, 10, -1},
		{CrcString("inventory|categoryItemName_11", CrcString("inventory|categoryItemName_3").getCrc()), true, 0, 11, -1},
		// Texts longer than a place holds, told apart by their last character under one CRC.
		{CrcString(longName.c_str()), true, 0, 2, -1},
		{CrcString((longSelected + "5").c_str(), CrcString(longName.c_str()).getCrc()), true, 1, 5, -1},
		{CrcString((longSelected + "6").c_str(), CrcString(longName.c_str()).getCrc()), true, 1, 6, -1},
	};
	for (int round = 0; round < 2; ++round)
		for (Case const & c : cases)
		{
			SCOPED_TRACE(c.label.getStdString() + " round " + std::to_string(round));
			UiHelperLabels::RowFamilies::Row const row = families.find(c.label);
			EXPECT_EQ(row.inDomain, c.inDomain);
			EXPECT_EQ(row.family, c.family);
			EXPECT_EQ(row.row, c.row);
			EXPECT_EQ(row.exact, c.exact);
		}
}

TEST(UiHelperLabels, theLastPageIsZeroWithoutEntriesOrAPositiveSize)
{
	struct Case
	{
		size_t count;
		int32 pageSize;
		int32 lastPage;
	};
	Case const cases[] = {
		{12, 5, 2},
		{10, 5, 1},
		{1, 5, 0},
		{0, 5, 0},
		{12, 0, 0},
		{12, -3, 0},
		{7, 2147483647, 0},
		{static_cast<size_t>(4294967296ull), 1, 2147483647},
	};
	for (Case const & c : cases)
		EXPECT_EQ(UiHelperLabels::getLastPage(c.count, c.pageSize), c.lastPage) << c.count << " " << c.pageSize;
}

TEST(UiHelperLabels, textsAreTheSameOnlyWhenEveryCharacterIsWhateverTheirLength)
{
	// Lengths around the word size, each changed at its first and last character.
	for (size_t const length : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u, 40u})
	{
		std::string const text(length, 'a');
		EXPECT_TRUE(UiHelperLabels::isSameText(text, std::string(length, 'a'))) << length;
		EXPECT_FALSE(UiHelperLabels::isSameText(text, text + "a")) << length;
		if (length == 0)
			continue;
		for (size_t const at : {size_t(0), length - 1})
		{
			std::string other = text;
			other[at] = 'b';
			EXPECT_FALSE(UiHelperLabels::isSameText(text, other)) << length << " at " << at;
		}
	}
}

// Texts are the same only byte for byte: shorter than a word, a word, and longer ones whose
// difference lies in any word or only in the overlapping last one.
TEST(UiHelperLabels, textsAreTheSameOnlyByteForByte)
{
	struct Case
	{
		std::string a;
		std::string b;
		bool same;
	};
	std::string const label = "status|accountDetailsItemPurchaseDate_0";
	std::vector<Case> const cases = {
		{"", "", true},
		{"abc", "abc", true},
		{"abc", "abd", false},
		{"abc", "abcd", false},
		{"status|a", "status|a", true},
		{"status|a", "status|b", false},
		{label, label, true},
		{label, "xtatus|accountDetailsItemPurchaseDate_0", false},
		{label, "status|accountDetailsItemPurchaseDate_1", false},
		{label, "status|accountDetailsItemPurchaseDbte_0", false},
		{label, label + "0", false},
		{std::string("a\0b", 3), std::string("a\0c", 3), false},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.a + " / " + c.b);
		EXPECT_EQ(UiHelperLabels::isSameText(c.a, c.b), c.same);
		EXPECT_EQ(UiHelperLabels::isSameText(c.b, c.a), c.same);
		EXPECT_EQ(UiHelperLabels::isLabel(CrcString(c.a), CrcString(c.b)), c.same);
		// The same CRC does not make a label the same.
		EXPECT_EQ(UiHelperLabels::isLabel(CrcString(c.a.c_str(), 7u), CrcString(c.b.c_str(), 7u)), std::string(c.a.c_str()) == c.b.c_str());
	}
}
