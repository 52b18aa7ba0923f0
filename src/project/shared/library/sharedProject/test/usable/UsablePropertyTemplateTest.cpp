// The usable property template read from forms written by hand in each version and condition
// layout, its conditions' durations and descriptions from the category table, the beginning
// of a use, its check against a conversation on the same object, its reload, and the property
// it makes.
#include "InteractionTestKit.h"

#include "shared/conversation/ConversationPropertyTemplate.h"
#include "shared/usable/SetUseTimeEvent.h"
#include "shared/usable/UsableConditionCategoryTable.h"
#include "shared/usable/UsableProperty.h"
#include "shared/usable/UsablePropertyTemplate.h"

#include "shared/core/Crc.h"
#include "shared/core/Exception.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

using namespace InteractionTestKit;

namespace UsablePropertyTemplateTestNamespace
{
	// Each test writes usable property forms of versions 0000 to 0009 through builders that follow
	// each version's layout, fetches them through the property template list, and compares a
	// one-line description of the template and its conditions with the expected text. The fixture
	// loads a category table before the templates are installed, so conditions can look up
	// durations and descriptions by label. A recording subclass bound in place of the stock
	// template catches the slot that a use calls after raising the use-time event, and per-object
	// listeners write that event into the same log. Further tests cover the warning for a
	// conversation beside a usable property, failing reloads and the property an object template
	// creates.
	typedef std::vector<std::string> Texts;
	typedef UsablePropertyTemplate::ConditionData ConditionData;
	typedef UsablePropertyTemplate::EffectData EffectData;

	// One condition: its "DATA" chunk's label (layouts from "0005" on) and its blocks by tag.
	// An effect chunk holds "<tag>.cef", attached for the begin effects only, at "<tag>_hp"; a
	// prerequisite form one false prerequisite; an action form one action playing "<tag>".
	struct ConditionForm
	{
		std::string label;
		Texts blocks;
	};

	// The "DATA" chunk's values as the version lays them out, then the conditions.
	struct UsableForm
	{
		std::string version;
		std::string displayName;
		std::string useAbility;
		Texts numbers;
		bool offer;
		std::vector<ConditionForm> conditions;
	};

	std::string lower(std::string text)
	{
		for (char & letter : text)
			letter = static_cast<char>(tolower(letter));
		return text;
	}

	// Writes each tag as the block the condition reader expects: an effect chunk, a prerequisite
	// form, an action form, or else an empty form under the tag, which the stray-block tests use
	// with ZZZZ.
	void addBlocks(DataFileBuilder & tree, Texts const & blocks)
	{
		for (std::string const & tag : blocks)
		{
			// The flag byte is 1 only when the second letter is B (SBED, UBED). The describe
			// function prints @ for attached and ~ otherwise, so SBED gives sbed.cef@sbed_hp and
			// SCED gives sced.cef~sced_hp.
			if (tag == "SBED" || tag == "UBED" || tag == "SCED" || tag == "UCED")
				tree.chunk(tag).str(lower(tag) + ".cef").i8(tag[1] == 'B' ? 1 : 0).str(lower(tag) + "_hp").end();
			else if (tag == "SPRQ" || tag == "UPRQ")
				tree.form(tag).form("PRQL").form("F_OP").chunk("0000").end().end().end().end();
			else if (tag == "SBOA" || tag == "UBOA" || tag == "SACT" || tag == "UACT")
			{
				tree.form(tag).form("ACTL");
				action(tree, lower(tag).c_str());
				tree.end().end();
			}
			else
				tree.form(tag).end();
		}
	}

