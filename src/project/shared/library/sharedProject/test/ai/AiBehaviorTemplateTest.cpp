// The six behaviour kinds: every version each reads, from forms laid out by hand, written back
// in the newest; their validation against a graph's abilities and timers with every text
// exact; their editor fields and the round trip through them; the factory and status names.
#include "AiBehaviorGraphTestKit.h"

#include "shared/ai/behavior/AiBehaviorStatus.h"
#include "shared/ai/behavior/AiBehaviorTemplateFactory.h"
#include "shared/ai/behavior/AttackAiBehaviorTemplate.h"
#include "shared/ai/behavior/ChaseAiBehaviorTemplate.h"
#include "shared/ai/behavior/FleePlayersAiBehaviorTemplate.h"
#include "shared/ai/behavior/MoveToHardpointAiBehaviorTemplate.h"
#include "shared/ai/behavior/WanderAiBehaviorTemplate.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"

#include "testSupport/DataEncoderText.h"

#include <cmath>
#include <limits>
#include <sstream>

using namespace AiBehaviorGraphTestKit;

namespace AiBehaviorTemplateTestNamespace
{
	// Every comparison with NaN is false, so the range checks below must each reject it.
	float const cs_nan = std::numeric_limits<float>::quiet_NaN();

	// Gives these tests their own fixture name over the shared fixture.
	typedef AiBehaviorGraphTest AiBehaviorTemplateTest;

	// The "0000" attack form: three values without names and no waits.
	DataFileBuilder attackOld(std::string const & ability, std::string const & timer, float const chance)
	{
		DataFileBuilder tree;
		tree.form("ATAK").form("0000").chunk("DATA").str(ability).str(timer).f32(chance).end().end().end();
		return tree;
	}

	// Chase versions are chunks directly under "CHAS". The "0000" chunk has no minimum, which
	// reads as 0.
	DataFileBuilder chaseOld(float const time, float const maximum, float const separation)
	{
		DataFileBuilder tree;
		tree.form("CHAS").chunk("0000").f32(time).f32(maximum).f32(separation).end().end();
		return tree;
	}

	DataFileBuilder chaseForm(float const time, float const minimum, float const maximum, float const separation)
	{
		DataFileBuilder tree;
		tree.form("CHAS").chunk("0001").f32(time, "chaseTime").f32(minimum, "chaseCloseDistanceMinimum").f32(maximum, "chaseCloseDistanceMaximum").f32(separation, "separationDistance").end().end();
		return tree;
	}

	// The "0000" flee form has no clear-target flag, which reads as false.
	DataFileBuilder fleeOld(std::string const & timer, float const distance, float const interval, float const maximum)
	{
		DataFileBuilder tree;
		tree.form("FLEE").form("0000").chunk("DATA").str(timer).f32(distance).f32(interval).f32(maximum).end().end().end();
		return tree;
	}

	DataFileBuilder fleeForm(std::string const & timer, float const distance, float const interval, float const maximum, bool const clear)
	{
		DataFileBuilder tree;
		tree.form("FLEE").form("0001").chunk("DATA").str(timer, "Flee Timer").f32(distance, "Flee Distance").f32(interval, "Update Interval").f32(maximum, "Maximum Flee Time").i8(clear ? 1 : 0, "Clear Target").end().end().end();
		return tree;
	}

	// The "0000" hardpoint form has no success range, which reads as 0.1.
	DataFileBuilder hardpointOld(std::string const & name)
	{
		DataFileBuilder tree;
		tree.form("MTHP").form("0000").chunk("DATA").str(name).end().end().end();
		return tree;
	}

	DataFileBuilder hardpointForm(std::string const & name, float const range)
	{
		DataFileBuilder tree;
		tree.form("MTHP").form("0001").chunk("DATA").str(name, "Hardpoint Name").f32(range, "Success Range").end().end().end();
		return tree;
	}

