// Skills: every version of the ".skl" file against bytes laid out by hand, in IFF and XML;
// saving as the newest version; validation; the editing form; the rank descriptions with a
// character's values; the list; and the skill rules.
#include "SkillTestKit.h"

#include "../ability/AbilityActionTestKit.h"

#include "shared/player/skill/SkillRules.h"

#include "shared/data/DataEncoder.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzSeeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

using namespace SkillTestKit;

namespace SkillTestNamespace
{
	// Gives the resource's name, or "-" when the pointer is null, so an absent ability or effect
	// still fills its place in the description strings the tests compare.
	template <typename Resource>
	std::string nameOf(std::shared_ptr<Resource const> const & resource)
	{
		return resource ? resource->getName().getStdString() : "-";
	}

	// Every field, then each rank as [description ability effect level].
	std::string describe(Skill const & skill)
	{
		// Builds one line that the version, editing and rules tests compare whole: the fields
		// joined by "|" in a fixed order, then the ranks, so any field read wrongly shows up as a
		// changed segment.
		std::ostringstream out;
		out << skill.getDisplayName() << "|" << skill.getIcon().getStdString() << "|" << skill.getRequiredSkill().getStdString() << "|" << skill.getRequiredSkillRank()
			<< "|" << skill.getRequiredCharacterFlag().getStdString() << "|" << skill.getRequiredCharacterFlagDescription() << "|" << skill.getPassiveDescription() << "|";
		// Starts at 1 because entry 0 of getRanks() is a placeholder: a skill with three ranks
		// holds four entries, and one with none still holds one, as the editing test checks.
		for (size_t index = 1; index < skill.getRanks().size(); ++index)
		{
			Skill::Rank const & rank = skill.getRanks()[index];
			// Parts are separated by single spaces, so a rank with an empty description and no
			// references prints as "[ - - 0]".
			out << "[" << rank.description << " " << nameOf(rank.abilityTemplate) << " " << nameOf(rank.passiveAbilityEffectTemplate) << " " << rank.requiredCharacterLevel << "]";
		}
		return out.str();
	}

	// Every field set; each version writes those it has.
	SkillFile fullFile(std::string const & version)
	{
		// Each version's reader picks out the fields that version carries, so one full file serves
		// every case in the version table; the expected strings there are these values with the
		// missing fields left empty or zero.
		SkillFile file;
		file.version = version;
		file.name = "Fire";
		file.icon = "icon/fire.ico";
		file.description = "Burns";
		file.requiredSkill = "skill/spark.skl";
		file.requiredSkillRank = 2;
		file.requiredFlag = "town_visited";
		file.requiredFlagDescription = "Visit the town";
		file.passiveDescription = "Warm";
		// Three ranks: the first with both an ability and a passive effect, the second with
		// neither, the third with an ability only. The second is the rank without an ability that
		// the validation cases count as inactive, and the levels 3, 7 and 9 appear only from
		// version "0005" on.
		file.ranks = {{"One", "ability/bolt.abt", "abilityeffect/aura.aet", 3}, {"Two", "", "", 7}, {"Three", "ability/bolt.abt", "", 9}};
		return file;
	}

	// Writes the ability and effect files that fullFile refers to, so its references resolve to
	// these templates.
	class SkillFilesTest : public SkillTest
	{
	protected:
		void SetUp() override
		{
			// The base SetUp runs first, then the files are written through its kit.
			SkillTest::SetUp();
			m_kit.writeFile("ability/bolt.abt", AbilityTemplateFile().tree().toIff());
			AbilityEffectFile aura;
			// Passive category and -1 duration are two of the rules validate applies to a passive
			// effect, so fullFile's "valid" case warns nothing.
			aura.category = Skill::cms_passiveCategory;
			aura.duration = -1.0f;
			m_kit.writeFile("abilityeffect/aura.aet", aura.tree().toIff());
		}
	};
}

using namespace SkillTestNamespace;

