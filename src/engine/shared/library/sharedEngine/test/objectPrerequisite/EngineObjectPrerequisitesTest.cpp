/*
 * Tests the engine's object prerequisite kinds and the comparison tables they share. The kinds are
 * the And, Or, Xor and Not combinators, the false kind, linear velocity, object template and
 * random chance. The fixture, its object and error handler, and helpers such as satisfied,
 * evaluations, written, throughXml and throughIff come from ObjectPrerequisiteTestKit.h. The small
 * builders below make each kind from plain values. Tables of cases can then check each answer,
 * which operands were evaluated, the written layout and the round trip through XML and IFF.
 */
#include "ObjectPrerequisiteTestKit.h"

#include "shared/event/Event.h"
#include "shared/math/Vector.h"
#include "shared/objectPrerequisite/AndObjectPrerequisite.h"
#include "shared/objectPrerequisite/FalseObjectPrerequisite.h"
#include "shared/objectPrerequisite/NotObjectPrerequisite.h"
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"
#include "shared/objectPrerequisite/ObjectTemplateObjectPrerequisite.h"
#include "shared/objectPrerequisite/OrObjectPrerequisite.h"
#include "shared/objectPrerequisite/RandomObjectPrerequisite.h"
#include "shared/objectPrerequisite/XorObjectPrerequisite.h"
#include "shared/random/Random.h"
#include "shared/random/RandomGenerator.h"

#include <limits>

using namespace ObjectPrerequisiteTestKitNamespace;

namespace EngineObjectPrerequisitesTestNamespace
{
	// An operand of the truth tables: none, or a constant answer.
	enum Operand
	{
		// O_none means an empty operand pointer, not a false answer.
		O_none,
		O_true,
		O_false
	};

	// The label is what the evaluation log shows when this operand is asked.
	std::shared_ptr<ObjectPrerequisite const> makeOperand(Operand const operand, std::string const & label)
	{
		switch (operand)
		{
		case O_true:
			return yes(label);
		case O_false:
			return no(label);
		default:
			return std::shared_ptr<ObjectPrerequisite const>();
		}
	}

	// Works for any two-operand combinator with setFirst and setSecond; either operand may be
	// null.
	template <typename Combinator>
	std::shared_ptr<ObjectPrerequisite const> combine(std::shared_ptr<ObjectPrerequisite const> const & first, std::shared_ptr<ObjectPrerequisite const> const & second)
	{
		std::shared_ptr<Combinator> const combinator = std::make_shared<Combinator>();
		combinator->setFirst(first);
		combinator->setSecond(second);
		return combinator;
	}

	std::shared_ptr<ObjectPrerequisite const> negate(std::shared_ptr<ObjectPrerequisite const> const & operand)
	{
		std::shared_ptr<NotObjectPrerequisite> const prerequisite = std::make_shared<NotObjectPrerequisite>();
		prerequisite->setOperand(operand);
		return prerequisite;
	}

	// component and comparison are the raw int32 codes the kind stores.
	std::shared_ptr<ObjectPrerequisite const> velocity(int32 const component, int32 const comparison, float const threshold)
	{
		std::shared_ptr<ObjectLinearVelocityObjectPrerequisite> const prerequisite = std::make_shared<ObjectLinearVelocityObjectPrerequisite>();
		prerequisite->set(component, comparison, threshold);
		return prerequisite;
	}

	std::shared_ptr<ObjectPrerequisite const> chance(float const value)
	{
		std::shared_ptr<RandomObjectPrerequisite> const prerequisite = std::make_shared<RandomObjectPrerequisite>();
		prerequisite->setChance(value);
		return prerequisite;
	}

	std::shared_ptr<ObjectPrerequisite const> madeFrom(char const * const objectTemplateName)
	{
		std::shared_ptr<ObjectTemplateObjectPrerequisite> const prerequisite = std::make_shared<ObjectTemplateObjectPrerequisite>();
		prerequisite->setObjectTemplateName(CrcString(objectTemplateName));
		return prerequisite;
	}

