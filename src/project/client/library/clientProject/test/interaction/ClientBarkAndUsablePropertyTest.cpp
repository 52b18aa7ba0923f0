// The client's bark and usable properties: the uses the zone server begins and completes play
// their conditions' client effects on the user and the used object (real effects of the
// recording kinds in the session's world), and the overhead pages float over barking
// characters and named usable objects.
#include "ConversationTestKit.h"
#include "OverheadMarkerTestKit.h"
#include "../game/InitializedSessionFixture.h"

#include "shared/interaction/ClientBarkProperty.h"
#include "shared/interaction/ClientBarkPropertyTemplate.h"
#include "shared/interaction/ClientUsableProperty.h"
#include "shared/interaction/ClientUsablePropertyTemplate.h"

#include "shared/bark/BarkProperty.h"
#include "shared/bark/BarkPropertyTemplate.h"
#include "shared/usable/UsableProperty.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/core/Crc.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/world/World.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/ClientEffectsInWorld.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "clientTestSupport/TestZoneServer.h"
#include "testSupport/DataFileBuilder.h"

#include <string>
#include <vector>

namespace ClientBarkAndUsablePropertyTestNamespace
{
	// The network ids the server creates the user and the lever under; described() prints them
	// after "@", so the expected lines "ubed@9" and "sbed@12" rest on these two values.
	uint32 const cs_userId = 9;
	uint32 const cs_leverId = 12;
	char const * const cs_userTemplate = "object/user.obt";
	char const * const cs_leverTemplate = "object/lever.obt";
	// The lever template names this usable file; SetUp writes it with three conditions, and the
	// reload test rewrites it with one.
	char const * const cs_leverUsable = "property/usable/lever.prp";

	// One effect description: template, attach flag, hardpoint.
	struct UseEffect
	{
		// The defaults make a bare name such as {"clienteffect/sbed.cef"} attached to its object
		// with no hardpoint, and {""} is the empty name that plays nothing on its side.
		UseEffect(char const * const effectName, bool const attachToTarget = true, char const * const hardpointName = "") : effect(effectName), attach(attachToTarget), hardpoint(hardpointName) {}

		std::string effect;
		bool attach;
		std::string hardpoint;
	};

	// The four descriptions in the form's order: self begin, user begin, self complete, user complete.
	struct UseCondition
	{
		// The field order must match the tag order usableFile writes (SBED, UBED, SCED, UCED),
		// because the conditions are built by aggregate initialisation in that order.
		UseEffect selfBegin;
		UseEffect userBegin;
		UseEffect selfComplete;
		UseEffect userComplete;
	};

	// "USAP" "0008" named "Lever" at the overhead height 2, of the conditions given.
	std::string usableFile(std::string const & displayName, std::vector<UseCondition> const & conditions)
	{
		DataFileBuilder tree;
		tree.form("USAP").form("0008");
		// The third float, 2.0, is the overhead height: the usable-page test expects the marker of
		// a lever at (0, 0, 10) at (0, 2, 10); the other fields are the same for every file.
		tree.chunk("DATA").str(displayName).str("ability/system/use.abt").f32(10.0f).f32(60.0f).f32(2.0f).i8(1).end();
		for (UseCondition const & condition : conditions)
		{
			// Each condition becomes one "UCDA" form, and its position in the vector is the index
			// a use message names, so the second entry answers index 1.
			tree.form("UCDA").chunk("DATA").str("use").end();
			// Pointers to the four members avoid copying each UseEffect into the initializer list;
			// the pairs fix the tag order.
			for (auto const & [tag, effect] : {std::pair<char const *, UseEffect const *>{"SBED", &condition.selfBegin}, {"UBED", &condition.userBegin}, {"SCED", &condition.selfComplete},
					 {"UCED", &condition.userComplete}})
				tree.chunk(tag).str(effect->effect).i8(effect->attach ? 1 : 0).str(effect->hardpoint).end();
			// Closes the condition's "UCDA" form; the final line then closes "0008" and "USAP"
			// before serialising.
			tree.end();
		}
		tree.end().end();
		return tree.toIff();
	}

	// Every side plays its own effect, attached.
	UseCondition const cs_everySide{{"clienteffect/sbed.cef"}, {"clienteffect/ubed.cef"}, {"clienteffect/sced.cef"}, {"clienteffect/uced.cef"}};
	// No user effects; the begin on the used object stays where it stood, its completion goes
	// to a hardpoint the lever lacks.
	UseCondition const cs_usedObjectOnly{{"clienteffect/sbed.cef", false}, {""}, {"clienteffect/sced.cef", true, "nowhere"}, {""}};