TEST_F(SkillFilesTest, eachVersionReadsExactlyTheFieldsItCarries)
{
	struct Case
	{
		char const * version;
		char const * fields;
	};
	// Each newer version adds fields: "0003" has one description, copied under every rank with no
	// effect or level; "0004" adds rank descriptions and passive effects; "0005" the required
	// skill and levels; "0006" the flag and its text; "0007" the passive description.
	Case const cases[] = {
		// The ability alone per rank, each under the one description.
		{"0003", "Fire|icon/fire.ico||0||||[Burns ability/bolt.abt - 0][Burns - - 0][Burns ability/bolt.abt - 0]"},
		{"0004", "Fire|icon/fire.ico||0||||[One ability/bolt.abt abilityeffect/aura.aet 0][Two - - 0][Three ability/bolt.abt - 0]"},
		{"0005", "Fire|icon/fire.ico|skill/spark.skl|2||||[One ability/bolt.abt abilityeffect/aura.aet 3][Two - - 7][Three ability/bolt.abt - 9]"},
		{"0006", "Fire|icon/fire.ico|skill/spark.skl|2|town_visited|Visit the town||[One ability/bolt.abt abilityeffect/aura.aet 3][Two - - 7][Three ability/bolt.abt - 9]"},
		{"0007", "Fire|icon/fire.ico|skill/spark.skl|2|town_visited|Visit the town|Warm|[One ability/bolt.abt abilityeffect/aura.aet 3][Two - - 7][Three ability/bolt.abt - 9]"},
	};
	// Each version is read once from IFF and once from XML.
	for (bool const iff : {true, false})
		for (Case const & row : cases)
		{
			// The XML copy gets an "x" in its name because the list hands out one skill per name
			// and would otherwise return the IFF skill already cached.
			std::string const name = std::string("skill/") + row.version + (iff ? ".skl" : "x.skl");
			std::shared_ptr<Skill const> const skill = fetchSkill(name.c_str(), fullFile(row.version), iff);
			EXPECT_EQ(describe(*skill), row.fields) << row.version << " iff " << iff;
			// Every version carries all three ranks; only their contents differ.
			EXPECT_EQ(skill->getNumberOfRanks(), 3);
			EXPECT_EQ(skill->getFileName().getStdString(), name);
		}
	EXPECT_TRUE(m_errors.warnings().empty());

	DataFileBuilder unknown;
	// A version form the reader does not know must stop loading with a fatal error naming the tag.
	unknown.form("_SKL").form("0008").chunk("DATA").end().end().end();
	m_kit.writeFile("skill/future.skl", unknown.toIff());
	EXPECT_FATAL(SkillList::fetch(CrcString("skill/future.skl")), "unknown version tag 0008");
}

TEST_F(SkillFilesTest, savingWritesTheNewestVersionAndReadsBackTheSame)
{
	// A "0005" skill gains an empty flag, flag description and passive description.
	std::shared_ptr<Skill const> const old = fetchSkill("skill/old.skl", fullFile("0005"));
	// The writer collects the saved tree; comparing XML text shows any difference in order or
	// content.
	DataFileBuilderWriter writer;
	old->save(writer);
	SkillFile expected = fullFile("0007");
	expected.requiredFlag.clear();
	expected.requiredFlagDescription.clear();
	expected.passiveDescription.clear();
	EXPECT_EQ(writer.getTree().toXml(), expected.tree().toXml());

	// A skill without ranks writes an empty rank chunk.
	SkillFile none = SkillFile::passive("None");
	// Clearing the ranks leaves only the placeholder, and save must still write the rank chunk,
	// empty.
	none.ranks.clear();
	DataFileBuilderWriter noneWriter;
	fetchSkill("skill/none.skl", none)->save(noneWriter);
	EXPECT_EQ(noneWriter.getTree().toXml(), none.tree().toXml());
}

