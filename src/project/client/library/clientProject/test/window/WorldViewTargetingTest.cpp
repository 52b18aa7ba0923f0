#include "WorldViewSessionFixture.h"
#include "../core/ClientGameConfigTestKit.h"
#include "../quest/QuestTestKit.h"

#include "shared/interaction/ConversationShowEvent.h"
#include "shared/window/ClientGameServerWindowDrawCommands.h"
#include "shared/window/targeting/TargetingActionProjectFactory.h"
#include "shared/window/targeting/WorldViewTargetingActions.h"

#include "shared/ability/TargetabilityEvents.h"
#include "shared/collision/Collision.h"
#include "shared/message/InteractionMessages.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/usable/UsablePropertyTemplate.h"

#include "shared/core/GameSettings.h"
#include "shared/game/DynamicDataNamespace.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/math/Math.h"
#include "shared/quest/ClientQuestProviderProperty.h"
#include "shared/quest/QuestTemplateList.h"
#include "shared/utility/AssetLoader.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "starterDataKit/QuestKitFiles.h"
#include "opengl_ff/OpenGl_FF.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/graphics/RenderInterface.h"

#include <algorithm>
#include <deque>
#include <functional>

namespace WorldViewTargetingTestNamespace
{
	using namespace WorldViewSessionFixtureNamespace;

	// A property found under its class name's id, as the real ones are.
	class NamedProperty : public Property
	{
	public:
		// Only the pointer is kept, so the name must outlive the property; every caller passes a
		// string literal.
		NamedProperty(Object & owner, char const * const name) : Property(owner), m_name(name) {}
		// Worked out from the name on each call, so a lookup by
		// Crc::calculate("ConversationProperty") finds a property built with that name, as it
		// would a real one.
		uint32 getPropertyId() const override { return Crc::calculate(m_name); }
		char const * getPropertyName() const override { return m_name; }
		// Compares against the same checksum that getPropertyId gives.
		bool isPropertyId(uint32 const propertyId) const override { return propertyId == getPropertyId(); }
		bool needsAlter() const override { return false; }

	private:
		// Not copied; see the constructor.
		char const * const m_name;
	};

	// An object's answers: targetable as a friend and as an enemy, its team, its target.
	struct ObjectAnswers
	{
		// By default an object can be targeted both ways, has an empty team and no target (0), so
		// a test changes only the answers it needs.
		bool friendly = true;
		bool hostile = true;
		CrcString team;
		uint32 target = 0;

		// Query type 0 reads the friendly flag and every other type reads the hostile one.
		bool answerTargetable(Object const *, int32 const targetType) { return targetType == 0 ? friendly : hostile; }
		// Points into this struct, which is why the fixture keeps its answers in a deque that
		// never moves them.
		CrcString const * answerTeam() { return &team; }
		// Zero stands for no target, the same value that clearTarget and a cleared target send on
		// the wire.
		uint32 answerTarget() { return target; }
	};

	// Every "TARP" box spans -1 to 1; the ray through any screen point is the one the test sets.
	struct FakeTargeting : TargetingServices::Implementation
	{
		// Installs itself for exactly its own lifetime, so a test declares one on the stack and
		// the destructor puts back none.
		FakeTargeting() { TargetingServices::install(this); }
		~FakeTargeting() override { TargetingServices::install(nullptr); }

		// Whatever the template, the box is the same two-unit cube around the object, and it is
		// always found.
		bool getTargetBox(PropertyTemplate const &, Vector & minimum, Vector & maximum) override
		{
			minimum = Vector(-1.0f, -1.0f, -1.0f);
			maximum = Vector(1.0f, 1.0f, 1.0f);
			return true;
		}
		bool isUsableAbilityIdle(PropertyTemplate const &, Object &) override { return true; }
		// The object and screen point are ignored: every tap casts this one ray, so a test places
		// the camera and the boxes along it.
		Vector reverseProject(Object const &, int32, int32) override { return ray; }
		float computeRadius(Object const &, Vector const &, float) override { return 0.0f; }

		// Straight down by default, matching the cameras that the tap tests set above the objects.
		Vector ray = Vector(0.0f, -1.0f, 0.0f);
	};

	// Runs the targeting tests with the usable template installed for real and the player, window
	// and answers ready before each test starts.
	class WorldViewTargetingFixture : public WorldViewSessionFixture
	{
	protected:
		void beforeModel() override
		{
			// The real usable template in place of the session kit's.
			PropertyTemplateList::removeBinding(UsablePropertyTemplate::cms_tag);
			// The session kit's binding for the tag is removed just before this, so the real
			// template can take the tag.
			UsablePropertyTemplate::install();
			// Both carry the "TARP" property the tap picks by; the creature template also carries
			// "AIPR".
			writeTemplate("object/picked_creature.obt", {"TARP", "AIPR"});
			writeTemplate("object/picked_player.obt", {"TARP"});
			// Use distance 3, approach distance 8 (and one approach distance below its use distance).
			m_data.writeFile("object/usable.obt", usableTemplate(3.0f, 8.0f));
			// Use distance 6 with approach distance 2, the case where the approach distance lies
			// below the use distance; the interaction test approaches such an object from 100
			// units away.
			m_data.writeFile("object/usable_anywhere.obt", usableTemplate(6.0f, 2.0f));
			// The same distances as usable.obt with the offered byte at 0; the context button
			// skips it while it still counts as usable.
			m_data.writeFile("object/usable_unoffered.obt", usableTemplate(3.0f, 8.0f, false));
		}

		// An object template holding a "USAP" template of these distances.
		static std::string usableTemplate(float const useDistance, float const approachDistance, bool const offered = true)
		{
			// Nests OBJT, version 0003, PROP, then the USAP form, version 0008, whose DATA chunk
			// holds an empty string, the ability template, use distance, approach distance, 2.0,
			// and the offered flag as one byte.
			DataFileBuilder tree;
			tree.form("OBJT").form("0003").form("PROP");
			tree.form("USAP").form("0008").chunk("DATA").str("").str("ability/system/use.abt").f32(useDistance).f32(approachDistance).f32(2.0f).i8(offered ? 1 : 0).end().end().end();
			// The first three end calls close DATA, 0008 and USAP; these close PROP, 0003 and
			// OBJT, in reverse order of opening.
			tree.end().end().end();
			return tree.toIff();
		}

		void SetUp() override
		{
			// The configuration's values carry their field's number: search radius 36.25, use
			// 37.25 and approach 38.25; partial moves on; the too-far text is set and the
			// template names empty.
			std::map<int, std::string> texts = {{88, "Too far."}};
			// Fields 73 through 78 inclusive, the six template names, are set empty.
			for (int field = 73; field <= 78; ++field)
				texts[field] = "";
			// The minimap's colours far apart, so that a picture of 5, 6 and 5 bits a channel
			// tells them apart: target red, creature green, trigger-conversation blue, friend
			// yellow, team-mate cyan, guild-mate magenta, quests white and grey.
			std::map<int, PackedArgb> const colors = {{107, PackedArgb(255, 255, 0, 0)}, {108, PackedArgb(255, 0, 255, 0)}, {109, PackedArgb(255, 0, 0, 255)}, {110, PackedArgb(255, 255, 255, 0)},
				{111, PackedArgb(255, 0, 255, 255)}, {112, PackedArgb(255, 255, 0, 255)}, {113, PackedArgb(255, 255, 255, 255)}, {114, PackedArgb(255, 128, 128, 128)}};
			// The shared configuration has to be written here, before the base SetUp builds the
			// model that reads it.
			DataFileBuilder const shared = ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::Lists(), "0088", {{18, 1}}, texts, colors);
			m_data.writeFile(ClientGameConfigTestKit::cms_sharedName, shared.toIff());
			WorldViewSessionFixture::SetUp();
			// Both preferences on, so that taps may walk and tapping a creature may start
			// auto-attack; individual tests switch them off again.
			GameWindow::setTapToMoveEnabled(true);
			GameWindow::setAutoAttackEnabled(true);
			makePlayer();
			open();
			frame();
			// Discards what set-up sent, so each test's received() holds only its own frames.
			drain();
			// Subscribes the player's default answers before any policy asks about it.
			answersOf(*m_player);
		}

