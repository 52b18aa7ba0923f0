/*
 * Tests how UI expression trees are read from data files, evaluated against a parameter interface,
 * described, saved, cloned, encoded into editing records and validated. Each case builds
 * expression blocks with small DataFileBuilder helpers, wraps them in a VEXP form through
 * ExpressionFile, and hands the reader to the create method of the Boolean, Numeric or String
 * family. The fixture installs parameter and domain tables with a few hud labels and a config
 * text. It also attaches a helper that answers labels from its maps and appends every label it is
 * asked to m_asked, which shows which operands were evaluated and in what order.
 */
#include "UiTestKit.h"

#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/userInterface/expression/UiExpression_Boolean.h"
#include "shared/userInterface/expression/UiExpression_Numeric.h"
#include "shared/userInterface/expression/UiExpression_String.h"

#include "testSupport/DataFileBuilderWriter.h"

#include <cmath>
#include <limits>

using namespace UiTestKit;

namespace UiExpressionTestNamespace
{
	// The expression inside a form "VEXP", as a control stores it, laid out in the encoding given.
	class ExpressionFile
	{
	public:
		// xml picks the text encoding instead of IFF, so one expression can be read through both
		// readers; the reader is left inside VEXP, where create begins reading.
		explicit ExpressionFile(DataFileBuilder const & expression, bool xml = false)
		{
			m_bytes = xml ? wrap(expression).toXml() : wrap(expression).toIff();
			// The bytes are held in m_bytes for as long as the object lives; the file name
			// ui/test.uip is the one the format errors below quote.
			m_reader = DataFileReadInterface::openFromMemory("ui/test.uip", m_bytes.data(), static_cast<int32>(m_bytes.size()));
			m_reader->enterForm(makeTag("VEXP"));
		}

		DataFileReadInterface & reader()
		{
			return *m_reader;
		}

	private:
		// The builder's blocks are copied into the wrapper through its writer form.
		static DataFileBuilder wrap(DataFileBuilder const & expression)
		{
			// The expression's blocks are written inside a fresh VEXP form, so a single chunk and
			// a whole nested form are wrapped the same way.
			DataFileBuilderWriter writer;
			writer.insertForm(makeTag("VEXP"));
			expression.writeTo(writer);
			writer.exitForm();
			return writer.getTree();
		}

		std::string m_bytes;
		std::shared_ptr<DataFileReadInterface> m_reader;
	};

	// A label chunk whose tag (LABL, ILBL or FLBL) picks the kind, holding the label text.
	DataFileBuilder label(char const * tag, char const * text)
	{
		DataFileBuilder tree;
		tree.chunk(tag).str(text, "label").end();
		return tree;
	}

	DataFileBuilder constant(float value)
	{
		DataFileBuilder tree;
		// A numeric constant: a CNST chunk with one float.
		tree.chunk("CNST").f32(value, "value").end();
		return tree;
	}

	DataFileBuilder text(std::string const & value)
	{
		DataFileBuilder tree;
		// Same CNST tag but with a string field, read as a constant by the String family.
		tree.chunk("CNST").str(value, "string").end();
		return tree;
	}

	// A form around its operands' blocks.
	DataFileBuilder form(char const * tag, std::vector<DataFileBuilder> const & operands)
	{
		// Operands are written in order, so the first one is the left-hand side; an empty list
		// gives an empty form such as NUL0.
		DataFileBuilderWriter writer;
		writer.insertForm(tagFromText(tag));
		for (DataFileBuilder const & operand : operands)
			operand.writeTo(writer);
		writer.exitForm();
		return writer.getTree();
	}

	class UiExpressionTest : public UiTestKit::Fixture
	{
	protected:
		void SetUp() override
		{
			ParameterLabels labels;
			labels.booleans = {"hud|visible", "hud|wide_", "system|admin"};
			labels.integers = {"hud|count"};
			labels.floats = {"hud|ratio"};
			labels.strings = {"hud|title"};
			writeTables(labels, {{"hud", "hud|"}});
			// The config text supplies the config|string labels used in the string equality test;
			// name and alias hold the same value.
			installAndLoad("[Game/Options]\nmode=Hard\nname=Quill\nalias=Quill\n");
			// The helper answers from the maps that tests fill in and appends each label it is
			// asked, followed by a space, to m_asked.
			m_interface.addHelper(m_helper);
		}

