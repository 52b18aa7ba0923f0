#ifndef INCLUDED_GameObjectPrerequisiteTestKit_H
#define INCLUDED_GameObjectPrerequisiteTestKit_H

#include "../player/GameTableTestKit.h"
#include "PlayerQueryAnswers.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SetupSharedProject.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/player/AccountFlagTable.h"
#include "shared/player/AchievementTable.h"
#include "shared/player/CharacterFlagTable.h"
#include "shared/player/ZoneFlagTable.h"

#include "shared/AuthAccountFlagTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/DungeonTableFiles.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the tests of the game's prerequisite kinds share: the engine over a kit with the
// shared configuration and the name tables the kinds read, every prerequisite kind of the
// game library's set-up registered, the tables written by hand, prerequisites read from
// trees written by hand and written back, and the warnings' texts.
namespace GameObjectPrerequisiteTestKit
{
	using GameTableTestKit::Encoding;
	using GameTableTestKit::encode;

	char const * const cs_owner = "object/owner.obt";
	char const * const cs_authenticationFlagTableName = "system/auth_account_flag_table.xml";

	// Registers every prerequisite kind the game library's set-up installs.
	inline void installPrerequisiteKinds()
	{
		std::string const suffix = "ObjectPrerequisite";
		for (SetupSharedProject::Step const & step : SetupSharedProject::getSteps())
		{
			std::string const className = step.className;
			if (step.install && className.size() > suffix.size() && className.compare(className.size() - suffix.size(), suffix.size(), suffix) == 0)
				step.install();
		}
	}

	inline DataFileBuilder names(char const * const form, std::vector<std::string> const & values)
	{
		DataFileBuilder tree;
		tree.form(form).chunk("0000");
		for (std::string const & value : values)
			tree.str(value);
		tree.end().end();
		return tree;
	}

	// Version "0001": each id in the display category "general", with no prerequisite.
	inline DataFileBuilder achievements(std::vector<std::string> const & ids)
	{
		DataFileBuilder tree;
		tree.form("ACHT").form("0001");
		for (std::string const & id : ids)
			tree.form("ACHD").chunk("DATA").str(id, "Achievement Id").str(id).str("").str("").str("general").end().chunk("ACHC").end().end();
		tree.end().end();
		return tree;
	}

	// The authentication server's editor flags, then its five service flags.
	inline DataFileBuilder authenticationFlags(std::vector<std::string> const & editorFlags)
	{
		DataFileBuilder tree;
		tree.form("AAFT").form("0000").chunk("EDTR");
		for (std::string const & flag : editorFlags)
			tree.str(flag);
		tree.end().chunk("SERV");
		for (char const * const flag : {"service_a", "service_b", "service_c", "service_d", "service_e"})
			tree.str(flag);
		tree.end().end().end();
		return tree;
	}

	// FORM tag holding the forms: a list of prerequisites ("PRQL") or of actions ("ACTL").
	inline DataFileBuilder listForm(char const * const tag, std::vector<DataFileBuilder> const & forms)
	{
		DataFileBuilderWriter writer;
		writer.insertForm(tagFromText(tag));
		for (DataFileBuilder const & form : forms)
			form.writeTo(writer);
		writer.exitForm();
		return writer.getTree();
	}

	// The seeds of a list fuzz target that come from every kind: the kinds' defaults and their
	// samples, each as one list form of the tag, in the encodings the readers take.
	template <typename Cases>
	std::vector<std::pair<std::string, std::string>> kindListSeeds(char const * const tag, Cases const & cases)
	{
		std::vector<DataFileBuilder> defaults;
		std::vector<DataFileBuilder> samples;
		for (auto const & c : cases)
		{
			defaults.push_back(c.defaults);
			samples.push_back(c.sample);
		}
		DataFileBuilder const defaultList = listForm(tag, defaults);
		DataFileBuilder const sampleList = listForm(tag, samples);
		return {{"defaults", defaultList.toIff()}, {"defaults-xml", defaultList.toXml()}, {"samples", sampleList.toIff()}, {"samples-iff2", sampleList.toIff2()},
			{"samples-xml", sampleList.toXml()}};
	}

	// FORM tag > FORM "0000" > CHUNK "DATA": rhs, word.
	inline DataFileBuilder comparisonForm(char const * const tag, int32 const rhs, char const * const word)
	{
		DataFileBuilder tree;
		tree.form(tag).form("0000").chunk("DATA").i32(rhs, "rhs").str(word, "comparisonType").end().end().end();
		return tree;
	}

