// The player's saved state: the forms "DepersistEvent" restores, as a table of saved forms and
// the fields they leave, one of them laid out by hand; and the writer, whose form restores the
// same fields and is saved to a file only whole.
#include "PlayerPropertyTestKit.h"

#include "shared/player/skill/SkillEvents.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Mapping.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/property/DepersistEvent.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/WireBytes.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <sys/resource.h>

using namespace PlayerPropertyTestKit;

namespace PlayerPersistenceTestNamespace
{
	// Field name to its value as text; tests compare whole maps, so any field that changes shows
	// up.
	typedef std::map<std::string, std::string> Fields;

	// Every field of the saved form, and two that it leaves out, as text.
	Fields fields(Object & object)
	{
		PlayerProperty & property = *PlayerProperty::find(object);
		// The cast to uint32 makes -1 read as "4294967295", both for a saved -1 and for the -1
		// default when no one answers a query.
		auto const count = [](int32 const value) { return std::to_string(static_cast<uint32>(value)); };
		auto const real = [](float const value) { return std::to_string(value); };
		// The account is the debug text up to and including the first ')', for example
		// "(accountId:{00000000-0000-0000-0000-000000000000})".
		std::string const debug = property.getDebugInformation();
		return {
			{"account", debug.substr(0, debug.find(')') + 1)},
			{"character", GetCharacterIdQuery::query(object, UniqueId::cms_invalid).getString(true)},
			{"name", property.getName()},
			{"level", count(GetLevelQuery::query(object, -1))},
			{"levelFraction", real(GetLevelFractionQuery::ask(object, -1.0f))},
			{"cash", count(GetCashQuery::ask(object, -1))},
			{"healthPotions", count(GetHealthPotionsQuery::ask(object, -1))},
			{"manaPotions", count(GetManaPotionsQuery::ask(object, -1))},
			{"deaths", count(GetDeathsQuery::ask(object, -1))},
			{"kills", count(GetKillsQuery::ask(object, -1))},
			{"ctfDeaths", count(GetCtfDeathsQuery::ask(object, -1))},
			{"ctfGoals", count(GetCtfGoalsQuery::ask(object, -1))},
			{"ctfKills", count(GetCtfKillsQuery::ask(object, -1))},
			{"dmDeaths", count(GetDmDeathsQuery::ask(object, -1))},
			{"dmKills", count(GetDmKillsQuery::ask(object, -1))},
			{"inventorySlots", count(GetInventorySlotsQuery::query(object, -1))},
			{"auctionSlotsInUse", count(GetAuctionSlotsInUseQuery::ask(object, -1))},
			{"auctionSlotsTotal", count(GetAuctionSlotsTotalQuery::ask(object, -1))},
			{"healthRatio", real(GetHealthRatioQuery::ask(object, -1.0f))},
			{"manaRatio", real(GetManaRatioQuery::ask(object, -1.0f))},
			{"guild", property.getGuildName()},
			{"achievementPoints", count(GetAchievementPointsQuery::ask(object, -1))},
		};
	}

	// Version 1 and every saved field set. The integers from cash on get 11, 12, and so on in list
	// order (cash 11 up to auctionSlotsTotal 23), so a field read from the wrong key shows.
	std::shared_ptr<Mapping> fullChild()
	{
		std::shared_ptr<Mapping> const child = std::make_shared<Mapping>();
		child->setInteger("version", 1);
		child->setString("accountId", "{01020304-0506-0708-090a-0b0c0d0e0f10}");
		child->setString("characterId", "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf");
		child->setString("name", "Ann");
		child->setInteger("level", 2);
		child->setFloat("levelFraction", 0.25f);
		int32 value = 10;
		for (char const * const key : {"cash", "healthPotions", "manaPotions", "deaths", "kills", "ctfDeaths", "ctfGoals", "ctfKills", "dmDeaths", "dmKills", "inventorySlots",
				 "auctionSlotsInUse", "auctionSlotsTotal"})
			child->setInteger(key, ++value);
		child->setFloat("healthRatio", 0.5f);
		child->setFloat("manaRatio", 0.75f);
		return child;
	}

	// The child goes under "player" only when there is one; the unrelated entry is always there.
	Mapping holding(std::shared_ptr<Mapping> const & child)
	{
		Mapping saved;
		saved.setInteger("unrelated", 5);
		if (child)
			saved.setMapping("player", child);
		return saved;
	}

