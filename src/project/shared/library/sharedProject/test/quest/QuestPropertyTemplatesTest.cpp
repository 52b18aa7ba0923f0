// The quest giver, quester and quest-tag property templates read from hand-written forms of
// each version: the lists, the validation under the object template's name, the completion
// look-up through an object's template, reloads, and the fatal and format errors.
#include "../spawning/GameTemplateTestKit.h"

#include "shared/player/CharacterFlagTable.h"
#include "shared/quest/QuestProviderPropertyTemplate.h"
#include "shared/quest/QuestTagEmitOnDeathPropertyTemplate.h"
#include "shared/quest/QuestTagEmitOnSpawnPropertyTemplate.h"
#include "shared/quest/QuestTemplateList.h"
#include "shared/quest/QuesterPropertyTemplate.h"

#include "shared/core/Exception.h"

#include "starterDataKit/QuestKitFiles.h"

#include "testSupport/FuzzSeeds.h"

#include <cstdlib>

#include <optional>

// This file is compiled together with others of its folder: its names stay apart.
namespace QuestPropertyTemplatesTestScope
{

using namespace GameTemplateTestKit;

namespace QuestPropertyTemplatesTestNamespace
{
	typedef std::vector<std::string> Texts;

	// A quest giver's form: the offered quests (none: no chunk), the groups, and the completed
	// quests as {quest, flag} (the flag is left out in "0000").
	struct Provider
	{
		// The fields are filled positionally in the cases; the version selects both the nested
		// form tag and whether completion flags are written.
		std::string version = "0002";
		// With nullopt no "OFFR" chunk is written at all, while an empty list writes an empty one.
		std::optional<Texts> offered;
		// Each group becomes its own "ORQG" chunk, so an empty group still produces a chunk, and
		// reading keeps it as "()".
		std::vector<Texts> groups;
		std::optional<std::vector<std::pair<std::string, std::string>>> completed;
	};

	DataFileBuilder providerForm(Provider const & provider)
	{
		DataFileBuilder tree;
		// The version is a nested form here, not a chunk as in the tag forms. The chunks follow in
		// the fixed order OFFR, ORQG, CMPL.
		tree.form("QPRP").form(provider.version);
		if (provider.offered)
		{
			tree.chunk("OFFR");
			for (std::string const & quest : *provider.offered)
				tree.str(quest);
			tree.end();
		}
		for (Texts const & group : provider.groups)
		{
			tree.chunk("ORQG");
			for (std::string const & quest : group)
				tree.str(quest);
			tree.end();
		}
		if (provider.completed)
		{
			tree.chunk("CMPL");
			for (auto const & [quest, flag] : *provider.completed)
			{
				tree.str(quest);
				// A "0000" form stores only the quest name, so its cases pass empty flags, and
				// they read back as "quest:".
				if (provider.version != "0000")
					tree.str(flag);
			}
			tree.end();
		}
		tree.end().end();
		return tree;
	}

	DataFileBuilder tagForm(char const * const tag, std::vector<char const *> const & tags, std::vector<int8> const & switches = {}, char const * const version = "0000")
	{
		DataFileBuilder tree;
		tree.form(tag).chunk(version);
		for (int8 const value : switches)
			tree.i8(value);
		for (char const * const name : tags)
			tree.str(name);
		tree.end().end();
		return tree;
	}

	Texts texts(std::vector<CrcString> const & names)
	{
		Texts result;
		for (CrcString const & name : names)
			result.push_back(name.getStdString());
		return result;
	}

	// The result has the shape "offered=a;b; groups=(a;)() completed=q:flag;". An empty group
	// still shows "()" and an empty flag still shows "q:", so dropped or merged entries change the
	// text.
	std::string describe(QuestProviderPropertyTemplate const & provider)
	{
		QuestProviderPropertyTemplate::QuestTemplates const & quests = provider.getQuestTemplates();
		std::string text = "offered=";
		for (CrcString const & quest : quests.offeredQuests)
			text += quest.getStdString() + ";";
		text += " groups=";
		for (std::vector<CrcString> const & group : quests.offeredQuestGroups)
		{
			text += "(";
			for (CrcString const & quest : group)
				text += quest.getStdString() + ";";
			text += ")";
		}
		text += " completed=";
		for (auto const & [quest, flag] : quests.completedQuests)
			text += quest.getStdString() + ":" + flag.getStdString() + ";";
		return text;
	}

