// Ability effect templates read from ".aet" files written by hand in every version, saved in
// the newest and read back, described to the editor, validated, and reloaded when they stand
// in for a missing file.
#include "shared/ability/AbilityEffectTemplate.h"

#include "AbilityEffectTestFixture.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/motion/objectAction/AddSpeedMultiplierObjectAction.h"
#include "shared/objectAction/BarkObjectAction.h"
#include "shared/motion/objectAction/RemoveSpeedMultiplierObjectAction.h"
#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/object/ObjectTemplate.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/WireBytes.h"

#include <cmath>
#include <cstdlib>
#include <limits>

using namespace AbilityEffectTestFixture;

namespace AbilityEffectTemplateTestNamespace
{
	// Every value differs from its default, so each version shows which it reads.
	AbilityEffectFile fullFile(char const * const version)
	{
		// Starts from the defaults and then sets every field a version might read, so any field a
		// version skips shows up in the description as its default.
		AbilityEffectFile file;
		file.version = version;
		file.category = "frozen";
		file.duration = 8.0f;
		file.tickDuration = 2.0f;
		file.damageUntilCancel = 40.0f;
		file.stackType = "ST_replaceIfExistsByName";
		file.visible = true;
		file.serverOnly = true;
		file.persistType = "PT_persistCountDownAlways";
		file.persisted = true;
		file.useTargetAsCaster = true;
		file.icon = "icon/frost.icn";
		// The five are armor, damage, experience, loot reroll chance and speed, in the order the
		// save test reads them back from the template's getters.
		float const multipliers[5] = {1.5f, 2.0f, 3.0f, 4.0f, 5.0f};
		std::copy(std::begin(multipliers), std::end(multipliers), std::begin(file.multipliers));
		file.statistics = {{"strength", 7.0f}};
		// The add and per-tick lists each hold one "boom" action and the remove list holds one
		// "spark" action. Each list has one entry, so the description's action digits are 0 or 1.
		file.addObjectActions = [](DataFileBuilder & tree) { objectAction(tree, "boom"); };
		file.removeObjectActions = [](DataFileBuilder & tree) { objectAction(tree, "spark"); };
		file.perTickObjectActions = [](DataFileBuilder & tree) { objectAction(tree, "boom"); };
		file.addAbilityActions = abilityAction;
		file.removeAbilityActions = abilityAction;
		file.perTickAbilityActions = abilityAction;
		return file;
	}

	// An adding or removing speed multiplier action, FORM tag > CHUNK "0000": float.
	void speedForm(DataFileBuilder & tree, char const * const tag, float const multiplier)
	{
		// Each end() closes one level, first the chunk and then the form, so the builder is back
		// at the caller's level.
		tree.form(tag).chunk("0000").f32(multiplier, "Multiplier").end().end();
	}
}

using namespace AbilityEffectTemplateTestNamespace;

// ======================================================================

