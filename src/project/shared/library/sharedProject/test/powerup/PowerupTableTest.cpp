// The power-up table read from files written by hand through the project-initialize chain,
// emptied by the reset chain until the next run, and asked by the ability effects' validation;
// the power-up template; the capture-the-flag goal's check of its flag against the table.
#include "../spawning/GameTemplateTestKit.h"

#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/powerup/PowerupTable.h"

#include "testSupport/AbilityEffectFile.h"

#include <algorithm>

using namespace GameTemplateTestKit;

namespace PowerupTableTestNamespace
{
	// Both flag effect files get the "flag" category, but only the red one is listed in the tables
	// written below.
	char const * const cs_redFlagEffect = "abilityeffect/pvp/flag_red.aet";
	char const * const cs_fakeFlagEffect = "abilityeffect/pvp/flag_fake.aet";
	// The warning an effect of the flag category raises when the power-up table does not list it.
	char const * const cs_ctfWarning = "The 'flag' ability effect category must only be used by the red and blue flag .aet files.";

	struct Row
	{
		std::string name;
		std::string effect;
		std::string objectTemplate;
	};

	// Writes one DATA chunk of three strings per row. The version argument lets a test write one
	// the reader rejects.
	DataFileBuilder powerupTable(std::vector<Row> const & rows, char const * const version = "0000")
	{
		DataFileBuilder tree;
		tree.form("POWE").form(version);
		for (Row const & row : rows)
			tree.chunk("DATA").str(row.name).str(row.effect).str(row.objectTemplate).end();
		tree.end().end();
		return tree;
	}

	// Runs only the chain entry named "PowerupTable". If it is missing, ASSERT_NE fails the test
	// and returns from this helper.
	void loadPowerupTable()
	{
		std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
		std::vector<std::string>::const_iterator const found = std::find(names.begin(), names.end(), "PowerupTable");
		ASSERT_NE(found, names.end());
		ProjectInitializeChain::runEntry(static_cast<int>(found - names.begin()));
	}

	// Joins name, effect and template name, using "-" when there is no template. An empty power-up
	// therefore reads as two spaces and "-".
	std::string describe(PowerupTable::Powerup const & powerup)
	{
		return powerup.m_name.getStdString() + " " + powerup.m_abilityEffectTemplateName.getStdString() + " "
			+ (powerup.m_objectTemplate ? powerup.m_objectTemplate->getName().getStdString() : "-");
	}

	class PowerupTableTest : public GameTemplateTest
	{
	protected:
		// Writes the red flag's object template and both flag effect files before any test loads
		// the table.
		void SetUp() override
		{
			GameTemplateTest::SetUp();
			AbilityEffectTemplateList::install();
			PowerupTable::install();
			writeObjectTemplate("object/powerup/red_flag.obt");
			for (char const * const effect : {cs_redFlagEffect, cs_fakeFlagEffect})
			{
				AbilityEffectFile file;
				file.category = "flag";
				m_kit.writeFile(effect, file.tree().toIff());
			}
		}

		// The warnings of validating the effect of that file that speak of the flag category.
		size_t countCtfWarnings(char const * const effect)
		{
			// Clears earlier warnings first so the count covers only this validate call.
			takeWarnings();
			AbilityEffectTemplateList::fetch(CrcString(effect))->validate();
			std::vector<std::string> const warnings = takeWarnings();
			return static_cast<size_t>(std::count_if(warnings.begin(), warnings.end(), [](std::string const & warning) { return warning.find(cs_ctfWarning) != std::string::npos; }));
		}
	};
}

using namespace PowerupTableTestNamespace;