		// Answers for the object, subscribed once.
		ObjectAnswers & answersOf(Object & object)
		{
			// Keyed by the object's address, so a second call returns the same answers instead of
			// subscribing a second responder to the same queries.
			auto const found = m_answersByObject.find(&object);
			if (found != m_answersByObject.end())
				return *found->second;
			// A deque keeps earlier elements in place as it grows, so the subscribed pointers and
			// the map's entries stay valid; a vector's growth would move them.
			ObjectAnswers & answers = m_objectAnswers.emplace_back();
			IsTargetableByObjectQuery::get().subscribe(object, &answers, &ObjectAnswers::answerTargetable);
			GetTeamQuery::get().subscribe(object, &answers, &ObjectAnswers::answerTeam);
			GetAbilityTargetQuery::get().subscribe(object, &answers, &ObjectAnswers::answerTarget);
			m_answersByObject[&object] = &answers;
			return answers;
		}

		// Creates the object as the server would, moves it, adds the named properties and
		// subscribes default answers, so a test only adjusts fields afterwards.
		std::shared_ptr<Object> place(uint32 const id, char const * const templateName, Vector const & position, std::vector<char const *> const & properties = {})
		{
			std::shared_ptr<Object> const object = fireCreate(id, templateName);
			EXPECT_TRUE(object);
			object->setPosition_p(position);
			for (char const * const name : properties)
				object->addProperty(std::make_shared<NamedProperty>(*object, name));
			answersOf(*object);
			return object;
		}

		// The default variant is the client's own key, which the factory test shows to be
		// "quillmarch".
		std::shared_ptr<TargetingAction> policy(int32 const zoneKind, std::string const & variant = TargetingActionProjectFactory::cms_clientVariantKey)
		{
			return TargetingActionProjectFactory::create(zoneKind, *m_model, *m_window, variant);
		}

		// The frames' names among the ones these tests look at.
		static std::vector<std::string> namesOf(std::vector<WireFrame> const & frames)
		{
			// Reports "?" for any type outside the list, so an unexpected frame still shows up in
			// a comparison; if several names matched, the last would win.
			std::vector<std::string> names;
			for (WireFrame const & frame : frames)
			{
				std::string name = "?";
				for (char const * const candidate : {"SetAbilityTarget", "SetAutoAttack", "MotionSimple", "MotionComplex", "UseObjectRequestMessage", "ConversationStartMessage"})
					if (frame.type == wireTypeId(candidate))
						name = candidate;
				names.push_back(name);
			}
			return names;
		}

		// at() throws when the index lies past the end, which fails the test instead of reading
		// garbage.
		uint32 sentTarget(std::vector<WireFrame> const & frames, size_t const index) const
		{
			return decode<SetAbilityTargetMessage>(frames.at(index)).getTargetId();
		}

		// Owns every subscribed answer for the fixture's lifetime.
		std::deque<ObjectAnswers> m_objectAnswers;
		// Finds an object's answers by address; the pointers point into the deque above.
		std::map<Object const *, ObjectAnswers *> m_answersByObject;
	};
}

using namespace WorldViewTargetingTestNamespace;

// ----------------------------------------------------------------------
// The policies.

TEST_F(WorldViewTargetingFixture, thePredicatesOfTheFivePoliciesFollowTheObjectsClassesTeamsAndTargetability)
{
	// With the player on team blue, a player of team red counts as an opponent and players of no
	// or empty team do not.
	answersOf(*m_player).team = CrcString("blue");
	std::shared_ptr<Object> const talker = place(20, "object/plain.obt", Vector(), {"ConversationProperty"});
	std::shared_ptr<Object> const shy = place(21, "object/plain.obt", Vector(), {"BarkProperty"});
	answersOf(*shy).friendly = false;
	std::shared_ptr<Object> const creature = place(22, "object/creature.obt", Vector());
	std::shared_ptr<Object> const tame = place(23, "object/creature.obt", Vector());
	answersOf(*tame).hostile = false;
	std::shared_ptr<Object> const other = place(24, "object/plain.obt", Vector(), {"PlayerProperty"});
	std::shared_ptr<Object> const opponent = place(25, "object/plain.obt", Vector(), {"PlayerProperty"});
	answersOf(*opponent).team = CrcString("red");
	std::shared_ptr<Object> const shielded = place(26, "object/plain.obt", Vector(), {"PlayerProperty"});
	answersOf(*shielded).team = CrcString("red");
	answersOf(*shielded).hostile = false;
	std::shared_ptr<Object> const teamless = place(27, "object/plain.obt", Vector(), {"PlayerProperty"});
	std::shared_ptr<Object> const user = place(28, "object/plain.obt", Vector(), {"UsableProperty"});

	// One object and the expected predicate digits under each of the three policies.
	struct Row
	{
		char const * name;
		std::shared_ptr<Object> object;
		// Targetable, attackable, interactable, each for the town, PvE and PvP policies.
		char const * town;
		// Each string is three digits, 1 or 0, for targetable, attackable and interactable in that
		// order; e.g. "110" for a creature under PvE is targetable and attackable but has nothing
		// to interact with.
		char const * pve;
		char const * pvp;
	};
	std::vector<Row> const rows = {
		{"the player", m_player, "100", "100", "100"},
		{"a talker", talker, "101", "101", "101"},
		{"a bark not targetable by the player", shy, "000", "000", "000"},
		{"a creature", creature, "000", "110", "110"},
		{"a creature not targetable as an enemy", tame, "000", "000", "000"},
		{"another player of no team", other, "101", "000", "000"},
		{"an opponent", opponent, "101", "000", "110"},
		{"an opponent not targetable as an enemy", shielded, "101", "000", "000"},
		{"an opponent with an empty team", teamless, "101", "000", "000"},
		{"a usable object", user, "101", "101", "101"},
	};
	// Builds the three-digit string in the same order as the rows, asking as the player.
	auto answers = [this](TargetingAction const & action, Object const & object) {
		std::string text;
		text += action.isTargetable(m_player.get(), object) ? '1' : '0';
		text += action.isAttackable(*m_player, object) ? '1' : '0';
		text += action.isInteractable(*m_player, object) ? '1' : '0';
		return text;
	};
	// Both variants must produce the same table, so the predicates do not depend on the variant.
	for (char const * const variant : {"quillmarch", "brakenholt"})
	{
		std::shared_ptr<TargetingAction> const town = policy(TargetingActionProjectFactory::ZK_town, variant);
		std::shared_ptr<TargetingAction> const pvp = policy(TargetingActionProjectFactory::ZK_pvp, variant);
		std::shared_ptr<TargetingAction> const pve = policy(TargetingActionProjectFactory::ZK_pve, variant);
		for (Row const & row : rows)
		{
			SCOPED_TRACE(std::string(variant) + ": " + row.name);
			EXPECT_EQ(answers(*town, *row.object), row.town);
			EXPECT_EQ(answers(*pve, *row.object), row.pve);
			EXPECT_EQ(answers(*pvp, *row.object), row.pvp);
		}
	}
	// Without a player only the object's own answers count.
	EXPECT_FALSE(policy(TargetingActionProjectFactory::ZK_pvp)->isTargetable(nullptr, *opponent));
	// A creature whose hostile answer stays true is targetable under PvE with no player, while the
	// red opponent under PvP is not.
	EXPECT_TRUE(policy(TargetingActionProjectFactory::ZK_pve)->isTargetable(nullptr, *creature));
}

