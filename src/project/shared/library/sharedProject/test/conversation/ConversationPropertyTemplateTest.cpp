// Conversation templates read from ".cnv" files written by hand in each version, their
// dialogue items and look-ups, their validation and the focus hardpoint's check, their reload,
// their external binding and the property they make.
#include "../usable/InteractionTestKit.h"

#include "shared/conversation/ConversationProperty.h"
#include "shared/conversation/ConversationPropertyTemplate.h"

#include "shared/appearance/HardpointMap.h"
#include "shared/core/Crc.h"
#include "shared/core/Exception.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"

#include <cstdio>

using namespace InteractionTestKit;

namespace ConversationPropertyTemplateTestNamespace
{
	typedef std::vector<std::string> Texts;
	typedef ConversationPropertyTemplate::DialogueItem DialogueItem;

	// What closes an item or the template: prerequisites of kinds nobody registered (by tag)
	// and client-effect event actions (by event).
	struct Lists
	{
		// Player and NPC prerequisite kinds go under "PPRQ" and "NPRQ". Each text is the tag of a
		// form holding one empty "0000" chunk.
		Texts playerPrerequisites;
		Texts npcPrerequisites;
		// Event names of client-effect actions, written by action() under "PACT" for the player
		// and "NACT" for the NPC.
		Texts playerActions;
		Texts npcActions;
	};

	// One dialogue item as laid out in a "DITM" form of version "0003". The id, three texts and
	// pairs share one "DATA" chunk, and the lists follow it.
	struct Item
	{
		int32 id;
		std::string text;
		std::string npcEvent;
		std::string playerEvent;
		// Each pair is written as two int32 with no count in front, so the pairs fill the rest of
		// the chunk.
		std::vector<std::pair<int32, int32>> pairs;
		Lists lists;
	};

	// Holds every field any version can lay out. addConversation writes only those its version
	// uses, so a "0005" file keeps just the integer value and the items.
	struct ConversationFile
	{
		std::string version;
		// Leads the "DATA" chunk in "0004", "0005" and "0008". Every other version writes it in a
		// second "DATA" chunk after the names.
		int32 integerValue;
		std::string icon;
		std::string enterEvent;
		std::string leaveEvent;
		// Written by every version except "0004", "0005" and "0006". Those three read back the
		// default height of 2.
		float height;
		// Only "0008" writes the focus hardpoint.
		std::string focusHardpoint;
		Texts names;
		std::vector<Item> requests;
		std::vector<Item> responses;
		Lists lists;
	};

	// Writes player prerequisites, NPC prerequisites, player actions and NPC actions, in that
	// order. The form of an empty list is left out entirely, so an item with no lists gets no list
	// forms at all.
	void addLists(DataFileBuilder & tree, Lists const & lists)
	{
		// Each pair holds a tag and a pointer to a list, so one loop serves both prerequisite
		// forms without copying the lists.
		for (auto const & [tag, prerequisites] : {std::make_pair("PPRQ", &lists.playerPrerequisites), std::make_pair("NPRQ", &lists.npcPrerequisites)})
			if (!prerequisites->empty())
			{
				tree.form(tag);
				// Each kind becomes its own form holding one empty "0000" chunk; the two end()
				// calls close the chunk and the form.
				for (std::string const & kind : *prerequisites)
					tree.form(kind).chunk("0000").end().end();
				tree.end();
			}
		for (auto const & [tag, actions] : {std::make_pair("PACT", &lists.playerActions), std::make_pair("NACT", &lists.npcActions)})
			if (!actions->empty())
			{
				tree.form(tag);
				for (std::string const & event : *actions)
					action(tree, event.c_str());
				tree.end();
			}
	}

	// Wraps the items in one form under tag, "NPCR" or "PRSP". An empty vector still writes that
	// outer form, which the reader needs for both tags.
	void addItems(DataFileBuilder & tree, char const * const tag, std::vector<Item> const & items)
	{
		tree.form(tag);
		for (Item const & item : items)
		{
			tree.form("DITM").form("0003").chunk("DATA").i32(item.id).str(item.text).str(item.npcEvent).str(item.playerEvent);
			for (std::pair<int32, int32> const & pair : item.pairs)
				tree.i32(pair.first).i32(pair.second);
			// Closes the "DATA" chunk so that the lists land inside the "0003" form, next to it.
			tree.end();
			addLists(tree, item.lists);
			// Closes "0003", then "DITM".
			tree.end().end();
		}
		tree.end();
	}