TEST_F(PowerupTableTest, theTableAnswersFromItsRowsOnceLoadedAndNothingBeforeOrAfterAReset)
{
	// "red_flag" appears twice. The second row's effect still counts as a power-up effect, but
	// getPowerup answers with the first row.
	m_kit.writeFile(PowerupTable::cms_fileName, powerupTable({
		{"red_flag", cs_redFlagEffect, "object/powerup/red_flag.obt"},
		{"haste", "abilityeffect/powerup/haste.aet", ""},
		{"red_flag", "abilityeffect/powerup/second.aet", ""},
	}).toXml());

	// Before the first run of the chain: the empty power-up, and no effect is a power-up's.
	EXPECT_EQ(describe(PowerupTable::getPowerup(CrcString("red_flag"))), "  -");
	EXPECT_FALSE(PowerupTable::isPowerupAbilityEffect(CrcString(cs_redFlagEffect)));
	// Before the table is loaded no effect is listed, so even the red flag warns.
	EXPECT_EQ(countCtfWarnings(cs_redFlagEffect), 1u);

	loadPowerupTable();
	// Every entry's effect is fetched at the load: a missing one is the list's default, with its warning.
	EXPECT_TRUE(m_errors.hasWarningContaining("abilityeffect/powerup/haste.aet"));
	// The first of two of the same name answers; an entry without a template fetches none.
	EXPECT_EQ(describe(PowerupTable::getPowerup(CrcString("red_flag"))), std::string("red_flag ") + cs_redFlagEffect + " object/powerup/red_flag.obt");
	EXPECT_EQ(describe(PowerupTable::getPowerup(CrcString("haste"))), "haste abilityeffect/powerup/haste.aet -");
	EXPECT_EQ(describe(PowerupTable::getPowerup(CrcString("blue_flag"))), "  -");
	for (char const * const effect : {cs_redFlagEffect, "abilityeffect/powerup/haste.aet", "abilityeffect/powerup/second.aet"})
		EXPECT_TRUE(PowerupTable::isPowerupAbilityEffect(CrcString(effect))) << effect;
	EXPECT_FALSE(PowerupTable::isPowerupAbilityEffect(CrcString(cs_fakeFlagEffect)));
	// An empty name is not a power-up effect.
	EXPECT_FALSE(PowerupTable::isPowerupAbilityEffect(CrcString()));

	// A flag effect that the table lists passes; another one warns.
	EXPECT_EQ(countCtfWarnings(cs_redFlagEffect), 0u);
	EXPECT_EQ(countCtfWarnings(cs_fakeFlagEffect), 1u);

	// The reset empties the table until the next run reads the file again.
	ResetChain::run();
	// After the reset the table is empty again, so look-ups give the empty power-up.
	EXPECT_EQ(describe(PowerupTable::getPowerup(CrcString("haste"))), "  -");
	EXPECT_FALSE(PowerupTable::isPowerupAbilityEffect(CrcString(cs_redFlagEffect)));
	// The new file lacks "red_flag" and uses IFF, so the next run reads only this content.
	m_kit.writeFile(PowerupTable::cms_fileName, powerupTable({{"haste", "abilityeffect/powerup/haste.aet", ""}}).toIff());
	loadPowerupTable();
	EXPECT_EQ(describe(PowerupTable::getPowerup(CrcString("haste"))), "haste abilityeffect/powerup/haste.aet -");
	EXPECT_EQ(describe(PowerupTable::getPowerup(CrcString("red_flag"))), "  -");

	// The exit chain empties it for good.
	ExitChain::run();
	// After the exit chain the table holds nothing.
	EXPECT_FALSE(PowerupTable::isPowerupAbilityEffect(CrcString("abilityeffect/powerup/haste.aet")));
}

TEST_F(PowerupTableTest, aMissingTableOrAnotherVersionIsFatal)
{
	// Version "0001" is written and then rejected at load.
	m_kit.writeFile(PowerupTable::cms_fileName, powerupTable({{"haste", "abilityeffect/powerup/haste.aet", ""}}, "0001").toIff());
	EXPECT_FATAL(loadPowerupTable(), "unknown version tag 0001");
	m_kit.removeFile(PowerupTable::cms_fileName);
	// With the file gone, the fatal report names the table file.
	EXPECT_FATAL(loadPowerupTable(), PowerupTable::cms_fileName);
}

