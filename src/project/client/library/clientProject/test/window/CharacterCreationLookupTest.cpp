/*
 * Checks the character creation window's two lookups between the configuration's selection rows
 * (name, class index, gender) and the creation table's entries. Each case writes both files and
 * reruns the project initialize chain so the tables are read again. It then calls the forward
 * lookup (class index and gender to entry index) or the reverse one (entry index to class index).
 * Only the first matching row decides the result, and a case that finds nothing must leave the out
 * value at 42.
 */
#include "shared/window/CreateCharacterWindow.h"

#include "shared/core/ClientGameConfig.h"

#include "shared/player/CharacterCreationTable.h"
#include "shared/player/ClassTable.h"

#include "../core/ClientGameConfigTestKit.h"
#include "../core/ProjectChainTestKit.h"
#include "CreateCharacterWindowTestKit.h"
#include "WindowTestKit.h"

#include <string>
#include <vector>

namespace CharacterCreationLookupTestNamespace
{
	using ClientGameConfigTestKit::Lists;

	// One lookup over rows and entries: forward (class index, gender) or reverse (entry index).
	struct Lookup
	{
		// Case name, printed with each failed expectation.
		char const * name;
		// Selection rows as name, class index and gender; a row gender of -1 matches either
		// gender.
		std::vector<Lists::Selection> rows;
		// Creation table entry names in order; their positions are the entry indexes.
		std::vector<std::string> entries;
		// True calls findCharacterCreationEntryIndex, false calls findCharacterClassIndex.
		bool forward;
		// The class index for a forward lookup, the entry index for a reverse one.
		int32 first;
		// Gender asked for; the reverse lookup does not use it.
		int32 gender;
		// The expected return value.
		bool found;
		// The out value after the call; it starts at 42.
		int32 out;
	};

	class CharacterCreationLookupTest : public WindowTestKit::WindowFixture
	{
	protected:
		void SetUp() override
		{
			WindowFixture::SetUp();
			// Both tables are installed before load runs the initialize chain that reads them.
			ClassTable::install();
			CharacterCreationTable::install();
		}

		// The rows by the configuration's writer, the entries by the creation table's.
		void load(std::vector<Lists::Selection> const & rows, std::vector<std::string> const & entries)
		{
			Lists lists;
			lists.selections = rows;
			m_kit.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(lists).toIff());
			// The platform file is written the same way in every case.
			m_kit.writeFile(ClientGameConfigTestKit::cms_platformName, ClientGameConfigTestKit::makePlatformFile(0).toIff());
			std::vector<CreateCharacterWindowTestKit::ClassRow> classes;
			for (std::string const & entry : entries)
				classes.push_back({entry, "warrior", {}, {}});
			m_kit.writeFile(CharacterCreationTable::cms_fileName, CreateCharacterWindowTestKit::creationTable(classes));
			// Rerun for each case, so each lookup sees only that case's rows and entries.
			runProjectInitializeChain();
		}
	};
}

using namespace CharacterCreationLookupTestNamespace;

TEST_F(CharacterCreationLookupTest, theLookupsFollowTheFirstMatchingRowOnly)
{
	// For "either gender first", class 2 with gender 1 matches row A first because its gender is
	// -1, and A is entry 1 in {B, A}, so out becomes 1. In "the first row names a missing entry",
	// row Z matches and fails, and row B is not tried.
	std::vector<Lookup> const lookups = {
		{"no rows, forward", {}, {"A"}, true, 2, 1, false, 42},
		{"no rows, reverse", {}, {"A"}, false, 0, 0, false, 42},
		{"no entries", {{"A", 2, -1}}, {}, true, 2, 1, false, 42},
		{"either gender first", {{"A", 2, -1}, {"B", 2, 1}}, {"B", "A"}, true, 2, 1, true, 1},
		{"female row", {{"A", 2, 0}, {"B", 2, 1}}, {"A", "B"}, true, 2, 0, true, 0},
		{"male row", {{"A", 2, 0}, {"B", 2, 1}}, {"A", "B"}, true, 2, 1, true, 1},
		{"a gender of -1 matches only -1", {{"A", 2, 0}, {"B", 2, 1}}, {"A", "B"}, true, 2, -1, false, 42},
		{"only the other gender", {{"A", 3, 0}}, {"A"}, true, 3, 1, false, 42},
		{"the first row names a missing entry", {{"Z", 2, 1}, {"B", 2, 1}}, {"B"}, true, 2, 1, false, 42},
		{"the first row's name is empty", {{"", 2, 1}, {"B", 2, 1}}, {"", "B"}, true, 2, 1, false, 42},
		{"two entries of one name", {{"A", 2, 1}}, {"B", "A", "A"}, true, 2, 1, true, 1},
		{"class byte 255", {{"A", 255, -1}}, {"A"}, true, 255, 0, true, 0},
		{"gender byte 255 is either", {{"A", 4, static_cast<int8>(255)}}, {"A"}, true, 4, 1, true, 0},
		{"reverse: the first row naming the entry", {{"A", 4, 0}, {"A", 5, 1}}, {"B", "A"}, false, 1, 0, true, 4},
		{"reverse: the gender plays no part", {{"B", 6, 1}}, {"B"}, false, 0, 0, true, 6},
		{"reverse: empty names match", {{"A", 3, -1}, {"", 7, 0}}, {"A", ""}, false, 1, 0, true, 7},
		{"reverse: no row names the entry", {{"A", 3, -1}}, {"A", "B"}, false, 1, 0, false, 42},
		{"reverse: an index below the table", {{"A", 3, -1}}, {"A"}, false, -1, 0, false, 42},
		{"reverse: an index past the table", {{"A", 3, -1}}, {"A"}, false, 1, 0, false, 42},
	};
	for (Lookup const & lookup : lookups)
	{
		load(lookup.rows, lookup.entries);
		// No case expects 42 as an index, so an untouched out shows that the lookup wrote nothing.
		int32 out = 42;
		bool const found = lookup.forward ? CreateCharacterWindowNamespace::findCharacterCreationEntryIndex(lookup.first, lookup.gender, out) : CreateCharacterWindowNamespace::findCharacterClassIndex(lookup.first, out);
		EXPECT_EQ(found, lookup.found) << lookup.name;
		EXPECT_EQ(out, lookup.out) << lookup.name;
	}
}