	// Lays out the DATA chunk by version: the display name from 0004 to 0009, the use ability from
	// 0007 to 0009, then the given floats, and the offered byte only in 0008. In 0000 the blocks
	// follow the DATA chunk loose. From 0001 on, each condition has a UCDA form, whose own DATA
	// chunk holds a float from 0002 to 0004 and the label from 0005 on; 0001 has no such chunk.
	void addUsable(DataFileBuilder & tree, UsableForm const & form)
	{
		// std::stoi turns "0008" into 8 for the layout choices, while the form tag is written as
		// the text itself.
		int const version = std::stoi(form.version);
		tree.form("USAP").form(form.version).chunk("DATA");
		if (version >= 4 && version <= 9)
			tree.str(form.displayName);
		if (version >= 7 && version <= 9)
			tree.str(form.useAbility);
		// The floats are given as text so that a case can write fewer than its version usually
		// holds, as the short 0002 row does.
		for (std::string const & number : form.numbers)
			tree.f32(std::stof(number));
		if (version == 8)
			tree.i8(form.offer ? 1 : 0);
		tree.end();
		for (ConditionForm const & condition : form.conditions)
		{
			if (version == 0)
			{
				addBlocks(tree, condition.blocks);
				continue;
			}
			tree.form("UCDA");
			if (version >= 2 && version <= 4)
				tree.chunk("DATA").f32(0.5f).end();
			else if (version >= 5)
				tree.chunk("DATA").str(condition.label).end();
			addBlocks(tree, condition.blocks);
			tree.end();
		}
		// Closes the version form and then the USAP form.
		tree.end().end();
	}

	DataFileBuilder usableTree(UsableForm const & form)
	{
		DataFileBuilder tree;
		addUsable(tree, form);
		return tree;
	}

	// %g prints the shortest form, so 60 and 2.5 appear as "60" and "2.5" in the expected texts.
	std::string number(float const value)
	{
		char text[32];
		snprintf(text, sizeof(text), "%g", static_cast<double>(value));
		return text;
	}

	// Prints "-" only for the empty, attached effect without a hardpoint, which is what the rows
	// without that effect's chunk show.
	std::string describe(EffectData const & effect)
	{
		return effect.effectTemplate.isEmpty() && effect.attachToTarget && effect.hardpoint.isEmpty() ? "-"
			: effect.effectTemplate.getStdString() + (effect.attachToTarget ? "@" : "~") + effect.hardpoint.getStdString();
	}

	// Prints the label, then the four effects in self-begin, user-begin, self-complete,
	// user-complete order, then the prerequisite counts as self/user, then the events of all four
	// action lists joined by commas.
	std::string describe(ConditionData const & condition)
	{
		std::string actions;
		for (ObjectAction::List const * const list : {&condition.selfBeginActions, &condition.userBeginActions, &condition.selfActions, &condition.userActions})
			for (std::string const & event : actionEvents(*list))
				actions += (actions.empty() ? "" : ",") + event;
		return condition.categoryLabel.getStdString() + " " + describe(condition.selfBeginEffect) + " " + describe(condition.userBeginEffect) + " " + describe(condition.selfCompleteEffect) + " "
			+ describe(condition.userCompleteEffect) + " prerequisites " + std::to_string(condition.selfPrerequisites.size()) + "/" + std::to_string(condition.userPrerequisites.size())
			+ " actions [" + actions + "]";
	}

	// Puts the template's fields on one line and appends each condition after a bar, so one
	// expected string covers the whole template.
	std::string describe(UsablePropertyTemplate const & usable)
	{
		std::string result = "name=" + usable.getDisplayName() + " ability=" + usable.getUseAbility().getStdString() + " distances=" + number(usable.getUseDistance()) + "/"
			+ number(usable.getApproachDistance()) + " height=" + number(usable.getOverheadHeight()) + " offered=" + (usable.isOfferedWhenInReach() ? "yes" : "no");
		for (ConditionData const & condition : usable.getConditions())
			result += " | " + describe(condition);
		return result;
	}

	// The reader prefixes this warning with the quoted file name for layouts before categories;
	// the version test counts it once per row.
	std::string const cs_tooOld = "UsablePropertyTemplate version too old, durations will not be correct. Please update with condition categories.";

	// Which the server picks by index: 0 "use", 1 "open", 2 a label the table lacks.
	UsableForm const cs_newest{"0008", "Lever", "ability/pull.abt", {"10", "60", "2.5"}, false,
		{{"use", {"SBED", "UCED", "UPRQ", "SBOA"}}, {"open", {}}, {"close", {"UACT"}}}};