	// Answers the movement velocity query with the vector it was built with.
	class Mover
	{
	public:
		explicit Mover(Vector const & velocity) : m_velocity(velocity) {}
		Vector answer() { return m_velocity; }

	private:
		Vector m_velocity;
	};
}

using namespace EngineObjectPrerequisitesTestNamespace;

// ======================================================================

TEST_F(ObjectPrerequisiteTest, andOrXorAndNotFollowTheirTruthTablesWithEmptyOperandsSatisfied)
{
	struct Case
	{
		Operand first;
		Operand second;
		bool andAnswer;
		std::vector<std::string> andEvaluated;
		bool orAnswer;
		std::vector<std::string> orEvaluated;
		bool xorAnswer;
	};
	// The columns are the operands, then the And answer and the operands it evaluated, then the Or
	// answer and the operands it evaluated, then the Xor answer. An empty operand counts as true
	// in all three combinators: Or with an empty first passes without asking the second, and an
	// empty first xor false is true.
	std::vector<Case> const cases{
		{O_none, O_none, true, {}, true, {}, false},
		{O_none, O_true, true, {"2"}, true, {}, false},
		{O_none, O_false, false, {"2"}, true, {}, true},
		{O_true, O_none, true, {"1"}, true, {"1"}, false},
		{O_true, O_true, true, {"1", "2"}, true, {"1"}, false},
		{O_true, O_false, false, {"1", "2"}, true, {"1"}, true},
		{O_false, O_none, false, {"1"}, true, {"1"}, true},
		{O_false, O_true, false, {"1"}, true, {"1", "2"}, true},
		{O_false, O_false, false, {"1"}, false, {"1", "2"}, false},
	};

	for (Case const & c : cases)
	{
		SCOPED_TRACE(testing::Message() << "operands " << c.first << " " << c.second);
		std::shared_ptr<ObjectPrerequisite const> const first = makeOperand(c.first, "1");
		std::shared_ptr<ObjectPrerequisite const> const second = makeOperand(c.second, "2");

		// The log is cleared before each combinator, so each expectation sees only its own
		// evaluations.
		evaluations().clear();
		EXPECT_EQ(satisfied(combine<AndObjectPrerequisite>(first, second)), c.andAnswer);
		EXPECT_EQ(evaluations(), c.andEvaluated);

		evaluations().clear();
		EXPECT_EQ(satisfied(combine<OrObjectPrerequisite>(first, second)), c.orAnswer);
		EXPECT_EQ(evaluations(), c.orEvaluated);

		// Xor always evaluates both operands.
		evaluations().clear();
		EXPECT_EQ(satisfied(combine<XorObjectPrerequisite>(first, second)), c.xorAnswer);
		std::vector<std::string> both;
		if (first)
			both.push_back("1");
		if (second)
			both.push_back("2");
		EXPECT_EQ(evaluations(), both);
	}

	// Not with no operand is itself satisfied, rather than negating an empty operand's true.
	EXPECT_TRUE(satisfied(negate(std::shared_ptr<ObjectPrerequisite const>())));
	EXPECT_FALSE(satisfied(negate(yes())));
	EXPECT_TRUE(satisfied(negate(no())));
	EXPECT_FALSE(satisfied(std::make_shared<FalseObjectPrerequisite>()));
}

TEST_F(ObjectPrerequisiteTest, combinatorFormsWithoutOperandsReadAsTheirEmptyAnswers)
{
	struct Case
	{
		char const * tag;
		bool answer;
	};
	// Each tag holds an empty 0000 form, and each reads to a non-null combinator with no operands.
	for (Case const & c : {Case{"ANDP", true}, Case{"OR_P", true}, Case{"XORP", false}, Case{"NOTP", true}})
	{
		DataFileBuilder tree;
		tree.form(c.tag).form("0000").end().end();
		for (std::string const & bytes : {tree.toIff(), tree.toXml()})
		{
			std::shared_ptr<DataFileReadInterface> const reader = open(bytes);
			std::shared_ptr<ObjectPrerequisite const> const prerequisite = ObjectPrerequisiteFactory::create(*reader);
			ASSERT_NE(prerequisite, nullptr) << c.tag;
			EXPECT_EQ(satisfied(prerequisite), c.answer) << c.tag;
		}
	}

	// An Or with a failing first operand and no second passes.
	DataFileBuilder tree;
	// Each operand sits in its own OPRQ form inside 0000.
	tree.form("OR_P").form("0000").form("OPRQ");
	constantForm(tree, false, "first").end().end().end();
	std::shared_ptr<DataFileReadInterface> const reader = open(tree.toIff());
	EXPECT_TRUE(satisfied(ObjectPrerequisiteFactory::create(*reader)));
	// Only the first operand was evaluated, since there is no second to ask.
	EXPECT_EQ(evaluations(), std::vector<std::string>{"first"});
}