	// The reader is opened under a fixed name, which is the one fatal texts report, and the
	// factory builds whichever kind the form describes.
	std::shared_ptr<AiBehaviorTemplate const> read(DataFileBuilder const & tree, bool const xml = false)
	{
		std::string const bytes = xml ? tree.toXml() : tree.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("aibehaviorgraph/kinds.abg", bytes.data(), static_cast<int32>(bytes.size()));
		// bytes is still in scope while the factory reads, because the behaviour is created before
		// this function returns.
		return AiBehaviorTemplateFactory::create(*reader);
	}

	DataFileBuilder written(AiBehaviorTemplate const & behavior)
	{
		DataFileBuilderWriter writer;
		behavior.write(writer);
		return writer.getTree();
	}

	// Every member, by the kind.
	std::string describe(AiBehaviorTemplate const & behavior)
	{
		// Starts with the type name and then appends the members of the one kind the object casts
		// to, separated by spaces. Timers are in brackets, so an empty timer shows as "[]", and
		// idle shows only its name. For example, attackOld("ability/a.abt", "t", 0.5f) gives
		// "AttackAiBehaviorTemplate ability/a.abt [t] 0.5 0 0".
		std::ostringstream out;
		out << behavior.getTypeName();
		// Floats print in the stream's default format, so 1.0f shows as "1" and 0.25f as "0.25";
		// the flee getClearTarget prints as 0 or 1.
		if (auto const attack = dynamic_cast<AttackAiBehaviorTemplate const *>(&behavior))
			out << " " << attack->getAbility().getStdString() << " [" << attack->getAttackTimer().getStdString() << "] " << attack->getAttackChance() << " " << attack->getPreCastWait() << " " << attack->getPostCastWait();
		if (auto const chase = dynamic_cast<ChaseAiBehaviorTemplate const *>(&behavior))
			out << " " << chase->getChaseTime() << " " << chase->getChaseCloseDistanceMinimum() << " " << chase->getChaseCloseDistanceMaximum() << " " << chase->getSeparationDistance();
		if (auto const flee = dynamic_cast<FleePlayersAiBehaviorTemplate const *>(&behavior))
			out << " [" << flee->getFleeTimer().getStdString() << "] " << flee->getFleeDistance() << " " << flee->getUpdateInterval() << " " << flee->getMaximumFleeTime() << " " << flee->getClearTarget();
		if (auto const hardpoint = dynamic_cast<MoveToHardpointAiBehaviorTemplate const *>(&behavior))
			out << " " << hardpoint->getHardpointName().getStdString() << " " << hardpoint->getSuccessRange();
		if (auto const wander = dynamic_cast<WanderAiBehaviorTemplate const *>(&behavior))
			out << " " << wander->getWanderRadius() << " " << wander->getWanderTime();
		return out.str();
	}

	// The graph the behaviours are validated and edited against.
	Graph ownerGraph(Texts const & abilities)
	{
		Graph graph;
		graph.abilities = abilities;
		// The timers are given out of order; the editor lists them sorted with an empty choice
		// first, as "[,alpha,zeta]".
		graph.timers = {{"zeta", 1.0f}, {"alpha", 2.0f}};
		return graph;
	}
}

using namespace AiBehaviorTemplateTestNamespace;