	// One "NAME" chunk with the names one after another. An empty list still writes the chunk.
	void addNames(DataFileBuilder & tree, Texts const & names)
	{
		tree.chunk("NAME");
		for (std::string const & name : names)
			tree.str(name);
		tree.end();
	}

	// Writes a whole "CVNP" form into the caller's builder, which lets an object template embed it
	// too. The layouts are: "0004" is the value then a float; "0005" is the value alone; "0008"
	// has the value, icon, events, height and focus in one chunk, then the names. Any other tag,
	// including "0006", "0007" or one the reader does not know, gets the icon and events, the
	// height unless it is "0006", then the names, then the value in a second "DATA" chunk.
	void addConversation(DataFileBuilder & tree, ConversationFile const & file)
	{
		tree.form("CVNP").form(file.version).chunk("DATA");
		std::string const & version = file.version;
		if (version == "0004" || version == "0005")
		{
			tree.i32(file.integerValue);
			// The extra float of "0004". The expected text shows it leaves the height at 2.
			if (version == "0004")
				tree.f32(99.0f);
			tree.end();
		}
		else if (version == "0008")
		{
			tree.i32(file.integerValue).str(file.icon).str(file.enterEvent).str(file.leaveEvent).f32(file.height).str(file.focusHardpoint).end();
			addNames(tree, file.names);
		}
		else
		{
			tree.str(file.icon).str(file.enterEvent).str(file.leaveEvent);
			// "0006" stops after the events, so its height reads back as 2.
			if (version != "0006")
				tree.f32(file.height);
			tree.end();
			addNames(tree, file.names);
			tree.chunk("DATA").i32(file.integerValue).end();
		}
		addItems(tree, "NPCR", file.requests);
		addItems(tree, "PRSP", file.responses);
		addLists(tree, file.lists);
		// Closes the version form, then "CVNP".
		tree.end().end();
	}

	DataFileBuilder conversationTree(ConversationFile const & file)
	{
		DataFileBuilder tree;
		addConversation(tree, file);
		return tree;
	}

	// Puts separator between texts but not before the first, so {"a", "b"} gives "a,b". The check
	// is on the result so far, so leading empty texts add no separator: {"", "b"} gives "b".
	std::string join(Texts const & texts, char const * const separator = ",")
	{
		std::string result;
		for (std::string const & text : texts)
			result += (result.empty() ? "" : separator) + text;
		return result;
	}

	// Prerequisites are compared only by count and actions by their event names. For example, one
	// NPC prerequisite with NPC actions spark and boom gives "prerequisites 0/1 actions
	// []/[spark,boom]".
	std::string describeLists(ObjectPrerequisite::List const & player, ObjectPrerequisite::List const & npc, ObjectAction::List const & playerActions, ObjectAction::List const & npcActions)
	{
		return "prerequisites " + std::to_string(player.size()) + "/" + std::to_string(npc.size()) + " actions [" + join(actionEvents(playerActions)) + "]/["
			+ join(actionEvents(npcActions)) + "]";
	}

	// Joins the id, text, NPC event, player event and pairs with colons, then adds the lists.
	// Request 3 of makeFile gives "3:Need a blade?:boom::(1 2)(-3 4) prerequisites 0/0 actions
	// []/[]".
	std::string describe(DialogueItem const & item)
	{
		std::string pairs;
		for (std::pair<int32, int32> const & pair : item.getIntegerPairs())
			pairs += "(" + std::to_string(pair.first) + " " + std::to_string(pair.second) + ")";
		return std::to_string(item.getId()) + ":" + item.getText().getStdString() + ":" + item.getNpcEvent().getStdString() + ":" + item.getPlayerEvent().getStdString() + ":" + pairs + " "
			+ describeLists(item.getPlayerPrerequisites(), item.getNpcPrerequisites(), item.getPlayerActions(), item.getNpcActions());
	}

	// Lists the items in the container's order, which the expected texts show to be by rising id.
	// On the way it checks that each key equals its item's id.
	std::string describe(ConversationPropertyTemplate::DialogueItems const & items)
	{
		Texts lines;
		for (ConversationPropertyTemplate::DialogueItems::value_type const & item : items)
		{
			EXPECT_EQ(item.first, item.second->getId());
			lines.push_back(describe(*item.second));
		}
		return "{" + join(lines, "; ") + "}";
	}

