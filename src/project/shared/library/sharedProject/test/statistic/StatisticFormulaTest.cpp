// Statistic formulas: the "SFML" form of every node kind written by hand, the text parser as
// one table (a "-" before a number is its sign, constants read back as they print), both
// editor forms, and trees nested past the limit refused from files, texts and the editor.
#include "StatisticTestKit.h"

#include "shared/player/statistic/StatisticFormula.h"

#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

using namespace StatisticTestKit;

namespace StatisticFormulaTestNamespace
{
	// The kit's shared fixture under this file's name.
	typedef StatisticTest StatisticFormulaTest;

	// Operations nested on the deepest path.
	int depthOf(StatisticFormula::Expression const & expression)
	{
		// Only binary operations count and leaves give 0, so ((strength*2)+level) has depth 2.
		StatisticFormula::BinaryExpression const * const binary = dynamic_cast<StatisticFormula::BinaryExpression const *>(&expression);
		return binary ? 1 + std::max(depthOf(*binary->getLhs()), depthOf(*binary->getRhs())) : 0;
	}

	// The text's tree as text, or the exception's text.
	std::string parsed(std::string const & text)
	{
		// Only FormatErrorException turns into an "error: " text; any other exception leaves the
		// test.
		try
		{
			return StatisticFormula::parse(text)->toString();
		}
		catch (FormatErrorException const & exception)
		{
			return std::string("error: ") + exception.what();
		}
	}

	// (strength*2), then depth - 1 more additions of level around it: depth operations.
	std::string nestedText(int const depth)
	{
		// For depth 3 this gives "(((strength*2)+level)+level)": depth - 1 open parentheses, the
		// one of (strength*2), and one "+level)" for each.
		std::string text(static_cast<size_t>(depth - 1), '(');
		text += "(strength*2)";
		for (int i = 1; i < depth; ++i)
			text += "+level)";
		return text;
	}

	// depth nested "ADDX" forms over a constant and the level.
	DataFileBuilder nestedFile(int const depth)
	{
		// For depth 2 the tree is ((1+level)+level): each closing pass ends a "LEVL" chunk and
		// then its "ADDX" form, and at level 2 the value is 1 + 2 × depth.
		DataFileBuilder tree;
		tree.form("SFML").form("0000");
		for (int i = 0; i < depth; ++i)
			tree.form("ADDX");
		tree.chunk("CNST").f32(1.0f).end();
		for (int i = 0; i < depth; ++i)
			tree.chunk("LEVL").end().end();
		tree.end().end();
		return tree;
	}

	StatisticFormula load(DataFileBuilder const & tree, Encoding const encoding = Encoding::Iff)
	{
		StatisticFormula formula;
		// The path given here is the one that fatal and format messages name.
		formula.load(*openTree(tree, encoding, "ability/test.abt"));
		return formula;
	}

	class StructuredEditorTest : public StatisticTest
	{
	protected:
		// Turns on the structured editor form, under which the text form is not read.
		std::string extraConfiguration() const override { return "[SharedProject/StatisticFormula]\nuseExpressionEditor=true\n"; }
	};
}

using namespace StatisticFormulaTestNamespace;