TEST_F(WorldViewTargetingFixture, theFactoryChoosesByZoneKindAndVariantAndWarnsOfAnyOtherKind)
{
	using Factory = TargetingActionProjectFactory;
	// In a town the brakenholt variant still yields the shared town action.
	EXPECT_TRUE(std::dynamic_pointer_cast<ClientGameServerWindow::TowneTargetingAction>(policy(Factory::ZK_town, "brakenholt")));
	EXPECT_TRUE(std::dynamic_pointer_cast<ClientGameServerWindow::QuillmarchPvpTargetingAction>(policy(Factory::ZK_pvp)));
	EXPECT_TRUE(std::dynamic_pointer_cast<ClientGameServerWindow::BrakenholtPvpTargetingAction>(policy(Factory::ZK_pvp, "brakenholt")));
	// Under PvE the default variant is not the PvP class, so the zone kind decides as well as the
	// variant.
	EXPECT_FALSE(std::dynamic_pointer_cast<ClientGameServerWindow::QuillmarchPvpTargetingAction>(policy(Factory::ZK_pve)));
	EXPECT_TRUE(std::dynamic_pointer_cast<ClientGameServerWindow::BrakenholtPveTargetingAction>(policy(Factory::ZK_pve, "brakenholt")));
	EXPECT_EQ(std::string(Factory::cms_clientVariantKey), "quillmarch");
	// No dungeon: the rest.
	EXPECT_EQ(Factory::getZoneKind(*m_model), Factory::ZK_pve);
	// Zone kind 0 names no policy: the factory returns null and warns exactly once, as the next
	// line counts.
	EXPECT_FALSE(policy(0));
	EXPECT_EQ(m_errors.countWarningsContaining("TargetingActionProjectFactory:: create returned a null TargetingAction"), 1u);
}

// ----------------------------------------------------------------------
// Tapped objects.

TEST_F(WorldViewTargetingFixture, tappingThePlayerClearsTheTargetOutsideATownAndDoesNothingInOne)
{
	// In a town tapping the player sends nothing at all.
	policy(TargetingActionProjectFactory::ZK_town)->onTargetTapped(m_player, m_player);
	EXPECT_TRUE(received().empty());
	policy(TargetingActionProjectFactory::ZK_pve)->onTargetTapped(m_player, m_player);
	// Each of these two taps sends one SetAbilityTarget with target 0, which clears the target.
	policy(TargetingActionProjectFactory::ZK_pvp, "brakenholt")->onTargetTapped(m_player, m_player);
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(namesOf(sent), std::vector<std::string>({"SetAbilityTarget", "SetAbilityTarget"}));
	// The message's object is the player whose target changes.
	EXPECT_EQ(decode<SetAbilityTargetMessage>(sent[0]).getObjectId(), cs_playerId);
	EXPECT_EQ(sentTarget(sent, 0), 0u);
	EXPECT_EQ(sentTarget(sent, 1), 0u);
}

TEST_F(WorldViewTargetingFixture, aNewCreatureBecomesTheTargetAndStartsAutoAttackOnlyWhenEverySwitchIsOn)
{
	std::shared_ptr<Object> const creature = place(30, "object/creature.obt", Vector(2.0f, 0.0f, 0.0f));
	// A creature not yet targeted becomes the target, and with auto-attack off and the preference
	// on, auto-attack is switched on as well.
	policy(TargetingActionProjectFactory::ZK_pve)->onTargetTapped(m_player, creature);
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(namesOf(sent), std::vector<std::string>({"SetAbilityTarget", "SetAutoAttack"}));
	EXPECT_EQ(sentTarget(sent, 0), 30u);
	EXPECT_TRUE(decode<SetAutoAttackMessage>(sent[1]).isOn());

	// Already attacking: only the target.
	m_answers.autoAttack = true;
	// With auto-attack already on, only the target is sent.
	policy(TargetingActionProjectFactory::ZK_pve)->onTargetTapped(m_player, creature);
	EXPECT_EQ(namesOf(received()), std::vector<std::string>({"SetAbilityTarget"}));
	// Back off, so the next case depends on the preference alone.
	m_answers.autoAttack = false;

	// The preference off: only the target.
	GameWindow::setAutoAttackEnabled(false);
	// Under PvP a creature is attackable too, yet with the preference off only the target goes
	// out.
	policy(TargetingActionProjectFactory::ZK_pvp)->onTargetTapped(m_player, creature);
	EXPECT_EQ(namesOf(received()), std::vector<std::string>({"SetAbilityTarget"}));
}

TEST_F(WorldViewTargetingFixture, tappingTheCurrentTargetAgainAttacksItOrFiresThePrimaryAbilityWithAutoAttackOff)
{
	std::shared_ptr<Object> const creature = place(31, "object/creature.obt", Vector(2.0f, 0.0f, 0.0f));
	// The creature is already the player's target, so the tap counts as a second tap on it.
	answersOf(*m_player).target = 31;
	// Auto-attack enabled: the repeat tap turns auto-attack on and does not touch the primary
	// ability.
	policy(TargetingActionProjectFactory::ZK_pve)->onTargetTapped(m_player, creature);
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(namesOf(sent), std::vector<std::string>({"SetAutoAttack"}));
	EXPECT_TRUE(decode<SetAutoAttackMessage>(sent[0]).isOn());
	EXPECT_EQ(m_window->getHudWindow().getPrimaryAbilityTapCount(), 0);

	GameWindow::setAutoAttackEnabled(false);
	// With the preference off the repeat tap presses the primary ability once instead, and nothing
	// goes on the wire.
	policy(TargetingActionProjectFactory::ZK_pve)->onTargetTapped(m_player, creature);
	EXPECT_TRUE(received().empty());
	EXPECT_EQ(m_window->getHudWindow().getPrimaryAbilityTapCount(), 1);
}

TEST_F(WorldViewTargetingFixture, aTownPlayerIsInspectedAndATalkerIsTalkedTo)
{
	std::shared_ptr<Object> const talker = place(32, "object/plain.obt", Vector(1.0f, 0.0f, 0.0f), {"ConversationProperty"});
	// A talker in a town is talked to, with the talker's id as the conversation's NPC.
	policy(TargetingActionProjectFactory::ZK_town)->onTargetTapped(m_player, talker);
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(namesOf(sent), std::vector<std::string>({"ConversationStartMessage"}));
	EXPECT_EQ(decode<ConversationStartMessage>(sent[0]).getNpcId(), 32u);

	std::shared_ptr<Object> const other = place(33, "object/plain.obt", Vector(1.0f, 0.0f, 0.0f), {"PlayerProperty"});
	// No transition is underway until the other player is tapped.
	EXPECT_FALSE(m_window->isTransitioning());
	policy(TargetingActionProjectFactory::ZK_town)->onTargetTapped(m_player, other);
	EXPECT_TRUE(m_window->isTransitioning());
	// The status screen that inspects the player asks for its completed quests.
	std::vector<WireFrame> const asked = received();
	// Exactly one frame, the completed-quests request made by the screen now opening.
	ASSERT_EQ(asked.size(), 1u);
	EXPECT_EQ(asked[0].type, wireTypeId("CompletedQuestsRequest"));
}

TEST_F(WorldViewTargetingFixture, brakenholtFiresThePrimaryAbilityOnlyWithinItsRange)
{
	// (3, 0, 4) lies exactly 5 from the origin, so the ranges below sit just under and exactly at
	// that distance.
	std::shared_ptr<Object> const creature = place(34, "object/creature.obt", Vector(3.0f, 0.0f, 4.0f));
	// With auto-attack on, the display's tap would toggle it on the wire.
	GameWindow::setAutoAttackEnabled(false);
	HudWindow & hud = m_window->getHudWindow();
	// 4.9 is short of 5, so the tap leaves the primary ability untouched.
	hud.setPrimaryAbilityRange(4.9f);
	policy(TargetingActionProjectFactory::ZK_pve, "brakenholt")->onTargetTapped(m_player, creature);
	EXPECT_EQ(hud.getPrimaryAbilityTapCount(), 0);
	// The boundary counts: a range of exactly 5.0 reaches the creature and the tap count goes to
	// 1.
	hud.setPrimaryAbilityRange(5.0f);
	policy(TargetingActionProjectFactory::ZK_pve, "brakenholt")->onTargetTapped(m_player, creature);
	EXPECT_EQ(hud.getPrimaryAbilityTapCount(), 1);
	// No range: any distance.
	hud.setPrimaryAbilityRange(0.0f);
	// A range of 0 places no limit, so even under PvP the far creature triggers the primary
	// ability.
	policy(TargetingActionProjectFactory::ZK_pvp, "brakenholt")->onTargetTapped(m_player, creature);
	EXPECT_EQ(hud.getPrimaryAbilityTapCount(), 2);
	// None of these taps put anything on the wire, as auto-attack is off.
	EXPECT_TRUE(received().empty());
}