	std::string describe(ConversationPropertyTemplate const & conversation)
	{
		char height[32];
		// "%g" drops trailing zeros, so the default height prints as "2" and 3.5 prints as "3.5".
		snprintf(height, sizeof(height), "%g", static_cast<double>(conversation.getOverheadHeight()));
		return "value=" + std::to_string(conversation.getIntegerValue()) + " icon=" + conversation.getIcon().getStdString() + " events=" + conversation.getEnterEvent().getStdString() + ","
			+ conversation.getLeaveEvent().getStdString() + " height=" + height + " focus=" + conversation.getFocusHardpoint().getStdString() + " names=[" + join(texts(conversation.getNames()))
			+ "] requests=" + describe(conversation.getNpcRequests()) + " responses=" + describe(conversation.getPlayerResponses()) + " "
			+ describeLists(conversation.getPlayerPrerequisites(), conversation.getNpcPrerequisites(), conversation.getPlayerActions(), conversation.getNpcActions());
	}

	// The content shared by the tests. The requests are written with id 3 before id 1, so the read
	// order can be seen. Request 1 carries a player prerequisite of kind "F_OP" and the action
	// "boom", and the template has an NPC prerequisite of the same kind and two NPC actions. The
	// expected counts show that "F_OP" survives the read.
	ConversationFile makeFile(char const * const version)
	{
		return ConversationFile{version, 7, "icon/smith.icn", "boom", "spark", 3.5f, "head", {"Smith", "Old Smith"},
			{{3, "Need a blade?", "boom", "", {{1, 2}, {-3, 4}}, {}}, {1, "Hello.", "", "spark", {}, {{"F_OP"}, {}, {"boom"}, {}}}},
			{{1, "Yes.", "", "", {}, {}}},
			{{}, {"F_OP"}, {}, {"spark", "boom"}}};
	}

	class ConversationPropertyTemplateTest : public InteractionTest
	{
	protected:
		// ConversationPropertyTemplate::install runs after the base set-up. This is the same order
		// the binding test below uses: engine first, then the install.
		void SetUp() override
		{
			InteractionTest::SetUp();
			ConversationPropertyTemplate::install();
		}

		// Writes the tree as IFF under name and fetches it by the name's CRC. The dynamic cast
		// gives null if the fetched template is not a conversation template.
		std::shared_ptr<ConversationPropertyTemplate const> write(char const * const name, ConversationFile const & file)
		{
			m_kit.writeFile(name, conversationTree(file).toIff());
			return std::dynamic_pointer_cast<ConversationPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(name)));
		}
	};
}

using namespace ConversationPropertyTemplateTestNamespace;