		bool evaluate(DataFileBuilder const & expression, std::string const & suffix = std::string())
		{
			ExpressionFile file(expression);
			// The file and its reader live only for this call: the expression is read, evaluated
			// and dropped here.
			return UiExpression::Boolean::create(file.reader())->evaluate(m_interface, suffix);
		}

		float evaluateNumber(DataFileBuilder const & expression)
		{
			ExpressionFile file(expression);
			return UiExpression::Numeric::create(file.reader())->evaluate(m_interface, std::string());
		}

		std::string m_asked;
		std::shared_ptr<AnsweringHelper> m_helper = std::make_shared<AnsweringHelper>(m_asked);
		TestInterface m_interface;
	};
}

using namespace UiExpressionTestNamespace;

TEST_F(UiExpressionTest, andAndOrNeverAskTheRightSideWhenTheLeftDecides)
{
	m_helper->booleans = {{"hud|yes", true}, {"hud|no", false}};
	// An OR with a true left side and an AND with a false one return without evaluating hud|right,
	// so it never appears in m_asked.
	EXPECT_TRUE(evaluate(form("OR__", {label("LABL", "hud|yes"), label("LABL", "hud|right")})));
	EXPECT_FALSE(evaluate(form("AND_", {label("LABL", "hud|no"), label("LABL", "hud|right")})));
	EXPECT_EQ(m_asked, "hud|yes hud|no ");

	m_asked.clear();
	EXPECT_TRUE(evaluate(form("AND_", {label("LABL", "hud|yes"), form("NOT_", {label("LABL", "hud|no")})})));
	// NUL0 evaluates false without asking anything, so this line records only hud|no.
	EXPECT_FALSE(evaluate(form("OR__", {label("LABL", "hud|no"), form("NUL0", {})})));
	EXPECT_EQ(m_asked, "hud|yes hud|no hud|no ");
}

TEST_F(UiExpressionTest, numbersFollowTheirKindsRules)
{
	float const nan = std::numeric_limits<float>::quiet_NaN();
	m_helper->integers = {{"hud|big", (1 << 24) + 1}, {"hud|seven", 7}};
	m_helper->floats = {{"hud|half", 0.5f}};
	struct Case
	{
		char const * name;
		DataFileBuilder expression;
		float value;
	};
	// 1 / 0.00005 gives 0, not 20000, because a divisor that small counts as zero. Halves round
	// upward, so 2.5 gives 3 but -2.5 gives -2 and -0.5 gives 0. The integer 2^24 + 1 comes back
	// as 16777216 because a float cannot hold it exactly.
	Case const cases[] = {
		{"7 / 2", form("DIV_", {label("ILBL", "hud|seven"), constant(2.0f)}), 3.5f},
		{"1 / 0", form("DIV_", {constant(1.0f), constant(0.0f)}), 0.0f},
		{"1 / 0.00005", form("DIV_", {constant(1.0f), constant(0.00005f)}), 0.0f},
		{"1 / -0.5", form("DIV_", {constant(1.0f), constant(-0.5f)}), -2.0f},
		{"1 / half", form("DIV_", {constant(1.0f), label("FLBL", "hud|half")}), 2.0f},
		{"round(2.5)", form("RND_", {constant(2.5f)}), 3.0f},
		{"round(-2.5)", form("RND_", {constant(-2.5f)}), -2.0f},
		{"round(-0.5)", form("RND_", {constant(-0.5f)}), 0.0f},
		{"floor(-0.5)", form("FLR_", {constant(-0.5f)}), -1.0f},
		{"abs(-3)", form("ABS_", {constant(-3.0f)}), 3.0f},
		{"2^24 + 1", label("ILBL", "hud|big"), 16777216.0f},
		{"unanswered", label("ILBL", "hud|nobody"), 0.0f},
		{"(7 - 1) * 2 + 0.5", form("ADD_", {form("MUL_", {form("SUB_", {label("ILBL", "hud|seven"), constant(1.0f)}), constant(2.0f)}), constant(0.5f)}), 12.5f},
	};
	for (Case const & test : cases)
		EXPECT_EQ(evaluateNumber(test.expression), test.value) << test.name;

	// The dividend is not asked when the divisor is near zero.
	m_asked.clear();
	// The divisor is evaluated first; because it is zero, the dividend hud|seven is never asked.
	EXPECT_EQ(evaluateNumber(form("DIV_", {label("ILBL", "hud|seven"), constant(0.0f)})), 0.0f);
	EXPECT_EQ(m_asked, "");

	// "<" is the negation of ">=": true beside a NaN, where "==" and ">" are false.
	EXPECT_TRUE(evaluate(form("NLT_", {constant(nan), constant(1.0f)})));
	EXPECT_TRUE(evaluate(form("NLT_", {constant(1.0f), constant(nan)})));
	EXPECT_FALSE(evaluate(form("NEQ_", {constant(nan), constant(nan)})));
	EXPECT_FALSE(evaluate(form("NGT_", {constant(nan), constant(1.0f)})));
	EXPECT_TRUE(evaluate(form("NEQ_", {constant(2.0f), constant(2.0f)})));
	EXPECT_TRUE(evaluate(form("NGT_", {constant(2.0f), constant(1.0f)})));
	EXPECT_FALSE(evaluate(form("NLT_", {constant(2.0f), constant(2.0f)})));
	// An unanswered float label reads as 0.
	EXPECT_TRUE(evaluate(form("NEQ_", {label("FLBL", "hud|nobody"), constant(0.0f)})));
}