	// "DATA" of a "0013" quest with a repeatability; everything else empty.
	std::string questFile(int32 const repeatable)
	{
		DataFileBuilder tree;
		// The leading integers and float are written as given and are the same for every quest.
		// Only the repeatability later in the chunk varies between files.
		tree.form("QSTT").form("0013").chunk("DATA").i32(0).i32(1).i32(0).i32(0).i32(0).f32(1.0f);
		// The name, the category, the five texts and the three dungeons.
		for (int text = 0; text < 10; ++text)
			tree.str("");
		// Three ends close the "DATA" chunk, the "0013" form and the "QSTT" form.
		tree.i32(repeatable).f32(0.0f).end().end().end();
		return tree.toIff();
	}

	class QuestPropertyTemplatesTest : public GameTemplateTest
	{
	protected:
		void SetUp() override
		{
			GameTemplateTest::SetUp();
			// This installs the tables that validation consults, then the four property templates.
			// After that it runs every initialize-chain entry once, so the tables hold their kit
			// files before a test reads a form.
			CharacterFlagTable::install();
			QuestTemplateList::install();
			QuesterPropertyTemplate::install();
			QuestProviderPropertyTemplate::install();
			QuestTagEmitOnDeathPropertyTemplate::install();
			QuestTagEmitOnSpawnPropertyTemplate::install();
			for (int entry = 0; entry < ProjectInitializeChain::getNumberOfEntries(); ++entry)
				ProjectInitializeChain::runEntry(entry);
		}

		// Builds a T straight from the bytes opened under name. That name is what fatal messages
		// quote, as in "[property/giver.qpr] unknown version tag 0003".
		template <typename T>
		std::shared_ptr<T> readAs(char const * const name, std::string const & bytes)
		{
			return std::make_shared<T>(CrcString(name), *open(name, bytes));
		}

