// The action-on-event and deprecated action-on-death templates read from forms written by
// hand: the three keys, entries that replace or leave a list, reloads and validation.
#include "AiBehaviorGraphTestKit.h"

#include "shared/ai/ActionOnEventPropertyTemplate.h"
#include "shared/ai/DeprecatedActionOnDeathPropertyTemplate.h"
#include "shared/ai/objectAction/ResetAiTimerObjectAction.h"

#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/property/PropertyTemplateList.h"

using namespace AiBehaviorGraphTestKit;

namespace ActionOnEventPropertyTemplateTestNamespace
{
	// Builds one reset-timer action as the templates read it: an RTOA form around a 0000 chunk
	// that holds only the timer's name.
	DataFileBuilder resetTimer(std::string const & timer)
	{
		DataFileBuilder tree;
		tree.form("RTOA").chunk("0000").str(timer, "timerName").end().end();
		return tree;
	}

	// One DATA form of the action-on-event layout: the event key, written into its NAME chunk, and
	// the actions, written as an ACTL list.
	struct Entry
	{
		std::string key;
		std::vector<DataFileBuilder> actions;
	};

	// Writes the entries in the order given, inside AOEP and then a version form. Repeated keys
	// and empty action lists stay in the file, so the reader's handling of them is what the tests
	// check. The default version is 0000; passing 0001 reaches the unknown-version fatal.
	DataFileBuilder actionOnEvent(std::vector<Entry> const & entries, char const * const version = "0000")
	{
		DataFileBuilder tree;
		tree.form("AOEP").form(version);
		for (Entry const & entry : entries)
			tree.form("DATA").chunk("NAME").str(entry.key).end().append(listOf("ACTL", entry.actions)).end();
		tree.end().end();
		return tree;
	}

	// The deprecated layout has no keys: AODP, then a version form, then one ACTL list of actions.
	DataFileBuilder actionOnDeath(std::vector<DataFileBuilder> const & actions, char const * const version = "0000")
	{
		DataFileBuilder tree;
		tree.form("AODP").form(version).append(listOf("ACTL", actions)).end().end();
		return tree;
	}

	// Each key with the timers its actions reset, "key: a b", in the map's order (CrcString's:
	// by CRC, then text).
	Texts describe(ActionOnEventPropertyTemplate const & aoep)
	{
		Texts texts;
		for (auto const & [key, actions] : aoep.getActionsByEvent())
		{
			std::string text = key.getStdString() + ":";
			for (std::shared_ptr<ObjectAction const> const & action : actions)
				text += " " + static_cast<ResetAiTimerObjectAction const &>(*action).getTimerName().getStdString();
			texts.push_back(text);
		}
		return texts;
	}

	class ActionOnEventPropertyTemplateTest : public AiBehaviorGraphTest
	{
	protected:
		// Writes the tree into the kit's data under the name, then fetches it back through
		// PropertyTemplateList by that same name. The dynamic cast yields null when the file reads
		// as some other kind of template, which the callers' ASSERT_TRUE catches.
		template <typename Kind>
		std::shared_ptr<Kind const> readKind(char const * const name, DataFileBuilder const & tree)
		{
			m_kit.writeFile(name, tree.toIff());
			return std::dynamic_pointer_cast<Kind const>(PropertyTemplateList::fetch(CrcString(name)));
		}
	};
}

using namespace ActionOnEventPropertyTemplateTestNamespace;

