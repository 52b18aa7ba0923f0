// Targetability and immunity: the two templates read from forms written by hand, the counts of
// the ability-target property from its baselines and its event, and the answers of both
// queries, the counts before the owner's own rule.
#include "shared/ability/AbilityTargetProperty.h"
#include "shared/ability/AbilityTargetPropertyTemplate.h"
#include "shared/ability/ImmunityProperty.h"
#include "shared/ability/ImmunityPropertyTemplate.h"
#include "shared/ability/TargetabilityEvents.h"

#include "shared/core/CallChain.h"
#include "shared/core/Exception.h"
#include "shared/core/DebugFlags.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/BaselinesBuilder.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/ObjectBaselines.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"
#include "testSupport/WireBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TargetabilityTestNamespace
{
	// The three targetability flags in the order the "ATGP" chunk stores them; the template reads
	// any nonzero value as true, so {0, 2, -1} means not friendly, enemy, self.
	struct Flags
	{
		int8 friendly;
		int8 enemy;
		int8 self;
	};

	// A property's form, added to the tree given.
	typedef std::function<void(DataFileBuilder &)> Form;

	// FORM "ATGP" > CHUNK version (the three flags).
	Form targetForm(Flags const & flags, std::string const & version = "0000")
	{
		// Captures the flags and version by value, so the Form stays valid after the caller's
		// arguments are gone; it writes friendly, enemy, self as single bytes, then closes the
		// chunk and the form.
		return [=](DataFileBuilder & tree) {
			tree.form("ATGP").chunk(version).i8(flags.friendly, "friendlyTargetable").i8(flags.enemy, "enemyTargetable").i8(flags.self, "selfTargetable").end().end();
		};
	}

	// FORM "IMMP" > CHUNK version (the names).
	Form immunityForm(std::vector<std::string> const & names, std::string const & version = "0000")
	{
		// One string per name, in the order given; an empty list leaves an empty chunk, which
		// reads as no immunities.
		return [=](DataFileBuilder & tree) {
			tree.form("IMMP").chunk(version);
			for (std::string const & name : names)
				tree.str(name, "immunity");
			tree.end().end();
		};
	}

	// A file of the form alone.
	DataFileBuilder file(Form const & form)
	{
		// The property form alone at the top level, which is how a property template file is laid
		// out on its own.
		DataFileBuilder tree;
		form(tree);
		return tree;
	}

	// An object template holding the forms given, in order.
	std::string makeObjectTemplate(std::vector<Form> const & forms)
	{
		// Nests the forms under "OBJT" > "0003" > "PROP"; the three end() calls close those three
		// in reverse order.
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP");
		for (Form const & form : forms)
			form(tree);
		tree.end().end().end();
		return tree.toIff();
	}

	// The counts as the baselines carry them: friendly, then enemy, little-endian.
	std::string counts(int32 const friendly, int32 const enemy)
	{
		// The casts keep a negative count's two's-complement bits, so counts(1, -1) is 01 00 00 00
		// FF FF FF FF.
		return WireBuilder().u32(static_cast<uint32_t>(friendly)).u32(static_cast<uint32_t>(enemy)).bytes();
	}

	void unpack(Object & object, std::string const & bytes)
	{
		// A short block makes unpack return true with a warning, so false here is the plain
		// success every caller of this helper expects.
		EXPECT_FALSE(ObjectBaselines::unpack(object, bytes));
	}

	AbilityTargetProperty & targetProperty(Object & object)
	{
		// Only for objects whose template holds an "ATGP" form: the static_cast dereferences
		// whatever getProperty returns.
		return static_cast<AbilityTargetProperty &>(*object.getProperty(AbilityTargetProperty::getPropertyClassId()));
	}

	class TargetabilityTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The engine is installed before the property and the two templates that register with
			// it.
			m_kit.installEngine();
			AbilityTargetProperty::install();
			AbilityTargetPropertyTemplate::install();
			ImmunityPropertyTemplate::install();
		}

		void TearDown() override
		{
			// Runs the exit chain after each test, so the next test's SetUp installs again from
			// the start.
			ExitChain::run();
		}

		std::shared_ptr<Object> makeObject(std::vector<Form> const & forms)
		{
			// A counter gives each object its own template file, so forms written for one object
			// are never read back as another's template.
			std::string const name = "object/target" + std::to_string(++m_files) + ".obt";
			m_kit.writeFile(name, makeObjectTemplate(forms));
			return ObjectTemplateList::fetch(CrcString(name.c_str()))->createObject();
		}

		// Collects the warnings the tests count and match; tests clear it before the step they
		// check.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		int m_files = 0;
	};
}