	class PlayerPersistenceTest : public PlayerPropertyTest
	{
	protected:
		void SetUp() override
		{
			PlayerPropertyTest::SetUp();
			runInitializeChain();
		}

		// Every object is unsubscribed before it is released, because its subscription refers to
		// this fixture's member function.
		void TearDown() override
		{
			for (std::shared_ptr<Object> const & object : m_objects)
				AddSkillEvent::get().unsubscribe(*object, this, &PlayerPersistenceTest::onAddSkill);
			m_objects.clear();
			PlayerPropertyTest::TearDown();
		}

		// A player whose advancement table has skills at levels 1 and 3 of four.
		Object & makeObject()
		{
			// Four levels at 10 experience each, with skills on the first and third rows.
			std::string const table = writeAdvancementTable({advancementRow(10, "skill/first.skl"), advancementRow(10), advancementRow(10, "skill/third.skl"), advancementRow(10)});
			m_objects.push_back(makePlayer({"", table, {}}));
			// Records every skill granted to the player from now on.
			AddSkillEvent::get().subscribe(*m_objects.back(), this, &PlayerPersistenceTest::onAddSkill);
			return *m_objects.back();
		}

		void onAddSkill(CrcString const & name) { skills.push_back(name.getStdString()); }

		std::vector<std::string> skills;
		std::vector<std::shared_ptr<Object>> m_objects;
	};
}

using namespace PlayerPersistenceTestNamespace;

TEST_F(PlayerPersistenceTest, eachSavedFormLeavesTheFieldsItSays)
{
	std::vector<std::string> const skillsOfLevelTwo{"skill/first.skl"};
	std::vector<std::string> const allSkills{"skill/first.skl", "skill/third.skl"};
	// A child with version 1 and whatever the given function adds.
	auto const child = [](std::function<void(Mapping &)> const & change) {
		std::shared_ptr<Mapping> const made = std::make_shared<Mapping>();
		made->setInteger("version", 1);
		change(*made);
		return made;
	};
	// The account text when the saved form has no accountId.
	std::string const zeroId = "(accountId:{00000000-0000-0000-0000-000000000000})";
	struct Row
	{
		char const * name;
		Mapping saved;
		Fields changes;
		std::string fatal;
		std::vector<std::string> skills;
	};
	// Each row sets only what it changes. A missing accountId or characterId reads as the zero id,
	// while other missing fields keep their values. A known version re-grants the skills up to the
	// resulting level. An unknown version, including a missing one read as -1, is fatal and
	// changes nothing. The unbraced accountId reads as the same id as the braced one.
	std::vector<Row> const rows{
		{"no player", holding(nullptr), {}, "", skillsOfLevelTwo},
		{"only a level", holding(child([](Mapping & m) { m.setInteger("level", 3); })),
			{{"account", zeroId}, {"character", "{00000000-0000-0000-0000-000000000000}"}, {"level", "3"}}, "", allSkills},
		{"version 2", holding(child([](Mapping & m) { m.setInteger("version", 2); m.setInteger("level", 4); })), {},
			"Tried to depersist player with unknown version 2", {}},
		{"no version", holding(std::make_shared<Mapping>()), {}, "Tried to depersist player with unknown version -1", {}},
		{"odd values", holding(child([](Mapping & m) {
			 m.setString("accountId", "{01020304-0506-0708-090a-0b0c0d0e0f10}");
			 m.setFloat("healthRatio", 2.0f);
			 m.setInteger("cash", -1);
		 })),
			{{"character", "{00000000-0000-0000-0000-000000000000}"}, {"healthRatio", std::to_string(2.0f)}, {"cash", "4294967295"}}, "", skillsOfLevelTwo},
		{"level -1", holding(child([](Mapping & m) { m.setString("accountId", "0102030405060708090a0b0c0d0e0f10"); m.setString("characterId", "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf"); m.setInteger("level", -1); })),
			{{"level", "4294967295"}}, "", allSkills},
	};
	for (Row const & row : rows)
	{
		// A new object for each row, first fully restored, so no row sees what an earlier one
		// changed.
		Object & object = makeObject();
		DepersistEvent::fire(object, holding(fullChild()));
		Fields expected = fields(object);
		// Checks that the full restore worked before the row's changes are compared with it.
		ASSERT_EQ(expected["name"], "Ann");
		for (auto const & change : row.changes)
			expected[change.first] = change.second;
		// Cleared so only the skills granted by the row's own form are counted.
		skills.clear();
		try
		{
			// A row either names no fatal text and must finish, or names one and must fail with a
			// report that contains it.
			DepersistEvent::fire(object, row.saved);
			EXPECT_EQ(row.fatal, "") << row.name;
		}
		catch (FatalReport const & report)
		{
			EXPECT_NE(report.text.find(row.fatal), std::string::npos) << row.name << ": " << report.text;
			EXPECT_NE(row.fatal, "") << row.name;
		}
		// Checked on both paths, so a fatal form must also leave every field as it was.
		EXPECT_EQ(fields(object), expected) << row.name;
		EXPECT_EQ(skills, row.skills) << row.name;
	}
}