TEST_F(ConversationPropertyTemplateTest, eachVersionReadsItsFieldsWhereItLaysThemOut)
{
	// The part every version shares. Requests come back by rising id even though they were written
	// 3 then 1.
	std::string const lines = "requests={1:Hello.::spark: prerequisites 1/0 actions [boom]/[]; 3:Need a blade?:boom::(1 2)(-3 4) prerequisites 0/0 actions []/[]} "
		"responses={1:Yes.::: prerequisites 0/0 actions []/[]} prerequisites 0/1 actions []/[spark,boom]";
	struct Case
	{
		char const * version;
		std::string expected;
	};
	Case const cases[] = {
		// The extra float of "0004" changes nothing.
		{"0004", "value=7 icon= events=, height=2 focus= names=[] " + lines},
		{"0005", "value=7 icon= events=, height=2 focus= names=[] " + lines},
		// The value in a second "DATA" chunk after the names.
		{"0006", "value=7 icon=icon/smith.icn events=boom,spark height=2 focus= names=[Smith,Old Smith] " + lines},
		{"0007", "value=7 icon=icon/smith.icn events=boom,spark height=3.5 focus= names=[Smith,Old Smith] " + lines},
		// The value first in the one "DATA" chunk.
		{"0008", "value=7 icon=icon/smith.icn events=boom,spark height=3.5 focus=head names=[Smith,Old Smith] " + lines},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.version);
		std::string const name = std::string("conversation/") + row.version + ".cnv";
		std::shared_ptr<ConversationPropertyTemplate const> const conversation = write(name.c_str(), makeFile(row.version));
		ASSERT_TRUE(conversation);
		EXPECT_EQ(describe(*conversation), row.expected);
	}
	// Reading all five versions raises no warning.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ConversationPropertyTemplateTest, itemsAreFoundByIdTheLaterOfOneIdStaysAndUnknownIdsFindNothing)
{
	ConversationFile file = makeFile("0008");
	// Ids 5, -2 and 5 again. The later id 5 replaces the first, leaving two requests.
	file.requests = {{5, "First", "", "", {}, {}}, {-2, "Negative", "", "", {{0, 0}}, {}}, {5, "Second", "", "", {}, {}}};
	// With no responses at all, a read template finds no response, unlike the default-constructed
	// one below.
	file.responses = {};
	// An action or a prerequisite of a kind nobody registered is dropped.
	file.requests[1].lists = {{"ZZZZ"}, {}, {}, {}};
	std::shared_ptr<ConversationPropertyTemplate const> const conversation = write("conversation/ids.cnv", file);

	ASSERT_TRUE(conversation->findNpcRequest(5));
	EXPECT_EQ(conversation->findNpcRequest(5)->getText().getStdString(), "Second");
	ASSERT_TRUE(conversation->findNpcRequest(-2));
	EXPECT_EQ(describe(*conversation->findNpcRequest(-2)), "-2:Negative:::(0 0) prerequisites 0/0 actions []/[]");
	EXPECT_EQ(conversation->getNpcRequests().size(), 2u);
	// The neighbours of the stored ids find nothing, because lookup is by exact id.
	for (int32 const id : {0, 1, 4, 6})
		EXPECT_FALSE(conversation->findNpcRequest(id)) << id;
	for (int32 const id : {0, 5})
		EXPECT_FALSE(conversation->findPlayerResponse(id)) << id;

	// A default template answers its one empty response.
	ConversationPropertyTemplate const empty;
	// A default-constructed template holds one response, with id 0 and empty texts, and no
	// requests.
	EXPECT_EQ(describe(empty), "value=0 icon= events=, height=2 focus= names=[] requests={} responses={0:::: prerequisites 0/0 actions []/[]} prerequisites 0/0 actions []/[]");
	EXPECT_TRUE(empty.findPlayerResponse(0));
	EXPECT_FALSE(empty.findNpcRequest(0));
}

TEST_F(ConversationPropertyTemplateTest, badVersionsAreFatalAndMissingItemFormsAreFormatErrors)
{
	// A version tag the reader does not know is fatal, and the message names the file.
	EXPECT_FATAL(write("conversation/old.cnv", makeFile("0003")), "[conversation/old.cnv] unknown version tag 0003, path=[");
	DataFileBuilder item;
	// A "0005" template whose only request has a "DITM" form of version "0002". The three end()
	// calls after it close "0002", "DITM" and "NPCR".
	item.form("CVNP").form("0005").chunk("DATA").i32(0).end().form("NPCR").form("DITM").form("0002").end().end().end().form("PRSP").end().end().end();
	m_kit.writeFile("conversation/item.cnv", item.toIff());
	EXPECT_FATAL(PropertyTemplateList::fetch(CrcString("conversation/item.cnv")), "[conversation/item.cnv] unknown version tag 0002, path=[");

	DataFileBuilder noResponses;
	// A "0005" template that stops after "NPCR". Lacking "PRSP" throws a FormatErrorException
	// instead of the fatal raised for an unknown version.
	noResponses.form("CVNP").form("0005").chunk("DATA").i32(0).end().form("NPCR").end().end().end();
	m_kit.writeFile("conversation/short.cnv", noResponses.toIff());
	EXPECT_THROW(PropertyTemplateList::fetch(CrcString("conversation/short.cnv")), FormatErrorException);
}