TEST_F(SkillFilesTest, validationWarnsInOrder)
{
	// An effect that breaks all four passive rules at once: wrong category, visible, persisting,
	// and a positive duration.
	AbilityEffectFile wrong;
	wrong.category = "burning";
	wrong.visible = true;
	wrong.persistType = "PT_persistCountDownAlways";
	wrong.duration = 5.0f;
	m_kit.writeFile("abilityeffect/wrong.aet", wrong.tree().toIff());

	struct Case
	{
		char const * what;
		std::function<void(SkillFile &)> change;
		std::vector<std::string> warnings;
	};
	// Gives every rank an ability, so no rank is inactive.
	auto active = [](SkillFile & file) {
		for (SkillFile::Rank & rank : file.ranks)
			rank.abilityTemplate = "ability/bolt.abt";
	};
	// Each case changes the valid "0007" file in one way. Warnings must come in the order listed,
	// and ranks in messages count from 1, so ranks[0] and ranks[2] warn as rank 1 and rank 3. The
	// passive-description rule works both ways: it warns when an inactive rank lacks one and when
	// one is set without any inactive rank.
	std::vector<Case> const cases = {
		{"valid", [](SkillFile &) {}, {}},
		{"no name", [](SkillFile & file) { file.name.clear(); }, {"skill/test.skl: Skill name is empty"}},
		{"unknown flag, no description", [](SkillFile & file) { file.requiredFlag = "nobody"; file.requiredFlagDescription.clear(); },
			{"'skill/test.skl' specifies unknown character flag 'nobody'", "skill/test.skl: Skill required character flag description is empty"}},
		{"empty rank descriptions", [](SkillFile & file) { file.ranks[0].description.clear(); file.ranks[2].description.clear(); },
			{"skill/test.skl: rank 1 description is empty", "skill/test.skl: rank 3 description is empty"}},
		{"the passive effect breaks every rule", [](SkillFile & file) { file.ranks[1].passiveEffect = "abilityeffect/wrong.aet"; },
			{"skill/test.skl: passive aet abilityeffect/wrong.aet should have category _passive_skill", "skill/test.skl: passive aet abilityeffect/wrong.aet should not be visible",
				"skill/test.skl: passive aet abilityeffect/wrong.aet should not persist", "skill/test.skl: passive aet abilityeffect/wrong.aet should have -1 duration"}},
		{"an inactive rank without a passive description", [](SkillFile & file) { file.passiveDescription.clear(); },
			{"skill/test.skl: has inactive rank but no passive description"}},
		{"every rank active, no passive description", [active](SkillFile & file) { active(file); file.passiveDescription.clear(); }, {}},
		{"every rank active with a passive description", active, {"skill/test.skl: has no inactive ranks but no has passive description"}},
		{"no ranks, no passive description", [](SkillFile & file) { file.ranks.clear(); file.passiveDescription.clear(); }, {}},
		{"no ranks with a passive description", [](SkillFile & file) { file.ranks.clear(); }, {"skill/test.skl: has no inactive ranks but no has passive description"}},
	};
	for (Case const & row : cases)
	{
		SkillFile file = fullFile("0007");
		row.change(file);
		// A skill object of its own each time: the list would hand out the cached one.
		std::shared_ptr<Skill> const skill = std::make_shared<Skill>(CrcString("skill/test.skl"), *DataFileReadInterface::openFromMemory("skill/test.skl", file.tree().toIff().data(), static_cast<int32>(file.tree().toIff().size())));
		// Clearing first leaves only the warnings of this skill's validate call.
		m_errors.clear();
		skill->validate();
		EXPECT_EQ(m_errors.takeWarnings(), row.warnings) << row.what;
	}
}