	// Each test starts with the user at (1, 0, 0) and the lever at (0, 0, 5); the lever's
	// conditions 0 and 2 play on every side, while condition 1 plays only on the lever.
	class ClientUsableEffectsTest : public SessionTestKitNamespace::InitializedSessionFixture
	{
	protected:
		void SetUp() override
		{
			ClientEffectFiles::Effect effect;
			effect.tracks = {{"t", {{"m", 0.0f, 10.0f}}}};
			// All four effect files have the same one-track content, so they differ only in name,
			// which is what described() reads.
			for (char const * const name : {"sbed", "ubed", "sced", "uced"})
				m_data.writeFile(std::string("clienteffect/") + name + ".cef", ClientEffectFiles::makeFile(effect).toIff());
			// Condition 1 sits between two identical ones, so an index that is off by one would
			// show up as a different effect list.
			m_data.writeFile(cs_leverUsable, usableFile("Lever", {cs_everySide, cs_usedObjectOnly, cs_everySide}));
			// Named by its CRC, so written before the engine catalogues the kit.
			m_data.writeFile(cs_leverTemplate, ConversationTestKit::makeCharacterTemplate({cs_leverUsable}));
			// The user's template names no property files.
			m_data.writeFile(cs_userTemplate, ConversationTestKit::makeCharacterTemplate({}));
			// The usable overhead page is written blank, so fetching it needs no control
			// factories.
			m_data.writeFile(ClientUsableProperty::cms_overheadPageName, ConversationTestKit::blankPage());
			InitializedSessionFixture::SetUp();
			// The effect kinds and the client usable template are installed before any object is
			// created, so the lever's property template is built as the client's kind, as the
			// first test checks.
			RecordingClientEffectKinds::installClientEffects();
			ClientUsablePropertyTemplate::install();
			makeModel().initialize(makeGameData());
			connect();
			m_user = fireCreate(cs_userId, cs_userTemplate);
			m_lever = fireCreate(cs_leverId, cs_leverTemplate);
			// A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on
			// both objects being present.
			ASSERT_TRUE(m_user && m_lever);
			m_user->setPosition_p(Vector(1.0f, 0.0f, 0.0f));
			// The unattached-effect test checks that an effect stays at this lever position.
			m_lever->setPosition_p(Vector(0.0f, 0.0f, 5.0f));
		}

		void TearDown() override
		{
			// The objects are released before the base TearDown shuts the session down.
			m_user.reset();
			m_lever.reset();
			InitializedSessionFixture::TearDown();
		}

		// The client effects in the world, in order: "name@id" attached to the object of that
		// id, "name~" following nothing.
		std::vector<std::shared_ptr<ClientEffectObject>> effects() const
		{
			return ClientEffectsInWorld::collect(*m_model->getWorld());
		}

		std::vector<std::string> described() const
		{
			std::vector<std::string> lines;
			for (std::shared_ptr<ClientEffectObject> const & effect : effects())
			{
				std::string const & name = effect->getObjectTemplateName().getStdString();
				// The four characters after the first "/": "clienteffect/sbed.cef" gives "sbed"; a
				// name without "/" makes find return npos, which wraps to 0 when 1 is added,
				// giving the first four characters.
				std::string line = name.substr(name.find('/') + 1, 4);
				std::shared_ptr<Object> const target = effect->getAttachTarget();
				// An effect with an attach target prints "@" and the target's network id, as in
				// "ubed@9"; one following nothing prints "~", as in "sbed~".
				lines.push_back(line + (target ? "@" + std::to_string(target->getNetworkId()) : "~"));
			}
			return lines;
		}

		// The server's use message; the client updates until the effects number the count.
		void use(char const * const wireName, int32 const index, size_t const count)
		{
			// The frame carries the user's id, the lever's id, the CRC of the lever template's
			// name and the condition index.
			ZoneFrame const frame = ZoneFrames::useObject(wireName, cs_userId, cs_leverId, Crc::calculate(cs_leverTemplate), index);
			// The wait counts every effect in the world, and effects stay after they play, so
			// callers pass running totals: 2 after one begin and 4 after the completion that
			// follows it.
			serverSends(frame.wireName, frame.payload, [&] { return effects().size() == count; });
		}