	// Logs each "SetUseTimeEvent" that the objects it listens to hear.
	class UseTimes
	{
	public:
		// Listens on a single object, so the two listeners in the begin-use test log separately
		// into one shared list. The destructor unsubscribes through the stored reference, so the
		// listener must not outlive its object.
		UseTimes(Object & object, std::vector<std::string> & log) : m_object(object), m_log(log) { SetUseTimeEvent::get().subscribe(m_object, this, &UseTimes::onSetUseTime); }
		~UseTimes() { SetUseTimeEvent::get().unsubscribe(m_object, this, &UseTimes::onSetUseTime); }
		UseTimes(UseTimes const &) = delete;
		UseTimes & operator=(UseTimes const &) = delete;

	private:
		void onSetUseTime(float const seconds) { m_log.push_back("SetUseTimeEvent(" + number(seconds) + ")"); }

		Object & m_object;
		std::vector<std::string> & m_log;
	};

	// The client's subclass as far as the begin of a use goes: it notes the slot's calls.
	std::vector<std::string> * ms_beginLog = nullptr;

	// Bound in place of the stock template in the begin-use test; it only adds a record of the
	// slot's arguments.
	class RecordingUsablePropertyTemplate : public UsablePropertyTemplate
	{
	public:
		using UsablePropertyTemplate::UsablePropertyTemplate;

		// The factory handed to the template list's binding; it builds the subclass from the file
		// name and the reader the list passes.
		static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			return std::make_shared<RecordingUsablePropertyTemplate>(fileName, reader);
		}

	protected:
		// Logs only while the pointer is set, which SetUp and TearDown bracket, so a template that
		// outlives a test records nothing.
		void onBeginUse(std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 const conditionIndex) const override
		{
			if (ms_beginLog)
				ms_beginLog->push_back("onBeginUse(" + std::string(user ? "user" : "none") + "," + (usableObject ? "usable" : "none") + "," + std::to_string(conditionIndex) + ")");
		}
	};

	class UsablePropertyTemplateTest : public InteractionTest
	{
	protected:
		// The table lists "use" twice, and it is read before the templates are installed, so the
		// label check made while a template is read sees it.
		void SetUp() override
		{
			InteractionTest::SetUp();
			UsableConditionCategoryTable::install();
			DataFileBuilder table;
			table.form("UCCT").form("0000");
			table.chunk("DATA").str("use").f32(1.5f).str("Using").end();
			table.chunk("DATA").str("open").f32(2.5f).str("Opening").end();
			table.chunk("DATA").str("use").f32(9.0f).str("Using again").end();
			table.end().end();
			m_kit.writeFile(UsableConditionCategoryTable::cms_fileName, table.toIff());
			ProjectInitializeChain::runEntry(0);
			ConversationPropertyTemplate::install();
			UsablePropertyTemplate::install();
			// Points the recording slot at this test's log; TearDown clears it again before the
			// base tear-down.
			ms_beginLog = &m_log;
		}

		void TearDown() override
		{
			ms_beginLog = nullptr;
			InteractionTest::TearDown();
		}

		// Writes the form as IFF and fetches it by name; the cast yields null if the template
		// under that name is of another class.
		std::shared_ptr<UsablePropertyTemplate const> write(char const * const name, UsableForm const & form)
		{
			m_kit.writeFile(name, usableTree(form).toIff());
			return std::dynamic_pointer_cast<UsablePropertyTemplate const>(PropertyTemplateList::fetch(CrcString(name)));
		}

		std::vector<std::string> m_log;
	};
}

using namespace UsablePropertyTemplateTestNamespace;