TEST_F(SkillFilesTest, theEditingFormReadsBackIntoTheSameSkill)
{
	std::shared_ptr<Skill const> const skill = fetchSkill("skill/full.skl", fullFile("0007"));
	// encodeData lays out every field as the editing form shows it; the text form lists each name,
	// kind and value.
	DataEncoder encoder;
	skill->encodeData(encoder);
	// The flag field is a selection whose first choice is empty, then the flag names; ranks appear
	// as a count and then four fields per rank, numbered from 1.
	EXPECT_EQ(DataEncoderText::describe(encoder),
		"Name=string Fire\n"
		"Icon=file(Select Icon,icon,0)=icon/fire.ico\n"
		"Required Skill=file(Select Required Skill,skill,0)=skill/spark.skl\n"
		"Required Skill Rank=integer 2\n"
		"Required Character Flag=selection[,in_dungeon,town_visited,tutorial_completed]=town_visited\n"
		"Required Character Flag Description=string Visit the town\n"
		"Passive Description=string Warm\n"
		"rank count=integer 3\n"
		"rank 1 description=long string One\n"
		"rank 1 abt=file(Select AbilityTemplate,ability,0)=ability/bolt.abt\n"
		"rank 1 passive aet=file(Select AbilityEffectTemplate,abilityeffect,0)=abilityeffect/aura.aet\n"
		"rank 1 required character level=integer 3\n"
		"rank 2 description=long string Two\n"
		"rank 2 abt=file(Select AbilityTemplate,ability,0)=\n"
		"rank 2 passive aet=file(Select AbilityEffectTemplate,abilityeffect,0)=\n"
		"rank 2 required character level=integer 7\n"
		"rank 3 description=long string Three\n"
		"rank 3 abt=file(Select AbilityTemplate,ability,0)=ability/bolt.abt\n"
		"rank 3 passive aet=file(Select AbilityEffectTemplate,abilityeffect,0)=\n"
		"rank 3 required character level=integer 9\n");

	// Into an empty skill: the same file.
	SkillFile empty = SkillFile::passive("", "0007");
	empty.ranks.clear();
	// The target is a skill with no ranks and an empty name, so everything in the saved result
	// must come from decoding.
	std::shared_ptr<Skill> const copy = std::make_shared<Skill>(CrcString("skill/copy.skl"), *DataFileReadInterface::openFromMemory("skill/copy.skl", empty.tree().toIff().data(), static_cast<int32>(empty.tree().toIff().size())));
	copy->decodeData(encoder);
	DataFileBuilderWriter writer;
	copy->save(writer);
	EXPECT_EQ(writer.getTree().toXml(), fullFile("0007").tree().toXml());

	// Fewer ranks: the surplus goes, the rest stays; an empty name clears a reference.
	DataEncoder fewer;
	// Only the rank count and the first rank's ability are set; decoding leaves every field this
	// encoder lacks as it was.
	fewer.setInteger("rank count", 1);
	// An empty file name clears rank 1's ability, while its description, effect and level stay.
	fewer.setFileName("rank 1 abt", "", "", CrcString(), false);
	copy->decodeData(fewer);
	EXPECT_EQ(describe(*copy), "Fire|icon/fire.ico|skill/spark.skl|2|town_visited|Visit the town|Warm|[One - abilityeffect/aura.aet 3]");
	// More ranks start empty; a negative count leaves none.
	DataEncoder more;
	// Growing from one rank to two adds a rank with an empty description, no references and level
	// 0.
	more.setInteger("rank count", 2);
	copy->decodeData(more);
	EXPECT_EQ(describe(*copy), "Fire|icon/fire.ico|skill/spark.skl|2|town_visited|Visit the town|Warm|[One - abilityeffect/aura.aet 3][ - - 0]");
	DataEncoder negative;
	// A negative count is taken as zero ranks; the placeholder entry remains, so getRanks() still
	// holds one entry.
	negative.setInteger("rank count", -4);
	copy->decodeData(negative);
	EXPECT_EQ(copy->getNumberOfRanks(), 0);
	EXPECT_EQ(copy->getRanks().size(), 1u);
}

TEST_F(SkillFilesTest, theListHandsOutOneSkillPerNameAndTheDefaultForAMissingFile)
{
	std::shared_ptr<Skill const> const fire = fetchSkill("skill/fire.skl", fullFile("0007"));
	// A second fetch of the same name returns the very same object.
	EXPECT_EQ(SkillList::fetch(CrcString("skill/fire.skl")), fire);
	// A missing file yields the kit's default skill under the name asked for, and exactly one
	// warning.
	std::shared_ptr<Skill const> const missing = SkillList::fetch(CrcString("skill/gone.skl"));
	EXPECT_EQ(missing->getFileName().getStdString(), "skill/default.skl");
	EXPECT_EQ(missing->getName().getStdString(), "skill/gone.skl");
	EXPECT_EQ(m_errors.takeWarnings().size(), 1u);
	// The kit's default is valid.
	EXPECT_EQ(missing->getNumberOfRanks(), 1);
	// validate on the default warns nothing.
	missing->validate();
	EXPECT_TRUE(m_errors.takeWarnings().empty());
	// Running the exit chain uninstalls the list, after which any fetch is a fatal error.
	ExitChain::run();
	EXPECT_FATAL(SkillList::fetch(CrcString("skill/fire.skl")), "not installed");
}