		// The same tree is encoded as IFF or XML. The name is always property/giver.qpr, the file
		// that reload later rereads from the kit.
		std::shared_ptr<QuestProviderPropertyTemplate> readProvider(Provider const & provider, bool const iff = true)
		{
			DataFileBuilder const tree = providerForm(provider);
			return readAs<QuestProviderPropertyTemplate>("property/giver.qpr", iff ? tree.toIff() : tree.toXml());
		}
	};
}

using namespace QuestPropertyTemplatesTestNamespace;

TEST_F(QuestPropertyTemplatesTest, aQuestGiverReadsEachVersionInBothEncodings)
{
	struct Case
	{
		char const * what;
		Provider provider;
		char const * expected;
	};
	// The rows cover one case per version plus an empty "0002" form. A missing "OFFR" chunk reads
	// as no offered quests, and the empty middle group is kept.
	Case const cases[] = {
		{"0000: completions without flags", {"0000", Texts{"quest/a.qst"}, {}, {{{"quest/b.qst", ""}, {"quest/c.qst", ""}}}},
			"offered=quest/a.qst; groups= completed=quest/b.qst:;quest/c.qst:;"},
		{"0001: flags, no groups", {"0001", Texts{"quest/a.qst", "quest/d.qst"}, {}, {{{"quest/b.qst", "town_visited"}, {"quest/c.qst", ""}}}},
			"offered=quest/a.qst;quest/d.qst; groups= completed=quest/b.qst:town_visited;quest/c.qst:;"},
		{"0002: groups, an empty one kept", {"0002", std::nullopt, {{"quest/a.qst", "quest/b.qst"}, {}, {"quest/c.qst"}}, {{{"quest/d.qst", "in_dungeon"}}}},
			"offered= groups=(quest/a.qst;quest/b.qst;)()(quest/c.qst;) completed=quest/d.qst:in_dungeon;"},
		{"0002: nothing at all", {"0002", std::nullopt, {}, std::nullopt}, "offered= groups= completed="},
	};
	// Each case is read in both encodings against one expected text, so the IFF and XML readers
	// must agree exactly.
	for (Case const & row : cases)
		for (bool const iff : {true, false})
		{
			SCOPED_TRACE(std::string(row.what) + (iff ? " IFF" : " XML"));
			std::shared_ptr<QuestProviderPropertyTemplate> const provider = readProvider(row.provider, iff);
			ASSERT_TRUE(provider);
			EXPECT_EQ(describe(*provider), row.expected);
			EXPECT_EQ(provider->getClassName(), std::string("QuestProviderPropertyTemplate"));
		}
	// Reading well-formed forms of any version must not warn.
	EXPECT_TRUE(takeWarnings().empty());
}

TEST_F(QuestPropertyTemplatesTest, unknownVersionsAreFatalAndAQuesterFormWithContentIsAFormatError)
{
	// An unknown provider version is fatal, and the message is prefixed with the file name.
	EXPECT_FATAL(readProvider({"0003", std::nullopt, {}, std::nullopt}), "[property/giver.qpr] unknown version tag 0003");
	EXPECT_FATAL(readAs<QuestTagEmitOnDeathPropertyTemplate>("property/death.dqt", tagForm("QTDP", {}, {}, "0001").toIff()), "unknown version tag 0001");
	EXPECT_FATAL(readAs<QuestTagEmitOnSpawnPropertyTemplate>("property/spawn.qts", tagForm("QTSP", {}, {1, 0, 1}, "0001").toIff()), "unknown version tag 0001");
	// "0001" has no groups: a group chunk is left unread.
	EXPECT_THROW(readProvider({"0001", std::nullopt, {{"quest/a.qst"}}, std::nullopt}), FormatErrorException);

	// A "QSTP" form must be empty; a "DATA" chunk inside it throws a format error instead of being
	// ignored.
	EXPECT_TRUE(readAs<QuesterPropertyTemplate>("property/quester.qst", emptyForm("QSTP").toIff()));
	DataFileBuilder content;
	content.form("QSTP").chunk("DATA").i32(1).end().end();
	EXPECT_THROW(readAs<QuesterPropertyTemplate>("property/quester.qst", content.toIff()), FormatErrorException);
}

TEST_F(QuestPropertyTemplatesTest, aQuestGiversValidationWarnsAboutMissingAndDuplicateQuestsFlagsAndGroupRepeatability)
{
	// The repeatabilities are 1, 1, 3 and 0; the group check below compares these values.
	m_kit.writeFile("quest/daily1.qst", questFile(1));
	m_kit.writeFile("quest/daily2.qst", questFile(1));
	m_kit.writeFile("quest/weekly.qst", questFile(3));
	m_kit.writeFile("quest/once.qst", questFile(0));
	// Warnings name this object template, not the property file the provider was read from.
	std::shared_ptr<ObjectTemplate const> const giver = writeObjectTemplate("object/npc/giver.obt");
	struct Case
	{
		char const * what;
		Provider provider;
		Texts expected;
	};
	// The last row traces the group rule. Each later quest is compared with the first quest's
	// repeatability of 1. weekly (3) and once (0) are named, while daily2 (1) is not. The flag
	// check is case-sensitive, so "Town_visited" is unknown, and an empty flag is accepted.
	Case const cases[] = {
		{"a sound giver", {"0002", Texts{"quest/once.qst"}, {{"quest/daily1.qst", "quest/daily2.qst"}}, {{{"quest/weekly.qst", "town_visited"}}}}, {}},
		{"missing quests and an unknown completion flag",
			{"0002", Texts{"quest/gone.qst"}, {}, {{{"quest/lost.qst", "Town_visited"}, {"quest/once.qst", ""}}}},
			{"object/npc/giver.obt offers missing quest quest/gone.qst", "object/npc/giver.obt completes missing quest quest/lost.qst",
				"'object/npc/giver.obt' specifies unknown character flag 'Town_visited'"}},
		{"a quest offered and in a group: reported for each occurrence",
			{"0002", Texts{"quest/once.qst"}, {{"quest/once.qst"}}, std::nullopt},
			{"object/npc/giver.obt offers duplicate quest quest/once.qst", "object/npc/giver.obt offers duplicate quest quest/once.qst"}},
		{"a group of one and an empty group", {"0002", std::nullopt, {{"quest/weekly.qst"}, {}}, std::nullopt}, {}},
		{"a group whose later quests differ names each of them",
			{"0002", std::nullopt, {{"quest/daily1.qst", "quest/weekly.qst", "quest/daily2.qst", "quest/once.qst"}}, std::nullopt},
			{"object/npc/giver.obt offers quest quest/weekly.qst in group with inconsistent repeatability",
				"object/npc/giver.obt offers quest quest/once.qst in group with inconsistent repeatability"}},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.what);
		std::shared_ptr<QuestProviderPropertyTemplate> const provider = readProvider(row.provider);
		// This discards any warnings from reading, so only warnings raised by validation are
		// compared.
		takeWarnings();
		provider->validateForObjectTemplate(*giver);
		EXPECT_EQ(takeWarnings(), row.expected);
	}
}

