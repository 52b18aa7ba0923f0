/*
 * Builds by hand the data forms the action tests read, and the fixture they run in. The fixture's
 * SetUp extends the prerequisite fixture by installing three more tables and registering the
 * action kinds. loadActionTables must then be called to write those tables' files and load them
 * before actions that consult them are read or validated. makeKindCases gives each kind's tag,
 * class, default and sample forms with their expected descriptions. The read, written and
 * throughXmlWriter helpers carry those forms through the factory and the writers in both
 * directions.
 */
#ifndef INCLUDED_GameObjectActionTestKit_H
#define INCLUDED_GameObjectActionTestKit_H

#include "../objectPrerequisite/GameObjectPrerequisiteTestKit.h"

#include "shared/core/GameEventTable.h"
#include "shared/player/AccountFirstEventTable.h"
#include "shared/player/GoldTrackingCategoryTable.h"

#include "shared/objectAction/ObjectActionFactory.h"

#include <memory>
#include <string>
#include <vector>

// What the tests of the game's action kinds share: the prerequisite kinds' fixture with the
// further tables the actions read (account first events, game events, gold tracking
// categories) written by hand, every action kind of the game library's set-up registered,
// each kind's forms written by hand, and actions read from them and written back.
namespace GameObjectActionTestKit
{
	using GameObjectPrerequisiteTestKit::Encoding;
	using GameObjectPrerequisiteTestKit::encode;
	using GameObjectPrerequisiteTestKit::names;
	using GameObjectPrerequisiteTestKit::texts;

	// Shares the prerequisite kit's owner name, under which validation in the tests reports its
	// warnings.
	char const * const cs_owner = GameObjectPrerequisiteTestKit::cs_owner;

	// Registers every action kind the game library's set-up installs.
	inline void installActionKinds()
	{
		// A step qualifies when it has an install function and its class name ends in this suffix
		// with at least one character before it, so a bare "ObjectAction" is skipped.
		std::string const suffix = "ObjectAction";
		for (SetupSharedProject::Step const & step : SetupSharedProject::getSteps())
		{
			std::string const className = step.className;
			// compare checks the last twelve characters; for "RewardLootObjectAction", 22
			// characters, it compares from position 10.
			if (step.install && className.size() > suffix.size() && className.compare(className.size() - suffix.size(), suffix.size(), suffix) == 0)
				step.install();
		}
	}

	// FORM tag > CHUNK "0000": float under the value name.
	inline DataFileBuilder multiplierForm(char const * const tag, float const value, char const * const valueName = "Multiplier")
	{
		DataFileBuilder tree;
		// Each end closes one level: the first closes the chunk, the second the form.
		tree.form(tag).chunk("0000").f32(value, valueName).end().end();
		return tree;
	}

	// FORM tag > CHUNK "0000": one string written under the key as its value name.
	inline DataFileBuilder nameForm(char const * const tag, char const * const key, std::string const & name)
	{
		DataFileBuilder tree;
		tree.form(tag).chunk("0000").str(name, key).end().end();
		return tree;
	}

	// FORM "ACOA" > CHUNK version: the amount, then the category. The default "0001" is the only
	// version the cash reader takes, so passing "0000" provokes the unknown-version fatal.
	inline DataFileBuilder cashForm(int32 const amount, char const * const category, char const * const version = "0001")
	{
		DataFileBuilder tree;
		tree.form("ACOA").chunk(version).i32(amount, "Amount").str(category, "TrackingCategory").end().end();
		return tree;
	}

	// A kind's form with an empty chunk, used for the kinds that carry no data or to probe a
	// version.
	inline DataFileBuilder emptyForm(char const * const tag, char const * const version = "0000")
	{
		DataFileBuilder tree;
		tree.form(tag).chunk(version).end().end();
		return tree;
	}