TEST_F(StatisticFormulaTest, everyNodeKindReadsFromItsFormAndWritesItBack)
{
	// (((strength*2)+level)-1.5)
	DataFileBuilder tree;
	// Read bottom up, each form's two children are its operands: the "MULX" holds strength and 2,
	// the "ADDX" that product and level, the "SUBX" that sum and 1.5.
	tree.form("SFML").form("0000").form("SUBX").form("ADDX").form("MULX");
	tree.chunk("STAT").str("strength", "statistic").end().chunk("CNST").f32(2.0f, "value").end();
	tree.end().chunk("LEVL").end().end().chunk("CNST").f32(1.5f, "value").end().end().end().end();
	StatisticData const statistics(10.0f, 0.0f, 0.0f);
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		StatisticFormula const formula = load(tree, encoding);
		EXPECT_EQ(formula.toString(), "(((strength*2)+level)-1.5)");
		// With strength 10 at level 3: (10*2+3)-1.5 = 21.5 in every encoding.
		EXPECT_EQ(formula.evaluate(statistics, 3), 21.5f);
	}
	StatisticFormula const formula = load(tree);
	DataFileBuilderWriter writer;
	formula.write(writer);
	// Writing gives back the same tree, labels included.
	EXPECT_EQ(writer.getTree().toXml(), tree.toXml());

	// A new formula is the constant 0; a constant from an older file replaces the tree.
	StatisticFormula constant;
	EXPECT_EQ(constant.toString(), "0");
	EXPECT_EQ(constant.evaluate(statistics, 9), 0.0f);
	constant.setConstant(-4.25f);
	EXPECT_EQ(constant.evaluate(statistics, 9), -4.25f);
	EXPECT_STREQ(constant.getRoot().getTypeName(), "constant");

	// Copies hold trees of their own.
	StatisticFormula copy = formula;
	copy.setConstant(1.0f);
	EXPECT_EQ(formula.toString(), "(((strength*2)+level)-1.5)");
	copy = formula;
	EXPECT_EQ(copy.toString(), formula.toString());
	EXPECT_NE(&copy.getRoot(), &formula.getRoot());

	DataFileBuilder unknownNode;
	unknownNode.form("SFML").form("0000").chunk("DIVX").end().end().end();
	// There is no division node, so "DIVX" is an unknown tag; only version "0000" reads, and
	// statistic names are checked against the twelve.
	EXPECT_FATAL(load(unknownNode), "unknown tag DIVX");
	DataFileBuilder unknownVersion;
	unknownVersion.form("SFML").form("0001").chunk("LEVL").end().end().end();
	EXPECT_FATAL(load(unknownVersion), "unknown version tag 0001");
	DataFileBuilder unknownStatistic;
	unknownStatistic.form("SFML").form("0000").chunk("STAT").str("luck").end().end().end();
	EXPECT_FATAL(load(unknownStatistic), "ability/test.abt: unknown statistic luck");
}

// Each operation must be bracketed as one "(a op b)": a lone operand in parentheses or an
// unbracketed "5+3" is invalid, while "(5", "5+" and "1.2.3" read as 5, 5 and 1.2. Only spaces are
// skipped; a tab is quoted in the parsing error along with the rest of the text.
TEST_F(StatisticFormulaTest, theParserReadsFullyParenthesisedTextsAndSignedNumbers)
{
	// text, the tree read back as text or the error
	std::pair<char const *, char const *> const cases[] = {
		{"", "error: invalid expression"},
		{"   ", "error: invalid expression"},
		{"5", "5"},
		{"level", "level"},
		{"( 5 )", "error: invalid expression"},
		{"5+3", "error: invalid expression"},
		{"(5+3", "error: invalid expression"},
		{"(5", "5"},
		{"5+", "5"},
		{"(strength*x)", "error: parsing error at: x)"},
		{"healthx", "error: parsing error at: x"},
		{"\t5", "error: parsing error at: \t5"},
		{"(healthRegeneration*2)", "(healthRegeneration*2)"},
		{"1.2.3", "1.2"},
		{".5", "0.5"},
		{".", "0"},
		{" ( ( strength * 2 ) + level ) ", "((strength*2)+level)"},
		{"(level-(mana*0.25))", "(level-(mana*0.25))"},
		// A "-" before a number where an operand belongs is the number's sign.
		{"-5", "-5"},
		{"- 5", "-5"},
		{"(strength*-2)", "(strength*-2)"},
		{"(-1.5+level)", "(-1.5+level)"},
		{"(5--3)", "(5--3)"},
		{"((5)-3)", "error: invalid expression"},
		// Anywhere else it is the operation, as before.
		{"(5-3)", "(5-3)"},
		{"-(5*2)", "(5*2)"},
		{"(-level*2)", "error: invalid expression"},
	};
	for (std::pair<char const *, char const *> const & c : cases)
		EXPECT_EQ(parsed(c.first), c.second) << c.first;

	// (10*2)+3 gives 23, and (5--3) is 5 minus -3, giving 8.
	EXPECT_EQ(StatisticFormula::parse("((strength*2)+level)")->evaluate(StatisticData(10.0f, 0.0f, 0.0f), 3), 23.0f);
	EXPECT_EQ(StatisticFormula::parse("(5--3)")->evaluate(StatisticData(), 0), 8.0f);
	std::shared_ptr<StatisticFormula::Expression> const multiply = StatisticFormula::parse("(healthRegeneration*2)");
	StatisticFormula::MultiplyExpression const * const node = dynamic_cast<StatisticFormula::MultiplyExpression const *>(multiply.get());
	ASSERT_NE(node, nullptr);
	EXPECT_EQ(dynamic_cast<StatisticFormula::StatisticExpression const &>(*node->getLhs()).getStatistic(), StatisticData::cms_healthRegeneration);

	// The tokenizer alone.
	std::string remaining = "healthRegeneration*2";
	// getNextToken takes one token off the front of remaining.
	StatisticFormula::Token token = StatisticFormula::getNextToken(remaining);
	EXPECT_EQ(token.kind, StatisticFormula::Token::K_statistic);
	EXPECT_EQ(token.text, "healthRegeneration");
	EXPECT_EQ(remaining, "*2");
	token = StatisticFormula::getNextToken(remaining);
	EXPECT_EQ(token.kind, StatisticFormula::Token::K_operator);
	remaining = "12.5.6)";
	// A number token takes every digit and dot, "12.5.6" whole, though parsing reads only "1.2" of
	// "1.2.3".
	token = StatisticFormula::getNextToken(remaining);
	EXPECT_EQ(token.kind, StatisticFormula::Token::K_number);
	EXPECT_EQ(token.text, "12.5.6");
	EXPECT_EQ(remaining, ")");
	remaining = "levelx";
	// "level" is matched as a prefix, leaving "x" for the next call.
	EXPECT_EQ(StatisticFormula::getNextToken(remaining).kind, StatisticFormula::Token::K_level);
	EXPECT_EQ(remaining, "x");
}