TEST_F(ConversationPropertyTemplateTest, validationGoesThroughTheItemsByIdThenTheTemplatesListsIconAndEvents)
{
	ConversationFile file = makeFile("0008");
	file.enterEvent = "in";
	file.leaveEvent = "out";
	// Written out of order: the check goes by id, requests before responses. Prerequisites of kinds
	// nobody registered are dropped when read, so they warn of nothing.
	file.requests = {{2, "", "n2", "p2", {}, {{"PR2P"}, {"NR2P"}, {"pa2"}, {"na2"}}}, {1, "", "n1", "p1", {}, {{}, {}, {"pa1"}, {}}}};
	file.responses = {{0, "", "n0", "p0", {}, {}}};
	file.lists = {{"TPRP"}, {"TNRP"}, {"tpa"}, {"tna"}};
	std::shared_ptr<ConversationPropertyTemplate const> const conversation = write("conversation/check.cnv", file);
	// Drops the reports from loading, so only those of validate() are compared.
	takeReports();
	conversation->validate();

	std::string const name = "conversation/check.cnv";
	auto event = [](std::string const & context, char const * const event) { return context + ": unknown client effect event '" + event + "'"; };
	// Within an item the order is player event, player actions, NPC event, NPC actions. Items go
	// by rising id, requests before responses. After them come the template's player and NPC
	// actions, the icon's file check, and the enter and leave events, each with its own context.
	Texts const expected = {
		event(name, "p1"), event(name, "pa1"), event(name, "n1"),
		event(name, "p2"), event(name, "pa2"), event(name, "n2"), event(name, "na2"),
		event(name, "p0"), event(name, "n0"),
		event(name, "tpa"), event(name, "tna"),
		"file(icon/smith.icn," + name + " icon)", event(name + " enter", "in"), event(name + " leave", "out"),
	};
	EXPECT_EQ(takeReports(), expected);
}

TEST_F(ConversationPropertyTemplateTest, theFocusHardpointMustBeOnTheObjectTemplateUnlessItIsEmpty)
{
	ObjectTemplate bare{CrcString("object/bare.obt")};
	ObjectTemplate withHead{CrcString("object/head.obt")};
	withHead.getHardpoints().addHardpoint(HardpointMap::T_shared, CrcString("head"), Transform());
	// makeFile sets the focus hardpoint to "head"; plain clears it.
	std::shared_ptr<ConversationPropertyTemplate const> const focused = write("conversation/focus.cnv", makeFile("0008"));
	ConversationFile unfocused = makeFile("0008");
	unfocused.focusHardpoint.clear();
	std::shared_ptr<ConversationPropertyTemplate const> const plain = write("conversation/plain.cnv", unfocused);
	takeReports();

	focused->validateForObjectTemplate(bare);
	// Only a non-empty focus that the object template lacks gives a warning. It comes once and
	// names both files.
	EXPECT_EQ(takeReports(), (Texts{"Conversation conversation/focus.cnv specifies focus hardpoint head which does not exist on object object/bare.obt"}));
	focused->validateForObjectTemplate(withHead);
	plain->validateForObjectTemplate(bare);
	plain->validateForObjectTemplate(withHead);
	EXPECT_TRUE(takeReports().empty());
}

TEST_F(ConversationPropertyTemplateTest, aReloadRebuildsTheTemplateAndAMissingOrBrokenFileLeavesItAsItWas)
{
	// reload() is not const, so the fetched pointer is cast to non-const.
	std::shared_ptr<ConversationPropertyTemplate> const conversation = std::const_pointer_cast<ConversationPropertyTemplate>(write("conversation/reload.cnv", makeFile("0008")));
	std::string const first = describe(*conversation);
	// Reloading the unchanged file gives back the same template.
	conversation->reload();
	EXPECT_EQ(describe(*conversation), first);

	ConversationFile fewer = makeFile("0008");
	// Drops the last request, id 1, which leaves only id 3, and keeps a single name.
	fewer.requests.pop_back();
	fewer.names = {"Smith"};
	m_kit.writeFile("conversation/reload.cnv", conversationTree(fewer).toIff());
	conversation->reload();
	std::string const second = describe(*conversation);
	EXPECT_EQ(conversation->getNpcRequests().size(), 1u);
	EXPECT_EQ(conversation->getNames().size(), 1u);

	// The requests are read before the file turns out to lack the responses.
	DataFileBuilder broken;
	broken.form("CVNP").form("0005").chunk("DATA").i32(9).end().form("NPCR").end().end().end();
	m_kit.writeFile("conversation/reload.cnv", broken.toIff());
	EXPECT_THROW(conversation->reload(), FormatErrorException);
	// None of the partial read shows: the template still describes as the second file made it.
	EXPECT_EQ(describe(*conversation), second);

	// With the file removed, reload reports at least one message and leaves the template
	// unchanged.
	m_kit.removeFile("conversation/reload.cnv");
	takeReports();
	conversation->reload();
	EXPECT_EQ(describe(*conversation), second);
	EXPECT_FALSE(takeReports().empty());
}