	inline DataFileBuilder ratioForm(float const rhs, char const * const word)
	{
		DataFileBuilder tree;
		tree.form("HROP").form("0000").chunk("DATA").f32(rhs, "rhs").str(word, "comparisonType").end().end().end();
		return tree;
	}

	// FORM tag > CHUNK "0000": word, rhs.
	inline DataFileBuilder comparisonChunk(char const * const tag, char const * const word, int32 const rhs)
	{
		DataFileBuilder tree;
		tree.form(tag).chunk("0000").str(word, "comparisonType").i32(rhs, "rhs").end().end();
		return tree;
	}

	inline DataFileBuilder emptyForm(char const * const tag)
	{
		DataFileBuilder tree;
		tree.form(tag).chunk("0000").end().end();
		return tree;
	}

	inline DataFileBuilder nameChunk(char const * const tag, char const * const key, char const * const name)
	{
		DataFileBuilder tree;
		tree.form(tag).chunk("0000").str(name, key).end().end();
		return tree;
	}

	inline DataFileBuilder achievementForm(char const * const id)
	{
		DataFileBuilder tree;
		tree.form("HACP").form("0000").chunk("DATA").str(id, "Achievement Id").end().end().end();
		return tree;
	}

	// "OEWR" holding a target specification of "player" and "npc", range 5, three targets at random,
	// targetable only, or the target specification's defaults.
	inline DataFileBuilder rangeForm(bool const defaults)
	{
		DataFileBuilder tree;
		tree.form("OEWR").form("0000").form("TGST").form("0002").chunk("DATA");
		if (defaults)
			tree.u32(4, "allowed target types").f32(10.0f, "range").i32(1, "max targets").i32(0, "target reduction strategy").i8(0, "targetable only");
		else
			tree.u32(10, "allowed target types").f32(5.0f, "range").i32(3, "max targets").i32(1, "target reduction strategy").i8(1, "targetable only");
		tree.end().end().end().end().end();
		return tree;
	}

	struct KindCase
	{
		char const * tag;
		char const * className;
		DataFileBuilder defaults;
		std::string defaultDescription;
		DataFileBuilder sample;
		std::string sampleDescription;
	};

	// FORM "HITO" > CHUNK version: the item templates' names.
	inline DataFileBuilder itemTemplatesForm(char const * const version, std::vector<std::string> const & names)
	{
		DataFileBuilder tree;
		tree.form("HITO").chunk(version);
		for (std::string const & name : names)
			tree.str(name, "ItemTemplates");
		tree.end().end();
		return tree;
	}