TEST_F(PlayerPersistenceTest, aFormLaidOutByHandReadsAsTheSameMapping)
{
	DataFileBuilder tree;
	// The same saved state written by hand: INTV, STRV and FLTV chunks each hold a key and a
	// value, and the CMAP chunk names the child whose form comes next. The child's keys appear in
	// a different order from the setters used below.
	tree.form("MAPP").form("0000")
		.chunk("INTV").str("unrelated").i32(5).end()
		.chunk("CMAP").str("player").end()
		.form("MAPP").form("0000")
			.chunk("STRV").str("accountId").str("{01020304-0506-0708-090a-0b0c0d0e0f10}").end()
			.chunk("INTV").str("cash").i32(-1).end()
			.chunk("INTV").str("version").i32(1).end()
			.chunk("FLTV").str("healthRatio").f32(2.0f).end()
		.end().end()
	.end().end();
	std::string const bytes = tree.toIff();
	Mapping saved;
	saved.read(*DataFileReadInterface::openFromMemory("saved.iff", bytes.data(), static_cast<int32>(bytes.size())));

	std::shared_ptr<Mapping> const child = std::make_shared<Mapping>();
	child->setInteger("version", 1);
	child->setString("accountId", "{01020304-0506-0708-090a-0b0c0d0e0f10}");
	child->setFloat("healthRatio", 2.0f);
	child->setInteger("cash", -1);
	// Equal even though the keys were set in another order.
	EXPECT_TRUE(saved == holding(child));

	Object & object = makeObject();
	DepersistEvent::fire(object, saved);
	Fields const restored = fields(object);
	// The -1 in the file reads back as 4294967295.
	EXPECT_EQ(restored.at("cash"), "4294967295");
	EXPECT_EQ(restored.at("healthRatio"), std::to_string(2.0f));
	EXPECT_EQ(restored.at("account"), "(accountId:{01020304-0506-0708-090a-0b0c0d0e0f10})");
}

TEST_F(PlayerPersistenceTest, theWrittenFormRestoresTheSameFieldsAndNothingElse)
{
	Object & source = makeObject();
	DepersistEvent::fire(source, holding(fullChild()));
	player(source).setGuildName("Wardens");
	AddAchievementPointsEvent::fire(source, 40);
	Mapping saved;
	// Writes the child under "player" with version 1.
	player(source).persist(saved);
	std::shared_ptr<Mapping> child;
	ASSERT_TRUE(saved.getMapping("player", child));
	int32 version = 0;
	EXPECT_TRUE(child->getInteger("version", version));
	EXPECT_EQ(version, 1);

	Object & target = makeObject();
	player(target).setGuildName("Others");
	AddAchievementPointsEvent::fire(target, 7);
	// The target is restored from the source's form; guild and achievement points are not part of
	// it, so the target keeps its own "Others" and 7.
	DepersistEvent::fire(target, saved);
	Fields expected = fields(source);
	expected["guild"] = "Others";
	expected["achievementPoints"] = "7";
	EXPECT_EQ(fields(target), expected);
}

