/*
 * Holds a statistic formula as a tree of nodes: constants, statistic references, the level, and +,
 * - and * operations. compile also flattens the tree into a list of operations over a slot array.
 * Trees come from data files (FORM "SFML" > "0000" > one node form or chunk), from the editor's
 * nested slot encoders, or from parsed text. Each path replaces m_root and then recompiles. Slots
 * 0 to 11 are the statistics and slot 12 is the level, followed by constants and intermediate
 * results in post-order. Every path that builds a tree caps operation nesting at cms_maximumDepth.
 */
#include "shared/player/statistic/StatisticFormula.h"

#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticTable.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace StatisticFormulaNamespace
{
	typedef StatisticFormula::ExpressionPointer ExpressionPointer;

	Tag const cms_formulaTag = makeTag("SFML");
	Tag const cms_formulaVersion = makeTag("0000");
	Tag const cms_constantTag = makeTag("CNST");
	Tag const cms_statisticTag = makeTag("STAT");
	Tag const cms_levelTag = makeTag("LEVL");
	Tag const cms_addTag = makeTag("ADDX");
	Tag const cms_subtractTag = makeTag("SUBX");
	Tag const cms_multiplyTag = makeTag("MULX");

	char const * const cms_formulaSection = "SharedProject/StatisticFormula";
	char const * const cms_invalidExpression = "invalid expression";
	// The formula's slot of the level.
	uint32 const cms_levelSlot = StatisticData::cms_numberOfStatistics;

	// ----------------------------------------------------------------------
	// Depth. Every walk over a tree recurses, so no tree nests more operations than this.

	// Operations above the node being read from a file.
	int ms_formulaReadDepth = 0;
	// Operations above the editor slot being decoded.
	int ms_formulaSlotDepth = 0;

	// Raises a depth counter for one scope and lowers it in the destructor, so the count comes
	// back down even when a nested read or decode throws.
	class DepthScope
	{
	public:
		explicit DepthScope(int & depth) :
			m_depth(depth)
		{
			++m_depth;
		}

		~DepthScope()
		{
			--m_depth;
		}

		DepthScope(DepthScope const &) = delete;
		DepthScope & operator=(DepthScope const &) = delete;

	private:
		int & m_depth;
	};

	// ----------------------------------------------------------------------
	// Numbers.

	bool isNumberCharacter(char const c)
	{
		return (c >= '0' && c <= '9') || c == '.';
	}

	// The digits up to a second "." (a lone point is 0), correctly rounded: every text a
	// constant prints as reads back to the same float.
	float toNumber(std::string const & text)
	{
		// end stops at a second point, so the token "1.2.3" reads as 1.2. Without a point, end is
		// the whole text.
		size_t const point = text.find('.');
		size_t const end = point == std::string::npos ? text.size() : std::min(text.size(), text.find('.', point + 1));
		char const * const first = text.data();
		bool digits = false;
		for (size_t i = 0; i < end; ++i)
			digits = digits || text[i] != '.';
		// Text made only of points, such as ".", has no digits for from_chars to read and counts
		// as 0.
		if (!digits)
			return 0.0f;
		float value = 0.0f;
		std::from_chars_result const result = std::from_chars(first, first + end, value, std::chars_format::fixed);
		// On out of range, from_chars leaves value untouched, so the result is chosen here
		// instead. Digits before the point that are not all zeros mean overflow (infinity),
		// otherwise underflow (0). Example: "0.000…01" with fifty zeros gives 0.
		if (result.ec == std::errc::result_out_of_range)
		{
			// Too large when a digit before the point is not 0; otherwise too small.
			bool const large = std::any_of(first, first + std::min(end, point), [](char const c) { return c != '0'; });
			return large ? std::numeric_limits<float>::infinity() : 0.0f;
		}
		return value;
	}

	// The shortest fixed-point text that reads back to the same float; never an exponent.
	std::string toText(float const value)
	{
		char text[128];
		// Fixed format prints every digit of large values, for example 1e10f as "10000000000". 128
		// characters hold the longest float, about 39 integer digits.
		std::to_chars_result const result = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed);
		return std::string(text, result.ptr);
	}

	// ----------------------------------------------------------------------
	// Editor slots.

	std::vector<CrcString> const & getSlotChoices()
	{
		// These are the kinds an editor can pick for a slot. makeNode also accepts "level", which
		// this list does not offer.
		static std::vector<CrcString> const choices{CrcString("constant"), CrcString("statistic"), CrcString("+"), CrcString("-"), CrcString("*")};
		return choices;
	}

	std::vector<CrcString> getStatisticNames()
	{
		std::vector<CrcString> names;
		for (int index = 0; index < StatisticTable::cms_numberOfStatistics; ++index)
			names.emplace_back(StatisticTable::getName(index).c_str());
		return names;
	}

	bool isOperation(std::string const & kind)
	{
		return kind == "+" || kind == "-" || kind == "*";
	}

	// A new node of the kind an editor chose; empty for any other text.
	ExpressionPointer makeNode(std::string const & kind)
	{
		if (kind == "constant")
			return std::make_shared<StatisticFormula::ConstantExpression>();
		if (kind == "level")
			return std::make_shared<StatisticFormula::LevelExpression>();
		if (kind == "statistic")
			return std::make_shared<StatisticFormula::StatisticExpression>();
		if (kind == "+")
			return std::make_shared<StatisticFormula::AddExpression>();
		if (kind == "-")
			return std::make_shared<StatisticFormula::SubtractExpression>();
		if (kind == "*")
			return std::make_shared<StatisticFormula::MultiplyExpression>();
		return ExpressionPointer();
	}

	void encodeSlot(StatisticFormula::Expression const & node, DataEncoder & encoder)
	{
		encoder.setStringSelection("expression", getSlotChoices(), CrcString(node.getTypeName()));
		node.encodeData(encoder);
	}

	void decodeSlot(ExpressionPointer & slot, DataEncoder const & encoder)
	{
		std::string kind;
		// A slot is rebuilt only when the chosen kind differs from its current one. Otherwise the
		// existing node decodes in place and keeps its children.
		if (encoder.getStringSelection("expression", kind) && kind != slot->getTypeName())
		{
			// An operation past the deepest nesting is not made.
			ExpressionPointer node = makeNode(kind);
			// While the depth is at the limit, a chosen operation is refused and the old node
			// stays and decodes whatever fields it recognises. ms_formulaSlotDepth counts the
			// BinaryExpression decodes above this slot, so at most cms_maximumDepth operations
			// nest.
			if (node && !(isOperation(kind) && ms_formulaSlotDepth >= StatisticFormula::cms_maximumDepth))
				slot = std::move(node);
		}
		// slot is never empty here: it starts with a node and is only replaced by a node that
		// makeNode actually made.
		slot->decodeData(encoder);
	}

	// ----------------------------------------------------------------------
	// The tokenizer, over a view that it moves past the token: a parse reads a long text in
	// one pass.

	StatisticFormula::Token takeToken(std::string_view & rest)
	{
		typedef StatisticFormula::Token Token;
		// The first character decides the token, and the order of tests matters: single-character
		// operators first, then runs of digits and points, then "level", then statistic names.
		char const first = rest.empty() ? '\0' : rest[0];
		if (first == '(' || first == ')' || first == '*' || first == '+' || first == '-')
		{
			rest.remove_prefix(1);
			return Token{Token::K_operator, std::string(1, first)};
		}

		size_t length = 0;
		while (length < rest.size() && isNumberCharacter(rest[length]))
			++length;
		if (length > 0)
		{
			Token token{Token::K_number, std::string(rest.substr(0, length))};
			rest.remove_prefix(length);
			return token;
		}

		// "level" is tested before the statistic table, so it wins over any statistic name that
		// begins with the same letters.
		if (rest.substr(0, 5) == "level")
		{
			rest.remove_prefix(5);
			return Token{Token::K_level, std::string()};
		}

		// findStatisticAtStart reports through length how many characters the matched name takes,
		// and that many are consumed.
		int const statistic = StatisticTable::findStatisticAtStart(rest, length);
		if (statistic >= 0)
		{
			rest.remove_prefix(length);
			return Token{Token::K_statistic, StatisticTable::getName(statistic)};
		}

		// Any other character, such as a letter that starts no known name, stops the parse and
		// quotes the unread rest.
		throw FormatErrorException("parsing error at: " + std::string(rest));
	}

	// ----------------------------------------------------------------------
	// The parser's operands, with the operations nested in each.

	struct Operand
	{
		// depth is the number of operations nested in this operand; leaves are 0.
		ExpressionPointer expression;
		int depth;
	};

	[[noreturn]] void throwInvalidExpression()
	{
		throw FormatErrorException(cms_invalidExpression);
	}
}