// Each case is read from IFF and from XML. Its members must match, its newest form must be written
// back exactly in both encodings, and the kind made by its type name must carry the same tag.
TEST_F(AiBehaviorTemplateTest, everyKindReadsEachOfItsVersionsAndWritesItsNewest)
{
	struct Case
	{
		char const * what;
		DataFileBuilder form;
		std::string members;
		DataFileBuilder newest;
	};
	// The older versions fill in what they lack: attack 0000 gets zero waits, chase 0000 a minimum
	// of 0, flee 0000 a clear flag of 0 and hardpoint 0000 a range of 0.1.
	Case const cases[] = {
		{"attack 0000", attackOld("ability/a.abt", "t", 0.5f), "AttackAiBehaviorTemplate ability/a.abt [t] 0.5 0 0", attackForm("ability/a.abt", "t", 0.5f)},
		{"attack 0001", attackForm("ability/a.abt", "", 1.0f, 0.25f, 1.5f), "AttackAiBehaviorTemplate ability/a.abt [] 1 0.25 1.5", attackForm("ability/a.abt", "", 1.0f, 0.25f, 1.5f)},
		{"chase 0000", chaseOld(2.0f, 5.0f, 1.0f), "ChaseAiBehaviorTemplate 2 0 5 1", chaseForm(2.0f, 0.0f, 5.0f, 1.0f)},
		{"chase 0001", chaseForm(2.0f, 1.0f, 5.0f, 0.5f), "ChaseAiBehaviorTemplate 2 1 5 0.5", chaseForm(2.0f, 1.0f, 5.0f, 0.5f)},
		{"flee 0000", fleeOld("run", 10.0f, 0.25f, 8.0f), "FleePlayersAiBehaviorTemplate [run] 10 0.25 8 0", fleeForm("run", 10.0f, 0.25f, 8.0f, false)},
		{"flee 0001", fleeForm("", 3.0f, 0.5f, 0.0f, true), "FleePlayersAiBehaviorTemplate [] 3 0.5 0 1", fleeForm("", 3.0f, 0.5f, 0.0f, true)},
		{"idle 0000", idleForm(), "IdleAiBehaviorTemplate", idleForm()},
		{"move to hardpoint 0000", hardpointOld("hp_door"), "MoveToHardpointAiBehaviorTemplate hp_door 0.1", hardpointForm("hp_door", 0.1f)},
		{"move to hardpoint 0001", hardpointForm("hp_gate", 2.0f), "MoveToHardpointAiBehaviorTemplate hp_gate 2", hardpointForm("hp_gate", 2.0f)},
		{"wander 0000", wanderForm(3.0f, 4.0f), "WanderAiBehaviorTemplate 3 4", wanderForm(3.0f, 4.0f)},
	};
	for (Case const & c : cases)
		for (bool const xml : {false, true})
		{
			SCOPED_TRACE(std::string(c.what) + (xml ? " xml" : " iff"));
			std::shared_ptr<AiBehaviorTemplate const> const behavior = read(c.form, xml);
			// A null behaviour ends the whole test here, so the later cases are not checked.
			ASSERT_TRUE(behavior);
			EXPECT_EQ(describe(*behavior), c.members);
			EXPECT_EQ(written(*behavior).toIff(), c.newest.toIff());
			EXPECT_EQ(written(*behavior).toXml(), c.newest.toXml());
			// createByName must find the kind by the name the behaviour reports; a null result
			// here would be dereferenced.
			EXPECT_EQ(AiBehaviorTemplateFactory::createByName(behavior->getTypeName())->getTag(), behavior->getTag());
		}
}