TEST_F(AbilityEffectTest, eachVersionReadsItsValuesAndLeavesTheRestAtTheirDefaults)
{
	// The persisted flag is varied apart from the version because, up to 0015, the persist type
	// follows it. In 0010, persisted gives persist=3 and unpersisted gives persist=1. From 0016
	// the persistType name "PT_persistCountDownAlways" is read instead and gives persist=2.
	struct Case
	{
		char const * version;
		bool persisted;
		char const * expected;
	};
	// Each row adds what its version reads. Per-tick duration and per-tick object actions come in
	// at 0011, the three ability action lists at 0012, damageUntilCancel at 0013 and
	// useTargetAsCaster at 0014. The multipliers follow at 0015, the persist type name at 0016 and
	// serverOnly at 0017. Older rows keep the defaults, for example tick=0, damage=-1 and
	// multipliers=0.
	Case const cases[] = {
		{"0010", true,
			"category=frozen duration=8 tick=0 damage=-1 stack=4 visible=1 serverOnly=0 persist=3 targetCaster=0 icon=icon/frost.icn cef= multipliers=0,0,0,0,0 strength=7 actions=110000"},
		{"0010", false,
			"category=frozen duration=8 tick=0 damage=-1 stack=4 visible=1 serverOnly=0 persist=1 targetCaster=0 icon=icon/frost.icn cef= multipliers=0,0,0,0,0 strength=7 actions=110000"},
		{"0011", true,
			"category=frozen duration=8 tick=2 damage=-1 stack=4 visible=1 serverOnly=0 persist=3 targetCaster=0 icon=icon/frost.icn cef= multipliers=0,0,0,0,0 strength=7 actions=111000"},
		{"0012", true,
			"category=frozen duration=8 tick=2 damage=-1 stack=4 visible=1 serverOnly=0 persist=3 targetCaster=0 icon=icon/frost.icn cef= multipliers=0,0,0,0,0 strength=7 actions=111111"},
		{"0013", true,
			"category=frozen duration=8 tick=2 damage=40 stack=4 visible=1 serverOnly=0 persist=3 targetCaster=0 icon=icon/frost.icn cef= multipliers=0,0,0,0,0 strength=7 actions=111111"},
		{"0014", false,
			"category=frozen duration=8 tick=2 damage=40 stack=4 visible=1 serverOnly=0 persist=1 targetCaster=1 icon=icon/frost.icn cef= multipliers=0,0,0,0,0 strength=7 actions=111111"},
		{"0015", true,
			"category=frozen duration=8 tick=2 damage=40 stack=4 visible=1 serverOnly=0 persist=3 targetCaster=1 icon=icon/frost.icn cef= multipliers=1.5,2,3,4,5 strength=7 actions=111111"},
		{"0016", true,
			"category=frozen duration=8 tick=2 damage=40 stack=4 visible=1 serverOnly=0 persist=2 targetCaster=1 icon=icon/frost.icn cef= multipliers=1.5,2,3,4,5 strength=7 actions=111111"},
		{"0017", true,
			"category=frozen duration=8 tick=2 damage=40 stack=4 visible=1 serverOnly=1 persist=2 targetCaster=1 icon=icon/frost.icn cef= multipliers=1.5,2,3,4,5 strength=7 actions=111111"},
	};
	int index = 0;
	for (Case const & row : cases)
	{
		SCOPED_TRACE(std::string(row.version) + (row.persisted ? " persisted" : ""));
		AbilityEffectFile file = fullFile(row.version);
		file.persisted = row.persisted;
		// Every case is written once as IFF and once as XML, and both must give the same
		// description.
		for (bool const iff : {true, false})
		{
			// The counter runs across both loops, so each write gets a new file name. The name
			// check then confirms the template came from that file.
			std::string const name = "abilityeffect/case" + std::to_string(index++) + ".aet";
			std::shared_ptr<AbilityEffectTemplate const> const effect = write(name.c_str(), file, iff);
			EXPECT_EQ(effect->getName().getStdString(), name);
			EXPECT_EQ(describe(*effect), row.expected);
		}
	}
	// Reading old versions must not warn. The streamed first warning is only built when the check
	// fails, so an empty list is never indexed.
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings()[0];
}

TEST_F(AbilityEffectTest, typeNamesMatchInAnyCaseAndUnknownOnesAreInvalid)
{
	struct Case
	{
		char const * stackType;
		char const * persistType;
		int32 stack;
		int32 persist;
	};
	// Names match whatever their letter case. A stack name the code doesn't know and an empty
	// persist name both give the invalid value instead of failing the load.
	Case const cases[] = {
		{"st_ignoreifexistsbycategory", "pt_persistcountdownpveonly", AbilityEffectTemplate::ST_ignoreIfExistsByCategory, AbilityEffectTemplate::PT_persistCountDownPVEOnly},
		{"ST_REPLACEIFEXISTSBYCATEGORY", "PT_NOPERSIST", AbilityEffectTemplate::ST_replaceIfExistsByCategory, AbilityEffectTemplate::PT_noPersist},
		{"ST_stackForever", "", AbilityEffectTemplate::ST_invalid, AbilityEffectTemplate::PT_invalid},
	};
	int index = 0;
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.stackType);
		AbilityEffectFile file;
		file.stackType = row.stackType;
		file.persistType = row.persistType;
		std::string const name = "abilityeffect/types" + std::to_string(index++) + ".aet";
		std::shared_ptr<AbilityEffectTemplate const> const effect = write(name.c_str(), file);
		EXPECT_EQ(effect->getStackType(), row.stack);
		EXPECT_EQ(effect->getPersistType(), row.persist);
	}
	// Looking up a name by a number with no type of its own gives the invalid type's name, both
	// past the end and below zero.
	EXPECT_STREQ(AbilityEffectTemplate::getStackTypeName(6), "ST_invalid");
	EXPECT_STREQ(AbilityEffectTemplate::getPersistTypeName(-1), "PT_invalid");
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(AbilityEffectTest, anUnknownVersionIsFatal)
{
	AbilityEffectFile file;
	file.version = "0018";
	// 0018 is one past the newest version read. The fatal message names the file and begins the
	// path it was read from.
	EXPECT_FATAL(write("abilityeffect/future.aet", file), "[abilityeffect/future.aet] unknown version tag 0018, path=[");
}