		// Uses that must play nothing, then a begin of condition 0, which plays two: only
		// those two are new.
		void expectNothingFrom(std::vector<std::pair<char const *, int32>> const & uses)
		{
			// Takes a snapshot first, because the fixture may already hold effects from earlier
			// uses in the same test.
			std::vector<std::string> before = described();
			for (auto const & [wireName, index] : uses)
			{
				ZoneFrame const frame = ZoneFrames::useObject(wireName, cs_userId, cs_leverId, Crc::calculate(cs_leverTemplate), index);
				// These frames are sent without waiting, since no effect count can mark them done.
				ASSERT_TRUE(m_peer->sendFrame(wireTypeId(frame.wireName), frame.payload));
			}
			// This begin is sent after them and is waited on; only its two effects may be added,
			// so any effect the earlier frames played would break the comparison below.
			use("UseObjectBeginMessage", 0, before.size() + 2);
			// Each begin plays on the user first, then on the used object.
			before.insert(before.end(), {"ubed@9", "sbed@12"});
			EXPECT_EQ(described(), before);
		}

		std::shared_ptr<Object> m_user;
		std::shared_ptr<Object> m_lever;
	};
}

using namespace ClientBarkAndUsablePropertyTestNamespace;

TEST_F(ClientUsableEffectsTest, theClientsTemplateMakesTheClientsPropertyAndCachesEachConditionsEffects)
{
	// This is null if the template under the usable tag is not the client's kind.
	std::shared_ptr<ClientUsablePropertyTemplate const> const usable = std::dynamic_pointer_cast<ClientUsablePropertyTemplate const>(m_lever->getObjectTemplate()->getPropertyTemplate(UsablePropertyTemplate::cms_tag));
	ASSERT_TRUE(usable);
	EXPECT_TRUE(std::dynamic_pointer_cast<ClientUsableProperty>(m_lever->getProperty(UsableProperty::getClassPropertyId())));
	ASSERT_EQ(usable->getEffectTemplates().size(), 3u);
	// Index 1 is cs_usedObjectOnly: its named begin is cached as a template, and the empty user
	// names cache none.
	ClientUsablePropertyTemplate::UseEffectTemplates const & second = usable->getEffectTemplates()[1];
	ASSERT_TRUE(second.selfBegin);
	EXPECT_EQ(second.selfBegin->getName(), CrcString("clienteffect/sbed.cef"));
	EXPECT_FALSE(second.userBegin);
	EXPECT_FALSE(second.userComplete);
}

TEST_F(ClientUsableEffectsTest, aBeginPlaysOnTheUserThenTheUsedObjectAndACompletionLikewise)
{
	use("UseObjectBeginMessage", 0, 2);
	EXPECT_EQ(described(), (std::vector<std::string>{"ubed@9", "sbed@12"}));
	// The count 4 includes the two begin effects, which are still in the world.
	use("UseObjectCompleteMessage", 0, 4);
	EXPECT_EQ(described(), (std::vector<std::string>{"ubed@9", "sbed@12", "uced@9", "sced@12"}));
	// Outside the three conditions: nothing.
	expectNothingFrom({{"UseObjectBeginMessage", -1}, {"UseObjectBeginMessage", 3}, {"UseObjectCompleteMessage", -1}, {"UseObjectCompleteMessage", 3}});
}

TEST_F(ClientUsableEffectsTest, anEmptyNamePlaysNothingOnItsSideAndAnUnattachedEffectStaysWhereItsTargetStood)
{
	// Condition 1's user begin has an empty name, so only one effect appears.
	use("UseObjectBeginMessage", 1, 1);
	// "~" shows the begin was played unattached.
	ASSERT_EQ(described(), std::vector<std::string>{"sbed~"});
	std::shared_ptr<ClientEffectObject> const placed = effects()[0];
	EXPECT_EQ(placed->getPosition_w(), Vector(0.0f, 0.0f, 5.0f));
	m_lever->setPosition_p(Vector(3.0f, 0.0f, 5.0f));
	// One world update shows that the effect does not follow the lever to (3, 0, 5).
	m_model->alterWorld(0.1f);
	EXPECT_EQ(placed->getPosition_w(), Vector(0.0f, 0.0f, 5.0f));

	// A hardpoint the lever lacks: on the lever itself, where it stands now.
	use("UseObjectCompleteMessage", 1, 2);
	// Although the hardpoint "nowhere" does not exist on the lever, the effect is still attached
	// to it.
	EXPECT_EQ(described(), (std::vector<std::string>{"sbed~", "sced@12"}));
	m_model->alterWorld(0.1f);
	// After an update the attached effect has moved with the lever to (3, 0, 5).
	EXPECT_EQ(effects()[1]->getPosition_w(), Vector(3.0f, 0.0f, 5.0f));
}