using namespace TargetabilityTestNamespace;

TEST_F(TargetabilityTest, theInstallsBindTheKindsNameTheTargetTypesAndRegisterTheDebugSwitch)
{
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("AbilityTargetPropertyTemplate"), makeTag("ATGP"));
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("ImmunityPropertyTemplate"), makeTag("IMMP"));
	EXPECT_EQ(AbilityTargetPropertyTemplate::getTargetTypeNames(), (std::vector<std::string>{"friendly", "enemy"}));
	EXPECT_EQ(AbilityTargetPropertyTemplate::getTargetTypeName(0), "friendly");
	EXPECT_EQ(AbilityTargetPropertyTemplate::getTargetTypeName(1), "enemy");
	// A type outside 0 and 1 has no name and gets the empty string, on either side.
	EXPECT_EQ(AbilityTargetPropertyTemplate::getTargetTypeName(2), "");
	EXPECT_EQ(AbilityTargetPropertyTemplate::getTargetTypeName(-1), "");
	EXPECT_EQ(AbilityTargetPropertyTemplate::getTargetTypeByName("friendly"), 0);
	EXPECT_EQ(AbilityTargetPropertyTemplate::getTargetTypeByName("enemy"), 1);
	// Lookup is case-sensitive: "Friendly" does not match "friendly" and comes back as 1.
	EXPECT_EQ(AbilityTargetPropertyTemplate::getTargetTypeByName("Friendly"), 1);

	auto const debugSwitchRegistered = [] {
		// Passes if any registered flag name contains both the property's path and "debugReport".
		for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
			if (DebugFlags::getFlagName(i).find("SharedProject/AbilityTargetProperty") != std::string::npos && DebugFlags::getFlagName(i).find("debugReport") != std::string::npos)
				return true;
		return false;
	};
	EXPECT_TRUE(debugSwitchRegistered());
}

TEST_F(TargetabilityTest, theTemplatesReadTheirFormsInEveryEncodingAndRefuseAnotherVersion)
{
	// Each pass writes the same paths in one of the three encodings, through pointers to
	// DataFileBuilder's members.
	for (auto const encoding : {&DataFileBuilder::toIff, &DataFileBuilder::toIff2, &DataFileBuilder::toXml})
	{
		// Any value but 0 reads as true.
		m_kit.writeFile("property/target.atp", (file(targetForm({0, 2, -1})).*encoding)());
		// dynamic_pointer_cast gives null if the file was read as another kind of template, and
		// the ASSERT stops the pass there.
		std::shared_ptr<AbilityTargetPropertyTemplate const> const target = std::dynamic_pointer_cast<AbilityTargetPropertyTemplate const>(PropertyTemplateList::fetch(CrcString("property/target.atp")));
		ASSERT_TRUE(target);
		EXPECT_FALSE(target->isFriendlyTargetable());
		EXPECT_TRUE(target->isEnemyTargetable());
		EXPECT_TRUE(target->isSelfTargetable());
		EXPECT_STREQ(target->getClassName(), "AbilityTargetPropertyTemplate");
		EXPECT_EQ(target->getBasePropertyTag(), makeTag("ATGP"));

		m_kit.writeFile("property/immune.imp", (file(immunityForm({"fire", "stun"})).*encoding)());
		std::shared_ptr<ImmunityPropertyTemplate const> const immunity = std::dynamic_pointer_cast<ImmunityPropertyTemplate const>(PropertyTemplateList::fetch(CrcString("property/immune.imp")));
		ASSERT_TRUE(immunity);
		EXPECT_EQ(immunity->getImmunities(), (std::vector<CrcString>{CrcString("fire"), CrcString("stun")}));
		EXPECT_EQ(immunity->getBasePropertyTag(), makeTag("IMMP"));
		// Reloading reads the file again from an empty list.
		m_kit.writeFile("property/immune.imp", (file(immunityForm({})).*encoding)());
		// The list hands out const templates; const_cast is needed to call reload, which must
		// clear the old names rather than add to them.
		const_cast<ImmunityPropertyTemplate &>(*immunity).reload();
		EXPECT_TRUE(immunity->getImmunities().empty());
	}

	m_kit.writeFile("property/target_old.atp", file(targetForm({1, 1, 1}, "0001")).toIff());
	// A version tag the reader does not know is a fatal report naming the tag, not an exception.
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/target_old.atp")), "unknown version tag 0001");
	m_kit.writeFile("property/immune_old.imp", file(immunityForm({}, "0001")).toIff());
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/immune_old.imp")), "unknown version tag 0001");
	// A version form where the chunk belongs is the reader's error.
	m_kit.writeFile("property/target_form.atp", DataFileBuilder().form("ATGP").form("0000").end().end().toIff());
	// A form where the version chunk belongs fails in the reader itself, as FormatErrorException
	// rather than a fatal report.
	EXPECT_THROW(PropertyTemplateList::fetch(CrcString("property/target_form.atp")), FormatErrorException);
}