TEST_F(AiBehaviorTemplateTest, theFactoryMakesEveryKindByTagAndNameWithItsInitialValues)
{
	std::vector<std::string> names;
	for (CrcString const & name : AiBehaviorTemplateFactory::getNames())
		names.push_back(name.getStdString());
	// The names are expected in exactly this order.
	EXPECT_EQ(names, (Texts{"AttackAiBehaviorTemplate", "ChaseAiBehaviorTemplate", "FleePlayersAiBehaviorTemplate", "IdleAiBehaviorTemplate", "MoveToHardpointAiBehaviorTemplate", "WanderAiBehaviorTemplate"}));
	// Two spaces show an empty ability or hardpoint name. Chase defaults to a time and maximum of
	// 1, flee to an interval of 0.5, and hardpoint to a range of 0.1.
	std::pair<char const *, char const *> const defaults[] = {
		{"ATAK", "AttackAiBehaviorTemplate  [] 0 0 0"},
		{"CHAS", "ChaseAiBehaviorTemplate 1 0 1 0"},
		{"FLEE", "FleePlayersAiBehaviorTemplate [] 0 0.5 0 0"},
		{"IDLE", "IdleAiBehaviorTemplate"},
		{"MTHP", "MoveToHardpointAiBehaviorTemplate  0.1"},
		{"WAND", "WanderAiBehaviorTemplate 0 0"},
	};
	for (auto const & [tag, members] : defaults)
	{
		SCOPED_TRACE(tag);
		std::shared_ptr<AiBehaviorTemplate> const made = AiBehaviorTemplateFactory::createByTag(tagFromText(tag));
		ASSERT_TRUE(made);
		EXPECT_EQ(describe(*made), members);
		// Making the kind by name must give the same initial values as making it by tag.
		EXPECT_EQ(describe(*AiBehaviorTemplateFactory::createByName(made->getTypeName())), members);
	}
	// An unknown name gives a null pointer, not a fatal error.
	EXPECT_FALSE(AiBehaviorTemplateFactory::createByName("NoSuchAiBehaviorTemplate"));

	// There are five status names; only three are checked by text.
	EXPECT_EQ(AiBehaviorStatus::getNames().size(), 5u);
	EXPECT_EQ(AiBehaviorStatus::getName(AiBehaviorStatus::S_invalid).getStdString(), "Invalid");
	EXPECT_EQ(AiBehaviorStatus::getName(AiBehaviorStatus::S_succeeded).getStdString(), "Succeeded");
	EXPECT_EQ(AiBehaviorStatus::getName(AiBehaviorStatus::S_inactive).getStdString(), "Inactive");
}

// A plain TEST with no fixture, so nothing installs the factory for it.
TEST(AiBehaviorTemplateFactory, usingTheFactoryBeforeItsInstallIsFatalAndRemovingItForgetsTheKinds)
{
	// The handler is set up first so that EXPECT_FATAL sees the fatal texts of the calls below.
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	kit.installEngine();
	// Before install, both creating a kind and registering one fail with "not installed".
	EXPECT_FATAL(AiBehaviorTemplateFactory::createByTag(makeTag("IDLE")), "not installed");
	EXPECT_FATAL(AiBehaviorTemplateFactory::registerAiBehaviorTemplate(makeTag("ATAK"), "AttackAiBehaviorTemplate", &AiBehaviorTemplate::defaultCreate<AttackAiBehaviorTemplate>, &AiBehaviorTemplate::fileCreate<AttackAiBehaviorTemplate>), "not installed");
	AiBehaviorTemplateFactory::install();
	// Only Wander registers here, so exactly one name is listed.
	WanderAiBehaviorTemplate::install();
	EXPECT_TRUE(AiBehaviorTemplateFactory::createByTag(makeTag("WAND")));
	EXPECT_EQ(AiBehaviorTemplateFactory::getNames().size(), 1u);
	// After the exit chain, getNames returns an empty list instead of failing, but creating by
	// name is fatal again.
	ExitChain::run();
	EXPECT_TRUE(AiBehaviorTemplateFactory::getNames().empty());
	EXPECT_FATAL(AiBehaviorTemplateFactory::createByName("WanderAiBehaviorTemplate"), "not installed");
}