TEST_F(ClientUsableEffectsTest, aTargetWithoutAClientDataInterfaceGetsNothing)
{
	// Clears the user's client-data interface, so the begin of condition 0 plays only on the
	// lever, and one effect is waited for.
	ClientDataProperty::getSetClientDataInterfaceEvent().fire(*m_user, nullptr);
	use("UseObjectBeginMessage", 0, 1);
	EXPECT_EQ(described(), std::vector<std::string>{"sbed@12"});
}

TEST_F(ClientUsableEffectsTest, aReloadThatShrinksTheConditionsShrinksTheEffectsAndAnIndexPastThemPlaysNothing)
{
	// const_pointer_cast makes the shared template writable so reload can be called on the very
	// template the lever's object template holds.
	std::shared_ptr<ClientUsablePropertyTemplate> const usable = std::const_pointer_cast<ClientUsablePropertyTemplate>(
		std::dynamic_pointer_cast<ClientUsablePropertyTemplate const>(m_lever->getObjectTemplate()->getPropertyTemplate(UsablePropertyTemplate::cms_tag)));
	ASSERT_TRUE(usable);
	// The file now holds one condition, and reload reads it again.
	m_data.writeFile(cs_leverUsable, usableFile("Lever", {cs_everySide}));
	usable->reload();
	EXPECT_EQ(usable->getConditions().size(), 1u);
	// The cached effect templates shrink to match the conditions, keeping one entry per condition.
	EXPECT_EQ(usable->getEffectTemplates().size(), 1u);
	// Index 2 was valid before the reload and is now past the end.
	expectNothingFrom({{"UseObjectBeginMessage", 2}, {"UseObjectCompleteMessage", 2}});
}

// ======================================================================
// The overhead pages.

namespace ClientBarkAndUsablePropertyTestNamespace
{
	// "BRKP" of the version: "0002" with the overhead height, "0001" without.
	std::string barkPropertyFile(char const * const version, std::vector<std::string> const & names, float const height)
	{
		DataFileBuilder tree;
		// The four strings of the DATA chunk are left empty; the height is written only for
		// "0002", so the 0.0 passed for "0001" never reaches the file.
		tree.form("BRKP").form(version).chunk("DATA").str("").str("").str("").str("");
		if (std::string(version) == "0002")
			tree.f32(height);
		tree.end().chunk("NAME");
		for (std::string const & name : names)
			tree.str(name);
		tree.end().chunk("BARK").str("Hey!").end().end().end();
		return tree.toIff();
	}

	// Both overhead page names get the one-text-control page, so every bark and usable marker
	// draws the shown name.
	class OverheadBarkAndUsableTest : public OverheadMarkerTestKit::OverheadMarkerFixture
	{
	protected:
		void SetUp() override
		{
			m_data.writeFile(ClientBarkProperty::cms_overheadPageName, OverheadMarkerTestKit::overheadPage());
			m_data.writeFile(ClientUsableProperty::cms_overheadPageName, OverheadMarkerTestKit::overheadPage());
			// The crier has two names and height 3, the nameless one has none, and the "0001" file
			// has a name but no height.
			m_data.writeFile("property/bark/crier.prp", barkPropertyFile("0002", {"Crier", "Town Crier"}, 3.0f));
			m_data.writeFile("property/bark/nameless.prp", barkPropertyFile("0002", {}, 3.0f));
			m_data.writeFile("property/bark/old.prp", barkPropertyFile("0001", {"Old"}, 0.0f));
			m_data.writeFile("property/usable/lever.prp", usableFile("Lever", {}));
			// An empty display name, for the test in which no page is fetched.
			m_data.writeFile("property/usable/unnamed_lever.prp", usableFile("", {}));
			for (char const * const name : {"crier", "nameless", "old"})
				m_data.writeFile(std::string("object/") + name + ".obt", ConversationTestKit::makeCharacterTemplate({std::string("property/bark/") + name + ".prp"}));
			for (char const * const name : {"lever", "unnamed_lever"})
				m_data.writeFile(std::string("object/") + name + ".obt", ConversationTestKit::makeCharacterTemplate({std::string("property/usable/") + name + ".prp"}));
			// The base SetUp comes last because it runs the initialisation and installTemplates,
			// which need these files in place.
			OverheadMarkerFixture::SetUp();
		}

