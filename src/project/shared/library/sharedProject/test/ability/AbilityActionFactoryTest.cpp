// The ability action factory: its registry and the editor's choices in the set-up's order,
// its fatal reports, the editor form of action lists, and performing a list of actions.
#include "AbilityActionTestKit.h"

#include "shared/ability/AbilityEvents.h"

#include "shared/data/DataEncoder.h"
#include "shared/event/EventContext.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"

#include "testSupport/DataEncoderText.h"

using namespace AbilityActionTestKit;

namespace AbilityActionFactoryTestNamespace
{
	// The factory's registered names in its own order, as plain strings for comparison.
	std::vector<std::string> names()
	{
		std::vector<std::string> result;
		for (CrcString const & name : AbilityActionFactory::getNames())
			result.push_back(name.getStdString());
		return result;
	}

	// The kind name of each action, with "none" for an empty pointer, so that a list can be
	// compared in order.
	std::vector<std::string> kindsOf(AbilityAction::List const & actions)
	{
		std::vector<std::string> result;
		for (std::shared_ptr<AbilityAction const> const & action : actions)
			result.push_back(action ? action->getName() : "none");
		return result;
	}

	// Notes the positions of "SetRevivePositionEvent" on an object.
	class RevivePositions
	{
	public:
		// Subscribes on construction and unsubscribes in the destructor, so the notes last exactly
		// as long as this object; copying is deleted because the subscription is tied to this
		// address.
		explicit RevivePositions(Object & object) :
			m_object(object)
		{
			SetRevivePositionEvent::get().subscribe(m_object, this, &RevivePositions::onSet);
		}

		~RevivePositions()
		{
			SetRevivePositionEvent::get().unsubscribe(m_object, this, &RevivePositions::onSet);
		}

		RevivePositions(RevivePositions const &) = delete;
		RevivePositions & operator=(RevivePositions const &) = delete;

		std::vector<Vector> positions;

	private:
		void onSet(Vector const & position) { positions.push_back(position); }

		Object & m_object;
	};

	class AbilityActionFactoryTest : public ::testing::Test
	{
	protected:
		// installEngine leaves the ability action factory uninstalled; each test installs the
		// factory and its kinds itself.
		void SetUp() override
		{
			m_kit.installEngine();
		}

		void TearDown() override
		{
			// Unregisters whatever the test installed; in a test that already ran the chain, it
			// finds nothing left.
			ExitChain::run();
		}