TEST_F(SkillFilesTest, rankDescriptionsCarryTheCharactersValues)
{
	// Boost changes strength by -12.4 and armor by 3; the ability names it twice among caster
	// effects and once among target effects.
	m_kit.writeFile("abilityeffect/boost.aet", [] {
		AbilityEffectFile effect;
		effect.statistics = {{"strength", -12.4f}, {"armor", 3.0f}};
		return effect.tree().toIff();
	}());
	// The passive effect keeps the passive rules and changes only dexterity, by 7.6.
	m_kit.writeFile("abilityeffect/passive.aet", [] {
		AbilityEffectFile effect;
		effect.category = Skill::cms_passiveCategory;
		effect.duration = -1.0f;
		effect.statistics = {{"dexterity", 7.6f}};
		return effect.tree().toIff();
	}());
	m_kit.writeFile("ability/blast.abt", [] {
		AbilityTemplateFile file;
		file.description = "Blast for %MANA% mana, %STAT_TARGET_strength% strength";
		file.manaCostFormula = [](DataFileBuilder & tree) { AbilityActionTestKit::addStatisticFormula(tree, "strength", 2.0f, true); };
		file.healthCost = 5.0f;
		file.timers = {{"global", 4.0f}, {"potion", 12.5f}};
		file.range = 12.5f;
		file.areaOfEffectRange = 3.0f;
		file.abilityActions = [](DataFileBuilder & tree) { AbilityActionTestKit::addDamage(tree, "DAMA", "0005", false, false, 1.0f); };
		file.casterEffects = {{"abilityeffect/boost.aet", 0.5f}, {"abilityeffect/boost.aet", 1.0f}};
		file.targetEffects = {{"abilityeffect/boost.aet", 1.0f}};
		return file.tree().toIff();
	}());
	// Each token once, plus one unknown token that must stay as written and a second %MANA% to
	// show that every occurrence is replaced.
	std::string const everyToken = "%MANA% %HEALTH% %COOLDOWN% %RANGE% %RADIUS% %DMG_MIN%-%DMG_MAX% c%STAT_CASTER_strength% t%STAT_TARGET_strength% a%STAT_CASTER_armor% "
		"p%STAT_PASSIVE_dexterity% %UNKNOWN% %MANA%";
	SkillFile file = SkillFile::passive("Blast");
	file.passiveDescription = "Passive %MANA%";
	file.ranks = {{everyToken, "ability/blast.abt", "", 0}, {"%MANA% c%STAT_CASTER_strength% p%STAT_PASSIVE_dexterity% p%STAT_PASSIVE_armor%", "", "abilityeffect/passive.aet", 0}};
	std::shared_ptr<Skill const> const skill = fetchSkill("skill/blast.skl", file);

	Object character;
	CharacterAnswers answers(character);
	answers.totals.setStatistic(StatisticData::cms_strength, 10.0f);
	answers.level = 3;
	// The expected statistics trace as follows. Caster strength 25 matches both caster entries
	// counted in full, -12.4 twice gives -24.8, shown rounded and without its sign. Target 12 is
	// -12.4 rounded the same way. Armor 6 is 3 twice. Passive dexterity 8 is 7.6 rounded, and
	// passive strength is 0 because the passive effect has none.
	std::string const active = "23 5 12.5 12.5 3 23-30 c25 t12 a6 p0 %UNKNOWN% 23";
	// Rank 2 has no ability, so its %MANA% stays literal and its caster token is 0, while its
	// passive effect gives dexterity 8 and armor, which that effect lacks, 0.
	std::string const passive = "%MANA% c0 p8 p0";
	struct Case
	{
		int rank;
		std::string description;
		std::string abilityDescription;
	};
	// Ranks are clamped into 1 through the number of ranks: -3 and 0 answer as rank 1, 9 as rank
	// 2. For a rank without an ability, the ability description answers the passive description,
	// unreplaced.
	Case const cases[] = {
		{-3, active, "Blast for 23 mana, 12 strength"},
		{0, active, "Blast for 23 mana, 12 strength"},
		{1, active, "Blast for 23 mana, 12 strength"},
		{2, passive, "Passive %MANA%"},
		{9, passive, "Passive %MANA%"},
	};
	for (Case const & row : cases)
	{
		EXPECT_EQ(skill->getRankDescription(row.rank, character), row.description) << row.rank;
		EXPECT_EQ(skill->getRankAbilityDescription(row.rank, character), row.abilityDescription) << row.rank;
	}

	// Every statistic's three tokens, by the table's names, are replaced.
	std::string allStatistics;
	// Tokens run caster, target, passive for each statistic in table order, so the expected string
	// holds three numbers per statistic.
	for (int index = 0; index < StatisticData::cms_numberOfStatistics; ++index)
		for (char const * const side : {"CASTER", "TARGET", "PASSIVE"})
			allStatistics += std::string("%STAT_") + side + "_" + StatisticTable::getName(index) + "% ";
	SkillFile statistics = SkillFile::passive("Statistics");
	statistics.ranks = {{allStatistics, "ability/blast.abt", "abilityeffect/passive.aet", 0}};
	EXPECT_EQ(fetchSkill("skill/statistics.skl", statistics)->getRankDescription(1, character),
		"25 12 0 0 0 8 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 6 3 0 ");

	// Nobody answers: twelve zeros and level 0.
	Object stranger;
	// The statistic tokens keep their values because they come from the ability's effects, not
	// from the character; health, cooldown, range and radius come from the template too.
	EXPECT_EQ(skill->getRankDescription(1, stranger), "0 5 12.5 12.5 3 0-0 c25 t12 a6 p0 %UNKNOWN% 0");

	// Without ranks both answer the passive description as it is.
	SkillFile none = SkillFile::passive("None");
	none.ranks.clear();
	none.passiveDescription = "Nothing %MANA%";
	std::shared_ptr<Skill const> const empty = fetchSkill("skill/empty.skl", none);
	EXPECT_EQ(empty->getRankDescription(1, character), "Nothing %MANA%");
	EXPECT_EQ(empty->getRankAbilityDescription(1, character), "Nothing %MANA%");
}