TEST_F(UiExpressionTest, theFamilyBeingReadDecidesWhatATagMeans)
{
	m_helper->integers = {{"hud|count", 5}};
	m_helper->strings = {{"hud|count", "five"}};
	ExpressionFile numeric(label("ILBL", "hud|count"));
	std::shared_ptr<UiExpression::Numeric> const number = UiExpression::Numeric::create(numeric.reader());
	// The Numeric family reads an ILBL chunk as an int label.
	EXPECT_STREQ(number->getTypeName(), "int label");
	EXPECT_EQ(number->evaluate(m_interface, ""), 5.0f);

	ExpressionFile textual(label("ILBL", "hud|count"), true);
	// The String family reads the same chunk as a string label, here through the XML encoding.
	std::shared_ptr<UiExpression::String> const string = UiExpression::String::create(textual.reader());
	EXPECT_STREQ(string->getTypeName(), "string label");
	EXPECT_EQ(string->evaluate(m_interface, ""), "five");

	ExpressionFile constantText(text("1.5"));
	EXPECT_STREQ(UiExpression::String::create(constantText.reader())->getTypeName(), "constant");

	// Saving either writes "ILBL" again.
	for (UiExpression::Generic const * node : {static_cast<UiExpression::Generic const *>(number.get()), static_cast<UiExpression::Generic const *>(string.get())})
	{
		DataFileBuilderWriter writer;
		node->save(writer);
		// Both nodes write back the ILBL tag with its label, so the chunk round-trips whichever
		// family read it.
		EXPECT_EQ(writer.getTree().describe(), label("ILBL", "hud|count").describe());
	}

	// A tag outside the family is fatal, and so is a missing operand.
	ExpressionFile notOfConstant(form("NOT_", {constant(1.0f)}));
	// NOT needs a Boolean operand and CNST is not a Boolean tag, so reading fails with the file
	// name in the message.
	EXPECT_FATAL(UiExpression::Boolean::create(notOfConstant.reader()), "[ui/test.uip] unknown tag CNST");
	ExpressionFile lonelyAnd(form("AND_", {label("LABL", "hud|visible")}));
	// An AND with one operand ends its form where a second operand is needed; that is also
	// reported as an unknown tag.
	EXPECT_FATAL(UiExpression::Boolean::create(lonelyAnd.reader()), "[ui/test.uip] unknown tag");
}