using namespace StatisticFormulaNamespace;

// ======================================================================

StatisticFormula::Expression::~Expression() = default;

// ----------------------------------------------------------------------

StatisticFormula::ConstantExpression::ConstantExpression(float const value) :
	m_value(value)
{
}

char const * StatisticFormula::ConstantExpression::getTypeName() const
{
	return "constant";
}

void StatisticFormula::ConstantExpression::write(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cms_constantTag);
	writer.writeFloat(m_value, "value");
	writer.exitChunk();
}

float StatisticFormula::ConstantExpression::evaluate(StatisticData const &, int) const
{
	return m_value;
}

std::string StatisticFormula::ConstantExpression::toString() const
{
	return toText(m_value);
}

void StatisticFormula::ConstantExpression::encodeData(DataEncoder & encoder) const
{
	encoder.setFloat("value", m_value);
}

void StatisticFormula::ConstantExpression::decodeData(DataEncoder const & encoder)
{
	encoder.getFloat("value", m_value);
}

StatisticFormula::ExpressionPointer StatisticFormula::ConstantExpression::clone() const
{
	return std::make_shared<ConstantExpression>(m_value);
}

// ----------------------------------------------------------------------

StatisticFormula::StatisticExpression::StatisticExpression(int const statistic) :
	m_statistic(statistic)
{
	FATAL(statistic < 0 || statistic >= StatisticTable::cms_numberOfStatistics, ("StatisticFormula: statistic %d out of range [0..%d)", statistic, StatisticTable::cms_numberOfStatistics));
}