TEST_F(SkillTest, theRulesRefuseInTheirOrder)
{
	SkillFile base = SkillFile::passive("Base");
	// Copying the single rank gives base two ranks, so chain's need of base rank 2 can be met and
	// rank 3 is above them.
	base.ranks.resize(2, base.ranks.front());
	std::shared_ptr<Skill const> const baseSkill = fetchSkill("skill/base.skl", base);
	SkillFile chain = SkillFile::passive("Chain");
	chain.requiredSkill = "skill/base.skl";
	chain.requiredSkillRank = 2;
	chain.requiredFlag = "town_visited";
	chain.requiredFlagDescription = "Visit the town";
	chain.ranks = {{"One", "", "", 0}, {"Two", "", "", 5}};
	std::shared_ptr<Skill const> const chainSkill = fetchSkill("skill/chain.skl", chain);
	// Two flag lists: one with town_visited, the flag chain needs, and one without it.
	CharacterFlagList const visited(std::vector<uint32>{CrcString("in_dungeon").getCrc(), CrcString("town_visited").getCrc()});
	CharacterFlagList const elsewhere(std::vector<uint32>{CrcString("in_dungeon").getCrc()});
	CrcString const baseName("skill/base.skl");

	struct Case
	{
		SkillRules::Ranks ranks;
		int32 level;
		CharacterFlagList const * flags;
		Skill const * skill;
		int32 rank;
		SkillRules::Result result;
	};
	// The checks run in the order maximum rank, character level, flag, required skill, and each
	// row passes the checks before the one that fails. Chain rank 2 asks level 5, so level 4 fails
	// there, and base at rank 1 is short of the rank 2 that chain needs.
	Case const cases[] = {
		// Above the ranks before anything else.
		{{}, 0, &CharacterFlagList::cms_empty, chainSkill.get(), 3, SkillRules::SR_maximumRank},
		{{}, 4, &CharacterFlagList::cms_empty, chainSkill.get(), 2, SkillRules::SR_characterLevel},
		{{}, 5, &elsewhere, chainSkill.get(), 2, SkillRules::SR_characterFlag},
		{{}, 5, &visited, chainSkill.get(), 2, SkillRules::SR_requiredSkill},
		{{{baseName, 1}}, 5, &visited, chainSkill.get(), 2, SkillRules::SR_requiredSkill},
		{{{baseName, 2}}, 5, &visited, chainSkill.get(), 2, SkillRules::SR_ok},
		{{{baseName, 2}}, 1, &visited, chainSkill.get(), 1, SkillRules::SR_ok},
		// The placeholder asks no level.
		{{{baseName, 2}}, 0, &visited, chainSkill.get(), 0, SkillRules::SR_ok},
		// A rank below 0 tests the placeholder too.
		{{{baseName, 2}}, 0, &visited, chainSkill.get(), -5, SkillRules::SR_ok},
		{{}, 1, &CharacterFlagList::cms_empty, baseSkill.get(), 2, SkillRules::SR_ok},
		{{}, 1, &CharacterFlagList::cms_empty, baseSkill.get(), 3, SkillRules::SR_maximumRank},
	};
	for (size_t index = 0; index < std::size(cases); ++index)
	{
		Case const & row = cases[index];
		// The index in the message tells which row failed.
		EXPECT_EQ(SkillRules::checkRank(row.ranks, row.level, *row.flags, *row.skill, row.rank), row.result) << index;
	}

	// Spending: only a granted skill; its missing entry is made with 0 and its next rank tested.
	SkillRules::Skills const granted{baseSkill};
	SkillRules::Ranks ranks;
	// A skill not in the granted list is refused before the ranks are touched.
	EXPECT_EQ(SkillRules::checkSpendSkillPoint(granted, ranks, 1, CharacterFlagList::cms_empty, CrcString("skill/chain.skl")), SkillRules::SR_notGranted);
	EXPECT_TRUE(ranks.empty());
	// For a granted skill with no entry, an entry of 0 is created and rank 1 is tested.
	EXPECT_EQ(SkillRules::checkSpendSkillPoint(granted, ranks, 1, CharacterFlagList::cms_empty, baseName), SkillRules::SR_ok);
	EXPECT_EQ(ranks, (SkillRules::Ranks{{baseName, 0}}));
	ranks[baseName] = 2;
	// With base at its top rank 2, the next rank 3 is past its ranks; at the int32 maximum the
	// answer is still SR_maximumRank.
	EXPECT_EQ(SkillRules::checkSpendSkillPoint(granted, ranks, 1, CharacterFlagList::cms_empty, baseName), SkillRules::SR_maximumRank);
	ranks[baseName] = std::numeric_limits<int32>::max();
	EXPECT_EQ(SkillRules::checkSpendSkillPoint(granted, ranks, 1, CharacterFlagList::cms_empty, baseName), SkillRules::SR_maximumRank);
}