TEST_F(UiExpressionTest, savingAndReadingBackKeepsTheDescription)
{
	DataFileBuilder const tree = form("OR__", {
		form("AND_", {label("LABL", "hud|visible"), form("NOT_", {label("LABL", "hud|wide_")})}),
		form("OR__", {
			form("NEQ_", {form("DIV_", {constant(1.0f), label("ILBL", "hud|count")}), constant(1000000.0f)}),
			form("OR__", {
				form("NLT_", {form("RND_", {form("ABS_", {label("FLBL", "hud|ratio")})}), form("FLR_", {constant(0.5f)})}),
				form("SEQ_", {label("ILBL", "hud|title"), text("Hello")}),
			}),
		}),
	});
	// Binary operators and NOT are bracketed, labels print as their text, and the constant 1000000
	// prints as 1e+06.
	std::string const description = "((hud|visible AND (NOT hud|wide_)) OR (((1 / hud|count) == 1e+06) OR ((round(abs(hud|ratio)) < floor(0.5)) OR (hud|title == Hello))))";

	// The tree is read through XML, saved, and read again through IFF; the description must match
	// after each step.
	ExpressionFile file(tree, true);
	std::shared_ptr<UiExpression::Boolean> const read = UiExpression::Boolean::create(file.reader());
	EXPECT_EQ(read->describe(), description);

	DataFileBuilderWriter writer;
	read->save(writer);
	EXPECT_EQ(writer.getTree().describe(), tree.describe());
	ExpressionFile again(writer.getTree());
	EXPECT_EQ(UiExpression::Boolean::create(again.reader())->describe(), description);

	// clone returns a separate object that holds the same tree.
	std::shared_ptr<UiExpression::Boolean> const copy = read->clone();
	EXPECT_NE(copy.get(), read.get());
	EXPECT_EQ(copy->describe(), description);

	// An empty label gives no expression at all; the flag wraps the label in NOT.
	EXPECT_EQ(UiExpression::Boolean::createFromLabel(CrcString(), true), nullptr);
	EXPECT_EQ(UiExpression::Boolean::createFromLabel(CrcString("hud|visible"), false)->describe(), "hud|visible");
	EXPECT_EQ(UiExpression::Boolean::createFromLabel(CrcString("hud|visible"), true)->describe(), "(NOT hud|visible)");

	std::string const longText(2000, 'x');
	ExpressionFile longConstant(text(longText));
	std::shared_ptr<UiExpression::String> const constantNode = UiExpression::String::create(longConstant.reader());
	EXPECT_EQ(constantNode->evaluate(m_interface, ""), longText);
	// Evaluation returns all 2000 characters, but the description is cut to 1022.
	EXPECT_EQ(constantNode->describe(), std::string(1022, 'x'));
}

TEST_F(UiExpressionTest, labelsTakeTheSuffixByTheRuleOfTheInterface)
{
	m_helper->booleans = {{"hud|wide_3", true}, {"hud|visible", true}};
	EXPECT_TRUE(evaluate(label("LABL", "hud|wide_"), "3"));
	EXPECT_TRUE(evaluate(label("LABL", "hud|visible"), "3"));
	EXPECT_FALSE(evaluate(label("LABL", "hud|wide_"), ""));
	// hud|wide_ is asked with the suffix 3 appended, hud|visible is asked as written despite the
	// suffix, and with no suffix hud|wide_ is asked as it stands.
	EXPECT_EQ(m_asked, "hud|wide_3 hud|visible hud|wide_ ");
}

TEST_F(UiExpressionTest, stringEqualityCopiesTheLeftTextBeforeAskingTheRight)
{
	// Both labels are answered in the interface's one scratch text.
	EXPECT_FALSE(evaluate(form("SEQ_", {label("ILBL", "config|string:Game/Options:mode"), label("ILBL", "config|string:Game/Options:name")})));
	// Both labels read Quill; the left text is copied before the right is asked, so the right
	// answer does not overwrite it before the comparison.
	EXPECT_TRUE(evaluate(form("SEQ_", {label("ILBL", "config|string:Game/Options:name"), label("ILBL", "config|string:Game/Options:alias")})));
	// The comparison is case-sensitive: hard differs from Hard.
	EXPECT_FALSE(evaluate(form("SEQ_", {text("hard"), label("ILBL", "config|string:Game/Options:mode")})));
	// An unanswered string label reads as empty, so it equals the empty constant.
	EXPECT_TRUE(evaluate(form("SEQ_", {text(""), label("ILBL", "hud|nobody")})));
}