TEST_F(ObjectPrerequisiteTest, everyEngineKindWritesItsLayoutAndReadsBackEqualFromXmlAndIff)
{
	struct Case
	{
		std::shared_ptr<ObjectPrerequisite const> prerequisite;
		DataFileBuilder layout;
		char const * description;
	};
	std::vector<Case> cases;

	{
		DataFileBuilder tree;
		tree.form("ANDP").form("0000")
			.form("OPRQ").form("RNDP").chunk("0000").f32(0.25f, "chance").end().end().end()
			.form("OPRQ").form("NOTP").form("0000").form("OPRQ").form("OBTP").chunk("0000").str("object/a.obt", "obt").end().end().end().end().end().end()
		.end().end();
		// The layout nests a combinator's operands in a 0000 form, each operand in its own OPRQ.
		cases.push_back({combine<AndObjectPrerequisite>(chance(0.25f), negate(madeFrom("object/a.obt"))), tree, "random chance (0.25) and not obt == 'object/a.obt'"});
	}
	{
		// An empty first operand with a set second writes one operand, which reads back as first.
		DataFileBuilder tree;
		tree.form("OR_P").form("0000").form("OPRQ").form("F_OP").chunk("0000").end().end().end().end().end();
		cases.push_back({combine<OrObjectPrerequisite>(std::shared_ptr<ObjectPrerequisite const>(), std::make_shared<FalseObjectPrerequisite>()), tree, "(null) or FalseObjectPrerequisite (DO NOT USE)"});
	}
	{
		DataFileBuilder tree;
		tree.form("XORP").form("0000").form("OPRQ");
		constantForm(tree, true, "a").end().form("OPRQ");
		constantForm(tree, false, "b").end().end().end();
		cases.push_back({combine<XorObjectPrerequisite>(yes("a"), no("b")), tree, "a=yes xor b=no"});
	}
	{
		DataFileBuilder tree;
		tree.form("NOTP").form("0000").end().end();
		cases.push_back({negate(std::shared_ptr<ObjectPrerequisite const>()), tree, "not (null)"});
	}
	{
		DataFileBuilder tree;
		// Version 0001 stores the component as an int8, then the comparison by name, then the
		// threshold.
		tree.form("OVOP").form("0001").chunk("DATA").i8(1, "component").str("greaterEqual", "comparisonType").f32(1.5f, "threshold").end().end().end();
		cases.push_back({velocity(1, ObjectPrerequisite::CT_greaterEqual, 1.5f), tree, "ObjectLinearVelocityObjectPrerequisite (velocity is >= 1.50)"});
	}
	{
		DataFileBuilder tree;
		tree.form("RNDP").chunk("0000").f32(1.0f, "chance").end().end();
		cases.push_back({chance(1.0f), tree, "random chance (1)"});
	}

	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.description);
		EXPECT_EQ(c.prerequisite->describe(), c.description);
		EXPECT_EQ(written(*c.prerequisite).describe(), c.layout.describe());
		// Both read-backs must write the same layout as the original.
		for (std::shared_ptr<ObjectPrerequisite const> const & readBack : {throughXml(*c.prerequisite), throughIff(*c.prerequisite)})
		{
			ASSERT_NE(readBack, nullptr);
			EXPECT_STREQ(readBack->getName(), c.prerequisite->getName());
			EXPECT_EQ(written(*readBack).describe(), c.layout.describe());
		}
		// And from the hand-written bytes.
		std::shared_ptr<DataFileReadInterface> const reader = open(c.layout.toIff2());
		std::shared_ptr<ObjectPrerequisite const> const fromLayout = ObjectPrerequisiteFactory::create(*reader);
		ASSERT_NE(fromLayout, nullptr);
		EXPECT_EQ(written(*fromLayout).describe(), c.layout.describe());
	}
}