char const * StatisticFormula::StatisticExpression::getTypeName() const
{
	return "statistic";
}

void StatisticFormula::StatisticExpression::write(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cms_statisticTag);
	writer.writeString(StatisticTable::getName(m_statistic), "statistic");
	writer.exitChunk();
}

float StatisticFormula::StatisticExpression::evaluate(StatisticData const & statistics, int) const
{
	return statistics.getStatistic(m_statistic);
}

std::string StatisticFormula::StatisticExpression::toString() const
{
	return StatisticTable::getName(m_statistic);
}

void StatisticFormula::StatisticExpression::encodeData(DataEncoder & encoder) const
{
	encoder.setStringSelection("statistic", getStatisticNames(), CrcString(StatisticTable::getName(m_statistic).c_str()));
}

void StatisticFormula::StatisticExpression::decodeData(DataEncoder const & encoder)
{
	std::string name;
	if (!encoder.getStringSelection("statistic", name))
		return;
	for (int index = 0; index < StatisticTable::cms_numberOfStatistics; ++index)
		if (StatisticTable::getName(index) == name)
			m_statistic = index;
}

StatisticFormula::ExpressionPointer StatisticFormula::StatisticExpression::clone() const
{
	return std::make_shared<StatisticExpression>(m_statistic);
}

// ----------------------------------------------------------------------

char const * StatisticFormula::LevelExpression::getTypeName() const
{
	return "level";
}

void StatisticFormula::LevelExpression::write(DataFileWriteInterface & writer) const
{
	writer.insertChunk(cms_levelTag);
	writer.exitChunk();
}

float StatisticFormula::LevelExpression::evaluate(StatisticData const &, int const level) const
{
	return static_cast<float>(level);
}

std::string StatisticFormula::LevelExpression::toString() const
{
	return "level";
}

void StatisticFormula::LevelExpression::encodeData(DataEncoder &) const
{
}

void StatisticFormula::LevelExpression::decodeData(DataEncoder const &)
{
}

StatisticFormula::ExpressionPointer StatisticFormula::LevelExpression::clone() const
{
	return std::make_shared<LevelExpression>();
}

// ----------------------------------------------------------------------

StatisticFormula::BinaryExpression::BinaryExpression(ExpressionPointer const & lhs, ExpressionPointer const & rhs) :
	m_lhs(lhs ? lhs : std::make_shared<ConstantExpression>()),
	m_rhs(rhs ? rhs : std::make_shared<ConstantExpression>())
{
}

// Operations are forms that hold their two operands in order, left then right, while leaves are
// chunks; createExpression reads them back in that same order.
void StatisticFormula::BinaryExpression::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(getFormTag());
	m_lhs->write(writer);
	m_rhs->write(writer);
	writer.exitForm();
}