TEST_F(TargetabilityTest, theCountsComeBeforeTheTemplateAndTheOwnersOwnRule)
{
	struct Row
	{
		// Per row: the template flags, the two counts set through the baselines, whether the owner
		// asks about itself, the target type asked, the expected answer, and whether one warning
		// is expected.
		char const * what;
		Flags flags;
		int32 friendlyCount;
		int32 enemyCount;
		bool ownerAsks;
		int32 targetType;
		bool answer;
		bool warns;
	};
	// A nonzero count of the asked type decides first: above 0 allows, below 0 forbids. Only a
	// zero count falls through to the owner's self flag or the type's template flag. For example,
	// "no enemies, but a count allows" has enemy flag 0 and enemy count 1, so the answer is true.
	// Types other than 0 and 1 warn and answer true, except for the owner, who gets its self flag
	// without a warning.
	Row const rows[] = {
		{"defaults: a friend", {1, 1, 1}, 0, 0, false, 0, true, false},
		{"defaults: an enemy", {1, 1, 1}, 0, 0, false, 1, true, false},
		{"defaults: the owner", {1, 1, 1}, 0, 0, true, 1, true, false},
		{"no friends", {0, 1, 1}, 0, 0, false, 0, false, false},
		{"no enemies", {1, 0, 1}, 0, 0, false, 1, false, false},
		{"no enemies, but a count allows", {1, 0, 1}, 0, 1, false, 1, true, false},
		{"enemies, but a count forbids", {1, 1, 1}, 0, -1, false, 1, false, false},
		{"the other type's count does not matter", {1, 0, 1}, 5, 0, false, 1, false, false},
		{"the owner as an enemy gets the self rule", {1, 1, 0}, 0, 0, true, 1, false, false},
		{"the owner may target itself though no enemy may", {1, 0, 1}, 0, 0, true, 1, true, false},
		{"a count before the self rule", {1, 1, 1}, -1, 0, true, 0, false, false},
		{"a count before the self rule, allowing", {1, 1, 0}, 2, 0, true, 0, true, false},
		{"type 2 warns and answers true", {0, 0, 0}, 0, 0, false, 2, true, true},
		{"type 2 ignores the counts", {0, 0, 0}, -1, -1, false, 2, true, true},
		{"type 2 for the owner is the self rule, silently", {1, 1, 0}, 0, 0, true, 2, false, false},
		{"type -1 warns as well", {0, 0, 0}, 0, 0, false, -1, true, true},
	};
	// One object without the property serves as the other asker in every row.
	std::shared_ptr<Object> const other = makeObject({});
	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.what);
		// A fresh owner per row, so no count or flag carries over between rows.
		std::shared_ptr<Object> const owner = makeObject({targetForm(row.flags)});
		unpack(*owner, counts(row.friendlyCount, row.enemyCount));
		// Drops warnings from loading and unpacking, so only the ask's own warnings are counted.
		m_errors.clear();
		Object const * const asker = row.ownerAsks ? owner.get() : other.get();
		// The default is the opposite of the expected answer, so a query that leaves the default
		// cannot pass by accident.
		EXPECT_EQ(IsTargetableByObjectQuery::ask(*owner, !row.answer, asker, row.targetType), row.answer);
		EXPECT_EQ(m_errors.warnings().size(), row.warns ? 1u : 0u);
		if (row.warns)
		{
			EXPECT_TRUE(m_errors.hasWarningContaining("AbilityTargetPropertyTemplate::isTargetingAllowedByObject:  Unknown target type"));
		}
	}
	// An object without the property leaves the asker's default.
	EXPECT_FALSE(IsTargetableByObjectQuery::ask(*other, false, other.get(), 0));
	// An object without the property returns the default unchanged, even with a null asker.
	EXPECT_TRUE(IsTargetableByObjectQuery::ask(*other, true, nullptr, 1));
}