TEST_F(ObjectPrerequisiteTest, velocityFormsOfBothVersionsReadWithTheirComponentRules)
{
	auto const read = [](DataFileBuilder const & tree) {
		std::shared_ptr<DataFileReadInterface> const reader = open(tree.toIff(), "object/moving.iff");
		return std::static_pointer_cast<ObjectLinearVelocityObjectPrerequisite const>(ObjectPrerequisiteFactory::create(*reader));
	};

	struct Case
	{
		int8 component;
		char const * comparison;
		int32 expectedComponent;
		int32 expectedComparison;
	};
	// Out-of-range components are brought into range: 7 reads as 3 and -2 as 0. Comparison names
	// match regardless of letter case, with "LESS" giving 3 and "notequal" giving 2.
	for (Case const & c : {Case{7, "LESS", 3, 3}, Case{-2, "notequal", 0, 2}, Case{2, "GreaterEqual", 2, 6}})
	{
		DataFileBuilder tree;
		tree.form("OVOP").form("0001").chunk("DATA").i8(c.component).str(c.comparison).f32(2.0f).end().end().end();
		std::shared_ptr<ObjectLinearVelocityObjectPrerequisite const> const prerequisite = read(tree);
		EXPECT_EQ(prerequisite->getComponent(), c.expectedComponent) << c.comparison;
		EXPECT_EQ(prerequisite->getComparisonType(), c.expectedComparison) << c.comparison;
		EXPECT_EQ(prerequisite->getThreshold(), 2.0f);
	}

	// The older version holds the threshold before the name, and no component: magnitude.
	DataFileBuilder older;
	older.form("OVOP").form("0000").chunk("DATA").f32(4.0f).str("lessEqual").end().end().end();
	std::shared_ptr<ObjectLinearVelocityObjectPrerequisite const> const prerequisite = read(older);
	EXPECT_EQ(prerequisite->getComponent(), ObjectLinearVelocityObjectPrerequisite::C_magnitude);
	EXPECT_EQ(prerequisite->getComparisonType(), ObjectPrerequisite::CT_lessEqual);
	EXPECT_EQ(prerequisite->getThreshold(), 4.0f);

	DataFileBuilder unknownComparison;
	unknownComparison.form("OVOP").form("0001").chunk("DATA").i8(0).str("around").f32(1.0f).end().end().end();
	// The error text starts with the reader's file name.
	EXPECT_FATAL(read(unknownComparison), "object/moving.iff: unknown compare function around");

	DataFileBuilder unknownVersion;
	unknownVersion.form("OVOP").form("0002").end().end();
	EXPECT_FATAL(read(unknownVersion), "unknown version tag 0002");
}