TEST_F(AbilityEffectTest, eachVersionIsSavedAsTheNewestLaidOutByHandAndReadsBackEqualInIffAndXml)
{
	// Whatever version is read, save writes the 0017 layout. The expected tree is therefore the
	// 0017 file with each value replaced by what the older version actually read.
	for (char const * const version : {"0010", "0011", "0012", "0013", "0014", "0015", "0016", "0017"})
	{
		SCOPED_TRACE(version);
		std::shared_ptr<AbilityEffectTemplate const> const effect = write("abilityeffect/original.aet", fullFile(version));
		DataFileBuilderWriter writer;
		effect->save(writer);

		// The newest layout with the values as read.
		AbilityEffectFile expected = fullFile("0017");
		expected.tickDuration = effect->getTickDuration();
		expected.damageUntilCancel = effect->getDamageUntilCancel();
		expected.serverOnly = effect->isServerOnly();
		expected.persistType = AbilityEffectTemplate::getPersistTypeName(effect->getPersistType());
		expected.useTargetAsCaster = effect->getUseTargetAsCaster();
		float const multipliers[5] = {effect->getArmorMultiplier(), effect->getDamageMultiplier(), effect->getExperienceMultiplier(), effect->getLootRerollChance(),
			effect->getSpeedMultiplier()};
		std::copy(std::begin(multipliers), std::end(multipliers), std::begin(expected.multipliers));
		// An empty action list is left out of the saved tree, not written as an empty form.
		// Version 0010 has no per-tick object actions, and versions before 0012 have no ability
		// actions.
		if (effect->getPerTickObjectActions().empty())
			expected.perTickObjectActions = nullptr;
		if (effect->getAddAbilityActions().empty())
			expected.addAbilityActions = expected.removeAbilityActions = expected.perTickAbilityActions = nullptr;
		EXPECT_EQ(writer.getTree().toXml(), expected.tree().toXml());

		// The program's own XML writer, read back.
		XmlDataFileWriter xmlWriter((m_kit.getPath() + "/abilityeffect/saved.aet").c_str());
		effect->save(xmlWriter);
		ASSERT_TRUE(xmlWriter.write());
		std::shared_ptr<AbilityEffectTemplate const> const fromXml = std::make_shared<AbilityEffectTemplate const>(CrcString("abilityeffect/saved.aet"));
		EXPECT_EQ(describe(*fromXml), describe(*effect));
		// The same path is overwritten with the builder's IFF bytes, so both the IFF and the XML
		// forms of the saved data must read back to the original description.
		m_kit.writeFile("abilityeffect/saved.aet", writer.getTree().toIff());
		std::shared_ptr<AbilityEffectTemplate const> const fromIff = std::make_shared<AbilityEffectTemplate const>(CrcString("abilityeffect/saved.aet"));
		EXPECT_EQ(describe(*fromIff), describe(*effect));
	}
}