TEST_F(AiBehaviorTemplateTest, validationWarnsWithTheExactTextsAgainstTheOwningGraph)
{
	// The only ability this owner knows is "ability/a.abt"; its timers are "zeta" and "alpha".
	std::shared_ptr<AiBehaviorGraphTemplate const> const graph = fetch("aibehaviorgraph/owner.abg", ownerGraph({"ability/a.abt"}));
	// This owner lists an empty ability name, so an attack with no ability passes against it.
	std::shared_ptr<AiBehaviorGraphTemplate const> const allowsEmpty = fetch("aibehaviorgraph/empty.abg", ownerGraph({""}));
	struct Case
	{
		char const * what;
		DataFileBuilder form;
		std::shared_ptr<AiBehaviorGraphTemplate const> owner;
		Texts warnings;
	};
	// The name handed to validate, which heads each warning.
	std::string const g = "G";
	// The attack chance must lie in (0, 1]: 1 passes, while 0, 1.5 and NaN warn. An empty timer is
	// never reported, but with no owner every ability and timer is unknown. Chase warnings use
	// their own prefix with two spaces; a chase minimum equal to its maximum passes, but one above
	// it warns. Flee accepts an interval of 0 and a negative maximum time. Wander warns on a
	// radius of 0 but accepts a time of 0.
	Case const cases[] = {
		{"attack chance 1", attackForm("ability/a.abt", "zeta", 1.0f), graph, {}},
		{"attack chance 0", attackForm("ability/a.abt", "", 0.0f), graph, {"G: Attack chance should be greater than zero and no greater than one"}},
		{"attack chance above 1", attackForm("ability/a.abt", "", 1.5f), graph, {"G: Attack chance should be greater than zero and no greater than one"}},
		{"empty ability", attackForm("", "", 0.5f), graph, {"G: Attack behavior specifies ability template [] that does not exist in this context"}},
		{"empty ability allowed", attackForm("", "", 0.5f), allowsEmpty, {}},
		{"unknown timer", attackForm("ability/a.abt", "omega", 0.5f), graph, {"G: Attack behavior specifies attack timer [omega] that does not exist in this context"}},
		{"no owner", attackForm("ability/a.abt", "zeta", 0.5f), nullptr,
			{"G: Attack behavior specifies ability template [ability/a.abt] that does not exist in this context", "G: Attack behavior specifies attack timer [zeta] that does not exist in this context"}},
		{"attack NaN and negative waits", attackForm("ability/a.abt", "", cs_nan, cs_nan, -1.0f), graph,
			{"G: Attack chance should be greater than zero and no greater than one", "G: Attack behavior Pre-Cast Wait must be zero or greater", "G: Attack behavior Post-Cast Wait must be zero or greater"}},
		{"chase minimum equal to maximum", chaseForm(1.0f, 2.0f, 2.0f, 0.0f), graph, {}},
		{"chase all wrong", chaseForm(-1.0f, -1.0f, 0.0f, -1.0f), graph,
			{"ChaseAiBehaviorTemplate::validate(G):  chaseTime must be zero or greater", "ChaseAiBehaviorTemplate::validate(G):  chaseCloseDistanceMinimum should be non-negative",
				"ChaseAiBehaviorTemplate::validate(G):  chaseCloseDistanceMaximum should be greater than zero", "ChaseAiBehaviorTemplate::validate(G):  separationDistance should be zero or greater"}},
		{"chase NaN and minimum above maximum", chaseForm(cs_nan, 3.0f, 2.0f, cs_nan), graph,
			{"ChaseAiBehaviorTemplate::validate(G):  chaseTime must be zero or greater", "ChaseAiBehaviorTemplate::validate(G):  chaseCloseDistanceMinimum should be less than chaseCloseDistanceMaximum",
				"ChaseAiBehaviorTemplate::validate(G):  separationDistance should be zero or greater"}},
		{"flee", fleeForm("alpha", 1.0f, 0.0f, -5.0f, false), graph, {}},
		{"flee all wrong", fleeForm("omega", 0.0f, -1.0f, 0.0f, true), graph,
			{"G: FleePlayers behavior specifies flee timer [omega] that does not exist in this context", "G: Flee distance must be greater than 0", "G: Update Interval must be greater than or equal to 0"}},
		{"flee NaN", fleeForm("", cs_nan, cs_nan, 0.0f, false), graph, {"G: Flee distance must be greater than 0", "G: Update Interval must be greater than or equal to 0"}},
		{"idle", idleForm(), nullptr, {}},
		{"hardpoint", hardpointForm("", 0.1f), nullptr, {}},
		{"hardpoint range 0", hardpointForm("hp", 0.0f), graph, {"G: MoveToHardpoint behavior Success Range must be greater than 0"}},
		{"hardpoint range NaN", hardpointForm("hp", cs_nan), graph, {"G: MoveToHardpoint behavior Success Range must be greater than 0"}},
		{"wander", wanderForm(1.0f, 0.0f), graph, {}},
		{"wander all wrong", wanderForm(0.0f, -1.0f), graph, {"G has a non-positive wander radius", "G has a negative wander time"}},
		{"wander NaN", wanderForm(cs_nan, cs_nan), graph, {"G has a non-positive wander radius", "G has a negative wander time"}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.what);
		// Only IFF is read here. The owner may be null; warnings raised by validate are collected
		// by the fixture's handler.
		read(c.form)->validate(CrcString(g), c.owner);
		// warnings() takes what has been collected, so each case sees only its own warnings.
		EXPECT_EQ(warnings(), c.warnings);
	}
}