TEST_F(StatisticFormulaTest, everyConstantPrintsAsTextThatReadsBackToTheSameFloat)
{
	// 16777217.0f already rounds to 16777216 as a float, and the list spans the largest, the
	// smallest normal and the smallest denormal floats, plus -0.0f.
	float const values[] = {1e6f, 0.1f, -5.0f, 1e-7f, 123456.7f, -0.0001f, 16777217.0f, 3.4e38f, std::numeric_limits<float>::max(),
		std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(), 2.0f / 3.0f, -0.0f};
	for (float const value : values)
	{
		StatisticFormula formula;
		formula.setConstant(value);
		// Inside an operation too, where a sign or an exponent would not read.
		EXPECT_EQ(formula.toString().find('e'), std::string::npos) << formula.toString();
		std::string const text = "(" + formula.toString() + "*level)";
		std::shared_ptr<StatisticFormula::Expression> const read = StatisticFormula::parse(text);
		float const back = read->evaluate(StatisticData(), 1);
		// memcmp compares bits, so -0.0f must come back with its sign and every printed constant
		// must round back to the same float.
		EXPECT_EQ(std::memcmp(&back, &value, sizeof(float)), 0) << text;
	}
	EXPECT_EQ(parsed("1000000"), "1000000");
	// Too many digits for a float: the largest reads as infinity, the smallest as 0.
	EXPECT_EQ(StatisticFormula::parse(std::string(60, '9'))->evaluate(StatisticData(), 0), std::numeric_limits<float>::infinity());
	EXPECT_EQ(StatisticFormula::parse("0." + std::string(60, '0') + "1")->evaluate(StatisticData(), 0), 0.0f);
}