		// Declared before m_kit, so it is constructed first and destroyed last, around everything
		// the kit sets up; its warnings() gathers the reported warnings.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace AbilityActionFactoryTestNamespace;

TEST_F(AbilityActionFactoryTest, theEditorsChoicesAreTheClassNamesSortedAndUseObjectComesInLast)
{
	// installSetUpKinds registers ten kinds in alphabetical order; the later install of UseObject
	// is appended rather than sorted in.
	installSetUpKinds();
	EXPECT_EQ(names(), (std::vector<std::string>{"ComboAbilityAction", "HealthDamageAbilityAction", "HealthHealAbilityAction", "ManaDamageAbilityAction",
		"ManaHealAbilityAction", "MoveToAbilityAction", "PushAbilityAction", "SetRevivePositionAbilityAction", "SpawnObjectAbilityAction", "TauntAbilityAction"}));

	// A "USEA" form read before its kind registers is the factory's report.
	DataFileBuilder use;
	addDataless(use, "USEA");
	EXPECT_FATAL(readAction(use), "AbilityActionFactory: found file ability/test.abt with unknown tag binding USEA");
	EXPECT_FALSE(AbilityActionFactory::createByName("UseObjectAbilityAction"));

	UseObjectAbilityAction::install();
	// Ten set-up kinds plus UseObject make 11.
	EXPECT_EQ(names().size(), 11u);
	EXPECT_EQ(names().back(), "UseObjectAbilityAction");
	std::shared_ptr<AbilityAction const> const read = readAction(use);
	ASSERT_TRUE(read);
	EXPECT_STREQ(read->getName(), "UseObjectAbilityAction");

	// The ExitChain unregisters every kind, last first, then removes the factory.
	ExitChain::run();
	EXPECT_TRUE(names().empty());
	// After the chain has run, reading and creating report the missing factory rather than the
	// unknown tag.
	EXPECT_FATAL(readAction(use), "AbilityActionFactory not installed");
	EXPECT_FATAL(AbilityActionFactory::createByTag(makeTag("USEA")), "AbilityActionFactory not installed");
}

TEST_F(AbilityActionFactoryTest, misuseOfTheRegistryIsFatalButAnUnknownNameIsNot)
{
	DataFileBuilder taunt;
	addDataless(taunt, "TAUN");
	// Without installSetUpKinds the factory itself is missing, so both paths report that first.
	EXPECT_FATAL(readAction(taunt), "AbilityActionFactory not installed");
	EXPECT_FATAL(AbilityActionFactory::createByTag(makeTag("TAUN")), "AbilityActionFactory not installed");

	AbilityActionFactory::install();
	TauntAbilityAction::install();
	// A second install of the same kind is fatal rather than replacing the first.
	EXPECT_FATAL(TauntAbilityAction::install(), "AbilityActionFactory: Tag TAUN is already bound");
	EXPECT_FATAL(AbilityActionFactory::registerAbilityAction(makeTag("NULL"), "NullAbilityAction", &AbilityAction::defaultCreate<TauntAbilityAction>, nullptr), "createFunction is null");
	EXPECT_FATAL(AbilityActionFactory::unregisterAbilityAction(makeTag("ZZZZ")), "AbilityActionFactory: Tag ZZZZ is not bound");
	// An unbound tag is fatal for createByTag, whereas createByName below only returns an empty
	// pointer, even for the empty name, and warns nothing.
	EXPECT_FATAL(AbilityActionFactory::createByTag(makeTag("ZZZZ")), "AbilityActionFactory: unknown tag binding ZZZZ");
	EXPECT_FALSE(AbilityActionFactory::createByName("NoSuchAbilityAction"));
	EXPECT_FALSE(AbilityActionFactory::createByName(""));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(AbilityActionFactoryTest, aListsEditorFormIsRebuiltFromItsElementsOnlyWhenThereIsOne)
{
	installSetUpKinds();
	std::shared_ptr<AbilityAction const> const taunt = AbilityActionFactory::createByTag(makeTag("TAUN"));
	std::shared_ptr<AbilityAction const> const push = AbilityActionFactory::createByTag(makeTag("PUSA"));

	DataEncoder encoder;
	// The empty pointer is not encoded: the list holds two elements, and organize offers only move
	// down on the first and only move up on the last.
	AbilityActionFactory::encodeAbilityActions("Add AbilityAction", {taunt, nullptr, push}, encoder);
	std::string const choices = "selection[ComboAbilityAction,HealthDamageAbilityAction,HealthHealAbilityAction,ManaDamageAbilityAction,ManaHealAbilityAction,"
		"MoveToAbilityAction,PushAbilityAction,SetRevivePositionAbilityAction,SpawnObjectAbilityAction,TauntAbilityAction]=";
	EXPECT_EQ(DataEncoderText::describe(encoder), "Add AbilityAction(s)=list 2\n  template:\n    Add AbilityAction=" + choices + "<none>\n"
		"  element:\n    Add AbilityAction=" + choices + "TauntAbilityAction\n    organize=selection[<none>,<move down>]=<none>\n"
		"  element:\n    Add AbilityAction=" + choices + "PushAbilityAction\n    caster forward speed=float 0\n    caster to target speed=float 10\n"
		"    face caster=boolean false\n    organize=selection[<none>,<move up>]=<none>\n");

	// Decoded in order into new actions.
	AbilityAction::List actions;
	// The label gets "(s)" appended to find its list, matching the encoder's "Add
	// AbilityAction(s)" key.
	AbilityActionFactory::decodeAbilityActions("Add AbilityAction", actions, encoder);
	EXPECT_EQ(kindsOf(actions), (std::vector<std::string>{"TauntAbilityAction", "PushAbilityAction"}));

	// Without the label's list, the list stays.
	AbilityAction::List const kept = {push};
	// The list already holds push, so an unchanged result shows that the decode touched nothing.
	actions = kept;
	AbilityActionFactory::decodeAbilityActions("Remove AbilityAction", actions, encoder);
	EXPECT_EQ(actions, kept);

	// An element naming no kind is dropped; an empty list empties.
	DataEncoder pattern;
	pattern.setStringSelection("AbilityAction", AbilityActionFactory::getNames(), CrcString());
	DataEncoder unknown;
	unknown.setStringSelection("AbilityAction", {CrcString("RetiredAbilityAction")}, CrcString("RetiredAbilityAction"));
	DataEncoder known;
	known.setStringSelection("AbilityAction", AbilityActionFactory::getNames(), CrcString("SetRevivePositionAbilityAction"));
	DataEncoder mixed;
	mixed.setList("AbilityAction(s)", pattern, {unknown, known});
	actions = kept;
	AbilityActionFactory::decodeAbilityActions("AbilityAction", actions, mixed);
	// The earlier push is gone: decoding replaces the whole list and keeps only the elements whose
	// name resolves.
	EXPECT_EQ(kindsOf(actions), (std::vector<std::string>{"SetRevivePositionAbilityAction"}));
	DataEncoder empty;
	empty.setList("AbilityAction(s)", pattern, {});
	AbilityActionFactory::decodeAbilityActions("AbilityAction", actions, empty);
	EXPECT_TRUE(actions.empty());
}

TEST_F(AbilityActionFactoryTest, performingAListSkipsEmptyPointersAndOnlyTheRevivePositionActs)
{
	installSetUpKinds();
	UseObjectAbilityAction::install();
	std::shared_ptr<Object> const caster = std::make_shared<Object>();
	caster->setPosition_p(Vector(4.0f, 0.5f, -3.0f));
	std::shared_ptr<Object> const target = std::make_shared<Object>();
	RevivePositions revive(*target);
	RevivePositions casterRevive(*caster);

	// An empty list performs nothing and must not fail.
	AbilityAction::performActions({}, *caster, *target);
	AbilityAction::List actions;
	// One action of each of the 11 kinds, each followed by an empty pointer that performActions
	// must skip.
	for (CrcString const & name : AbilityActionFactory::getNames())
	{
		actions.push_back(AbilityActionFactory::createByName(name.getStdString()));
		actions.push_back(nullptr);
	}
	// A second revive-position action, made by tag, so the target should hear the event twice.
	actions.push_back(AbilityActionFactory::createByTag(makeTag("SRVP")));
	AbilityAction::performActions(actions, *caster, *target);
	ASSERT_EQ(revive.positions.size(), 2u);
	for (Vector const & position : revive.positions)
	{
		// Both positions are the caster's, set at the top of the test.
		EXPECT_EQ(position.x, 4.0f);
		EXPECT_EQ(position.y, 0.5f);
		EXPECT_EQ(position.z, -3.0f);
	}
	// The caster hears no revive-position event.
	EXPECT_TRUE(casterRevive.positions.empty());

	// A target without an event context is left alone.
	Object bare;
	// Performing on an object without an event context neither fails nor creates one.
	AbilityAction::performActions(actions, *caster, bare);
	EXPECT_FALSE(bare.getEventContext());
}