TEST_F(AiBehaviorTemplateTest, theEditorFieldsOfferTheGraphsNamesAndDecodeBackToTheSameValues)
{
	// The abilities are given as b then a and are offered in that order, while the timers are
	// offered sorted.
	std::shared_ptr<AiBehaviorGraphTemplate const> const graph = fetch("aibehaviorgraph/owner.abg", ownerGraph({"ability/b.abt", "ability/a.abt"}));
	struct Case
	{
		DataFileBuilder form;
		std::string fields;
	};
	Case const cases[] = {
		{attackForm("ability/a.abt", "zeta", 0.5f, 0.25f, 2.0f),
			"Ability=selection[ability/b.abt,ability/a.abt]=ability/a.abt\nAttack Timer=selection[,alpha,zeta]=zeta\nAttack Chance=float 0.5\nPre-Cast Wait=float 0.25\nPost-Cast Wait=float 2\n"},
		{chaseForm(2.0f, 1.0f, 5.0f, 0.5f), "chaseTime=float 2\nchaseCloseDistanceMinimum=float 1\nchaseCloseDistanceMaximum=float 5\nseparationDistance=float 0.5\n"},
		{fleeForm("", 3.0f, 0.5f, 7.0f, true), "Flee Timer=selection[,alpha,zeta]=\nFlee Distance=float 3\nUpdate Interval=float 0.5\nMaximum Flee Time=float 7\nClear Target=boolean true\n"},
		{idleForm(), ""},
		{hardpointForm("hp_gate", 2.0f), "Hardpoint Name=string hp_gate\nSuccess Range=float 2\n"},
		{wanderForm(3.0f, 4.0f), "Wander Radius=float 3\nWander Time=float 4\n"},
	};
	for (Case const & c : cases)
	{
		std::shared_ptr<AiBehaviorTemplate const> const behavior = read(c.form);
		SCOPED_TRACE(behavior->getTypeName());
		DataEncoder encoder;
		// Encoding against the graph turns the ability and the timer into selections drawn from
		// the graph's names.
		behavior->encodeData(encoder, graph);
		EXPECT_EQ(DataEncoderText::describe(encoder), c.fields);

		// A default kind made by tag must be restored by decoding to exactly the form that was
		// read.
		std::shared_ptr<AiBehaviorTemplate> const decoded = AiBehaviorTemplateFactory::createByTag(behavior->getTag());
		decoded->decodeData(encoder);
		EXPECT_EQ(written(*decoded).toIff(), written(*behavior).toIff());

		// A field the encoder lacks leaves its member alone.
		std::shared_ptr<AiBehaviorTemplate> const kept = std::const_pointer_cast<AiBehaviorTemplate>(read(c.form));
		kept->decodeData(DataEncoder());
		EXPECT_EQ(written(*kept).toIff(), written(*behavior).toIff());
	}

	// Without an owner there is nothing to choose from but the empty timer, and a name that
	// is no choice is not selected.
	DataEncoder encoder;
	read(attackForm("ability/a.abt", "zeta", 0.5f))->encodeData(encoder, nullptr);
	EXPECT_EQ(DataEncoderText::describe(encoder).substr(0, 59), "Ability=selection[]=<none>\nAttack Timer=selection[]=<none>\n");
}