std::string StatisticFormula::BinaryExpression::toString() const
{
	return "(" + m_lhs->toString() + getTypeName() + m_rhs->toString() + ")";
}

void StatisticFormula::BinaryExpression::encodeData(DataEncoder & encoder) const
{
	DataEncoder lhs;
	encodeSlot(*m_lhs, lhs);
	encoder.setSubEncoder("lhs", lhs);
	DataEncoder rhs;
	encodeSlot(*m_rhs, rhs);
	encoder.setSubEncoder("rhs", rhs);
}

void StatisticFormula::BinaryExpression::decodeData(DataEncoder const & encoder)
{
	// The counter is raised before the children decode, so decodeSlot sees the number of
	// operations above each child.
	DepthScope const scope(ms_formulaSlotDepth);
	DataEncoder operand;
	if (encoder.getSubEncoder("lhs", operand))
		decodeSlot(m_lhs, operand);
	if (encoder.getSubEncoder("rhs", operand))
		decodeSlot(m_rhs, operand);
}

// ----------------------------------------------------------------------

// The three operations differ only in their names, their forms' tags and their arithmetic.
// Both operands are evaluated, the left first.
#define STATISTIC_FORMULA_OPERATION(Class, typeName, formTag, operation) \
	StatisticFormula::Class::Class(ExpressionPointer const & lhs, ExpressionPointer const & rhs) : \
		BinaryExpression(lhs, rhs) \
	{ \
	} \
	char const * StatisticFormula::Class::getTypeName() const \
	{ \
		return typeName; \
	} \
	float StatisticFormula::Class::evaluate(StatisticData const & statistics, int const level) const \
	{ \
		float const lhs = m_lhs->evaluate(statistics, level); \
		float const rhs = m_rhs->evaluate(statistics, level); \
		return lhs operation rhs; \
	} \
	StatisticFormula::ExpressionPointer StatisticFormula::Class::clone() const \
	{ \
		return std::make_shared<Class>(m_lhs->clone(), m_rhs->clone()); \
	} \
	Tag StatisticFormula::Class::getFormTag() const \
	{ \
		return formTag; \
	}

// kind[0] of each type name, '+', '-' or '*', is what compile stores to pick the arithmetic.
STATISTIC_FORMULA_OPERATION(AddExpression, "+", cms_addTag, +)
STATISTIC_FORMULA_OPERATION(SubtractExpression, "-", cms_subtractTag, -)
STATISTIC_FORMULA_OPERATION(MultiplyExpression, "*", cms_multiplyTag, *)

#undef STATISTIC_FORMULA_OPERATION

// ======================================================================

StatisticFormula::StatisticFormula() :
	m_root(std::make_shared<ConstantExpression>()),
	m_program(),
	m_slots(),
	m_result(0)
{
	// Every constructor compiles at once, so the program always matches m_root.
	compile();
}

// Copies clone the tree. Editor decoding changes nodes in place, so a shared tree would pass one
// formula's edits to another.
StatisticFormula::StatisticFormula(StatisticFormula const & other) :
	m_root(other.m_root->clone()),
	m_program(),
	m_slots(),
	m_result(0)
{
	compile();
}

StatisticFormula & StatisticFormula::operator=(StatisticFormula const & other)
{
	// Without the self check, the tree would be cloned from itself and then recompiled for
	// nothing.
	if (this != &other)
	{
		m_root = other.m_root->clone();
		compile();
	}
	return *this;
}

void StatisticFormula::compile()
{
	// The program is rebuilt from scratch each time: thirteen zeros hold the twelve statistics and
	// the level, and new slots are appended after them.
	m_program.clear();
	m_slots.assign(cms_levelSlot + 1, 0.0f);
	m_result = compile(*m_root);
}