	// FORM "AIOA" > FORM version > CHUNK "DATA" (must-exist flag), CHUNK "ITMR" (names to
	// remove), CHUNK "ITMA" (names to add).
	inline DataFileBuilder alterInventoryForm(bool const mustExist, std::vector<std::string> const & remove, std::vector<std::string> const & add, char const * const version = "0000")
	{
		DataFileBuilder tree;
		// The chained calls leave ITMR open so the loop below writes into it; an empty list still
		// leaves an empty chunk.
		tree.form("AIOA").form(version).chunk("DATA").i8(mustExist ? 1 : 0, "removedItemsMustExist").end().chunk("ITMR");
		for (std::string const & name : remove)
			tree.str(name, "item");
		tree.end().chunk("ITMA");
		for (std::string const & name : add)
			tree.str(name, "item");
		// Closes ITMA, then the version form, then the AIOA form.
		tree.end().end().end();
		return tree;
	}

	// FORM "ACTL" holding the forms.
	inline DataFileBuilder list(std::vector<DataFileBuilder> const & forms)
	{
		return GameObjectPrerequisiteTestKit::listForm("ACTL", forms);
	}

	// One action kind as the tests expect it: what the factory makes, how its forms read back and
	// how it describes itself.
	struct KindCase
	{
		char const * tag;
		char const * className;
		// The editor's new action as written, and its description.
		DataFileBuilder defaults;
		std::string defaultDescription;
		// The names its values are written under.
		std::vector<std::string> valueNames;
		// True only for the paired add and remove kinds; for these the tests expect getMultiplier
		// to return the form's value, and 0 for every other kind.
		bool hasMultiplier;
		// A form with other values, and its description.
		DataFileBuilder sample;
		std::string sampleDescription;
	};