	// Each of the 32 kinds: its defaults as written, and a form with other values.
	inline std::vector<KindCase> makeKindCases()
	{
		std::vector<KindCase> cases;
		// The integer comparisons in the form layout.
		std::pair<char const *, char const *> const counters[] = {
			{"APOP", "AchievementPointsObjectPrerequisite"}, {"AIUP", "AuctionSlotsInUseObjectPrerequisite"},
			{"AUSP", "AuctionSlotsObjectPrerequisite"}, {"CTFP", "CtfGoalsObjectPrerequisite"}, {"DTHP", "DeathsObjectPrerequisite"},
			{"DCTF", "DeathsPvpCtfObjectPrerequisite"}, {"DPDM", "DeathsPvpDmObjectPrerequisite"}, {"DPVP", "DeathsPvpObjectPrerequisite"},
			{"KILP", "KillsObjectPrerequisite"}, {"KCTF", "KillsPvpCtfObjectPrerequisite"}, {"KPDM", "KillsPvpDmObjectPrerequisite"},
			{"KPVP", "KillsPvpObjectPrerequisite"}, {"LEVP", "LevelObjectPrerequisite"}, {"ISOP", "InventorySlotsObjectPrerequisite"},
		};
		for (auto const & [tag, className] : counters)
			cases.push_back({tag, className, comparisonForm(tag, 0, "less"), std::string(className) + " < 0", comparisonForm(tag, -12, "greaterEqual"), std::string(className) + " >= -12"});
		cases.push_back({"HROP", "HealthRatioObjectPrerequisite", ratioForm(0.0f, "less"), "HealthRatioObjectPrerequisite < 0.000000", ratioForm(0.5f, "notEqual"), "HealthRatioObjectPrerequisite != 0.500000"});
		// The two in the chunk layout: the word first.
		cases.push_back({"UGOP", "UnspentGoldObjectPrerequisite", comparisonChunk("UGOP", "less", 0), "UnspentGoldObjectPrerequisite < 0", comparisonChunk("UGOP", "false", 7), "UnspentGoldObjectPrerequisite (null) 7"});
		cases.push_back({"UPLO", "UnspentPlatinumObjectPrerequisite", comparisonChunk("UPLO", "less", 0), "UnspentPlatinumObjectPrerequisite < 0", comparisonChunk("UPLO", "equal", 2147483647), "UnspentPlatinumObjectPrerequisite == 2147483647"});
		// Without data.
		std::pair<char const *, char const *> const dataless[] = {
			{"CEAO", "ContentEventAccessibleObjectPrerequisite"}, {"EFEO", "EligibleForFreeElixirObjectPrerequisite"},
			{"HGDH", "HasGuildHallObjectPrerequisite"}, {"ISGD", "IsInGuildObjectPrerequisite"},
		};
		for (auto const & [tag, className] : dataless)
			cases.push_back({tag, className, emptyForm(tag), className, emptyForm(tag), className});
		cases.push_back({"AIMP", "AuctionSlotsInUseMaxedObjectPrerequisite", emptyForm("AIMP"), "AuctionSlotsInUseMaxed", emptyForm("AIMP"), "AuctionSlotsInUseMaxed"});
		cases.push_back({"MASP", "HasMaximumAuctionSlotsObjectPrerequisite", emptyForm("MASP"), "HasMaximumAuctionSlots", emptyForm("MASP"), "HasMaximumAuctionSlots"});
		cases.push_back({"MXIS", "HasMaximumInventorySlotsObjectPrerequisite", emptyForm("MXIS"), "HasMaximumInventorySlots", emptyForm("MXIS"), "HasMaximumInventorySlots"});
		cases.push_back({"INVF", "InventoryFullObjectPrerequisite", emptyForm("INVF"), "InventoryFull", emptyForm("INVF"), "InventoryFull"});
		// Names of item templates, written in the newer version.
		cases.push_back({"HITO", "HasItemTemplateObjectPrerequisite", itemTemplatesForm("0001", {}), "HasItemTemplate", itemTemplatesForm("0001", {"item/key.itm", "item/map.itm"}), "HasItemTemplate"});
		// One name each.
		cases.push_back({"HAFO", "HasAccountFlagObjectPrerequisite", nameChunk("HAFO", "Flag", ""), "HasAccountFlagObjectPrerequisite ", nameChunk("HAFO", "Flag", "vip"), "HasAccountFlagObjectPrerequisite vip"});
		cases.push_back({"HCFO", "HasCharacterFlagObjectPrerequisite", nameChunk("HCFO", "Flag", ""), "HasCharacterFlagObjectPrerequisite ", nameChunk("HCFO", "Flag", "met_king"), "HasCharacterFlagObjectPrerequisite met_king"});
		// No zone flag table is read here, so the editor's default is the empty name too.
		cases.push_back({"HZFO", "HasZoneFlagObjectPrerequisite", nameChunk("HZFO", "ZoneFlag", ""), "HasZoneFlagObjectPrerequisite ", nameChunk("HZFO", "ZoneFlag", "gate_open"), "HasZoneFlagObjectPrerequisite gate_open"});
		cases.push_back({"MCLR", "MeetsCampaignLevelRequirementObjectPrerequisite", nameChunk("MCLR", "dungeon category", ""), "MeetsCampaignLevelRequirementObjectPrerequisite ", nameChunk("MCLR", "dungeon category", "north"), "MeetsCampaignLevelRequirementObjectPrerequisite north"});
		cases.push_back({"HACP", "HasAchievementObjectPrerequisite", achievementForm(""), "HasAchievementObjectPrerequisite ", achievementForm("first_blood"), "HasAchievementObjectPrerequisite first_blood"});
		// The target specification inside its own form.
		cases.push_back({"OEWR", "ObjectExistsWithinRangeObjectPrerequisite", rangeForm(true), "ObjectExistsWithinRangeObjectPrerequisite tt=critter mt=1 r=10", rangeForm(false), "ObjectExistsWithinRangeObjectPrerequisite tt=player|npc mt=3 r=5 (targetable only)"});
		return cases;
	}