TEST_F(UiExpressionTest, treesNestedBeyondTheLimitAreAFormatErrorNamingTheFile)
{
	// nest(n) gives a label inside n - 1 NOTs, a tree n nodes deep.
	auto nest = [](int levels) {
		DataFileBuilder tree = label("LABL", "hud|visible");
		for (int level = 1; level < levels; ++level)
			tree = form("NOT_", {tree});
		return tree;
	};
	ExpressionFile deepest(nest(UiExpression::cms_maximumDepth));
	// Each NOT adds six characters to the description: "(NOT " and a closing bracket.
	EXPECT_EQ(UiExpression::Boolean::create(deepest.reader())->describe().size(), std::string("hud|visible").size() + 6 * (UiExpression::cms_maximumDepth - 1));

	ExpressionFile tooDeep(nest(UiExpression::cms_maximumDepth + 1));
	try
	{
		UiExpression::Boolean::create(tooDeep.reader());
		ADD_FAILURE() << "no format error";
	}
	catch (FormatErrorException const & error)
	{
		// One level past the limit throws a format error naming both the file and the 64-level
		// limit.
		EXPECT_NE(std::string(error.what()).find("[ui/test.uip] expression nested deeper than 64 levels"), std::string::npos) << error.what();
	}

	// Far deeper, across the families, and the depth count is whole again afterwards.
	int const levels = 1000;
	// 1000 ABS levels under an NEQ put Numeric nodes inside a Boolean one, so the depth count
	// carries across families.
	DataFileBuilder far;
	far.form("VEXP").form("NEQ_");
	for (int level = 0; level < levels; ++level)
		far.form("ABS_");
	far.chunk("CNST").f32(1.0f).end();
	for (int level = 0; level < levels; ++level)
		far.end();
	// NEQ's second operand follows the 1000 closed ABS forms, and then NEQ and VEXP close.
	far.chunk("CNST").f32(1.0f).end().end().end();
	std::string const bytes = far.toIff();
	std::shared_ptr<DataFileReadInterface> const farReader = DataFileReadInterface::openFromMemory("ui/far.uip", bytes.data(), static_cast<int32>(bytes.size()));
	farReader->enterForm(makeTag("VEXP"));
	EXPECT_THROW(UiExpression::Boolean::create(*farReader), FormatErrorException);
	// After the throw, a tree at the limit reads again, so the failed read left no depth counted.
	ExpressionFile fine(nest(UiExpression::cms_maximumDepth));
	EXPECT_NE(UiExpression::Boolean::create(fine.reader()), nullptr);
}