	// Each of the 29 kinds, with the zone-flag table's first name "gate_open".
	inline std::vector<KindCase> makeKindCases()
	{
		// Filled in a fixed order: 17 multiplier kinds, 8 name kinds, the cash kind, two data-less
		// kinds and the inventory kind, 29 in all.
		std::vector<KindCase> cases;
		struct Multiplier
		{
			char const * tag;
			char const * className;
			char const * valueName;
			// Chance kinds describe their value in short form, "1" or "0.25", while multiplier
			// kinds print six decimals.
			bool chance;
			// False only for the three Set kinds, which keep the base multiplier hooks.
			bool paired;
		};
		Multiplier const multipliers[] = {
			{"ASMO", "AddSpeedMultiplierObjectAction", "Multiplier", false, true},
			{"ATRM", "AddTurnRateMultiplierObjectAction", "Multiplier", false, true},
			{"RSMO", "RemoveSpeedMultiplierObjectAction", "Multiplier", false, true},
			{"RTRM", "RemoveTurnRateMultiplierObjectAction", "Multiplier", false, true},
			{"AAMO", "AddArmorMultiplierObjectAction", "Multiplier", false, true},
			{"ADMO", "AddDamageMultiplierObjectAction", "Multiplier", false, true},
			{"AEMO", "AddExperienceMultiplierObjectAction", "Multiplier", false, true},
			{"ALRC", "AddLootRerollChanceObjectAction", "Reroll Chance", true, true},
			{"APLC", "AddPreferredLootChanceObjectAction", "Chance", true, true},
			{"RAMO", "RemoveArmorMultiplierObjectAction", "Multiplier", false, true},
			{"RDMO", "RemoveDamageMultiplierObjectAction", "Multiplier", false, true},
			{"REMO", "RemoveExperienceMultiplierObjectAction", "Multiplier", false, true},
			{"RLRC", "RemoveLootRerollChanceObjectAction", "Reroll Chance", true, true},
			{"RPLC", "RemovePreferredLootChanceObjectAction", "Chance", true, true},
			{"SAMO", "SetArmorMultiplierObjectAction", "Multiplier", false, false},
			{"SDMO", "SetDamageMultiplierObjectAction", "Multiplier", false, false},
			{"SSMO", "SetSpeedMultiplierObjectAction", "multiplier", false, false},
		};
		for (Multiplier const & m : multipliers)
		{
			std::string const name = m.className;
			// For ALRC, the default 1.0 under "Reroll Chance" describes as
			// "AddLootRerollChanceObjectAction 1" and the sample 0.25 as
			// "AddLootRerollChanceObjectAction 0.25".
			cases.push_back({m.tag, m.className, multiplierForm(m.tag, 1.0f, m.valueName), name + (m.chance ? " 1" : " 1.000000"), {m.valueName}, m.paired,
				multiplierForm(m.tag, 0.25f, m.valueName), name + (m.chance ? " 0.25" : " 0.250000")});
		}
		struct Name
		{
			char const * tag;
			char const * className;
			char const * key;
			char const * defaultName;
			char const * sampleName;
		};
		Name const nameKinds[] = {
			{"AFER", "AccountFirstEventRecordObjectAction", "Account First Event", "", "opened_shop"},
			{"SCPO", "AddCheckpointObjectAction", "Checkpoint", "", "met_king"},
			{"UCPO", "RemoveCheckpointObjectAction", "Checkpoint", "", "met_king"},
			{"AZFO", "AddZoneFlagObjectAction", "ZoneFlag", "gate_open", "bridge_down"},
			{"RZFO", "RemoveZoneFlagObjectAction", "ZoneFlag", "gate_open", ""},
			{"GCFA", "GrantCharacterFlagObjectAction", "Flag", "", "met_king"},
			{"RCFA", "RevokeCharacterFlagObjectAction", "Flag", "", "met_king"},
			{"IGEO", "IncrementGameEventObjectAction", "GameEvent", "", "boss_down"},
		};
		for (Name const & n : nameKinds)
		{
			std::string const name = n.className;
			// Each description is the class name, a space, then the name, so an empty name leaves
			// a trailing space, as in "AddCheckpointObjectAction ".
			cases.push_back({n.tag, n.className, nameForm(n.tag, n.key, n.defaultName), name + " " + n.defaultName, {n.key}, false,
				nameForm(n.tag, n.key, n.sampleName), name + " " + n.sampleName});
		}
		// The default has amount 0 and an empty category; the sample uses a negative amount and
		// "quest_reward", which ActionTables lists by default.
		cases.push_back({"ACOA", "AdjustCashObjectAction", cashForm(0, ""), "AdjustCashObjectAction 0, tracking category: ", {"Amount", "TrackingCategory"}, false,
			cashForm(-250, "quest_reward"), "AdjustCashObjectAction -250, tracking category: quest_reward"});
		// These kinds write an empty chunk, name no values and describe as their bare class name.
		for (std::pair<char const *, char const *> const & dataless : {std::make_pair("RETA", "ResetFreeElixirTimerObjectAction"), std::make_pair("RLOO", "RewardLootObjectAction")})
			cases.push_back({dataless.first, dataless.second, emptyForm(dataless.first), dataless.second, {}, false, emptyForm(dataless.first), dataless.second});
		// The description is the bare class name whatever the items, so the default and the sample
		// describe alike. The default sets the must-exist flag.
		cases.push_back({"AIOA", "AlterInventoryObjectAction", alterInventoryForm(true, {}, {}), "AlterInventoryObjectAction", {"removedItemsMustExist"}, false,
			alterInventoryForm(false, {"item/key.itm"}, {"item/map.itm", "item/gem.itm"}), "AlterInventoryObjectAction"});
		return cases;
	}

	// The action tables a test gives; the prerequisite fixture's tables give the flags.
	struct ActionTables
	{
		// The defaults hold the names the kind cases' samples use, so those samples validate
		// against these tables.
		std::vector<std::string> firstEvents{"opened_shop"};
		std::vector<std::string> gameEvents{"boss_down"};
		std::vector<std::string> goldCategories{"quest_reward", "vendor"};
	};