TEST_F(ConversationPropertyTemplateTest, theBindingIsExternalAndTheTemplateMakesAConversationPropertyUnderItsOwnBaseTag)
{
	// The binding maps the class name to tag "CVNP", and that tag to its external default file.
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("ConversationPropertyTemplate"), makeTag("CVNP"));
	EXPECT_EQ(PropertyTemplateList::getExternalDefaultFileName(makeTag("CVNP")).getStdString(), "property/conversation/default.cnv");
	// The kit's default file reads as an all-default template. Unlike a default-constructed one,
	// it has no responses.
	std::shared_ptr<ConversationPropertyTemplate const> const kitDefault = std::dynamic_pointer_cast<ConversationPropertyTemplate const>(
		PropertyTemplateList::fetch(CrcString(ConversationPropertyTemplate::cms_defaultFileName)));
	ASSERT_TRUE(kitDefault);
	EXPECT_EQ(describe(*kitDefault), "value=0 icon= events=, height=2 focus= names=[] requests={} responses={} prerequisites 0/0 actions []/[]");

	// addConversation writes the "CVNP" form straight into the object template's tree.
	m_kit.writeFile("object/smith.obt", objectTemplateFile([](DataFileBuilder & tree) { addConversation(tree, makeFile("0008")); }));
	std::shared_ptr<ObjectTemplate const> const objectTemplate = ObjectTemplateList::fetch(CrcString("object/smith.obt"));
	std::shared_ptr<PropertyTemplate const> const propertyTemplate = objectTemplate->getPropertyTemplate(makeTag("CVNP"));
	ASSERT_TRUE(propertyTemplate);
	// The property template is found under its own tag but reports "IA_P" as its base tag. The
	// object template lists only "IA_P" as a base tag.
	EXPECT_EQ(propertyTemplate->getBasePropertyTag(), makeTag("IA_P"));
	EXPECT_FALSE(objectTemplate->hasBasePropertyTag(makeTag("CVNP")));
	EXPECT_TRUE(objectTemplate->hasBasePropertyTag(makeTag("IA_P")));

	// The created object carries a ConversationProperty under the CRC of its class name. The
	// property needs no alter and points at the same property template the object template holds.
	std::shared_ptr<Object> const smith = objectTemplate->createObject();
	EXPECT_EQ(ConversationProperty::getClassPropertyId(), Crc::calculate("ConversationProperty"));
	std::shared_ptr<Property> const property = smith->getProperty(ConversationProperty::getClassPropertyId());
	ASSERT_TRUE(dynamic_cast<ConversationProperty *>(property.get()));
	EXPECT_EQ(std::string(property->getPropertyName()), "ConversationProperty");
	EXPECT_FALSE(property->needsAlter());
	EXPECT_EQ(property->getPropertyTemplate(), propertyTemplate);
}

TEST(ConversationBindingTest, withoutTheDefaultFileTheBindingCannotBeMade)
{
	ScopedThrowingErrorHandler const errors;
	TestDataKit kit;
	// Removed before installEngine, so the engine starts without the default file. ExitChain::run
	// afterwards takes down what installEngine set up.
	kit.removeFile(ConversationPropertyTemplate::cms_defaultFileName);
	kit.installEngine();
	EXPECT_FATAL(ConversationPropertyTemplate::install(), "default filename property/conversation/default.cnv does not exist");
	ExitChain::run();
}

// The conversation seeds of the interaction forms' fuzz target.
TEST(ConversationFuzzCorpus, writeConversationSeeds)
{
	std::vector<std::pair<std::string, std::string>> seeds;
	// Seeds each known version as IFF, adds "0008" as XML, and adds tag "0009", which takes
	// addConversation's last layout.
	for (char const * const version : {"0004", "0005", "0006", "0007", "0008"})
		seeds.emplace_back(std::string("conversation-") + version, conversationTree(makeFile(version)).toIff());
	seeds.emplace_back("conversation-0008-xml", conversationTree(makeFile("0008")).toXml());
	seeds.emplace_back("conversation-unknown-version", conversationTree(makeFile("0009")).toIff());
	writeFuzzSeeds(FF_conversation, seeds);
}