TEST_F(TargetabilityTest, theEventMovesOneCountWithoutBoundButNeverPastTheEndsOfInt32)
{
	std::shared_ptr<Object> const owner = makeObject({targetForm({1, 0, 1})});
	std::shared_ptr<Object> const other = makeObject({});
	// A live reference, so the counts below are read after each event.
	AbilityTargetProperty const & property = targetProperty(*owner);
	auto const enemyAnswer = [&] { return IsTargetableByObjectQuery::ask(*owner, false, other.get(), 1); };

	EXPECT_FALSE(enemyAnswer());
	// true raises the type's count by one and false lowers it; enemy count 1 overrides the
	// template's enemy flag of 0.
	ChangeTargetabilityEvent::fire(*owner, 1, true);
	EXPECT_TRUE(enemyAnswer());
	ChangeTargetabilityEvent::fire(*owner, 1, false);
	EXPECT_EQ(property.getEnemyTargetability(), 0);
	EXPECT_FALSE(enemyAnswer());
	// Two down and one up leave -1, which still forbids friends.
	ChangeTargetabilityEvent::fire(*owner, 0, false);
	ChangeTargetabilityEvent::fire(*owner, 0, false);
	ChangeTargetabilityEvent::fire(*owner, 0, true);
	EXPECT_EQ(property.getFriendlyTargetability(), -1);
	EXPECT_FALSE(IsTargetableByObjectQuery::ask(*owner, true, other.get(), 0));

	// Another type warns and changes nothing.
	ChangeTargetabilityEvent::fire(*owner, 2, true);
	EXPECT_TRUE(m_errors.hasWarningContaining("AbilityTargetProperty::onChangeTargetability:  Attempted to alter targetability of unknown target types"));
	// The packed baselines prove the unknown type left both counts as they were: friendly -1,
	// enemy 0.
	EXPECT_EQ(ObjectBaselines::pack(*owner), counts(-1, 0));

	// Counts the baselines set at the ends of int32 stay there rather than wrap.
	int32 const most = std::numeric_limits<int32>::max();
	int32 const least = std::numeric_limits<int32>::min();
	// Raising the largest friendly count and lowering the smallest enemy count leaves both where
	// they are, with no wrap.
	unpack(*owner, counts(most, least));
	ChangeTargetabilityEvent::fire(*owner, 0, true);
	ChangeTargetabilityEvent::fire(*owner, 1, false);
	EXPECT_EQ(ObjectBaselines::pack(*owner), counts(most, least));
	// A saturated positive count still allows and a saturated negative one still forbids.
	EXPECT_TRUE(IsTargetableByObjectQuery::ask(*owner, false, other.get(), 0));
	EXPECT_FALSE(IsTargetableByObjectQuery::ask(*owner, true, other.get(), 1));
}

TEST_F(TargetabilityTest, theBaselinesAreTheTwoCountsFriendlyFirst)
{
	// The immunity property adds nothing to the baselines, so the 8 bytes are the two counts
	// alone.
	std::shared_ptr<Object> const owner = makeObject({targetForm({1, 1, 1}), immunityForm({"fire"})});
	// A fresh property packs two zero counts; the immunity property packs nothing.
	EXPECT_EQ(ObjectBaselines::pack(*owner), std::string(8, '\0'));
	// Little-endian: 01 00 00 00 is friendly 1 and FF FF FF FF is enemy -1.
	unpack(*owner, std::string("\x01\x00\x00\x00\xFF\xFF\xFF\xFF", 8));
	EXPECT_EQ(targetProperty(*owner).getFriendlyTargetability(), 1);
	EXPECT_EQ(targetProperty(*owner).getEnemyTargetability(), -1);
	EXPECT_EQ(ObjectBaselines::pack(*owner), counts(1, -1));
}