TEST_F(StatisticFormulaTest, aFormulaGivesTheFloatItsTreeGivesWhenWalked)
{
	// Random trees of every node kind over statistics that hold the awkward floats.
	std::mt19937 random(92);
	char const * const leaves[] = {"strength", "dexterity", "intelligence", "health", "armor", "level", "2", "-0.5", "0", "-0", "3.25", "1000000"};
	std::function<std::string(int)> const tree = [&](int const depth) -> std::string
	{
		// A branch stops early one time in four, so a tree has at most six nested operations.
		if (depth == 0 || random() % 4 == 0)
			return leaves[random() % std::size(leaves)];
		char const operations[] = {'+', '-', '*'};
		return "(" + tree(depth - 1) + operations[random() % 3] + tree(depth - 1) + ")";
	};
	// -0, infinity, a tiny value, NaN and 3e38 let sums overflow, -0 times infinity give NaN and
	// signed zeros appear.
	StatisticData statistics(-0.0f, std::numeric_limits<float>::infinity(), 1e-30f);
	statistics.setStatistic(StatisticData::cms_maximumHealth, std::numeric_limits<float>::quiet_NaN());
	statistics.setStatistic(StatisticData::cms_armor, 3e38f);
	for (int i = 0; i < 500; ++i)
	{
		std::string const text = tree(6);
		StatisticFormula formula;
		DataEncoder encoder;
		encoder.setString("expression", text);
		formula.decodeData(encoder);
		// The text form of decodeData builds the same tree as parse.
		ASSERT_EQ(formula.toString(), StatisticFormula::parse(text)->toString());
		for (int const level : {0, -3, 40})
		{
			float const evaluated = formula.evaluate(statistics, level);
			// formula.evaluate is checked against evaluating the root node directly, at three
			// levels, a negative one included.
			float const walked = formula.getRoot().evaluate(statistics, level);
			// Bit for bit (the sign of a 0 too); a NaN's own bits are the compiler's to choose.
			if (std::isnan(walked))
				EXPECT_TRUE(std::isnan(evaluated)) << text << " at level " << level;
			else
				EXPECT_EQ(std::memcmp(&evaluated, &walked, sizeof(float)), 0) << text << " at level " << level;
		}
	}
	// None of the texts was refused while decoding.
	EXPECT_FALSE(m_errors.hasInformationContaining("error="));
}

TEST_F(StatisticFormulaTest, theTextEditorFormKeepsTheFormulaWhenTheTextDoesNotParse)
{
	StatisticFormula formula = StatisticFormula();
	formula.decodeData([] {
		DataEncoder encoder;
		encoder.setString("expression", std::string("((strength*2)+level)"));
		return encoder;
	}());
	DataEncoder encoder;
	formula.encodeData(encoder);
	EXPECT_EQ(DataEncoderText::describe(encoder), "expression=string ((strength*2)+level)\n");

	DataEncoder broken;
	broken.setString("expression", std::string("(mana*2"));
	formula.decodeData(broken);
	EXPECT_EQ(formula.toString(), "((strength*2)+level)");
	// A refused text is reported through m_errors with the parser's message after "error=".
	EXPECT_TRUE(m_errors.hasInformationContaining("error=invalid expression"));
	m_errors.clear();

	broken.setString("expression", std::string("(mana*luck)"));
	formula.decodeData(broken);
	EXPECT_TRUE(m_errors.hasInformationContaining("error=parsing error at: luck)"));
	// An encoder without "expression" changes nothing.
	formula.decodeData(DataEncoder());
	EXPECT_EQ(formula.toString(), "((strength*2)+level)");
}