// ----------------------------------------------------------------------
// Taps on the world.

TEST_F(WorldViewTargetingFixture, aTapPicksTheNearestBoxAndTargetsIt)
{
	// Every tap now casts the same straight-down ray and every box is the cube from -1 to 1.
	FakeTargeting targeting;
	// The camera stands 10 above the origin looking down; two creatures lie under it.
	m_model->getCamera()->setPosition_p(Vector(0.0f, 10.0f, 0.0f));
	// Both boxes lie on the downward ray; 41's, four units up, is met first from the camera at 10,
	// so 41 is picked over the creature at the origin.
	place(40, "object/picked_creature.obt", Vector(0.0f, 0.0f, 0.0f));
	place(41, "object/picked_creature.obt", Vector(0.0f, 4.0f, 0.0f));
	// A tap that targets an object returns false; the taps below that start a walk return true.
	EXPECT_FALSE(m_window->handleTap(100, 100));
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(namesOf(sent), std::vector<std::string>({"SetAbilityTarget", "SetAutoAttack"}));
	EXPECT_EQ(sentTarget(sent, 0), 41u);
}

TEST_F(WorldViewTargetingFixture, aTapOnAnotherPlayerInADungeonWalksToTheGroundUnderIt)
{
	FakeTargeting targeting;
	// Straight above the other player, so the downward ray meets its box.
	m_model->getCamera()->setPosition_p(Vector(3.0f, 10.0f, 4.0f));
	place(42, "object/picked_player.obt", Vector(3.0f, 0.0f, 4.0f), {"PlayerProperty"});
	struct Moves
	{
		std::vector<Vector2d> points;
		void moved(Vector2d const & point) { points.push_back(point); }
	} moves;
	JoystickMovedEvent::get().subscribe(*m_session, &moves, &Moves::moved);
	// The tap walks, so it returns true, and the window tells the session the facing point once.
	EXPECT_TRUE(m_window->handleTap(100, 100));
	JoystickMovedEvent::get().unsubscribe(*m_session, &moves, &Moves::moved);
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(namesOf(sent), std::vector<std::string>({"MotionSimple"}));
	MotionSimpleMessage const motion = decode<MotionSimpleMessage>(sent[0]);
	// The motion's 2-D point holds world x and z, so (3, 4) is the ground beneath the player at
	// (3, 0, 4).
	EXPECT_NEAR(motion.getPoint().x, 3.0f, 1e-4f);
	EXPECT_NEAR(motion.getPoint().y, 4.0f, 1e-4f);
	ASSERT_EQ(moves.points.size(), 1u);
	EXPECT_NEAR(moves.points[0].x, 3.0f, 1e-4f);

	// Tap-to-move off: nothing.
	GameWindow::setTapToMoveEnabled(false);
	// With tap-to-move off, the same tap does nothing and returns false.
	EXPECT_FALSE(m_window->handleTap(100, 100));
	EXPECT_TRUE(received().empty());
}

// A wall across the way: the collision's path goes around when one is found; without one,
// the partial move walks to the wall.
TEST_F(WorldViewTargetingFixture, aPathOfSeveralPointsIsSentWholeAndNoPathWalksToTheClampedPoint)
{
	// Forwards each position check to the real collision, and answers path requests with the
	// detour the test sets, so the test decides whether a path exists.
	struct Paths : CollisionResolution::Implementation
	{
		Paths() { CollisionResolution::install(this); }
		~Paths() override { CollisionResolution::install(nullptr); }
		bool resolvePosition(Collision const & collision, Vector2d const & from, Vector2d const & to, Vector2d & resolved, float const radius) override
		{
			return collision.resolvePosition(from, to, resolved, radius);
		}
		bool findPath(Collision const &, Vector2d const &, Vector2d const & to, MotionPath & path, float) override
		{
			// The detour plus the tapped target; an empty detour gives no path and false.
			path = around;
			if (!path.empty())
				path.push_back(to);
			return !path.empty();
		}
		MotionPath around;
	} paths;
	FakeTargeting targeting;
	// A wall from z = 4 to 6 spanning x from -10 to 10 lies between the origin and the tapped
	// ground.
	m_model->setCollision(Collision::load(*CollisionFiles::open(CollisionFiles::File({CollisionFiles::makeBlock(-10.0f, 4.0f, 10.0f, 6.0f)}))));
	// The downward ray from here meets the ground at (0, 8), beyond the wall.
	m_model->getCamera()->setPosition_p(Vector(0.0f, 10.0f, 8.0f));

	// Two detour points plus the target give a path of three points, sent whole as MotionComplex.
	paths.around = {Vector2d(11.0f, 3.0f), Vector2d(11.0f, 7.0f)};
	EXPECT_TRUE(m_window->handleTap(1, 1));
	std::vector<WireFrame> const around = received();
	ASSERT_EQ(namesOf(around), std::vector<std::string>({"MotionComplex"}));
	EXPECT_EQ(decode<MotionComplexMessage>(around[0]).getPath().size(), 3u);

	// No path: the partial move clamps the walk just short of the wall at z = 4, while the facing
	// point stays on the target at z = 8.
	paths.around.clear();
	EXPECT_TRUE(m_window->handleTap(1, 1));
	std::vector<WireFrame> const clamped = received();
	ASSERT_EQ(namesOf(clamped), std::vector<std::string>({"MotionSimple"}));
	MotionSimpleMessage const motion = decode<MotionSimpleMessage>(clamped[0]);
	EXPECT_NEAR(motion.getPoint().y, 4.0f, 0.05f);
	EXPECT_LT(motion.getPoint().y, 4.0f);
	EXPECT_NEAR(motion.getFacingPoint().y, 8.0f, 1e-4f);
}

// ----------------------------------------------------------------------
// Interaction.

TEST_F(WorldViewTargetingFixture, interactingFollowsTheUseAndApproachDistances)
{
	// An empty collision, so no wall shortens the walks below.
	m_model->setCollision(std::make_shared<Collision>());
	struct Case
	{
		char const * name;
		char const * templateName;
		float distance;
		bool answer;
		// What goes out: a use, an approach or nothing.
		char const * sent;
		// Whether the object is left pending once interactWith returns.
		bool pending;
	};
	// The use distance is strict and the approach distance exclusive: with use 3 and approach 8,
	// 2.9 is used, 3.0 and 7.9 are walked to, and 8.0 is refused; with use 6 and approach 2 the
	// object is walked to even at 100 and used at 5.
	std::vector<Case> const cases = {
		{"within the use distance", "object/usable.obt", 2.9f, true, "UseObjectRequestMessage", false},
		{"exactly at the use distance", "object/usable.obt", 3.0f, true, "MotionSimple", true},
		{"between the distances", "object/usable.obt", 7.9f, true, "MotionSimple", true},
		{"exactly at the approach distance", "object/usable.obt", 8.0f, false, "", false},
		{"an approach below the use distance, far away", "object/usable_anywhere.obt", 100.0f, true, "MotionSimple", true},
		{"an approach below the use distance, near", "object/usable_anywhere.obt", 5.0f, true, "UseObjectRequestMessage", false},
	};
	uint32 id = 50;
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.name);
		std::shared_ptr<Object> const object = place(id, test.templateName, Vector(test.distance, 0.0f, 0.0f));
		EXPECT_EQ(m_window->interactWith(object), test.answer);
		std::vector<WireFrame> const sent = received();
		if (std::string(test.sent).empty())
			EXPECT_TRUE(sent.empty());
		else
		{
			ASSERT_EQ(namesOf(sent), std::vector<std::string>({test.sent}));
			if (std::string(test.sent) == "UseObjectRequestMessage")
			{
				EXPECT_EQ(decode<UseObjectRequestMessage>(sent[0]).getObjectId(), id);
				EXPECT_EQ(decode<UseObjectRequestMessage>(sent[0]).getRequesterId(), m_model->getZoneInstanceId());
			}
			else
			{
				// 0.5 inside the use distance.
				MotionSimpleMessage const motion = decode<MotionSimpleMessage>(sent[0]);
				// The walk ends 0.5 inside the use distance; e.g. 7.9 away with use distance 3 the
				// point is at 7.9 - 3 + 0.5 = 5.4.
				float const useDistance = std::string(test.templateName) == "object/usable.obt" ? 3.0f : 6.0f;
				EXPECT_NEAR(motion.getPoint().x, test.distance - useDistance + 0.5f, 1e-3f);
			}
		}
		EXPECT_EQ(m_window->getPendingInteractionTarget() == object, test.pending);
		// A second call while walking starts nothing.
		if (test.pending)
		{
			// Already pending: the call answers true without sending a second walk.
			EXPECT_TRUE(m_window->interactWith(object));
			EXPECT_TRUE(received().empty());
		}
		// Removes this case's object before the next case places its own.
		fireDestroy(id, false);
		++id;
	}
	// The refusal at 8.0 raised no warning with the too-far text; the text goes to the session as
	// a notice instead, as the next test shows.
	EXPECT_EQ(m_errors.countWarningsContaining("Too far."), 0u);
}