	inline DataFileBuilder firstEvents(std::vector<std::string> const & events)
	{
		DataFileBuilder tree;
		// One DATA chunk per event, holding its name and a byte of 1; an empty list leaves the
		// version form empty.
		tree.form("AFET").form("0000");
		for (std::string const & event : events)
			tree.chunk("DATA").str(event).i8(1).end();
		tree.end().end();
		return tree;
	}

	// The editable categories, then eleven server slots.
	inline DataFileBuilder goldCategories(std::vector<std::string> const & categories)
	{
		DataFileBuilder tree;
		tree.form("GTCT").form("0003").chunk("EDTR");
		for (std::string const & category : categories)
			tree.str(category);
		tree.end().chunk("SERV");
		// The server list always has cms_numberOfServerCategories entries, named "server_0"
		// upward, whatever the editable list holds.
		for (int i = 0; i < GoldTrackingCategoryTable::cms_numberOfServerCategories; ++i)
			tree.str("server_" + std::to_string(i));
		tree.end().end().end();
		return tree;
	}

	inline std::shared_ptr<ObjectAction const> read(DataFileBuilder const & tree, Encoding const encoding = Encoding::Iff)
	{
		// Encodes as IFF unless told otherwise. The reader is named "object/actions.iff", the path
		// the fatal messages quote.
		std::string const bytes = encode(tree, encoding);
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("object/actions.iff", bytes.data(), static_cast<int32>(bytes.size()));
		// The factory picks the kind from the form's tag. The forms tests check that a form cut
		// short makes this throw and an unknown version is fatal.
		return ObjectActionFactory::create(*reader);
	}

	inline DataFileBuilder written(ObjectAction const & action)
	{
		// Captures the written form as a builder tree, so the tests can compare it with hand-built
		// forms through toXml or toIff.
		DataFileBuilderWriter writer;
		action.write(writer);
		return writer.getTree();
	}

	class GameObjectActionTest : public GameObjectPrerequisiteTestKit::GameObjectPrerequisiteTest
	{
	protected:
		void SetUp() override
		{
			// The base set-up runs first. The three tables are installed here, but their files are
			// written later by loadActionTables.
			GameObjectPrerequisiteTest::SetUp();
			AccountFirstEventTable::install();
			GameEventTable::install();
			GoldTrackingCategoryTable::install();
			installActionKinds();
		}

		// Writes the tables of both fixtures and reads them through both chains.
		void loadActionTables(ActionTables const & actionTables = ActionTables(), GameObjectPrerequisiteTestKit::Tables const & tables = GameObjectPrerequisiteTestKit::Tables())
		{
			// Each table is written in the IFF encoding under its own file name, then loadTables
			// reads them together with the prerequisite fixture's tables.
			m_kit.writeFile(AccountFirstEventTable::cms_fileName, firstEvents(actionTables.firstEvents).toIff());
			m_kit.writeFile(GameEventTable::cms_fileName, names("GEVT", actionTables.gameEvents).toIff());
			m_kit.writeFile(GoldTrackingCategoryTable::cms_fileName, goldCategories(actionTables.goldCategories).toIff());
			loadTables(tables);
		}

		// Read back from the text of the engine's own XML writer.
		std::shared_ptr<ObjectAction const> throughXmlWriter(ObjectAction const & action) const
		{
			// The file under the kit's path is only the writer's target; the action is read back
			// from the printed text in memory under "object/actions.xml".
			XmlDataFileWriter writer((m_kit.getPath() + "/written.xml").c_str());
			action.write(writer);
			// A failed write is flagged, but the text is still printed and read back.
			EXPECT_TRUE(writer.write());
			std::string text;
			writer.print(text);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("object/actions.xml", text.data(), static_cast<int32>(text.size()));
			return ObjectActionFactory::create(*reader);
		}
	};
}

#endif