// The tree is never deeper than the nesting allowed, so neither is this.
uint32 StatisticFormula::compile(Expression const & node)
{
	// Example for "(level*2)": level is slot 12, the constant 2 is pushed to slot 13, the result
	// goes to slot 14, and the program is {'*', 12, 13, 14} with m_result 14.
	if (ConstantExpression const * const constant = dynamic_cast<ConstantExpression const *>(&node))
	{
		m_slots.push_back(constant->getValue());
		return static_cast<uint32>(m_slots.size() - 1);
	}
	if (StatisticExpression const * const statistic = dynamic_cast<StatisticExpression const *>(&node))
		return static_cast<uint32>(statistic->getStatistic());
	if (dynamic_cast<LevelExpression const *>(&node))
		return cms_levelSlot;
	BinaryExpression const * const operation = dynamic_cast<BinaryExpression const *>(&node);
	char const * const kind = node.getTypeName();
	// Only constants, statistics, the level and the three operations can be compiled; any other
	// node kind is fatal.
	FATAL(!operation || !isOperation(kind), ("StatisticFormula: a node of the unknown kind %s", kind));
	uint32 const lhs = compile(*operation->getLhs());
	uint32 const rhs = compile(*operation->getRhs());
	// Each operation gets a fresh result slot after both operands are compiled, so its inputs
	// always come before it in the program.
	m_slots.push_back(0.0f);
	uint32 const result = static_cast<uint32>(m_slots.size() - 1);
	m_program.push_back(Operation{kind[0], lhs, rhs, result});
	return result;
}

void StatisticFormula::setConstant(float const value)
{
	m_root = std::make_shared<ConstantExpression>(value);
	compile();
}

StatisticFormula::Expression const & StatisticFormula::getRoot() const
{
	return *m_root;
}

std::string StatisticFormula::toString() const
{
	return m_root->toString();
}

// ----------------------------------------------------------------------
// Data files.

void StatisticFormula::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_formulaTag);
	// The version tag is checked before it is entered.
	if (reader.getCurrentTag() != cms_formulaVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_formulaVersion);
	// m_root is replaced only after the whole tree has been read, and the program is then rebuilt
	// to match.
	m_root = createExpression(reader);
	compile();
	reader.exitForm();
	reader.exitForm();
}

void StatisticFormula::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_formulaTag);
	writer.insertForm(cms_formulaVersion);
	m_root->write(writer);
	writer.exitForm();
	writer.exitForm();
}

StatisticFormula::ExpressionPointer StatisticFormula::createExpression(DataFileReadInterface & reader)
{
	Tag const tag = reader.getCurrentTag();
	if (tag == cms_constantTag)
	{
		reader.enterChunk(cms_constantTag);
		float const value = reader.readFloat();
		reader.exitChunk();
		return std::make_shared<ConstantExpression>(value);
	}
	if (tag == cms_statisticTag)
	{
		reader.enterChunk(cms_statisticTag);
		std::string name;
		reader.readString(name);
		int const statistic = StatisticTable::getStatisticIndex(name, reader.getFileName());
		reader.exitChunk();
		return std::make_shared<StatisticExpression>(statistic);
	}
	if (tag == cms_levelTag)
	{
		reader.enterChunk(cms_levelTag);
		reader.exitChunk();
		return std::make_shared<LevelExpression>();
	}
	// These three are the only forms left; reportUnknownTag deals with every other tag here.
	if (tag != cms_addTag && tag != cms_subtractTag && tag != cms_multiplyTag)
		DataFileUtilities::reportUnknownTag(reader);

	// The check comes before the form is entered: the root operation is read at depth 0, so at
	// most cms_maximumDepth operations nest.
	if (ms_formulaReadDepth >= cms_maximumDepth)
		DataFileError::throwFormatError("StatisticFormula: [%s] operations nested deeper than %d levels, path=[%s]", reader.getFileName().getString(), cms_maximumDepth, reader.getCurrentPath().c_str());
	// The scope covers both child reads and drops the depth again even if one of them throws.
	DepthScope const scope(ms_formulaReadDepth);
	reader.enterForm(tag);
	ExpressionPointer const lhs = createExpression(reader);
	ExpressionPointer const rhs = createExpression(reader);
	reader.exitForm();
	if (tag == cms_addTag)
		return std::make_shared<AddExpression>(lhs, rhs);
	if (tag == cms_subtractTag)
		return std::make_shared<SubtractExpression>(lhs, rhs);
	return std::make_shared<MultiplyExpression>(lhs, rhs);
}

// ----------------------------------------------------------------------
// The editor.

void StatisticFormula::encodeData(DataEncoder & encoder) const
{
	// The same setting must be in effect when decoding, because the two branches use different
	// encoder layouts: nested slots in one, a single "expression" string in the other.
	if (ConfigFile::getKeyBool(cms_formulaSection, "useExpressionEditor", false))
		encodeSlot(*m_root, encoder);
	else
		encoder.setString("expression", m_root->toString());
}