TEST_F(WorldViewTargetingFixture, aTooFarObjectPostsTheTextAndArrivingUsesThePendingObject)
{
	struct Notices
	{
		std::vector<std::string> texts;
		// Records each text with its two flags as 1 or 0, so a single string carries all three.
		void onText(std::string const & text, bool const showNotice, bool const addToChat)
		{
			texts.push_back(text + (showNotice ? " 1" : " 0") + (addToChat ? " 1" : " 0"));
		}
	} notices;
	SystemMessageEvent::get().subscribe(*m_session, &notices, &Notices::onText);
	// At 9 the object lies past the approach distance of 8: refused, the text shown as a notice
	// and not added to chat.
	std::shared_ptr<Object> const far = place(60, "object/usable.obt", Vector(9.0f, 0.0f, 0.0f));
	EXPECT_FALSE(m_window->interactWith(far));
	SystemMessageEvent::get().unsubscribe(*m_session, &notices, &Notices::onText);
	EXPECT_EQ(notices.texts, std::vector<std::string>({"Too far. 1 0"}));

	// Walking up: each frame tries again; the first frame within reach uses it.
	m_model->setCollision(std::make_shared<Collision>());
	// At 5 the object lies between 3 and 8, so the call walks and leaves it pending.
	std::shared_ptr<Object> const near = place(61, "object/usable.obt", Vector(5.0f, 0.0f, 0.0f));
	EXPECT_TRUE(m_window->interactWith(near));
	// Drops the walk's MotionSimple, so only the use is left to look for.
	drain();
	// The player has not moved, so the retry on this frame finds the object still out of reach.
	frame();
	EXPECT_TRUE(received().empty());
	// 2.5 from the object at 5, within the use distance of 3, so the next frame's retry uses it
	// and clears the pending object.
	m_player->setPosition_p(Vector(2.5f, 0.0f, 0.0f));
	frame();
	std::vector<WireFrame> const used = received();
	ASSERT_EQ(namesOf(used), std::vector<std::string>({"UseObjectRequestMessage"}));
	EXPECT_FALSE(m_window->getPendingInteractionTarget());
}

TEST_F(WorldViewTargetingFixture, aPendingObjectThatLeftTheWorldIsDroppedNotUsed)
{
	m_model->setCollision(std::make_shared<Collision>());
	std::shared_ptr<Object> const object = place(62, "object/usable.obt", Vector(5.0f, 0.0f, 0.0f));
	EXPECT_TRUE(m_window->interactWith(object));
	drain();
	// Destroyed while pending; the player is then placed well within reach.
	fireDestroy(62, false);
	m_player->setPosition_p(Vector(4.0f, 0.0f, 0.0f));
	frame();
	EXPECT_TRUE(received().empty());
	// The frame drops the pending object rather than using it, and sends nothing.
	EXPECT_FALSE(m_window->getPendingInteractionTarget());
}

// Standing on the object leaves no direction to approach from: it is in reach.
TEST_F(WorldViewTargetingFixture, anObjectUnderThePlayerIsUsedEvenWithAUseDistanceOfZero)
{
	// Use distance 0 and the object on the player's own spot.
	m_data.writeFile("object/usable_touch.obt", usableTemplate(0.0f, 8.0f));
	std::shared_ptr<Object> const object = place(63, "object/usable_touch.obt", Vector());
	EXPECT_TRUE(m_window->interactWith(object));
	EXPECT_EQ(namesOf(received()), std::vector<std::string>({"UseObjectRequestMessage"}));
}

TEST_F(WorldViewTargetingFixture, aTalkerStartsAConversationAndABarkIsShown)
{
	std::shared_ptr<Object> const talker = place(64, "object/plain.obt", Vector(1.0f, 0.0f, 0.0f), {"ConversationProperty"});
	EXPECT_TRUE(m_window->interactWith(talker));
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(namesOf(sent), std::vector<std::string>({"ConversationStartMessage"}));
	EXPECT_EQ(decode<ConversationStartMessage>(sent[0]).getNpcId(), 64u);

	struct Shown
	{
		std::vector<std::shared_ptr<Object>> objects;
		// A bark is shown with no text and no responses, and only locally: nothing goes on the
		// wire.
		void onShow(std::shared_ptr<Object> const & object, CrcString const & text, std::vector<ConversationResponse> const & responses)
		{
			EXPECT_TRUE(text.isEmpty());
			EXPECT_TRUE(responses.empty());
			objects.push_back(object);
		}
	} shown;
	ConversationShowEvent::get().subscribe(*m_session, &shown, &Shown::onShow);
	std::shared_ptr<Object> const barker = place(65, "object/plain.obt", Vector(1.0f, 0.0f, 0.0f), {"BarkProperty"});
	EXPECT_TRUE(m_window->interactWith(barker));
	ConversationShowEvent::get().unsubscribe(*m_session, &shown, &Shown::onShow);
	ASSERT_EQ(shown.objects.size(), 1u);
	EXPECT_EQ(shown.objects[0], barker);
	EXPECT_TRUE(received().empty());
	// Neither a talker nor usable: refused.
	EXPECT_FALSE(m_window->interactWith(place(66, "object/creature.obt", Vector(1.0f, 0.0f, 0.0f))));
}

// ----------------------------------------------------------------------
// Nearby objects.

TEST_F(WorldViewTargetingFixture, theContextButtonOffersTheNearestVisibleUsableThenTheNearestTalker)
{
	// A wall between x = 1.5 and 2 on the +x side.
	m_model->setCollision(Collision::load(*CollisionFiles::open(CollisionFiles::File({CollisionFiles::makeBlock(1.5f, -10.0f, 2.0f, 10.0f)}))));
	// Nothing placed yet, so neither query finds anything.
	EXPECT_FALSE(m_window->hasUsableInRange());
	EXPECT_FALSE(m_window->findContextActionTarget());

	std::shared_ptr<Object> const talker = place(70, "object/plain.obt", Vector(0.0f, 0.0f, 2.0f), {"ConversationProperty"});
	EXPECT_FALSE(m_window->hasUsableInRange());
	EXPECT_TRUE(m_window->hasTalkableInRange());
	// With no usable object around, the button falls back to the nearest talker.
	EXPECT_EQ(m_window->findContextActionTarget(), talker);

	// Behind the wall, the nearer usable object is not visible; the farther one is taken.
	place(71, "object/usable.obt", Vector(2.5f, 0.0f, 0.0f));
	// 2.8 away on the -x side, farther than the object at 2.5, yet the only one whose line of
	// sight does not cross the wall.
	std::shared_ptr<Object> const visible = place(72, "object/usable.obt", Vector(-2.8f, 0.0f, 0.0f));
	// Not offered by the button, yet it is usable.
	place(73, "object/usable_unoffered.obt", Vector(0.0f, 0.0f, -1.0f));
	// The unoffered object, 1 away, still makes a usable object in range.
	EXPECT_TRUE(m_window->hasUsableInRange());
	// Neither the hidden object nor the unoffered one is chosen, though both are nearer.
	EXPECT_EQ(m_window->findContextActionTarget(), visible);

	// The use request goes out at once; no walk is sent first.
	m_window->useNearestUsable();
	EXPECT_EQ(namesOf(received()), std::vector<std::string>({"UseObjectRequestMessage"}));
}