TEST_F(QuestPropertyTemplatesTest, completesQuestAnswersFromTheObjectsTemplateWithTheFirstEntrysFlag)
{
	// quest/a.qst is listed twice with different flags; the lookup must return the first entry's
	// flag.
	Provider provider{"0002", std::nullopt, {}, {{{"quest/a.qst", "town_visited"}, {"quest/b.qst", ""}, {"quest/a.qst", "in_dungeon"}}}};
	std::shared_ptr<ObjectTemplate const> const giverTemplate = writeObjectTemplate("object/npc/completer.obt", {providerForm(provider)});
	std::shared_ptr<ObjectTemplate const> const plainTemplate = writeObjectTemplate("object/npc/plain.obt", {emptyForm("QSTP")});
	// This covers three objects: one whose template has the provider, one whose template has only
	// a quester form, and one with no template.
	Object const giver(giverTemplate);
	Object const plain(plainTemplate);
	Object const bare;

	// The sentinel 99 shows the out-value is written only on a match. quest/b.qst's empty flag
	// gives 0, and every miss below leaves 99 in place.
	uint32 flag = 99;
	EXPECT_TRUE(QuestProviderPropertyTemplate::completesQuest(giver, CrcString("quest/a.qst").getCrc(), flag));
	EXPECT_EQ(flag, CrcString("town_visited").getCrc());
	EXPECT_TRUE(QuestProviderPropertyTemplate::completesQuest(giver, CrcString("quest/b.qst").getCrc(), flag));
	EXPECT_EQ(flag, 0u);
	flag = 99;
	EXPECT_FALSE(QuestProviderPropertyTemplate::completesQuest(giver, CrcString("quest/c.qst").getCrc(), flag));
	EXPECT_FALSE(QuestProviderPropertyTemplate::completesQuest(plain, CrcString("quest/a.qst").getCrc(), flag));
	EXPECT_FALSE(QuestProviderPropertyTemplate::completesQuest(bare, CrcString("quest/a.qst").getCrc(), flag));
	EXPECT_EQ(flag, 99u);
	EXPECT_TRUE(QuestProviderPropertyTemplate::completesQuest(giver, CrcString("quest/b.qst").getCrc()));

	// None of the four makes a property.
	EXPECT_EQ(giverTemplate->createObject()->getNumberOfProperties(), 0);
}