TEST_F(AbilityEffectTest, theEditorSeesEveryFieldAndDecodingReplacesOnlyWhatItHas)
{
	std::shared_ptr<AbilityEffectTemplate const> const effect = write("abilityeffect/edit.aet", fullFile("0017"));
	DataEncoder encoder;
	effect->encodeData(encoder);
	std::string const text = DataEncoderText::describe(encoder);
	// Each expected line is the editor's entry for that field. File fields name their selector
	// title and folder and end with the value, and action lists give their count.
	for (char const * const line : {"Icon=file(Select Icon,icon,0)=icon/frost.icn\n", "ClientEffectObjectTemplate=file(Select ClientEffectObjectTemplate,clienteffect,0)=\n",
			 "Add ObjectAction(s)=list 1\n", "Per Tick AbilityAction(s)=list 1\n"})
		EXPECT_NE(text.find(line), std::string::npos) << line << text;
	EXPECT_EQ(encoder.getEntryName(0), "Category");
	EXPECT_EQ(encoder.getEntryName(encoder.getNumberOfEntries() - 1), "Per Tick AbilityAction(s)");

	// The list hands out const templates, so decoding into one needs the const cast. The blank
	// "other" file shows that decoding sets every field the encoder carries.
	std::shared_ptr<AbilityEffectTemplate> const other = std::const_pointer_cast<AbilityEffectTemplate>(write("abilityeffect/other.aet", AbilityEffectFile()));
	other->decodeData(encoder);
	EXPECT_EQ(describe(*other), describe(*effect));

	// The stack type by its name in any case; the rest stays.
	DataEncoder partial;
	// Only StackType is given, with a lower-case name. Decoding replaces just that field, so the
	// duration of 8 decoded before stays.
	partial.setStringSelection("StackType", {CrcString("st_addalways")}, CrcString("st_addalways"));
	other->decodeData(partial);
	EXPECT_EQ(other->getStackType(), AbilityEffectTemplate::ST_addAlways);
	EXPECT_EQ(other->getDuration(), 8.0f);
}