// With an enemy within the primary ability's range the context command presses the primary
// button even beside a usable object; without one it uses the object. The player holds no
// ability, so its range is 0: only an enemy on the player's own spot is in range.
TEST_F(WorldViewTargetingFixture, theContextCommandPressesThePrimaryWithAnEnemyInRangeElseUsesTheObject)
{
	HudWindow & hud = m_window->getHudWindow();
	CrcString const press("play|ContextActionPress");
	CrcString const pressed("play|abilityPrimaryPressed");
	place(72, "object/usable.obt", Vector(-1.0f, 0.0f, 0.0f));
	// On the player's own spot the distance is 0, within the range 0 of a player holding no
	// ability.
	place(34, "object/creature.obt", m_player->getPosition_w());
	ASSERT_TRUE(m_window->hasUsableInRange());
	ASSERT_TRUE(m_window->isAttackTargetInPrimaryRange());
	// Value 1.0 presses the context button.
	hud.processUiEvent(press, 1.0f);
	EXPECT_TRUE(hud.getBoolean(pressed));
	std::vector<std::string> const names = namesOf(received());
	EXPECT_EQ(std::count(names.begin(), names.end(), "UseObjectRequestMessage"), 0);

	// Resetting input lifts the pressed primary button, and received() then discards whatever the
	// press sent, so the second press starts clean.
	WindowEvent reset;
	reset.kind = WindowEvent::K_resetInput;
	hud.handleEvent(reset);
	received();
	// The enemy gone: the object is used, the button stays up.
	fireDestroy(34, false);
	// With the creature gone no enemy is in range, so the press uses the object.
	hud.processUiEvent(press, 1.0f);
	EXPECT_FALSE(hud.getBoolean(pressed));
	EXPECT_EQ(namesOf(received()), std::vector<std::string>({"UseObjectRequestMessage"}));
}

TEST_F(WorldViewTargetingFixture, talkingToTheNearestSkipsTheObjectInUse)
{
	FakeTargeting targeting;
	// Usable and a talker at once: talking to the nearest sends a use request for it, not a
	// conversation.
	std::shared_ptr<Object> const talker = place(74, "object/usable.obt", Vector(1.0f, 0.0f, 0.0f), {"ConversationProperty"});
	m_window->talkToNearest();
	EXPECT_EQ(namesOf(received()), std::vector<std::string>({"UseObjectRequestMessage"}));
	// The session now holds 74 as the object in use, the same id that getUsableObjectId reports
	// next.
	SetUsableDataEvent::get().fire(*m_session, 0, cs_playerId, 74);
	ASSERT_EQ(m_model->getUsableObjectId(), 74u);
	m_window->talkToNearest();
	// The only candidate is the object in use, so it is skipped and nothing is sent.
	EXPECT_TRUE(received().empty());
}

// Creatures around the player at headings 0 (+z), 90 degrees (+x), 180 and 270.
TEST_F(WorldViewTargetingFixture, cyclingTakesTheNearestWithoutATargetThenGoesAroundThePlayerBothWays)
{
	// Distances 5, 6, 3 and 7, so 82 at distance 3 is the nearest.
	place(80, "object/creature.obt", Vector(0.0f, 0.0f, 5.0f));
	place(81, "object/creature.obt", Vector(6.0f, 0.0f, 0.0f));
	place(82, "object/creature.obt", Vector(0.0f, 0.0f, -3.0f));
	place(83, "object/creature.obt", Vector(-7.0f, 0.0f, 0.0f));
	// Beyond the squared radius of 1000.
	place(84, "object/creature.obt", Vector(0.0f, 0.0f, 40.0f));

	m_window->cycleTarget(false, false);
	std::vector<WireFrame> sent = received();
	ASSERT_EQ(namesOf(sent), std::vector<std::string>({"SetAbilityTarget"}));
	// No current target: the nearest inside the radius is taken.
	EXPECT_EQ(sentTarget(sent, 0), 82u);

	// Target 80, at heading 0.
	answersOf(*m_player).target = 80;
	m_window->cycleTarget(false, false);
	sent = received();
	ASSERT_EQ(sent.size(), 1u);
	// Going forward from heading 0 reaches 81 at 90 degrees.
	EXPECT_EQ(sentTarget(sent, 0), 81u);
	// The second argument reverses the direction: from 80 backwards the next is 83 at 270 degrees.
	m_window->cycleTarget(false, true);
	sent = received();
	ASSERT_EQ(sent.size(), 1u);
	EXPECT_EQ(sentTarget(sent, 0), 83u);
	// Nearest on request, even with a target.
	m_window->cycleTarget(true, false);
	sent = received();
	ASSERT_EQ(sent.size(), 1u);
	// The first argument asks for the nearest, which is 82 even though the player has a target.
	EXPECT_EQ(sentTarget(sent, 0), 82u);

	// The only target is the current one: nothing is sent.
	for (uint32 const id : {81u, 82u, 83u})
		fireDestroy(id, false);
	// 84 lies at 40, and 40 squared is 1600, past the squared radius of 1000, so 80 is the only
	// creature in reach and it is already the target.
	m_window->cycleTarget(false, false);
	EXPECT_TRUE(received().empty());

	// Sends target 0 at once, whatever the answers hold.
	m_window->clearTarget();
	sent = received();
	ASSERT_EQ(namesOf(sent), std::vector<std::string>({"SetAbilityTarget"}));
	EXPECT_EQ(sentTarget(sent, 0), 0u);
}

// ----------------------------------------------------------------------
// The draw commands over a recording renderer.

namespace WorldViewTargetingTestNamespace
{
	// Puts the recording renderer in place before the model is built, so every draw the session
	// makes is recorded.
	class WorldViewDrawCommandsFixture : public WorldViewTargetingFixture
	{
	protected:
		void beforeModel() override
		{
			WorldViewTargetingFixture::beforeModel();
			startRecordingGraphics(m_renderer);
		}

		void TearDown() override
		{
			// Tears down in the reverse of set-up: windows first, then the recording, then the
			// base fixture, the graphics factory and the renderer last.
			WindowManager::removeAllWindows();
			stopRecordingGraphics();
			WorldViewTargetingFixture::TearDown();
			SessionGraphics::setFactory(nullptr);
			m_renderer.reset();
		}

		// The vertex counts of the buffers selected for each draw of the kind.
		std::vector<std::string> vertexCountsBefore(std::string const & drawName) const
		{
			// Remembers the last vertex buffer set and records it for every call whose name begins
			// with drawName; a draw with no buffer before it records an empty string.
			std::vector<std::string> counts;
			std::string last;
			for (std::string const & call : m_renderer->getCalls())
			{
				// rfind with position 0 compares only at the start, so this is a prefix test.
				if (call.rfind("setVertexBuffer", 0) == 0)
					last = call;
				else if (call.rfind(drawName, 0) == 0)
					counts.push_back(last);
			}
			return counts;
		}

		std::unique_ptr<RecordingRenderer> m_renderer;
	};
}

TEST_F(WorldViewDrawCommandsFixture, theTargetLineDrawsTwoCapsAndItsSegmentsAndNothingForANearTarget)
{
	using Command = ClientGameServerWindow::TargetLineDrawCommand;
	Command command(ShaderTemplateList::fetch(CrcString("shader/e_3d_color.sht")), 0.5f, 1.0f, 0.25f);
	EXPECT_STREQ(command.getName(), "targetline");

	// Exactly two cap lengths away: no line.
	command.update(Vector(1.0f, 0.0f, 1.0f), Vector(3.0f, 0.0f, 1.0f));
	// Start and end lie 2 apart, exactly the two caps, leaving nothing between them, so no
	// vertices and no draw.
	EXPECT_EQ(command.getVertexCount(), 0);
	m_renderer->clearCalls();
	command.execute(Graphics::getDrawInterface());
	EXPECT_TRUE(m_renderer->getCalls("drawTriangleList").empty());

	// A middle of 8: two segments of 4, 18 vertices.
	command.update(Vector(1.0f, 0.0f, 1.0f), Vector(11.0f, 0.0f, 1.0f));
	// 10 apart less the two caps leaves 8, split into two segments of 4; six vertices a segment
	// plus six for the caps makes 18.
	EXPECT_EQ(command.getVertexCount(), 18);
	m_renderer->clearCalls();
	command.execute(Graphics::getDrawInterface());
	EXPECT_EQ(vertexCountsBefore("drawTriangleList"), std::vector<std::string>({"setVertexBuffer 18"}));

	// A target far away takes longer segments, never more than the buffer and its 16-bit
	// indices hold.
	command.update(Vector(), Vector(0.0f, 0.0f, 1.0e6f));
	// A million units would take far more segments, so the count stops at cms_maximumSegments
	// segments plus the six cap vertices.
	EXPECT_EQ(command.getVertexCount(), 6 * Command::cms_maximumSegments + 6);
}