TEST_F(UsablePropertyTemplateTest, eachVersionReadsItsFieldsAndItsConditionsInItsLayout)
{
	std::string const defaults = "ability=ability/system/use.abt";
	struct Case
	{
		char const * what;
		UsableForm form;
		std::string expected;
		bool tooOld;
	};
	// In 0000 and 0001 the first of the two floats does not show: 99 and 4 give distances 4/60.
	// Every version before 0005 raises the too-old warning once. The 0003 row leaves its text
	// empty and is checked on its own below.
	Case const cases[] = {
		{"0000: the runs of blocks stand in the version form; a second SBED starts a second condition", {"0000", "", "", {"99", "4"}, true, {{"", {"SBED", "UACT"}}, {"", {"SBED", "SCED"}}}},
			"name= " + defaults + " distances=4/60 height=0 offered=yes | <unknown category> sbed.cef@sbed_hp - - - prerequisites 0/0 actions [uact] "
			"| <unknown category> sbed.cef@sbed_hp - sced.cef~sced_hp - prerequisites 0/0 actions []",
			true},
		{"0001: each condition in its form", {"0001", "", "", {"99", "5"}, true, {{"", {"SPRQ", "SACT"}}, {"", {}}}},
			"name= " + defaults + " distances=5/60 height=0 offered=yes | <unknown category> - - - - prerequisites 1/0 actions [sact] | <unknown category> - - - - prerequisites 0/0 actions []",
			true},
		{"0002 ending after the first float keeps the approach distance", {"0002", "", "", {"6"}, true, {{"", {"UBED"}}}},
			"name= " + defaults + " distances=6/60 height=0 offered=yes | <unknown category> - ubed.cef@ubed_hp - - prerequisites 0/0 actions []", true},
		{"0002 with both distances", {"0002", "", "", {"6", "30"}, true, {}}, "name= " + defaults + " distances=6/30 height=0 offered=yes", true},
		{"0003: the begin actions", {"0003", "", "", {"7", "40"}, true, {{"", {"UPRQ", "SBOA", "UBOA", "UACT"}}}}, "", true},
		{"0004: a name, and still too old", {"0004", "Crate", "", {"8", "50"}, true, {{"", {"UCED"}}}},
			"name=Crate " + defaults + " distances=8/50 height=0 offered=yes | <unknown category> - - - uced.cef~uced_hp prerequisites 0/0 actions []", true},
		{"0005: categories", {"0005", "Crate", "", {"9", "55"}, true, {{"open", {"SCED"}}}},
			"name=Crate " + defaults + " distances=9/55 height=0 offered=yes | open - - sced.cef~sced_hp - prerequisites 0/0 actions []", false},
		{"0006: the overhead height", {"0006", "Crate", "", {"9", "55", "1.5"}, true, {{"use", {}}}},
			"name=Crate " + defaults + " distances=9/55 height=1.5 offered=yes | use - - - - prerequisites 0/0 actions []", false},
		{"0007: the use ability", {"0007", "Lever", "ability/pull.abt", {"10", "60", "2.5"}, true, {}}, "name=Lever ability=ability/pull.abt distances=10/60 height=2.5 offered=yes", false},
		{"0008: offered or not", cs_newest,
			"name=Lever ability=ability/pull.abt distances=10/60 height=2.5 offered=no | use sbed.cef@sbed_hp - - uced.cef~uced_hp prerequisites 0/1 actions [sboa] "
			"| open - - - - prerequisites 0/0 actions [] | close - - - - prerequisites 0/0 actions [uact]",
			false},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.what);
		std::string const name = "property/usable" + row.form.version + ".prp";
		// Empties the reports left by earlier rows, so each row counts only its own.
		takeReports();
		std::shared_ptr<UsablePropertyTemplate const> const usable = write(name.c_str(), row.form);
		ASSERT_TRUE(usable);
		if (!row.expected.empty())
			EXPECT_EQ(describe(*usable), row.expected);
		std::vector<std::string> const reports = takeReports();
		// For example, the 0004 row expects "'property/usable0004.prp' " followed by the too-old
		// text exactly once, and 0005 expects none.
		EXPECT_EQ(std::count(reports.begin(), reports.end(), "'" + name + "' " + cs_tooOld), row.tooOld ? 1 : 0);
	}
	// The begin actions of "0003" and its prerequisites.
	std::shared_ptr<UsablePropertyTemplate const> const third = write("property/usable0003.prp", cases[4].form);
	ASSERT_EQ(third->getConditions().size(), 1u);
	// Actions print in list order: self begin, user begin, self, then user, so SBOA, UBOA and UACT
	// appear in that order. The UPRQ block counts as one user prerequisite.
	EXPECT_EQ(describe(third->getConditions()[0]), "<unknown category> - - - - prerequisites 0/1 actions [sboa,uboa,uact]");
	// A default template shows the defaults: distances 10/60, height 0, offered, the system use
	// ability and no conditions. That default approach of 60 is what the short 0002 row keeps.
	EXPECT_EQ(describe(UsablePropertyTemplate()), "name= " + defaults + " distances=10/60 height=0 offered=yes");
}