void StatisticFormula::decodeData(DataEncoder const & encoder)
{
	if (ConfigFile::getKeyBool(cms_formulaSection, "useExpressionEditor", false))
	{
		// The root itself may change kind here, so the program is recompiled from the new tree.
		decodeSlot(m_root, encoder);
		compile();
		return;
	}
	std::string text;
	encoder.getString("expression", text);
	// m_root is assigned only when parse returns, so text that fails, such as an empty or missing
	// field, leaves the formula and its program as they were.
	try
	{
		m_root = parse(text);
		compile();
	}
	catch (FormatErrorException const & exception)
	{
		// A parse error is only reported; it does not propagate to the editor.
		REPORT_INFORMATION(("error=%s", exception.what()));
	}
}

// ----------------------------------------------------------------------
// Text.

StatisticFormula::Token StatisticFormula::getNextToken(std::string & remaining)
{
	std::string_view rest = remaining;
	Token token = takeToken(rest);
	// remaining.size() minus rest.size() is the number of characters the token used, and that many
	// are cut from the front.
	remaining.erase(0, remaining.size() - rest.size());
	return token;
}

StatisticFormula::ExpressionPointer StatisticFormula::parse(std::string const & text)
{
	// Spaces are dropped first, so "( level * 2 )" and "(level*2)" parse the same.
	std::string spaceless = text;
	StringUtilities::removeCharacters(spaceless, " ");
	std::string_view remaining = spaceless;

	std::vector<std::string> operators;
	std::vector<Operand> operands;
	// At the start, after "(" and after an operation's sign: a "-" there signs a number.
	bool operandExpected = true;
	while (!remaining.empty())
	{
		Token token = takeToken(remaining);
		// A "-" where an operand is expected, followed by a digit or a point, is the sign of a
		// number. "(1-2)" subtracts, while "(1*-2)" multiplies by -2. The empty check guards the
		// look at the next character.
		if (token.kind == Token::K_operator && token.text == "-" && operandExpected && !remaining.empty() && isNumberCharacter(remaining[0]))
		{
			token = takeToken(remaining);
			// Only numbers can be signed this way; "-level" still reads the "-" as an operator.
			operands.push_back({std::make_shared<ConstantExpression>(-toNumber(token.text)), 0});
			operandExpected = false;
			continue;
		}

		switch (token.kind)
		{
		case Token::K_number:
			operands.push_back({std::make_shared<ConstantExpression>(toNumber(token.text)), 0});
			operandExpected = false;
			break;
		case Token::K_level:
			operands.push_back({std::make_shared<LevelExpression>(), 0});
			operandExpected = false;
			break;
		case Token::K_statistic:
			operands.push_back({std::make_shared<StatisticExpression>(StatisticTable::getStatisticIndex(token.text, CrcString())), 0});
			operandExpected = false;
			break;
		case Token::K_operator:
			// "(" and the three signs wait on the stack; each ")" closes exactly one operation.
			if (token.text != ")")
			{
				operators.push_back(token.text);
				operandExpected = true;
				break;
			}
			{
				// Every closing parenthesis needs two operands, a sign and a "(" below it. So
				// "(5)" and "((1+2))" fail, and operations without parentheses are never built.
				if (operands.size() < 2)
					throwInvalidExpression();
				Operand const right = operands.back();
				operands.pop_back();
				Operand const left = operands.back();
				operands.pop_back();
				if (operators.empty())
					throwInvalidExpression();
				std::string const operation = operators.back();
				operators.pop_back();
				if (operators.empty() || operators.back() != "(")
					throwInvalidExpression();
				operators.pop_back();
				operandExpected = false;
				if (!isOperation(operation))
					break;
				// Leaves count 0, so "((1+2)*3)" has depth 2, and any tree deeper than
				// cms_maximumDepth is refused.
				int const depth = 1 + std::max(left.depth, right.depth);
				if (depth > cms_maximumDepth)
					throwInvalidExpression();
				ExpressionPointer node;
				if (operation == "*")
					node = std::make_shared<MultiplyExpression>(left.expression, right.expression);
				else if (operation == "+")
					node = std::make_shared<AddExpression>(left.expression, right.expression);
				else
					node = std::make_shared<SubtractExpression>(left.expression, right.expression);
				operands.push_back({node, depth});
			}
			break;
		}
	}

	// Exactly one operand must remain: a bare "5" or "-2" is valid, but "1+2" leaves two operands
	// and an unclosed sign.
	if (operands.size() != 1)
		throwInvalidExpression();
	return operands.front().expression;
}