TEST_F(WorldViewDrawCommandsFixture, emptyMetricsHistoriesDrawTheirBackgroundsAndFramesAndNoLabel)
{
	// The metrics command over the model's histories while they are still empty.
	ClientGameServerWindow::MetricsDrawCommand command(m_model);
	EXPECT_STREQ(command.getName(), "ClientGameServerWindow::MetricsDrawCommand");
	m_renderer->clearCalls();
	m_renderer->clearDraws();
	command.execute(Graphics::getDrawInterface());
	// Fifty rows and four edges a graph, two vertices a line; no text.
	EXPECT_EQ(vertexCountsBefore("drawLineList"), std::vector<std::string>(4, "setVertexBuffer 108"));
	// No text is drawn, since empty histories have no label.
	EXPECT_TRUE(m_renderer->getDraws().empty());
}

TEST_F(WorldViewDrawCommandsFixture, theMinimapMarksCreaturesAndTheTargetPointingTheirWayAndSkipsOtherTeams)
{
	AssetLoader loader;
	std::string const bytes = GameSettingsFile::make(0, false, {}, 0, {20.0f, 60.0f, 2.0f, 4.0f});
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
	std::shared_ptr<GameSettings> const settings = std::make_shared<GameSettings>(*reader, loader);
	answersOf(*m_player).team = CrcString("blue");
	answersOf(*m_player).target = 91;

	// A creature facing +x, the target, a creature not targetable, a player of another team
	// and a quest giver offering a quest it also completes (the configuration names no marker
	// templates, so the giver only takes the state).
	std::shared_ptr<Object> const creature = place(90, "object/creature.obt", Vector(5.0f, 0.0f, 0.0f));
	// A quarter turn of yaw turns the creature to face +x.
	creature->yaw_o(Math::cms_halfPi);
	place(91, "object/creature.obt", Vector(0.0f, 0.0f, 5.0f));
	place(92, "object/creature.obt", Vector(0.0f, 0.0f, -5.0f));
	// Not targetable as an enemy, so it gets no marker.
	answersOf(*m_model->getObjectById(92)).hostile = false;
	std::shared_ptr<Object> const stranger = place(93, "object/plain.obt", Vector(3.0f, 0.0f, 3.0f), {"PlayerProperty"});
	// A player of team red while the player is on blue, so it is skipped.
	answersOf(*stranger).team = CrcString("red");
	m_data.writeFile(QuestKitFiles::cms_defaultQuestName, QuestKitFiles::makeDefaultQuest());
	m_data.writeFile("quest/hunt.qst", QuestTestKit::makeQuest(QuestTestKit::QuestFile()));
	QuestTestKit::Giver hunter;
	hunter.offered = {"quest/hunt.qst"};
	hunter.completed = {"quest/hunt.qst"};
	m_data.writeFile("object/minimap_giver.obt", QuestTestKit::makeGiverTemplate(hunter));
	QuestTemplateList::install();
	std::shared_ptr<Object> const giver = place(94, "object/minimap_giver.obt", Vector(-3.0f, 0.0f, 0.0f));
	ClientQuestProviderProperty * const provider = ClientQuestProviderProperty::find(*giver);
	ASSERT_TRUE(provider);
	uint32 const hunt = CrcString("quest/hunt.qst").getCrc();
	// The giver offers the hunt; the second list, empty here, holds the active quests.
	provider->updateMarker({hunt}, {});
	ASSERT_TRUE(provider->isOfferingQuest());

	ClientGameServerWindow::MinimapDrawCommand command(settings, m_model);
	m_renderer->clearCalls();
	command.execute(Graphics::getDrawInterface());
	std::vector<GraphicsUtilities::Triangle3d> const & markers = command.getMarkers();
	// Three markers, the other team's player and the untargetable creature left out.
	ASSERT_EQ(markers.size(), 3u);
	// The minimap colour's alpha, raised to at least 64, replaces each marker colour's own.
	uint8 const alpha = std::max<uint8>(m_model->getMinimapColor().getA(), 64);
	auto withAlpha = [alpha](PackedArgb const & color) { return PackedArgb(alpha, color.getR(), color.getG(), color.getB()); };
	// In id order: the creature, the target, the quest giver.
	EXPECT_EQ(markers[0].color, withAlpha(ClientGameConfig::getMinimapColor2()));
	EXPECT_EQ(markers[1].color, withAlpha(ClientGameConfig::getMinimapColor1()));
	EXPECT_EQ(markers[2].color, withAlpha(ClientGameConfig::getMinimapColor7()));
	// The creature's tip lies half a marker length ahead along +x, its base behind.
	EXPECT_NEAR(markers[0].corners[0].x, 7.0f, 1e-4f);
	// The creature is at x = 5: its tip at 7 and its base at 3, each 2 away along the facing, the
	// base's corners 1 to either side.
	EXPECT_NEAR(markers[0].corners[0].z, 0.0f, 1e-4f);
	EXPECT_NEAR(markers[0].corners[1].x, 3.0f, 1e-4f);
	EXPECT_NEAR(std::fabs(markers[0].corners[1].z), 1.0f, 1e-4f);
	// All three markers go out in one triangle list of 9 vertices.
	EXPECT_EQ(vertexCountsBefore("drawTriangleList"), std::vector<std::string>({"setVertexBuffer 9"}));

	// Ready to hand in wins over offering.
	provider->updateMarker({hunt}, {ActiveQuest{QuestTemplateList::fetch(CrcString("quest/hunt.qst")), 3}});
	// With the hunt active and its state 3 the giver is ready to hand in, and the last marker
	// takes colour 8 instead of the offering colour.
	ASSERT_TRUE(provider->isReadyToTurnIn());
	command.execute(Graphics::getDrawInterface());
	EXPECT_EQ(command.getMarkers().back().color, withAlpha(ClientGameConfig::getMinimapColor8()));
}

// ----------------------------------------------------------------------
// The minimap on GL.

namespace WorldViewTargetingTestNamespace
{
	// The square picture's side in pixels.
	int const cs_pictureSize = 64;

	Rgb rgbOf(PackedArgb const & color)
	{
		return Rgb{color.getR(), color.getG(), color.getB()};
	}

	// The session over Mesa's surfaceless context, and a camera 20 above the origin looking
	// straight down with a quarter turn of view: the ground from -20 to 20 fills the picture,
	// +x to the right and +z up.
	class WorldViewMinimapPictureFixture : public WorldViewTargetingFixture
	{
	protected:
		// Starts the GL screen after the base set-up, then builds a world whose camera sits 20
		// above the origin, pitched a quarter turn to look straight down.
		void beforeModel() override
		{
			WorldViewTargetingFixture::beforeModel();
			m_screen.start();
			m_world = std::make_shared<GraphicsWorld>("minimap picture");
			m_camera = std::make_shared<GraphicsWorldCamera>(*m_world);
			m_camera->addToWorld();
			m_camera->setFieldOfView(Math::cms_halfPi, 1.0f);
			Transform transform;
			transform.pitch_l(Math::cms_halfPi);
			transform.setPosition(Vector(0.0f, 20.0f, 0.0f));
			m_camera->setTransform_o2p(transform);
		}