TEST_F(PowerupTableTest, thePowerupTemplateReadsItsNamesAfreshAndMakesNoProperty)
{
	char const * const name = "property/powerup/haste.pwp";
	// The POWP/"0000" layout: two floats, then names up to the end of the chunk.
	auto form = [](std::vector<std::string> const & names) {
		DataFileBuilder tree;
		tree.form("POWP").chunk("0000").f32(3.0f).f32(0.5f);
		for (std::string const & each : names)
			tree.str(each);
		tree.end().end();
		return tree;
	};
	// No names written, so the list is empty.
	std::shared_ptr<PropertyTemplate> const created = PowerupPropertyTemplate::create(CrcString(name), *open(name, form({}).toIff()));
	PowerupPropertyTemplate const & powerup = dynamic_cast<PowerupPropertyTemplate const &>(*created);
	EXPECT_EQ(powerup.getFirstFloat(), 3.0f);
	EXPECT_EQ(powerup.getSecondFloat(), 0.5f);
	EXPECT_TRUE(powerup.getNames().empty());

	m_kit.writeFile(name, form({"haste", "swift", "quick"}).toIff());
	created->reload();
	// A second reload leaves three names, not six, so reload replaces the list rather than adding
	// to it.
	created->reload();
	EXPECT_EQ(powerup.getNames(), (std::vector<CrcString>{CrcString("haste"), CrcString("swift"), CrcString("quick")}));

	// Defaults without a file: 10 for the first float and 1 for the second.
	std::shared_ptr<PropertyTemplate> const defaults = PowerupPropertyTemplate::create();
	EXPECT_EQ(dynamic_cast<PowerupPropertyTemplate const &>(*defaults).getFirstFloat(), 10.0f);
	EXPECT_EQ(dynamic_cast<PowerupPropertyTemplate const &>(*defaults).getSecondFloat(), 1.0f);

	// An object template carrying the POWP form is not client-only, and the object it makes has no
	// properties.
	std::shared_ptr<ObjectTemplate const> const pickup = writeObjectTemplate("object/powerup/haste.obt", {form({"haste"})});
	EXPECT_FALSE(ObjectTemplate::isClientOnly(CrcString("object/powerup/haste.obt")));
	EXPECT_EQ(pickup->createObject()->getNumberOfProperties(), 0);

	DataFileBuilder later;
	// Version "0001" of the power-up form is fatal.
	later.form("POWP").chunk("0001").end().end();
	EXPECT_FATAL(PowerupPropertyTemplate::create(CrcString(name), *open(name, later.toIff())), "unknown version tag 0001");
}

TEST_F(PowerupTableTest, aCaptureTheFlagGoalWarnsAboutAFlagThatIsNoPowerup)
{
	m_kit.writeFile(PowerupTable::cms_fileName, powerupTable({{"red_flag", cs_redFlagEffect, ""}}).toIff());
	loadPowerupTable();
	takeWarnings();
	// The CTGP/"0000" layout: one float, then the flag's power-up name.
	auto goal = [](char const * const flag) {
		DataFileBuilder tree;
		tree.form("CTGP").chunk("0000").f32(2.0f).str(flag).end().end();
		return tree;
	};
	struct Case
	{
		char const * flag;
		std::vector<std::string> warnings;
	};
	// The look-up goes by exact text, so "RED_FLAG" warns. An empty flag raises no warning.
	Case const cases[] = {
		{"red_flag", {}},
		{"blue_flag", {"Invalid flag (powerup) type 'blue_flag'"}},
		{"RED_FLAG", {"Invalid flag (powerup) type 'RED_FLAG'"}},
		{"", {}},
	};
	for (Case const & c : cases)
	{
		std::shared_ptr<PropertyTemplate> const created = CtfGoalPropertyTemplate::create(CrcString("goal.ctg"), *open("goal.ctg", goal(c.flag).toIff()));
		EXPECT_EQ(dynamic_cast<CtfGoalPropertyTemplate const &>(*created).getFloatValue(), 2.0f);
		created->validate();
		EXPECT_EQ(takeWarnings(), c.warnings) << c.flag;
	}

	// The goal form in an object template gives a server-side template whose objects get no
	// properties.
	std::shared_ptr<ObjectTemplate const> const base = writeObjectTemplate("object/pvp/red_base.obt", {goal("red_flag")});
	EXPECT_FALSE(ObjectTemplate::isClientOnly(CrcString("object/pvp/red_base.obt")));
	EXPECT_EQ(base->createObject()->getNumberOfProperties(), 0);
}