TEST_F(StructuredEditorTest, theStructuredFormOffersAKindPerSlotAndReplacesOnlyChangedKinds)
{
	StatisticFormula formula;
	DataEncoder text;
	text.setString("expression", std::string("((strength*2)+level)"));
	// The text form is not read with the switch on: nothing is selected, so nothing changes.
	formula.decodeData(text);
	EXPECT_EQ(formula.toString(), "0");

	formula.decodeData([] {
		DataEncoder root;
		// Each slot is an encoder: its "expression" selection picks the kind, "lhs" and "rhs"
		// sub-encoders hold an operation's operands, "statistic" picks a statistic and "value" a
		// constant.
		root.setStringSelection("expression", {CrcString("+")}, CrcString("+"));
		DataEncoder lhs;
		lhs.setStringSelection("expression", {CrcString("*")}, CrcString("*"));
		DataEncoder strength;
		strength.setStringSelection("expression", {CrcString("statistic")}, CrcString("statistic"));
		strength.setStringSelection("statistic", {CrcString("mana")}, CrcString("mana"));
		DataEncoder two;
		two.setFloat("value", 2.0f);
		lhs.setSubEncoder("lhs", strength);
		lhs.setSubEncoder("rhs", two);
		DataEncoder level;
		level.setStringSelection("expression", {CrcString("level")}, CrcString("level"));
		root.setSubEncoder("lhs", lhs);
		root.setSubEncoder("rhs", level);
		return root;
	}());
	// mana was chosen, so the tree is ((mana*2)+level) rather than the text form's strength.
	EXPECT_EQ(formula.toString(), "((mana*2)+level)");

	DataEncoder encoder;
	formula.encodeData(encoder);
	EXPECT_EQ(DataEncoderText::describe(encoder),
		"expression=selection[constant,statistic,+,-,*]=+\n"
		"lhs=sub-encoder\n"
		"  expression=selection[constant,statistic,+,-,*]=*\n"
		"  lhs=sub-encoder\n"
		"    expression=selection[constant,statistic,+,-,*]=statistic\n"
		"    statistic=selection[strength,dexterity,intelligence,dodgeChance,hitChance,criticalHitChance,health,healthRegeneration,mana,manaRegeneration,damage,armor]=mana\n"
		"  rhs=sub-encoder\n"
		"    expression=selection[constant,statistic,+,-,*]=constant\n"
		"    value=float 2\n"
		"rhs=sub-encoder\n"
		"  expression=selection[constant,statistic,+,-,*]=<none>\n");

	// Choosing "+" for a slot holding a constant 7 makes an addition of two constants 0;
	// choosing the kind a slot has keeps it and reads its fields; an unknown kind keeps it.
	StatisticFormula seven;
	seven.setConstant(7.0f);
	DataEncoder plus;
	plus.setStringSelection("expression", {CrcString("+")}, CrcString("+"));
	seven.decodeData(plus);
	EXPECT_EQ(seven.toString(), "(0+0)");
	DataEncoder same;
	same.setStringSelection("expression", {CrcString("+")}, CrcString("+"));
	DataEncoder three;
	three.setFloat("value", 3.0f);
	same.setSubEncoder("rhs", three);
	seven.decodeData(same);
	// Only rhs was given, so lhs keeps its 0 and rhs becomes 3.
	EXPECT_EQ(seven.toString(), "(0+3)");
	DataEncoder unknown;
	unknown.setStringSelection("expression", {CrcString("/")}, CrcString("/"));
	seven.decodeData(unknown);
	EXPECT_EQ(seven.toString(), "(0+3)");
}

TEST_F(StructuredEditorTest, theEditorMakesNoOperationPastTheDeepestNesting)
{
	// Seventy slots, each choosing "+" with the next as its left operand.
	DataEncoder encoder;
	encoder.setStringSelection("expression", {CrcString("constant")}, CrcString("constant"));
	encoder.setFloat("value", 1.0f);
	for (int i = 0; i < 70; ++i)
	{
		DataEncoder outer;
		outer.setStringSelection("expression", {CrcString("+")}, CrcString("+"));
		outer.setSubEncoder("lhs", encoder);
		encoder = outer;
	}
	StatisticFormula formula;
	formula.decodeData(encoder);
	// Seventy slots ask for seventy operations, yet the tree stops at cms_maximumDepth of them.
	EXPECT_EQ(depthOf(formula.getRoot()), StatisticFormula::cms_maximumDepth);
}

TEST_F(StatisticFormulaTest, treesNestedPastTheLimitAreRefusedFromFilesAndTexts)
{
	StatisticFormula const deepest = load(nestedFile(StatisticFormula::cms_maximumDepth));
	EXPECT_EQ(depthOf(deepest.getRoot()), 64);
	// At level 2, 1 plus 64 additions of 2 gives 129.
	EXPECT_EQ(deepest.evaluate(StatisticData(), 2), 129.0f);
	try
	{
		load(nestedFile(StatisticFormula::cms_maximumDepth + 1));
		ADD_FAILURE() << "no exception";
	}
	catch (FormatErrorException const & exception)
	{
		// The message names the form's path and the 64-level limit.
		EXPECT_NE(std::string(exception.what()).find("StatisticFormula: [ability/test.abt] operations nested deeper than 64 levels"), std::string::npos) << exception.what();
	}
	// Far deeper: refused before the stack could run out.
	EXPECT_THROW(load(nestedFile(2000)), FormatErrorException);

	EXPECT_EQ(depthOf(*StatisticFormula::parse(nestedText(64))), 64);
	EXPECT_EQ(parsed(nestedText(65)), "error: invalid expression");
	// Texts thousands of levels deep, whether bare parentheses or operations, end in the same
	// invalid expression error.
	EXPECT_EQ(parsed(std::string(200000, '(') + "5" + std::string(200000, ')')), "error: invalid expression");
	EXPECT_EQ(parsed(nestedText(20000)), "error: invalid expression");
}