		void TearDown() override
		{
			// Windows go before the camera and world are let go, and the GL screen stops only
			// after the base fixture has torn down.
			WindowManager::removeAllWindows();
			if (m_camera)
				m_camera->removeFromWorld();
			m_camera.reset();
			m_world.reset();
			WorldViewTargetingFixture::TearDown();
			m_screen.stop();
		}

		Picture drawMinimap(ClientGameServerWindow::MinimapDrawCommand & command)
		{
			// A shared pointer whose deleter does nothing, so the render interface can take the
			// command without owning it; the command must outlive the call, which it does, as the
			// draw finishes before this returns.
			std::shared_ptr<ClientGameServerWindow::MinimapDrawCommand> const shared(&command, [](ClientGameServerWindow::MinimapDrawCommand *) {});
			return m_screen.draw([this, &shared](RenderInterface & renderInterface) {
				// Black first, then the camera renders before the minimap command, which draws
				// over it.
				renderInterface.clearViewport(PackedArgb::black);
				m_camera->render(renderInterface);
				renderInterface.executeDrawCommand(shared);
			});
		}

		GlScreen m_screen{cs_pictureSize, cs_pictureSize};
		std::shared_ptr<GraphicsWorld> m_world;
		std::shared_ptr<GraphicsWorldCamera> m_camera;
	};
}

// A creature facing +x at (10, 0): its arrow, in the creature colour, is wide at its base and
// narrow at its tip; the target up the picture is in the target colour; a player of another
// team is not drawn.
TEST_F(WorldViewMinimapPictureFixture, theMinimapShowsArrowsInTheirColoursPointingTheObjectsWay)
{
	AssetLoader loader;
	std::string const bytes = GameSettingsFile::make(0, false, {}, 0, {20.0f, 60.0f, 8.0f, 12.0f});
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
	std::shared_ptr<GameSettings> const settings = std::make_shared<GameSettings>(*reader, loader);
	m_model->setMinimapOpacity(1.0f);
	answersOf(*m_player).team = CrcString("blue");
	answersOf(*m_player).target = 101;
	// The player stands far down the picture, away from every arrow tested.
	m_player->setPosition_p(Vector(0.0f, 0.0f, -18.0f));

	std::shared_ptr<Object> const creature = place(100, "object/creature.obt", Vector(10.0f, 0.0f, 0.0f));
	creature->yaw_o(Math::cms_halfPi);
	place(101, "object/creature.obt", Vector(0.0f, 0.0f, 10.0f));
	std::shared_ptr<Object> const stranger = place(102, "object/plain.obt", Vector(-10.0f, 0.0f, 0.0f), {"PlayerProperty"});
	answersOf(*stranger).team = CrcString("red");

	ClientGameServerWindow::MinimapDrawCommand command(settings, m_model);
	Picture const picture = drawMinimap(command);
	Rgb const black{0, 0, 0};
	Rgb const creatureColour = rgbOf(ClientGameConfig::getMinimapColor2());
	Rgb const targetColour = rgbOf(ClientGameConfig::getMinimapColor1());
	// 1.6 pixels a unit from the centre (32, 32). The base at x = 4 is 8 wide, the tip at 16.
	EXPECT_TRUE(isWithinOneStep(picture.at(45, 32), creatureColour));
	// Two points at x = 41 three pixels either side of the middle row, inside the base's width.
	EXPECT_TRUE(isWithinOneStep(picture.at(41, 29), creatureColour));
	EXPECT_TRUE(isWithinOneStep(picture.at(41, 35), creatureColour));
	EXPECT_TRUE(isWithinOneStep(picture.at(55, 28), black));
	EXPECT_TRUE(isWithinOneStep(picture.at(55, 36), black));
	EXPECT_TRUE(isWithinOneStep(picture.at(35, 32), black));
	// The target, 16 pixels up, points up the picture.
	EXPECT_TRUE(isWithinOneStep(picture.at(32, 17), targetColour));
	// The target at z = 10 sits 16 pixels up from the centre, at row 16.
	EXPECT_TRUE(isWithinOneStep(picture.at(28, 23), targetColour));
	EXPECT_TRUE(isWithinOneStep(picture.at(28, 10), black));
	// Nothing where the stranger stands.
	EXPECT_TRUE(isWithinOneStep(picture.at(16, 32), black));
	// A failure writes the picture out as a file for inspection.
	if (HasFailure())
		picture.writePpm("theMinimapShowsArrowsInTheirColoursPointingTheObjectsWay.ppm");
}

// Friends come from the server's friend list: a friend of the player's team is drawn in the
// friend colour, a friend of another team not at all, a team-mate who is no friend in the
// team-mate colour.
TEST_F(WorldViewMinimapPictureFixture, theMinimapDrawsAFriendOfThePlayersTeamInTheFriendColourAndAFriendOfAnotherTeamNotAtAll)
{
	Rgb const black{0, 0, 0};
	Rgb const friendColour = rgbOf(ClientGameConfig::getMinimapColor4());
	Rgb const teamMateColour = rgbOf(ClientGameConfig::getMinimapColor5());

	AssetLoader loader;
	std::string const bytes = GameSettingsFile::make(0, false, {}, 0, {20.0f, 60.0f, 8.0f, 12.0f});
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
	std::shared_ptr<GameSettings> const settings = std::make_shared<GameSettings>(*reader, loader);
	m_model->setMinimapOpacity(1.0f);
	answersOf(*m_player).team = CrcString("blue");
	m_player->setPosition_p(Vector(0.0f, 0.0f, -18.0f));

	// Other players with the real player property, each of its own character id and of a guild
	// that is not the player's; all face +z.
	writePlayerTemplate("object/other_player.obt", {});
	// Creates a player with the real player property whose 16 character id bytes all equal idByte,
	// of guild "Rovers" and the given team, and returns that character id for the friend list.
	auto const otherPlayer = [this](uint32 const id, uint8 const idByte, char const * const team, Vector const & position) {
		PlayerBaselines baselines;
		std::fill(std::begin(baselines.characterId), std::end(baselines.characterId), idByte);
		baselines.guildName = "Rovers";
		std::shared_ptr<Object> const object = fireCreate(id, "object/other_player.obt", SessionTestKitNamespace::playerBaselinesFor({}, baselines));
		EXPECT_TRUE(object);
		object->setPosition_p(position);
		answersOf(*object).team = CrcString(team);
		return UniqueId::fromBytes(baselines.characterId);
	};
	UniqueId const friendInTeam = otherPlayer(110, 0x51, "blue", Vector(10.0f, 0.0f, 0.0f));
	UniqueId const friendElsewhere = otherPlayer(111, 0x52, "red", Vector(-10.0f, 0.0f, 0.0f));
	otherPlayer(112, 0x53, "blue", Vector(0.0f, 0.0f, 10.0f));

	// Both friends arrive through the zone connection.
	for (UniqueId const & id : {friendInTeam, friendElsewhere})
	{
		// The friend count before the message, so the wait below ends when exactly one entry has
		// arrived.
		size_t const before = m_model->getSocialManager()->getFriends().size();
		std::string const entry = WireBuilder().raw(std::string(reinterpret_cast<char const *>(id.getBytes()), 16)).str("Friend").u8(0).u8(5).u8(0).bytes();
		serverSends("FriendListAdd", entry, [this, before] { return m_model->getSocialManager()->getFriends().size() == before + 1; });
	}

	ClientGameServerWindow::MinimapDrawCommand command(settings, m_model);
	Picture const picture = drawMinimap(command);
	// 1.6 pixels a unit from the centre (32, 32); each arrow's middle lies 2 units behind its
	// position.
	EXPECT_TRUE(isWithinOneStep(picture.at(48, 35), friendColour));
	// The red friend at x = -10 would be at column 16; nothing is drawn there.
	EXPECT_TRUE(isWithinOneStep(picture.at(16, 35), black));
	// The blue team-mate at z = 10 is 16 pixels above the centre; its middle lies 2 units behind,
	// down the picture, 3.2 pixels, which puts it at row 19.
	EXPECT_TRUE(isWithinOneStep(picture.at(32, 19), teamMateColour));
	if (HasFailure())
		picture.writePpm("theMinimapDrawsAFriendOfThePlayersTeamInTheFriendColourAndAFriendOfAnotherTeamNotAtAll.ppm");
}