TEST_F(ActionOnEventPropertyTemplateTest, entriesWithActionsReplaceTheirKeysListAndEverythingElseIsDropped)
{
	// Traced: _death_event gets a b, and the next, empty entry leaves that list alone.
	// _spawn_event gets c, which d then replaces. _unknown_event is dropped. _level_changed_event
	// appears, empty, because all three keys are always present.
	std::shared_ptr<ActionOnEventPropertyTemplate const> const read = readKind<ActionOnEventPropertyTemplate>("property/aoep/ogre.aoe", actionOnEvent({
		{"_death_event", {resetTimer("a"), resetTimer("b")}},
		{"_death_event", {}},
		{"_spawn_event", {resetTimer("c")}},
		{"_spawn_event", {resetTimer("d")}},
		{"_unknown_event", {resetTimer("e")}},
	}));
	ASSERT_TRUE(read);
	// Neither the unknown key nor the repeated keys draw a warning.
	EXPECT_EQ(warnings(), Texts{});
	EXPECT_EQ(describe(*read), (Texts{"_death_event: a b", "_spawn_event: d", "_level_changed_event:"}));
	EXPECT_TRUE(read->getActions(CrcString("_unknown_event")).empty());
	EXPECT_EQ(read->getTag(), makeTag("AOEP"));
	EXPECT_EQ(read->getBasePropertyTag(), makeTag("AOEP"));
	EXPECT_STREQ(read->getClassName(), "ActionOnEventPropertyTemplate");
	std::shared_ptr<Object> const object = std::make_shared<Object>();
	// The template yields no property when asked to make one for an object.
	EXPECT_FALSE(read->createProperty(*object));

	// An empty version form, and a template made without a file: three empty keys.
	Texts const empty{"_death_event:", "_spawn_event:", "_level_changed_event:"};
	EXPECT_EQ(describe(*readKind<ActionOnEventPropertyTemplate>("property/aoep/empty.aoe", actionOnEvent({}))), empty);
	EXPECT_EQ(describe(static_cast<ActionOnEventPropertyTemplate const &>(*ActionOnEventPropertyTemplate::create())), empty);

	// A reload starts from the three empty keys.
	m_kit.writeFile("property/aoep/ogre.aoe", actionOnEvent({{"_level_changed_event", {resetTimer("f")}}}).toIff());
	// fetch hands out const templates, so the reload goes through a const_cast. The earlier a b
	// and d are gone afterwards, which shows the reload started over rather than merging.
	const_cast<ActionOnEventPropertyTemplate &>(*read).reload();
	EXPECT_EQ(describe(*read), (Texts{"_death_event:", "_spawn_event:", "_level_changed_event: f"}));

	m_kit.writeFile("property/aoep/new.aoe", actionOnEvent({}, "0001").toIff());
	// The fatal names the file and then a path, so only the start of the path is matched.
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/aoep/new.aoe")), "[property/aoep/new.aoe] unknown version tag 0001, path=[");
}

TEST_F(ActionOnEventPropertyTemplateTest, validationChecksEveryActionWithTheObjectTemplatesName)
{
	std::shared_ptr<ActionOnEventPropertyTemplate const> const read = readKind<ActionOnEventPropertyTemplate>("property/aoep/ogre.aoe", actionOnEvent({
		{"_death_event", {resetTimer("gone")}},
		{"_spawn_event", {resetTimer("later")}},
	}));
	// The object template is made from a name alone and knows no timers, so each action's timer is
	// unknown. The result is one warning per action, in key order, each prefixed with the object
	// template's name.
	read->validateForObjectTemplate(ObjectTemplate(CrcString("object/creature/ogre.obt")));
	EXPECT_EQ(warnings(), (Texts{"object/creature/ogre.obt contains ResetAiTimerObjectAction for timer [gone], which does not exist in this context",
							  "object/creature/ogre.obt contains ResetAiTimerObjectAction for timer [later], which does not exist in this context"}));
}

TEST_F(ActionOnEventPropertyTemplateTest, theDeprecatedTemplateKeepsItsListAndAsksForAResaveOncePerValidation)
{
	// The deprecated template keeps its ACTL actions as one list: two are written here, so two are
	// read.
	std::shared_ptr<DeprecatedActionOnDeathPropertyTemplate const> const read = readKind<DeprecatedActionOnDeathPropertyTemplate>("property/aodp/ogre.aod", actionOnDeath({resetTimer("a"), resetTimer("b")}));
	ASSERT_TRUE(read);
	EXPECT_EQ(read->getDeathActions().size(), 2u);
	EXPECT_EQ(read->getTag(), makeTag("AODP"));
	EXPECT_STREQ(read->getClassName(), "DeprecatedActionOnDeathPropertyTemplate");
	std::shared_ptr<Object> const object = std::make_shared<Object>();
	EXPECT_FALSE(read->createProperty(*object));

	std::shared_ptr<DeprecatedActionOnDeathPropertyTemplate const> const empty = readKind<DeprecatedActionOnDeathPropertyTemplate>("property/aodp/empty.aod", actionOnDeath({}));
	EXPECT_TRUE(empty->getDeathActions().empty());
	// Validating twice gives the same single warning each time: the resave request comes once per
	// call, not once per template.
	for (int i = 0; i < 2; ++i)
	{
		empty->validateForObjectTemplate(ObjectTemplate(CrcString("object/creature/old.obt")));
		EXPECT_EQ(warnings(), Texts{"object/creature/old.obt using DeprecatedActionOnDeathPropertyTemplate, resave to convert"});
	}

	m_kit.writeFile("property/aodp/ogre.aod", actionOnDeath({resetTimer("c")}).toIff());
	// The reload replaces the list, so the count falls from 2 to 1.
	const_cast<DeprecatedActionOnDeathPropertyTemplate &>(*read).reload();
	EXPECT_EQ(read->getDeathActions().size(), 1u);
	m_kit.writeFile("property/aodp/new.aod", actionOnDeath({}, "0001").toIff());
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("property/aodp/new.aod")), "[property/aodp/new.aod] unknown version tag 0001, path=[");
}