TEST_F(SkillFilesTest, writeFuzzSeeds)
{
	// The seeds are written only when this variable names a directory; otherwise the test is
	// skipped.
	char const * const directory = getenv("QM_WRITE_SKILL_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_SKILL_CORPUS not set";
	// The first byte picks the form: even a skill, odd a skill prerequisite.
	std::vector<std::pair<std::string, std::string>> seeds;
	for (char const * const version : {"0003", "0004", "0005", "0006", "0007"})
	{
		DataFileBuilder const tree = fullFile(version).tree();
		// Each skill version goes in twice, as IFF and as XML, behind the '\0' that selects the
		// skill form.
		seeds.emplace_back(std::string("skl-") + version, '\0' + tree.toIff());
		seeds.emplace_back(std::string("skl-") + version + "-xml", '\0' + tree.toXml());
	}
	DataFileBuilder hmsr;
	// Three prerequisite forms, each a version "0000" form holding one DATA chunk of named fields.
	hmsr.form("HMSR").form("0000").chunk("DATA").str("skill/fire.skl", "skill").end().end().end();
	DataFileBuilder hsrp;
	hsrp.form("HSRP").form("0000").chunk("DATA").str("skill/fire.skl", "skill").str("greaterEqual", "operator").i32(3, "rhs").end().end().end();
	DataFileBuilder uspp;
	uspp.form("USPP").form("0000").chunk("DATA").str("greater", "comparisonType").i32(0, "rhs").end().end().end();
	// '\1' selects the prerequisite form; only the HSRP form gets an XML seed as well.
	seeds.emplace_back("prerequisite-hmsr", '\1' + hmsr.toIff());
	seeds.emplace_back("prerequisite-hsrp", '\1' + hsrp.toIff());
	seeds.emplace_back("prerequisite-hsrp-xml", '\1' + hsrp.toXml());
	seeds.emplace_back("prerequisite-uspp", '\1' + uspp.toIff());
	std::string failedPath;
	// On failure, failedPath names the file that could not be written, and it is printed with the
	// failure.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