TEST_F(UiExpressionTest, editingRecordsEncodeTheKindAndDecodeToTheFamilysDefault)
{
	std::shared_ptr<UiExpression::Boolean> node;
	// An empty record decodes to each family's default: a null Boolean, the Numeric constant 0 and
	// an empty String constant.
	UiExpression::Boolean::decode(node, DataEncoder());
	EXPECT_STREQ(node->getTypeName(), "<null>");
	std::shared_ptr<UiExpression::Numeric> number;
	UiExpression::Numeric::decode(number, DataEncoder());
	EXPECT_EQ(number->describe(), "0");
	std::shared_ptr<UiExpression::String> string;
	UiExpression::String::decode(string, DataEncoder());
	EXPECT_STREQ(string->getTypeName(), "constant");
	EXPECT_EQ(string->describe(), "");

	std::vector<CrcString> const booleanKinds = {CrcString("<null>"), CrcString("bool"), CrcString("not"), CrcString("or"), CrcString("and"), CrcString("=="), CrcString("<"), CrcString(">"), CrcString("string equal")};
	// Type names must match exactly: Not differs in case, xor is not a Boolean kind, and <null>
	// decodes to null.
	for (char const * type : {"Not", "xor", "<null>"})
	{
		DataEncoder record;
		record.setStringSelection("type", {CrcString(type)}, CrcString(type));
		UiExpression::Boolean::decode(node, record);
		EXPECT_STREQ(node->getTypeName(), "<null>") << type;
	}
	DataEncoder notRecord;
	// A known kind whose record holds no operands decodes each missing operand as a null node.
	notRecord.setStringSelection("type", booleanKinds, CrcString("not"));
	UiExpression::Boolean::decode(node, notRecord);
	EXPECT_EQ(node->describe(), "(NOT <null>)");

	DataEncoder emptyRecord;
	// Encoding no expression writes a single type entry set to <null>.
	UiExpression::Boolean::encode(nullptr, CrcString("hud"), emptyRecord);
	EXPECT_EQ(emptyRecord.getNumberOfEntries(), 1);
	std::string selected;
	ASSERT_TRUE(emptyRecord.getStringSelection("type", selected));
	EXPECT_EQ(selected, "<null>");

	// A whole tree encodes into nested records and decodes back to the same tree.
	ExpressionFile file(form("AND_", {label("LABL", "hud|visible"), form("NGT_", {label("ILBL", "hud|count"), form("DIV_", {label("FLBL", "hud|ratio"), constant(0.25f)})})}));
	std::shared_ptr<UiExpression::Boolean> const tree = UiExpression::Boolean::create(file.reader());
	DataEncoder record;
	// Operands become nested sub-records; the left one sits under lhs, with its label as a string
	// selection.
	UiExpression::Boolean::encode(tree, CrcString("hud"), record);
	DataEncoder lhs;
	ASSERT_TRUE(record.getSubEncoder("lhs", lhs));
	ASSERT_TRUE(lhs.getStringSelection("label", selected));
	EXPECT_EQ(selected, "hud|visible");
	UiExpression::Boolean::decode(node, record);
	EXPECT_EQ(node->describe(), tree->describe());

	DataEncoder constantRecord;
	constantRecord.setStringSelection("type", {CrcString("constant")}, CrcString("constant"));
	// A constant record without a value decodes to 0, and a string label record without a label
	// gives an empty description.
	UiExpression::Numeric::decode(number, constantRecord);
	EXPECT_EQ(number->describe(), "0");
	DataEncoder labelRecord;
	labelRecord.setStringSelection("type", {CrcString("string label")}, CrcString("string label"));
	UiExpression::String::decode(string, labelRecord);
	EXPECT_STREQ(string->getTypeName(), "string label");
	EXPECT_EQ(string->describe(), "");
}

TEST_F(UiExpressionTest, validationWarnsAboutUnknownLabelsAndEmptyNodes)
{
	ExpressionFile file(form("OR__", {
		form("AND_", {label("LABL", "hud|visible"), label("LABL", "hud|missing")}),
		form("OR__", {
			form("NEQ_", {label("ILBL", "hud|count"), label("FLBL", "hud|count")}),
			form("OR__", {form("SEQ_", {label("ILBL", "hud|title"), label("ILBL", "shop|title")}), form("NUL0", {})}),
		}),
	}));
	std::shared_ptr<UiExpression::Boolean> const tree = UiExpression::Boolean::create(file.reader());
	// Four warnings are expected: the unknown boolean hud|missing, hud|count read as a float
	// though the table lists it as an int, shop|title, which the tables do not list, and the NUL0
	// node.
	tree->validate(CrcString("ui/hud.uip"), CrcString("hud"), "root/panel");
	EXPECT_EQ(m_errors.warnings().size(), 4u);
	EXPECT_TRUE(m_errors.hasWarningContaining("UiControl::validate(ui/hud.uip): 'root/panel' uses unknown boolean parameter 'hud|missing' for  test"));
	EXPECT_TRUE(m_errors.hasWarningContaining("UiControl::validate(ui/hud.uip): 'root/panel' uses unknown float parameter 'hud|count'"));
	EXPECT_TRUE(m_errors.hasWarningContaining("UiControl::validate(ui/hud.uip): 'root/panel' uses unknown string parameter 'shop|title'"));
	EXPECT_TRUE(m_errors.hasWarningContaining("null in  expression (ui/hud.uip:root/panel)"));

	// Another domain knows none of the hud's labels.
	m_errors.clear();
	// Under the chat domain the hud labels are reported as unknown, whatever their kind.
	tree->validate(CrcString("ui/chat.uip"), CrcString("chat"), "root");
	EXPECT_TRUE(m_errors.hasWarningContaining("unknown boolean parameter 'hud|visible'"));
	EXPECT_TRUE(m_errors.hasWarningContaining("unknown int parameter 'hud|count'"));
}