TEST_F(UsablePropertyTemplateTest, aStrayBlockEndsTheReadingWithAFormatErrorAndAnUnknownVersionIsFatal)
{
	// Among the runs of "0000", and after a condition's blocks in its form.
	EXPECT_THROW(write("property/stray0000.prp", {"0000", "", "", {"1", "2"}, true, {{"", {"SBED"}}, {"", {"ZZZZ"}}}}), FormatErrorException);
	// Here the stray form follows the condition's effect chunk inside its UCDA form.
	EXPECT_THROW(write("property/stray0005.prp", {"0005", "", "", {"1", "2"}, true, {{"use", {"SBED", "ZZZZ"}}}}), FormatErrorException);
	// A block out of order is no block of the condition it follows.
	EXPECT_THROW(write("property/order.prp", {"0001", "", "", {"1", "2"}, true, {{"", {"UACT", "SBED"}}}}), FormatErrorException);
	// The builder can lay out 0009, but the reader treats its tag as fatal and names the file in
	// brackets.
	EXPECT_FATAL(write("property/usable0009.prp", {"0009", "", "", {"1", "2"}, true, {}}), "[property/usable0009.prp] unknown version tag 0009, path=[");
}

TEST_F(UsablePropertyTemplateTest, conditionsTakeTheirDurationAndDescriptionFromTheFirstCategoryOfTheirLabel)
{
	takeReports();
	// The third condition of cs_newest names "close", which the fixture's table lacks.
	std::shared_ptr<UsablePropertyTemplate const> const usable = write("property/lever.prp", cs_newest);
	// The label the table lacks warns once, when read.
	EXPECT_EQ(takeReports(), (Texts{"'property/lever.prp' specifies unknown usable condition category label: 'close'"}));

	struct Case
	{
		int32 index;
		float duration;
		char const * description;
	};
	// Index -1, 2 (the missing label), 3 (one past the three conditions) and 1000 all give 0 and
	// an empty string. Indexes 0 and 1 follow the first "use" and "open" entries, so the 9.0 entry
	// is never used.
	Case const cases[] = {{-1, 0.0f, ""}, {0, 1.5f, "Using"}, {1, 2.5f, "Opening"}, {2, 0.0f, ""}, {3, 0.0f, ""}, {1000, 0.0f, ""}};
	for (Case const & row : cases)
	{
		EXPECT_EQ(usable->getConditionDuration(row.index), row.duration) << row.index;
		EXPECT_EQ(usable->getConditionDescription(row.index), row.description) << row.index;
	}
	// Looking up the missing label again adds no warning.
	EXPECT_TRUE(takeReports().empty());

	// Conditions before categories go by the unknown category, which a table may name.
	std::shared_ptr<UsablePropertyTemplate const> const old = write("property/old.prp", {"0001", "", "", {"1", "2"}, true, {{"", {}}}});
	// Before the table is reloaded, there is no entry for the label given to conditions older than
	// categories.
	EXPECT_EQ(old->getConditionDuration(0), 0.0f);
	DataFileBuilder table;
	table.form("UCCT").form("0000").chunk("DATA").str("<unknown category>").f32(3.0f).str("Somehow").end().end().end();
	m_kit.writeFile(UsableConditionCategoryTable::cms_fileName, table.toIff());
	ProjectInitializeChain::runEntry(0);
	// The same template now answers 3 and "Somehow", so its duration comes from the table at each
	// call and is not stored at read time.
	EXPECT_EQ(old->getConditionDuration(0), 3.0f);
	EXPECT_EQ(old->getConditionDescription(0), "Somehow");
}