TEST_F(ObjectPrerequisiteTest, velocityIsAskedOfTheObjectAndStandingStillWithoutAnAnswer)
{
	using C = ObjectLinearVelocityObjectPrerequisite;
	// With no subscribed answer the velocity is zero, so >= 0 passes and > 0 fails.
	EXPECT_TRUE(satisfied(velocity(C::C_magnitude, ObjectPrerequisite::CT_greaterEqual, 0.0f)));
	EXPECT_FALSE(satisfied(velocity(C::C_magnitude, ObjectPrerequisite::CT_greater, 0.0f)));

	Mover mover(Vector(3.0f, -1.0f, 4.0f));
	// The answer is subscribed for m_object only, and it is unsubscribed at the end so later tests
	// see no answer.
	C::getMovementVelocityQuery().subscribe(*m_object, &mover, &Mover::answer);
	struct Case
	{
		int32 component;
		int32 comparison;
		float threshold;
		bool answer;
	};
	// With (3, -1, 4) the magnitude is the square root of 26, about 5.099: greater than 5 and just
	// below 5.1. CT_false fails even when x equals 3.
	std::vector<Case> const cases{
		{C::C_x, ObjectPrerequisite::CT_equal, 3.0f, true},
		{C::C_y, ObjectPrerequisite::CT_less, 0.0f, true},
		{C::C_z, ObjectPrerequisite::CT_notEqual, 4.0f, false},
		{C::C_magnitude, ObjectPrerequisite::CT_greater, 5.0f, true},
		{C::C_magnitude, ObjectPrerequisite::CT_lessEqual, 5.1f, true},
		{C::C_x, ObjectPrerequisite::CT_false, 3.0f, false},
	};
	for (Case const & c : cases)
		EXPECT_EQ(satisfied(velocity(c.component, c.comparison, c.threshold)), c.answer) << c.component << " " << c.comparison;
	C::getMovementVelocityQuery().unsubscribe(*m_object, &mover, &Mover::answer);
}

TEST_F(ObjectPrerequisiteTest, comparisonTablesNameEveryTypeAndRejectTheRest)
{
	// The index into both tables is the comparison code, 0 to 6.
	std::vector<std::string> const names{"false", "equal", "notEqual", "less", "lessEqual", "greater", "greaterEqual"};
	std::vector<std::string> const symbols{"(null)", "==", "!=", "<", "<=", ">", ">="};
	ASSERT_EQ(ObjectPrerequisite::getComparisonSymbols().size(), symbols.size());
	for (int32 type = 0; type < 7; ++type)
	{
		EXPECT_EQ(ObjectPrerequisite::getComparisonName(type), names[static_cast<size_t>(type)]);
		EXPECT_EQ(ObjectPrerequisite::getComparisonSymbol(type).getStdString(), symbols[static_cast<size_t>(type)]);
		EXPECT_EQ(ObjectPrerequisite::getComparisonType(names[static_cast<size_t>(type)], CrcString("owner")), type);
		EXPECT_EQ(ObjectPrerequisite::getComparisonTypeFromSymbol(CrcString(symbols[static_cast<size_t>(type)].c_str())), type);
	}
	// Out-of-range codes give an empty symbol, whereas getComparisonName treats code 7 as fatal.
	EXPECT_TRUE(ObjectPrerequisite::getComparisonSymbol(7).isEmpty());
	EXPECT_TRUE(ObjectPrerequisite::getComparisonSymbol(-1).isEmpty());
	// An unknown symbol maps to 0, the false code.
	EXPECT_EQ(ObjectPrerequisite::getComparisonTypeFromSymbol(CrcString("=>")), 0);
	EXPECT_FATAL(ObjectPrerequisite::getComparisonName(7), "ObjectPrerequisite::getComparisonName:  Unknown comparison type.");
	EXPECT_FATAL(ObjectPrerequisite::getComparisonType("about", CrcString("object/x.obt")), "object/x.obt: unknown compare function about");

	// value, type, threshold, answer
	struct Case
	{
		float value;
		int32 type;
		float threshold;
		bool answer;
	};
	// Codes 0, 7 and -1 answer false whatever the values.
	for (Case const & c : {Case{1, 1, 1, true}, Case{1, 2, 1, false}, Case{1, 3, 2, true}, Case{2, 4, 2, true},
		Case{2, 5, 2, false}, Case{2, 6, 2, true}, Case{2, 0, 2, false}, Case{2, 7, 2, false}, Case{2, -1, 2, false}})
		EXPECT_EQ(ObjectPrerequisite::compareFloats(c.value, c.type, c.threshold), c.answer) << c.type;

	// Integers compare signed, the value on the left: each code at below, equal and above.
	struct IntegerCase
	{
		int32 type;
		bool below;
		bool equal;
		bool above;
	};
	for (IntegerCase const & c : {IntegerCase{0, false, false, false}, IntegerCase{1, false, true, false}, IntegerCase{2, true, false, true},
		IntegerCase{3, true, false, false}, IntegerCase{4, true, true, false}, IntegerCase{5, false, false, true}, IntegerCase{6, false, true, true},
		IntegerCase{7, false, false, false}, IntegerCase{-1, false, false, false}})
	{
		EXPECT_EQ(ObjectPrerequisite::compareIntegers(-1, c.type, 0), c.below) << c.type;
		EXPECT_EQ(ObjectPrerequisite::compareIntegers(-7, c.type, -7), c.equal) << c.type;
		// The widest signed gap, INT32_MAX against INT32_MIN, must still read as above.
		EXPECT_EQ(ObjectPrerequisite::compareIntegers(std::numeric_limits<int32>::max(), c.type, std::numeric_limits<int32>::min()), c.above) << c.type;
	}
}