TEST_F(AbilityEffectTest, validationWarnsInItsOrder)
{
	// NaN is reported with the same "< 0" warning as a negative value. In the multipliers case,
	// indexes 0, 2 and 4 give the armor, experience and speed warnings, in that order.
	float const notANumber = std::numeric_limits<float>::quiet_NaN();
	struct Case
	{
		char const * what;
		std::function<void(AbilityEffectFile &)> change;
		std::vector<std::string> expected;
	};
	// Each case changes a default file, and the expected list gives the warnings in the order
	// validate emits them. The endless effect (duration -1) with a tick gives none, while a tick
	// with no per-tick actions warns.
	Case const cases[] = {
		{"a plain effect", [](AbilityEffectFile &) {}, {}},
		{"an invalid stack type", [](AbilityEffectFile & file) { file.stackType = "none"; }, {"StackType is ST_invalid"}},
		{"an icon on an invisible effect", [](AbilityEffectFile & file) { file.icon = "icon/a.icn"; }, {"abilityeffect/v.aet: ability effect not visible, but specifies icon icon/a.icn"}},
		{"an unknown category", [](AbilityEffectFile & file) { file.category = "wet"; }, {"abilityeffect/v.aet specifies unknown ability effect category: wet"}},
		// The power-up table holds no row yet, so no effect may carry the flag.
		{"the flag category", [](AbilityEffectFile & file) { file.category = "flag"; },
			{"abilityeffect/v.aet specifies unknown ability effect category: flag",
				"abilityeffect/v.aet: The 'flag' ability effect category must only be used by the red and blue flag .aet files.  CTF will break (and the server will crash) if the character can have multiple ability effects of the flag category."}},
		{"persisted without a duration", [](AbilityEffectFile & file) { file.persistType = "PT_persistCountDownPVEOnly"; },
			{"abilityeffect/v.aet: ability effect set to persist, but has no duration."}},
		{"a tick longer than the duration", [](AbilityEffectFile & file) { file.duration = 3.0f; file.tickDuration = 5.0f; file.perTickAbilityActions = abilityAction; },
			{"abilityeffect/v.aet: ability effect has tick duration greater than duration."}},
		{"a tick on an endless effect", [](AbilityEffectFile & file) { file.duration = -1.0f; file.tickDuration = 5.0f; file.perTickAbilityActions = abilityAction; }, {}},
		{"a tick without per tick actions", [](AbilityEffectFile & file) { file.duration = 10.0f; file.tickDuration = 1.0f; },
			{"abilityeffect/v.aet: ability effect has no per tick actions but has tick duration greater than 0."}},
		{"negative and not-a-number multipliers", [notANumber](AbilityEffectFile & file) { file.multipliers[0] = -1.0f; file.multipliers[2] = notANumber; file.multipliers[4] = -0.5f; },
			{"abilityeffect/v.aet: armorMultiplier < 0", "abilityeffect/v.aet: experienceMultiplier < 0", "abilityeffect/v.aet: speedMultiplier < 0"}},
		{"server only with statistics", [](AbilityEffectFile & file) { file.serverOnly = true; file.statistics = {{"armor", 2.0f}}; },
			{"abilityeffect/v.aet: server only but modifies statistics"}},
		// The elixir validator sees the add and remove object actions.
		{"speed added and never removed", [](AbilityEffectFile & file) { file.addObjectActions = [](DataFileBuilder & tree) { speedForm(tree, "ASMO", 1.5f); }; },
			{"abilityeffect/v.aet: 'AddSpeedMultiplierObjectAction 1.500000' is being added, but the opposite wasn't removed"}},
		{"speed added and removed", [](AbilityEffectFile & file) {
			 // A matching remove action with the same multiplier balances the add action, so the
			 // elixir check stays quiet.
			 file.addObjectActions = [](DataFileBuilder & tree) { speedForm(tree, "ASMO", 1.5f); };
			 file.removeObjectActions = [](DataFileBuilder & tree) { speedForm(tree, "RSMO", 1.5f); };
		 },
			{}},
		{"server only and visible", [](AbilityEffectFile & file) { file.serverOnly = true; file.visible = true; file.icon = "icon/a.icn"; },
			{"abilityeffect/v.aet: server only but visible"}},
		// An effect added again each time must not bark each time.
		{"a bark on an effect added always", [](AbilityEffectFile & file) {
			 file.stackType = "ST_addAlways";
			 file.addObjectActions = [](DataFileBuilder & tree) { tree.form("BAOA").chunk("0000").str("bark/hello.brk").end().end(); };
		 },
			{"abilityeffect/v.aet: stack type ST_addAlways but has BarkObjectAction"}},
	};
	// Installing these kinds lets the ASMO, RSMO and BAOA forms in the files load as their
	// actions, so the validator can see them.
	AddSpeedMultiplierObjectAction::install();
	BarkObjectAction::install();
	RemoveSpeedMultiplierObjectAction::install();
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.what);
		AbilityEffectFile file;
		row.change(file);
		// The template is made from the file's bytes, not fetched, so the same name can be reused
		// for every case.
		std::shared_ptr<AbilityEffectTemplate const> const effect = std::make_shared<AbilityEffectTemplate const>(CrcString("abilityeffect/v.aet"), *file.open("abilityeffect/v.aet"));
		// Any warnings from loading are dropped here, so the check sees only the ones validate
		// adds.
		m_errors.takeWarnings();
		effect->validate();
		EXPECT_EQ(m_errors.takeWarnings(), row.expected);
	}
}

TEST_F(AbilityEffectTest, aTemplateStandingInForAMissingFileReloadsTheDefaultUnderItsOwnName)
{
	// Fetching a missing name warns and returns a template that keeps the asked-for name but reads
	// "abilityeffect/default.aet".
	std::shared_ptr<AbilityEffectTemplate> const standIn = std::const_pointer_cast<AbilityEffectTemplate>(AbilityEffectTemplateList::fetch(CrcString("abilityeffect/missing.aet")));
	EXPECT_TRUE(m_errors.hasWarningContaining("abilityeffect/missing.aet which does not exist"));
	EXPECT_EQ(standIn->getName().getStdString(), "abilityeffect/missing.aet");
	EXPECT_EQ(standIn->getFileName().getStdString(), "abilityeffect/default.aet");
	standIn->reload();
	EXPECT_EQ(standIn->getName().getStdString(), "abilityeffect/missing.aet");
	EXPECT_EQ(standIn->getStackType(), AbilityEffectTemplate::ST_addAlways);

	// A template of its own file reads that file again.
	AbilityEffectFile file;
	file.duration = 4.0f;
	std::shared_ptr<AbilityEffectTemplate> const own = std::const_pointer_cast<AbilityEffectTemplate>(write("abilityeffect/own.aet", file));
	// The file is rewritten with a new duration after the first fetch, so the 6 seen after reload
	// can only come from reading the file again.
	file.duration = 6.0f;
	m_kit.writeFile("abilityeffect/own.aet", file.tree().toIff());
	own->reload();
	EXPECT_EQ(own->getDuration(), 6.0f);
}