TEST_F(UsablePropertyTemplateTest, aUseBeginsWithTheUsersUseTimeAndThenTheSlot)
{
	// Swaps the USAP binding so that the fetch below builds the recording subclass.
	PropertyTemplateList::removeBinding(UsablePropertyTemplate::cms_tag);
	PropertyTemplateList::assignBinding(UsablePropertyTemplate::cms_tag, "UsablePropertyTemplate", nullptr, RecordingUsablePropertyTemplate::create, false);
	std::shared_ptr<UsablePropertyTemplate const> const usable = write("property/recording.prp", cs_newest);
	ASSERT_TRUE(dynamic_cast<RecordingUsablePropertyTemplate const *>(usable.get()));
	std::shared_ptr<Object> const user = std::make_shared<Object>();
	std::shared_ptr<Object> const lever = std::make_shared<Object>();
	// Both objects log into m_log, so the expected texts show the order of event and slot and that
	// only the user hears the event.
	UseTimes const userTimes(*user, m_log);
	UseTimes const leverTimes(*lever, m_log);

	struct Case
	{
		char const * what;
		bool withUser;
		bool withLever;
		int32 index;
		Texts expected;
	};
	// The event carries the chosen condition's duration: 1.5 for "use", 2.5 for "open", and 0 for
	// the missing label and for index -1. Without a user the event is skipped, but the slot still
	// runs and prints the null as none.
	Case const cases[] = {
		{"a use of the first category", true, true, 0, {"SetUseTimeEvent(1.5)", "onBeginUse(user,usable,0)"}},
		{"a use of the second", true, true, 1, {"SetUseTimeEvent(2.5)", "onBeginUse(user,usable,1)"}},
		{"a label the table lacks takes no time", true, false, 2, {"SetUseTimeEvent(0)", "onBeginUse(user,none,2)"}},
		{"an index outside the conditions", true, true, -1, {"SetUseTimeEvent(0)", "onBeginUse(user,usable,-1)"}},
		{"without a user no event, and still the slot", false, true, 0, {"onBeginUse(none,usable,0)"}},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.what);
		m_log.clear();
		usable->beginUse(row.withUser ? user : nullptr, row.withLever ? lever : nullptr, row.index);
		EXPECT_EQ(m_log, row.expected);
	}

	// The game library's own template does nothing more.
	m_log.clear();
	// A default template has no conditions, so index 0 gives 0 seconds, and its slot adds nothing
	// to the log.
	UsablePropertyTemplate().beginUse(user, lever, 0);
	EXPECT_EQ(m_log, (Texts{"SetUseTimeEvent(0)"}));
}

TEST_F(UsablePropertyTemplateTest, anObjectTemplateWithAConversationAndAUsablePropertyWarnsOnce)
{
	// This template holds a conversation form beside the usable form; the second template holds
	// only the usable form.
	m_kit.writeFile("object/both.obt", objectTemplateFile([](DataFileBuilder & tree) {
		tree.form("CVNP").form("0005").chunk("DATA").i32(0).end().form("NPCR").end().form("PRSP").end().end().end();
		addUsable(tree, cs_newest);
	}));
	m_kit.writeFile("object/usable.obt", objectTemplateFile([](DataFileBuilder & tree) { addUsable(tree, cs_newest); }));
	std::string const warning = "object/both.obt has both Conversation and Usable properties";

	ObjectTemplateList::fetch(CrcString("object/both.obt"))->validate();
	EXPECT_EQ(m_errors.countWarningsContaining(warning), 1u);
	ObjectTemplateList::fetch(CrcString("object/usable.obt"))->validate();
	// The count is still one after the usable-only template is validated, so only the mixed
	// template warns.
	EXPECT_EQ(m_errors.countWarningsContaining("has both Conversation and Usable properties"), 1u);
}