TEST_F(ObjectPrerequisiteTest, randomTakesOneStepOfTheProcessGeneratorPerEvaluation)
{
	// Seeding the process generator and a separate one with the same value lets the test predict
	// each draw.
	Random::setSeed(12345);
	RandomGenerator shadow(12345);
	std::shared_ptr<ObjectPrerequisite const> const half = chance(0.5f);
	int passes = 0;
	for (int i = 0; i < 64; ++i)
	{
		// A draw passes when it is at most the chance. The seeds matching at the end confirm that
		// each evaluation took exactly one draw.
		bool const expected = shadow.randomUnit() <= 0.5f;
		bool const answer = satisfied(half);
		EXPECT_EQ(answer, expected) << i;
		passes += answer ? 1 : 0;
	}
	EXPECT_EQ(Random::getSeed(), shadow.getSeed());
	// A pass count strictly between 0 and 64 shows the answer really varies with the draws.
	EXPECT_GT(passes, 0);
	EXPECT_LT(passes, 64);

	std::shared_ptr<ObjectPrerequisite const> const always = chance(1.0f);
	std::shared_ptr<ObjectPrerequisite const> const never = chance(0.0f);
	// Over 32 evaluations, chance 1 must pass every time and chance 0 must fail every time.
	for (int i = 0; i < 32; ++i)
	{
		EXPECT_TRUE(satisfied(always));
		EXPECT_FALSE(satisfied(never));
	}
}

TEST_F(ObjectPrerequisiteTest, validationWarnsAboutTheFalseKindAndMissingTemplatesThroughTheCombinators)
{
	// Only present.obt is written, so absent.obt draws a warning and the Not of present.obt draws
	// none.
	m_kit.writeFile("object/present.obt", "x");
	std::shared_ptr<ObjectPrerequisite const> const tree = combine<AndObjectPrerequisite>(
		combine<OrObjectPrerequisite>(std::make_shared<FalseObjectPrerequisite>(), madeFrom("object/absent.obt")),
		negate(madeFrom("object/present.obt")));
	// Validation reaches through And, Or and Not into every operand, giving exactly two warnings.
	ObjectPrerequisite::callValidate(tree, CrcString("quest/owner.qst"), nullptr);
	EXPECT_EQ(m_errors.warnings().size(), 2u);
	EXPECT_TRUE(m_errors.hasWarningContaining("quest/owner.qst should not be using FalseObjectPrerequisite (DO NOT USE)"));
	EXPECT_TRUE(m_errors.hasWarningContaining("quest/owner.qst: object/absent.obt does not exist for ObjectTemplateObjectPrerequisite"));

	m_errors.clear();
	ObjectPrerequisite::callValidate(chance(0.5f), CrcString("quest/owner.qst"), nullptr);
	ObjectPrerequisite::callValidate(velocity(0, 1, 0.0f), CrcString("quest/owner.qst"), nullptr);
	// Random, velocity and an empty prerequisite all validate without a warning.
	ObjectPrerequisite::callValidate(std::shared_ptr<ObjectPrerequisite const>(), CrcString("quest/owner.qst"), nullptr);
	EXPECT_TRUE(m_errors.warnings().empty());
}