TEST_F(PlayerPersistenceTest, aSavedFileIsReplacedOnlyWhole)
{
	Object & object = makeObject();
	DepersistEvent::fire(object, holding(fullChild()));
	std::filesystem::path const directory = std::filesystem::path(m_kit.getPath()) / "saved";
	std::string const path = (directory / "player.xml").string();
	Mapping first;
	player(object).persist(first);
	{
		// The block ends this writer before the file is read back.
		XmlDataFileWriter writer(path.c_str());
		first.write(writer);
		ASSERT_TRUE(writer.write());
	}
	std::string const before = readWholeFile(path);
	Mapping readBack;
	readBack.read(*DataFileReadInterface::openFromMemory("player.xml", before.data(), static_cast<int32>(before.size())));
	EXPECT_TRUE(readBack == first);

	// A longer name makes a longer form, cut short by a file-size limit below its size.
	SetNameEvent::fire(object, std::string(4000, 'x'));
	Mapping second;
	player(object).persist(second);
	XmlDataFileWriter writer(path.c_str());
	second.write(writer);
	// Ignoring SIGXFSZ makes a write past the size limit fail with an error instead of ending the
	// process.
	struct sigaction ignore = {};
	ignore.sa_handler = SIG_IGN;
	struct sigaction previousAction;
	ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &previousAction), 0);
	struct rlimit previousLimit;
	ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
	struct rlimit limit = previousLimit;
	// The first file's size plus 100 bytes, below what the second form needs.
	limit.rlim_cur = before.size() + 100;
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
	bool const saved = writer.write();
	// The limit and the signal handler are put back before any result is checked.
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previousLimit), 0);
	ASSERT_EQ(sigaction(SIGXFSZ, &previousAction, nullptr), 0);
	EXPECT_FALSE(saved);
	// The failed save leaves the old file byte for byte, and no other file is left in the
	// directory.
	EXPECT_EQ(readWholeFile(path), before);
	std::vector<std::string> entries;
	for (std::filesystem::directory_entry const & entry : std::filesystem::directory_iterator(directory))
		entries.push_back(entry.path().filename().string());
	EXPECT_EQ(entries, std::vector<std::string>{"player.xml"});

	// Without the limit the same form replaces the file.
	XmlDataFileWriter again(path.c_str());
	// With no limit the same form is saved and the file changes.
	second.write(again);
	ASSERT_TRUE(again.write());
	EXPECT_NE(readWholeFile(path), before);
}

// Writes the saved-state fuzz target's seeds into QM_WRITE_PLAYER_SAVED_STATE_CORPUS: the byte
// that chooses the kind (even a saved form, odd an intended-for-player block), then the bytes.
TEST(PlayerSavedStateFuzzCorpus, writeSeeds)
{
	char const * const directory = getenv("QM_WRITE_PLAYER_SAVED_STATE_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_PLAYER_SAVED_STATE_CORPUS not set";
	// Writes the holding mapping to a tree and returns it as IFF bytes.
	auto const form = [](std::shared_ptr<Mapping> const & child) {
		DataFileBuilderWriter writer;
		holding(child).write(writer);
		return writer.getTree().toIff();
	};
	std::shared_ptr<Mapping> const wrongVersion = fullChild();
	wrongVersion->setInteger("version", 2);
	std::shared_ptr<Mapping> const odd = std::make_shared<Mapping>();
	odd->setInteger("version", 1);
	odd->setInteger("level", -1);
	odd->setInteger("cash", -1);
	odd->setFloat("healthRatio", 2.0f);
	std::shared_ptr<Mapping> const notANumber = std::make_shared<Mapping>();
	notANumber->setInteger("version", 1);
	notANumber->setFloat("levelFraction", std::numeric_limits<float>::quiet_NaN());
	// A count of 2, then 32 bytes running from 0xa0 to 0xbf.
	WireBuilder two;
	two.u16(2);
	for (int i = 0; i < 32; ++i)
		two.u8(static_cast<uint8_t>(0xa0 + i));
	// A count of 1000, then only 16 bytes, 0 to 15.
	WireBuilder longCount;
	longCount.u16(1000);
	for (int i = 0; i < 16; ++i)
		longCount.u8(static_cast<uint8_t>(i));
	// Selector 0 marks a saved form and 1 an intended-for-player block.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"saved-full", '\0' + form(fullChild())},
		{"saved-none", '\0' + form(nullptr)},
		{"saved-version-2", '\0' + form(wrongVersion)},
		{"saved-odd-values", '\0' + form(odd)},
		{"saved-nan-fraction", '\0' + form(notANumber)},
		{"intended-two", '\1' + two.bytes()},
		{"intended-long-count", '\1' + longCount.bytes()},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