TEST_F(UsablePropertyTemplateTest, aReloadHoldsExactlyTheFilesConditionsAndABrokenFileLeavesTheTemplateAsItWas)
{
	// The fetched template is const; the cast lets the test call reload on it.
	std::shared_ptr<UsablePropertyTemplate> const usable = std::const_pointer_cast<UsablePropertyTemplate>(write("property/reload.prp", cs_newest));
	std::string const first = describe(*usable);
	// Reloading the unchanged file gives the same text, so the conditions are replaced rather than
	// appended.
	usable->reload();
	EXPECT_EQ(describe(*usable), first);

	// The name is read before the conditions turn out to be broken.
	m_kit.writeFile("property/reload.prp", usableTree({"0007", "Broken", "", {"1", "2", "3"}, true, {{"use", {"ZZZZ"}}}}).toIff());
	// Although "Broken" comes before the bad block, the description still matches the first one,
	// so a failed reload keeps nothing it read.
	EXPECT_THROW(usable->reload(), FormatErrorException);
	EXPECT_EQ(describe(*usable), first);

	m_kit.removeFile("property/reload.prp");
	// A missing file is fatal and also leaves the template as it was.
	EXPECT_FATAL(usable->reload(), "property/reload.prp");
	EXPECT_EQ(describe(*usable), first);
}

TEST_F(UsablePropertyTemplateTest, anObjectTemplateHoldingTheFormMakesAUsablePropertyOfItsTemplate)
{
	// The class name maps to USAP, the tag that addUsable writes.
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("UsablePropertyTemplate"), makeTag("USAP"));
	m_kit.writeFile("object/lever.obt", objectTemplateFile([](DataFileBuilder & tree) { addUsable(tree, cs_newest); }));
	std::shared_ptr<ObjectTemplate const> const objectTemplate = ObjectTemplateList::fetch(CrcString("object/lever.obt"));
	std::shared_ptr<PropertyTemplate const> const propertyTemplate = objectTemplate->getPropertyTemplate(makeTag("USAP"));
	ASSERT_TRUE(propertyTemplate);
	EXPECT_EQ(propertyTemplate->getBasePropertyTag(), makeTag("USAP"));
	EXPECT_TRUE(objectTemplate->hasBasePropertyTag(makeTag("USAP")));

	// The created object carries a UsableProperty under the CRC of its class name, and that
	// property points back to the same template instance.
	std::shared_ptr<Object> const lever = objectTemplate->createObject();
	EXPECT_EQ(UsableProperty::getClassPropertyId(), Crc::calculate("UsableProperty"));
	std::shared_ptr<Property> const property = lever->getProperty(UsableProperty::getClassPropertyId());
	ASSERT_TRUE(dynamic_cast<UsableProperty *>(property.get()));
	EXPECT_EQ(std::string(property->getPropertyName()), "UsableProperty");
	EXPECT_FALSE(property->needsAlter());
	EXPECT_EQ(property->getPropertyTemplate(), propertyTemplate);
}

// The usable seeds of the interaction forms' fuzz target.
TEST(UsableFuzzCorpus, writeUsableSeeds)
{
	// Gives the usable fuzz target one form per layout, the XML encoding, a stray block and an
	// unknown version; the 0000 seed's second condition adds SPRQ after its effects.
	writeFuzzSeeds(FF_usable, {
		{"usable-0000", usableTree({"0000", "", "", {"99", "4"}, true, {{"", {"SBED", "UACT"}}, {"", {"SBED", "SCED", "SPRQ"}}}}).toIff()},
		{"usable-0001", usableTree({"0001", "", "", {"99", "5"}, true, {{"", {"SPRQ", "SACT"}}, {"", {}}}}).toIff()},
		{"usable-0002-short", usableTree({"0002", "", "", {"6"}, true, {{"", {"UBED"}}}}).toIff()},
		{"usable-0003", usableTree({"0003", "", "", {"7", "40"}, true, {{"", {"UPRQ", "SBOA", "UBOA", "UACT"}}}}).toIff()},
		{"usable-0004", usableTree({"0004", "Crate", "", {"8", "50"}, true, {{"", {"UCED"}}}}).toIff()},
		{"usable-0006", usableTree({"0006", "Crate", "", {"9", "55", "1.5"}, true, {{"use", {}}}}).toIff()},
		{"usable-0008", usableTree(cs_newest).toIff()},
		{"usable-0008-xml", usableTree(cs_newest).toXml()},
		{"usable-stray-block", usableTree({"0000", "", "", {"1", "2"}, true, {{"", {"SBED"}}, {"", {"ZZZZ"}}}}).toIff()},
		{"usable-unknown-version", usableTree({"0009", "", "", {"1", "2"}, true, {}}).toIff()},
	});
}