TEST_F(AbilityEffectTest, theTemplateHoldsItsClientEffectsObjectTemplateAndCountsDownByItsPersistType)
{
	// A minimal object template file, so the effect's client effect name can resolve to a loaded
	// template.
	m_kit.writeFile("clienteffect/glow.cef", DataFileBuilder().form("OBJT").form("0003").end().end().toIff());
	AbilityEffectFile file;
	file.clientEffect = "clienteffect/glow.cef";
	file.persistType = "PT_persistCountDownPVEOnly";
	std::shared_ptr<AbilityEffectTemplate const> const effect = write("abilityeffect/glow.aet", file);
	ASSERT_TRUE(effect->getClientEffectObjectTemplate());
	EXPECT_EQ(effect->getClientEffectObjectTemplate()->getName().getStdString(), "clienteffect/glow.cef");
	EXPECT_TRUE(effect->isPersistent());
	// The PVE-only persist type counts down only when passed true, while
	// "PT_persistCountDownAlways" counts down for both values.
	EXPECT_FALSE(effect->shouldCountDown(false));
	EXPECT_TRUE(effect->shouldCountDown(true));

	file.persistType = "PT_persistCountDownAlways";
	// With no client effect name the template holds no object template, and the pointer tests
	// false.
	file.clientEffect.clear();
	std::shared_ptr<AbilityEffectTemplate const> const always = write("abilityeffect/always.aet", file);
	EXPECT_FALSE(always->getClientEffectObjectTemplate());
	EXPECT_TRUE(always->shouldCountDown(false));
}

// Writes the ability effects' fuzz target seeds into QM_WRITE_ABILITY_EFFECT_CORPUS: files of
// every version behind a 0, baselines blocks behind a 1.
TEST_F(AbilityEffectTest, writeFuzzSeeds)
{
	// Seeds are only written on request. Without the variable the test is skipped, not failed.
	char const * const directory = getenv("QM_WRITE_ABILITY_EFFECT_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_ABILITY_EFFECT_CORPUS not set";
	std::vector<std::pair<std::string, std::string>> seeds;
	for (char const * const version : {"0010", "0011", "0012", "0013", "0014", "0015", "0016", "0017"})
	{
		DataFileBuilder const tree = fullFile(version).tree();
		// A leading 0 byte marks a file seed. Each version gets one IFF seed and one XML seed
		// built from the same tree.
		seeds.emplace_back(std::string("aet-") + version, std::string(1, '\0') + tree.toIff());
		seeds.emplace_back(std::string("aet-") + version + "-xml", std::string(1, '\0') + tree.toXml());
	}
	uint32 const death = CrcString("abilityeffect/system/death.aet").getCrc();
	uint32 const fallback = CrcString("abilityeffect/default.aet").getCrc();
	// A leading 1 marks a baselines block: a 16-bit count, then that many name checksums, each
	// followed by a float. The entries here are the default file, a value not taken from any name,
	// and the death effect.
	seeds.emplace_back("baselines", "\1" + WireBuilder().u16(3).u32(fallback).f32(2.5f).u32(0x1234u).f32(1.0f).u32(death).f32(0.0f).bytes());
	seeds.emplace_back("baselines-empty", "\1" + WireBuilder().u16(0).bytes());
	// The count says 900 but only one checksum follows, so the seed covers a block that ends
	// early.
	seeds.emplace_back("baselines-short", "\1" + WireBuilder().u16(900).u32(fallback).bytes());
	std::string failedPath;
	// If writing fails, the path that could not be written is reported.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