TEST_F(QuestPropertyTemplatesTest, reloadingReplacesEveryListAndTheSwitches)
{
	// The file on disk differs from the bytes the provider is built from; reload reads the file,
	// and two reloads must leave one copy of each list.
	m_kit.writeFile("property/giver.qpr", providerForm({"0002", Texts{"quest/a.qst"}, {{"quest/b.qst"}}, {{{"quest/c.qst", "town_visited"}}}}).toIff());
	std::shared_ptr<QuestProviderPropertyTemplate> const provider = readProvider({"0002", Texts{"quest/x.qst"}, {}, std::nullopt});
	provider->reload();
	provider->reload();
	EXPECT_EQ(describe(*provider), "offered=quest/a.qst; groups=(quest/b.qst;) completed=quest/c.qst:town_visited;");
	// A file that fails after its offered quests leaves every list as it was.
	DataFileBuilder broken;
	// The offered list is readable, but the unknown "XXXX" chunk after it throws. The offered
	// quest read before the failure must not replace the current list.
	broken.form("QPRP").form("0002").chunk("OFFR").str("quest/new.qst").end().chunk("XXXX").end().end().end();
	m_kit.writeFile("property/giver.qpr", broken.toIff());
	EXPECT_THROW(provider->reload(), FormatErrorException);
	EXPECT_EQ(describe(*provider), "offered=quest/a.qst; groups=(quest/b.qst;) completed=quest/c.qst:town_visited;");

	// A switch byte of 5 reads as true.
	m_kit.writeFile("property/spawn.qts", tagForm("QTSP", {"goblin", "troll"}, {0, 5, 0}).toIff());
	std::shared_ptr<QuestTagEmitOnSpawnPropertyTemplate> const spawn = readAs<QuestTagEmitOnSpawnPropertyTemplate>("property/spawn.qts", tagForm("QTSP", {"x"}, {1, 0, 1}).toIff());
	EXPECT_TRUE(spawn->getFirstSwitch());
	EXPECT_FALSE(spawn->getSecondSwitch());
	EXPECT_TRUE(spawn->getThirdSwitch());
	spawn->reload();
	spawn->reload();
	EXPECT_FALSE(spawn->getFirstSwitch());
	EXPECT_TRUE(spawn->getSecondSwitch());
	EXPECT_FALSE(spawn->getThirdSwitch());
	EXPECT_EQ(texts(spawn->getQuestTags()), (Texts{"goblin", "troll"}));
	DataFileBuilder cut;
	// This chunk holds one switch byte and no tags. The reload throws, and the switches and tags
	// from the previous good load stay in place.
	cut.form("QTSP").chunk("0000").i8(1).end().end();
	m_kit.writeFile("property/spawn.qts", cut.toIff());
	EXPECT_THROW(spawn->reload(), FormatErrorException);
	EXPECT_FALSE(spawn->getFirstSwitch());
	EXPECT_EQ(texts(spawn->getQuestTags()), (Texts{"goblin", "troll"}));

	m_kit.writeFile("property/death.dqt", tagForm("QTDP", {"boss"}).toIff());
	// After the reload only "boss" remains, so reload drops the earlier tags instead of merging
	// them.
	std::shared_ptr<QuestTagEmitOnDeathPropertyTemplate> const death = readAs<QuestTagEmitOnDeathPropertyTemplate>("property/death.dqt", tagForm("QTDP", {"a", "b"}).toIff());
	death->reload();
	death->reload();
	EXPECT_EQ(texts(death->getQuestTags()), Texts{"boss"});
}

TEST_F(QuestPropertyTemplatesTest, theQuestTagTemplatesCheckTheirTagsUnderTheObjectTemplatesName)
{
	// Only "goblin" and "troll" are known tags from here on.
	loadQuestTags({"goblin", "troll"});
	std::shared_ptr<ObjectTemplate const> const camp = writeObjectTemplate("object/npc/camp.obt");
	// The tag match is exact, so "Troll" is reported. The empty tag is reported too, because it is
	// not in the table. Warnings carry the object template's name in brackets.
	readAs<QuestTagEmitOnDeathPropertyTemplate>("property/death.dqt", tagForm("QTDP", {"goblin", "Troll", ""}).toIff())->validateForObjectTemplate(*camp);
	EXPECT_EQ(takeWarnings(), (Texts{"[object/npc/camp.obt] references bad quest tag [Troll]", "[object/npc/camp.obt] references bad quest tag []"}));
	readAs<QuestTagEmitOnSpawnPropertyTemplate>("property/spawn.qts", tagForm("QTSP", {"troll", "ogre"}, {1, 1, 1}).toIff())->validateForObjectTemplate(*camp);
	EXPECT_EQ(takeWarnings(), Texts{"[object/npc/camp.obt] references bad quest tag [ogre]"});
	// A quester form has no tags and so raises no warnings.
	readAs<QuesterPropertyTemplate>("property/quester.qst", emptyForm("QSTP").toIff())->validateForObjectTemplate(*camp);
	EXPECT_TRUE(takeWarnings().empty());
}