	// The tables a test gives; the others stay as the starter kit has them.
	struct Tables
	{
		std::vector<std::string> accountFlags{"vip"};
		std::vector<std::string> authenticationFlags{"beta_tester"};
		std::vector<std::string> characterFlags{"met_king"};
		std::vector<std::string> zoneFlags{"gate_open", "bridge_down"};
		std::vector<std::string> achievements{"first_blood"};
	};

	inline DungeonTableFiles::Category category(char const * const name, int32 const recommendedLevelMinimum = 1)
	{
		return DungeonTableFiles::Category{name, "", "", recommendedLevelMinimum};
	}

	// The texts of the warnings, without the place they were reported from.
	inline std::vector<std::string> texts(std::vector<std::string> const & warnings)
	{
		std::vector<std::string> result;
		for (std::string const & warning : warnings)
		{
			size_t const start = warning.find("WARNING ");
			result.push_back(start == std::string::npos ? warning : warning.substr(start + 8));
		}
		return result;
	}

	inline std::shared_ptr<ObjectPrerequisite const> read(DataFileBuilder const & tree, Encoding const encoding = Encoding::Iff)
	{
		std::string const bytes = encode(tree, encoding);
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("object/conditions.iff", bytes.data(), static_cast<int32>(bytes.size()));
		return ObjectPrerequisiteFactory::create(*reader);
	}

	inline DataFileBuilder written(ObjectPrerequisite const & prerequisite)
	{
		DataFileBuilderWriter writer;
		prerequisite.write(writer);
		return writer.getTree();
	}

	class GameObjectPrerequisiteTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			ProjectInitializeChain::install();
			SharedGameConfig::install();
			AccountFlagTable::install();
			DungeonCategoryTable::install();
			m_kit.writeFile(DungeonTableFiles::cms_categoryTableName, DungeonTableFiles::makeCategoryTable({}).toIff());
			CharacterFlagTable::install();
			ZoneFlagTable::install();
			AchievementTable::install();
			AuthAccountFlagTable::install();
			installPrerequisiteKinds();
			m_object = std::make_shared<Object>();
		}

		void TearDown() override
		{
			m_object.reset();
			ExitChain::run();
		}

		// Writes the tables and reads them through both chains, as the start-up and the
		// loading window do.
		void loadTables(Tables const & tables = Tables())
		{
			m_kit.writeFile(AccountFlagTable::cms_fileName, names("AFLG", tables.accountFlags).toIff());
			m_kit.writeFile(cs_authenticationFlagTableName, authenticationFlags(tables.authenticationFlags).toIff());
			m_kit.writeFile(CharacterFlagTable::cms_fileName, names("CFLG", tables.characterFlags).toIff());
			m_kit.writeFile(ZoneFlagTable::cms_fileName, names("ZFLG", tables.zoneFlags).toIff());
			m_kit.writeFile(AchievementTable::cms_fileName, achievements(tables.achievements).toIff());
			InitializeChain::run();
			runProjectChain();
		}

		// The shared configuration with one value, by its value name, changed.
		void loadConfiguration(char const * const name, float const value)
		{
			m_kit.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging(name, value));
			runProjectChain();
		}

		// Writes the dungeon categories and reads them alone.
		void loadCategories(std::vector<DungeonTableFiles::Category> const & categories)
		{
			m_kit.writeFile(DungeonTableFiles::cms_categoryTableName, DungeonTableFiles::makeCategoryTable(categories).toIff());
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			for (int i = 0; i < static_cast<int>(names.size()); ++i)
				if (names[i] == "DungeonCategoryTable")
					ProjectInitializeChain::runEntry(i);
		}

		static void runProjectChain()
		{
			for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
				ProjectInitializeChain::runEntry(i);
		}

		// Read back from the text of the engine's own XML writer, which writes its file into
		// the kit.
		std::shared_ptr<ObjectPrerequisite const> throughXmlWriter(ObjectPrerequisite const & prerequisite) const
		{
			XmlDataFileWriter writer((m_kit.getPath() + "/written.xml").c_str());
			prerequisite.write(writer);
			EXPECT_TRUE(writer.write());
			std::string text;
			writer.print(text);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("object/conditions.xml", text.data(), static_cast<int32>(text.size()));
			return ObjectPrerequisiteFactory::create(*reader);
		}

		std::vector<std::string> warnings() const
		{
			return texts(m_errors.warnings());
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		std::shared_ptr<Object> m_object;
	};
}

#endif