TEST_F(TargetabilityTest, aBaselineBlockShorterThanTheTwoCountsKeepsThemWithOneWarning)
{
	std::shared_ptr<Object> const owner = makeObject({targetForm({1, 1, 1})});
	// Known counts are set first, so a failed unpack can be seen to leave them unchanged.
	unpack(*owner, counts(1, -1));
	std::string const whole = counts(5, 6);
	// Every length is short of the 8 bytes needed. At 4 the friendly count is complete, yet
	// neither count changes, so a partial block never sets one count alone.
	for (size_t const length : {size_t(0), size_t(3), size_t(4), whole.size() - 1})
	{
		SCOPED_TRACE(length);
		m_errors.clear();
		// true reports the short block; the warning count below shows exactly one warning per
		// attempt.
		EXPECT_TRUE(ObjectBaselines::unpack(*owner, whole.substr(0, length)));
		EXPECT_EQ(targetProperty(*owner).getFriendlyTargetability(), 1);
		EXPECT_EQ(targetProperty(*owner).getEnemyTargetability(), -1);
		EXPECT_EQ(m_errors.warnings().size(), 1u);
	}
}

TEST_F(TargetabilityTest, anImmunityIsFoundInTheListAsStored)
{
	struct Row
	{
		char const * what;
		std::vector<std::string> list;
		char const * asked;
		bool answer;
	};
	// A file lists the names in CrcString order (CRC, then text).
	std::vector<std::string> sorted = {"fire", "stun", "poison", "root"};
	// Sorted with CrcString's own ordering, so each immunity list is in the order a file stores
	// its names.
	std::sort(sorted.begin(), sorted.end(), [](std::string const & a, std::string const & b) { return CrcString(a) < CrcString(b); });
	std::vector<Row> const rows = {
		{"one name", {"fire"}, "fire", true},
		{"one name, another asked", {"fire"}, "frost", false},
		{"one name, in another case", {"fire"}, "Fire", false},
		{"an empty list", {}, "fire", false},
		{"an empty list, the empty name", {}, "", false},
		{"a sorted list, each name", sorted, sorted[0].c_str(), true},
		{"a sorted list, the last name", sorted, sorted[3].c_str(), true},
		{"a sorted list, another name", sorted, "frost", false},
	};
	for (Row const & row : rows)
	{
		std::shared_ptr<Object> const owner = makeObject({immunityForm(row.list)});
		// The default is the opposite of the expected answer, so only a real lookup passes.
		EXPECT_EQ(HasImmunityQuery::ask(*owner, !row.answer, CrcString(row.asked)), row.answer) << row.what;
	}
	std::shared_ptr<Object> const plain = makeObject({});
	// An object without an immunity property returns the asker's default, here true.
	EXPECT_TRUE(HasImmunityQuery::ask(*plain, true, CrcString("fire")));
}

// Writes the seeds of the targetability fuzz target into QM_WRITE_TARGETABILITY_CORPUS: the
// byte that chooses what the rest is (0 an "ATGP" form, 1 an "IMMP" form, 2 a "TEAM" form,
// 3 the two properties' baselines), then the bytes.
TEST(TargetabilityFuzzCorpus, writeSeeds)
{
	// Skips unless the variable names a directory, so ordinary runs write no files.
	char const * const directory = getenv("QM_WRITE_TARGETABILITY_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_TARGETABILITY_CORPUS not set";
	// Each seed is a selector byte followed by its input. "baselines-short" declares a length of
	// 200 but carries only three bytes.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"target", '\0' + file(targetForm({0, 1, 1})).toIff()},
		{"target-xml", '\0' + file(targetForm({1, 0, 2})).toXml()},
		{"target-old-version", '\0' + file(targetForm({1, 1, 1}, "0001")).toIff()},
		{"immunity", '\1' + file(immunityForm({"fire", "stun"})).toIff()},
		{"immunity-iff2", '\1' + file(immunityForm({"root"})).toIff2()},
		{"team", '\2' + DataFileBuilder().form("TEAM").chunk("0000").end().end().toIff()},
		{"baselines", '\3' + WireBuilder().u16(3).raw("red").bytes() + counts(1, -1)},
		{"baselines-short", '\3' + WireBuilder().u16(200).raw("red").bytes()},
	};
	std::string failedPath;
	// On failure, failedPath holds the file that could not be written and is printed with the
	// failure.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