TEST(QuestPropertyTemplatesInstallTest, withoutTheDefaultDeathQuestTagFileTheBindingIsFatal)
{
	// This test has no fixture, so it sets up its own error handler and kit and runs the exit
	// chain itself at the end.
	ScopedThrowingErrorHandler const errors;
	TestDataKit kit;
	// The file is removed before the engine is installed, so install finds it missing and fails
	// fatally.
	kit.removeFile(QuestTagEmitOnDeathPropertyTemplate::cms_defaultFileName);
	kit.installEngine();
	EXPECT_FATAL(QuestTagEmitOnDeathPropertyTemplate::install(), "default filename property/deathquesttag/default.dqt does not exist");
	ExitChain::run();
}

// Writes the seeds of the quest forms' fuzz target into QM_WRITE_QUEST_FORMS_CORPUS: the byte
// that chooses the form (see the target), then the file.
TEST(QuestFormsFuzzCorpus, writeSeeds)
{
	// Unless the variable is set the test skips, so ordinary runs write no files.
	char const * const directory = getenv("QM_WRITE_QUEST_FORMS_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_QUEST_FORMS_CORPUS not set";

	// A seed is the selector byte prepended to the file's bytes.
	auto seed = [](char const form, std::string const & bytes) { return std::string(1, form) + bytes; };
	DataFileBuilder tags;
	tags.form("QTGT").chunk("0000").str("goblin").str("").end().end();
	DataFileBuilder status;
	status.form("QSTT").form("0000").chunk("DATA").str("tutorial").str("quest/a.qst").end().chunk("DATA").str("north").end().end().end();
	DataFileBuilder categories;
	categories.form("QSCT").form("0000").chunk("DATA").str("tutorial").str("cave").str("coast").end().end().end();
	DataFileBuilder emptyStatus;
	emptyStatus.form("QSTT").form("0000").end().end();
	Provider const full{"0002", Texts{"quest/a.qst", "quest/a.qst"}, {{"quest/b.qst", "quest/c.qst"}, {}}, {{{"quest/d.qst", "town_visited"}}}};
	// Each pair is a seed name and its bytes. The names let a failing write be reported through
	// failedPath.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"tags", seed(0, tags.toIff())},
		{"tags-xml", seed(0, tags.toXml())},
		{"status", seed(1, status.toIff())},
		{"status-empty-xml", seed(1, emptyStatus.toXml())},
		{"categories", seed(2, categories.toIff())},
		{"quest-0013", seed(3, questFile(4))},
		{"quest-kit-xml", seed(3, QuestKitFiles::makeDefaultQuest())},
		{"giver-0000", seed(4, providerForm({"0000", Texts{"quest/a.qst"}, {}, {{{"quest/b.qst", ""}}}}).toIff())},
		{"giver-0001", seed(4, providerForm({"0001", std::nullopt, {}, {{{"quest/b.qst", "in_dungeon"}}}}).toIff())},
		{"giver-0002", seed(4, providerForm(full).toIff())},
		{"giver-0002-xml", seed(4, providerForm(full).toXml())},
		{"quester", seed(5, emptyForm("QSTP").toIff())},
		{"death", seed(6, tagForm("QTDP", {"goblin", "boss"}).toIff())},
		{"spawn", seed(7, tagForm("QTSP", {"goblin"}, {1, 0, 1}).toIff())},
		{"spawn-xml", seed(7, tagForm("QTSP", {}, {0, 1, 0}).toXml())},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
}