		void installTemplates() override
		{
			BarkPropertyTemplate::install();
			ClientBarkPropertyTemplate::install();
			ClientUsablePropertyTemplate::install();
		}

		template <typename Property>
		static Property & propertyOf(Object & object, uint32 const id)
		{
			// A property of the wrong kind makes the reference cast throw std::bad_cast, which
			// fails the test.
			return dynamic_cast<Property &>(*object.getProperty(id));
		}
	};
}

TEST_F(OverheadBarkAndUsableTest, aBarkerShowsItsFirstNameAtItsHeightAndANamelessOneStillDrawsItsPage)
{
	// The camera looks along +z from the origin, so z = 10 is in view.
	std::shared_ptr<Object> const crier = createAt(30, "object/crier.obt", Vector(0.0f, 0.0f, 10.0f));
	std::vector<DrawnText> const drawn = drawTargetsAt({crier});
	ASSERT_EQ(drawn.size(), 1u);
	EXPECT_EQ(drawn[0].text, "Crier");
	// Raised by the crier's height 3, from (0, 0, 10) to (0, 3, 10); only the first name, "Crier",
	// is drawn.
	EXPECT_TRUE(isOnPageAt(drawn[0], Vector(0.0f, 3.0f, 10.0f)));
	std::shared_ptr<Object> const behind = createAt(31, "object/crier.obt", Vector(0.0f, 0.0f, -10.0f));
	// At z = -10 the crier is behind the camera and queues no text.
	EXPECT_TRUE(drawTargets({behind}).empty());

	std::shared_ptr<Object> const nameless = createAt(32, "object/nameless.obt", Vector(0.0f, 0.0f, 10.0f));
	ClientBarkProperty & property = propertyOf<ClientBarkProperty>(*nameless, BarkProperty::getClassPropertyId());
	EXPECT_TRUE(property.getOverheadPage());
	EXPECT_EQ(property.getString(CrcString("play|playerName")), "");
	// The page draws with an empty name, which queues no text.
	EXPECT_TRUE(drawTargets({nameless}).empty());
}

TEST_F(OverheadBarkAndUsableTest, anOlderBarkTemplateWithoutAHeightDrawsAtTheObjectsOwnPosition)
{
	std::shared_ptr<Object> const old = createAt(33, "object/old.obt", Vector(0.0f, 0.0f, 10.0f));
	std::vector<DrawnText> const drawn = drawTargetsAt({old});
	ASSERT_EQ(drawn.size(), 1u);
	// With no height in the file, the marker sits at the object's own position, (0, 0, 10).
	EXPECT_EQ(drawn[0].text, "Old");
	EXPECT_TRUE(isOnPageAt(drawn[0], Vector(0.0f, 0.0f, 10.0f)));
}

TEST_F(OverheadBarkAndUsableTest, aUsableObjectShowsItsDisplayNameAndOneWithoutANameFetchesNoPage)
{
	std::shared_ptr<Object> const lever = createAt(40, "object/lever.obt", Vector(0.0f, 0.0f, 10.0f));
	std::vector<DrawnText> const drawn = drawTargetsAt({lever});
	ASSERT_EQ(drawn.size(), 1u);
	EXPECT_EQ(drawn[0].text, "Lever");
	// Raised by the 2.0 that usableFile writes as the overhead height.
	EXPECT_TRUE(isOnPageAt(drawn[0], Vector(0.0f, 2.0f, 10.0f)));

	std::shared_ptr<Object> const plain = createAt(41, "object/unnamed_lever.obt", Vector(0.0f, 0.0f, 10.0f));
	ClientUsableProperty & property = propertyOf<ClientUsableProperty>(*plain, UsableProperty::getClassPropertyId());
	// An empty display name fetches no page, so the draw queues nothing and the shown name is
	// empty.
	EXPECT_FALSE(property.getOverheadPage());
	EXPECT_TRUE(drawTargets({plain}).empty());
	EXPECT_EQ(property.getString(CrcString("play|playerName")), "");
}
