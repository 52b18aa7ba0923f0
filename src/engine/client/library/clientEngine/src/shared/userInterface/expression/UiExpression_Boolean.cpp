/*
 * The boolean family of expression nodes: a false constant, a boolean parameter label, NOT, OR,
 * AND, three float comparisons and string equality. Each kind is a class that carries its
 * four-character tag and keyword. The cms_booleanKinds table pairs each tag and keyword with the
 * kind's read and make functions. Boolean::create, decode and encode hand that table to the
 * UiExpressionKinds helpers. evaluate walks the tree from the root, handing the same parameter
 * interface and suffix to each child it asks. createFromLabel builds a label node directly,
 * without the table.
 */
#include "shared/userInterface/expression/UiExpression_Boolean.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/expression/UiExpressionKinds.h"
#include "shared/userInterface/expression/UiExpression_Numeric.h"
#include "shared/userInterface/expression/UiExpression_String.h"

namespace UiExpressionNamespace
{
	using UiExpression::Boolean;
	using UiExpression::Numeric;
	using UiExpression::String;
	using namespace UiExpressionKinds;

	// Stands for a missing expression: an empty form in the data file, no editing fields, always
	// false, and a warning each time it is validated.
	class FalseExpression : public Boolean
	{
	public:
		static constexpr Tag cms_tag = makeTag("NUL0");

		static std::shared_ptr<Boolean> read(DataFileReadInterface & reader)
		{
			// The form has no contents; entering and leaving it moves the reader past the whole
			// block.
			reader.enterForm(cms_tag);
			reader.exitForm();
			return make();
		}

		static std::shared_ptr<Boolean> make()
		{
			return std::make_shared<FalseExpression>();
		}

		std::string describe() const override
		{
			return "<null>";
		}

		void save(DataFileWriteInterface & writer) const override
		{
			writer.insertForm(cms_tag);
			writer.exitForm();
		}

		void validate(CrcString const & pageName, CrcString const &, std::string const & controlPath) const override
		{
			// The condition is the constant true, so the warning fires on every validation of a
			// tree that still holds a null node. The domain is not needed here.
			WARNING(true, ("null in  expression (%s:%s)", pageName.getString(), controlPath.c_str()));
		}

		char const * getTypeName() const override
		{
			return "<null>";
		}

		// There are no fields to read or write; the record's "type" choice alone selects this
		// kind.
		void decodeData(DataEncoder const &) override
		{
		}

		void encodeData(DataEncoder &, CrcString const &) const override
		{
		}

		bool evaluate(UiParameterInterface &, std::string const &) const override
		{
			return false;
		}

		// No state to copy, so a clone is just a fresh node.
		std::shared_ptr<Boolean> clone() const override
		{
			return make();
		}
	};

	// Only the constants and evaluate are written here; read and make, which the kinds table
	// names, are inherited from LabelKind.
	class LabelExpression : public LabelKind<LabelExpression, Boolean>
	{
	public:
		static constexpr Tag cms_tag = makeTag("LABL");
		static constexpr char const * cms_keyword = "bool";
		static constexpr uint32 cms_parameterType = UiParameterTable::T_boolean;
		static constexpr char const * cms_unknownLabelWarning = "UiControl::validate(%s): '%s' uses unknown boolean parameter '%s' for  test";

		using LabelKind::LabelKind;

		bool evaluate(UiParameterInterface & parameterInterface, std::string const & suffix) const override
		{
			// m_label comes from LabelKind; the suffix is passed through unchanged.
			return parameterInterface.getBooleanWithSuffix(m_label, suffix);
		}
	};

	class NotExpression : public UnaryKind<NotExpression, Boolean, Boolean>
	{
	public:
		static constexpr Tag cms_tag = makeTag("NOT_");
		static constexpr char const * cms_keyword = "not";
		// Matches the "(NOT b)" form of the header's describe example.
		static constexpr char const * cms_describePrefix = "(NOT ";

		using UnaryKind::UnaryKind;

		bool evaluate(UiParameterInterface & parameterInterface, std::string const & suffix) const override
		{
			return !m_operand->evaluate(parameterInterface, suffix);
		}
	};

	// The right side is asked only when the left does not decide.
	class OrExpression : public BinaryKind<OrExpression, Boolean, Boolean>
	{
	public:
		static constexpr Tag cms_tag = makeTag("OR__");
		static constexpr char const * cms_keyword = "or";
		static constexpr char const * cms_infix = " OR ";

		bool evaluate(UiParameterInterface & parameterInterface, std::string const & suffix) const override
		{
			return m_lhs->evaluate(parameterInterface, suffix) || m_rhs->evaluate(parameterInterface, suffix);
		}
	};

	// The right side is asked only when the left is true; a false left returns false without
	// querying it.
	class AndExpression : public BinaryKind<AndExpression, Boolean, Boolean>
	{
	public:
		static constexpr Tag cms_tag = makeTag("AND_");
		static constexpr char const * cms_keyword = "and";
		static constexpr char const * cms_infix = " AND ";

		bool evaluate(UiParameterInterface & parameterInterface, std::string const & suffix) const override
		{
			return m_lhs->evaluate(parameterInterface, suffix) && m_rhs->evaluate(parameterInterface, suffix);
		}
	};

	// The comparisons are made in 32-bit floats: "<" is the negation of ">=", so it is true
	// when a side is not a number, where "==" and ">" are false.
	class NumericEqualExpression : public NumericCombiningKind<NumericEqualExpression, Boolean, bool>
	{
	public:
		static constexpr Tag cms_tag = makeTag("NEQ_");
		static constexpr char const * cms_keyword = "==";
		static constexpr char const * cms_infix = " == ";

		// Exact float equality with no tolerance: results that differ only in their last bit
		// compare unequal.
		static bool combine(float const lhs, float const rhs)
		{
			return lhs == rhs;
		}
	};

	class NumericLessExpression : public NumericCombiningKind<NumericLessExpression, Boolean, bool>
	{
	public:
		static constexpr Tag cms_tag = makeTag("NLT_");
		static constexpr char const * cms_keyword = "<";
		static constexpr char const * cms_infix = " < ";

		static bool combine(float const lhs, float const rhs)
		{
			// Worked: 1 < 2 gives !(1 >= 2) = true; 2 < 2 gives !(2 >= 2) = false.
			return !(lhs >= rhs);
		}
	};

	class NumericGreaterExpression : public NumericCombiningKind<NumericGreaterExpression, Boolean, bool>
	{
	public:
		static constexpr Tag cms_tag = makeTag("NGT_");
		static constexpr char const * cms_keyword = ">";
		static constexpr char const * cms_infix = " > ";

		static bool combine(float const lhs, float const rhs)
		{
			// Either side NaN makes this false.
			return lhs > rhs;
		}
	};

	// The left text is copied before the right side is asked: both may be the interface's one
	// scratch text (two "config|string:" labels), which the second question overwrites.
	class StringEqualExpression : public BinaryKind<StringEqualExpression, Boolean, String>
	{
	public:
		static constexpr Tag cms_tag = makeTag("SEQ_");
		static constexpr char const * cms_keyword = "string equal";
		static constexpr char const * cms_infix = " == ";

		bool evaluate(UiParameterInterface & parameterInterface, std::string const & suffix) const override
		{
			std::string const lhs = m_lhs->evaluate(parameterInterface, suffix);
			// std::string equality: byte for byte and case-sensitive, with no trimming.
			return lhs == m_rhs->evaluate(parameterInterface, suffix);
		}
	};

	// In the order of the editing record's choices; the first is the default node.
	Kind<Boolean> const cms_booleanKinds[] = {
		{FalseExpression::cms_tag, "<null>", &FalseExpression::read, &FalseExpression::make},
		{LabelExpression::cms_tag, LabelExpression::cms_keyword, &LabelExpression::read, &LabelExpression::make},
		{NotExpression::cms_tag, NotExpression::cms_keyword, &NotExpression::read, &NotExpression::make},
		{OrExpression::cms_tag, OrExpression::cms_keyword, &OrExpression::read, &OrExpression::make},
		{AndExpression::cms_tag, AndExpression::cms_keyword, &AndExpression::read, &AndExpression::make},
		{NumericEqualExpression::cms_tag, NumericEqualExpression::cms_keyword, &NumericEqualExpression::read, &NumericEqualExpression::make},
		{NumericLessExpression::cms_tag, NumericLessExpression::cms_keyword, &NumericLessExpression::read, &NumericLessExpression::make},
		{NumericGreaterExpression::cms_tag, NumericGreaterExpression::cms_keyword, &NumericGreaterExpression::read, &NumericGreaterExpression::make},
		{StringEqualExpression::cms_tag, StringEqualExpression::cms_keyword, &StringEqualExpression::read, &StringEqualExpression::make},
	};
}

using namespace UiExpressionNamespace;

UiExpression::Generic::~Generic() = default;

std::shared_ptr<UiExpression::Boolean> UiExpression::Boolean::create(DataFileReadInterface & reader)
{
	return UiExpressionKinds::create(cms_booleanKinds, reader);
}

std::shared_ptr<UiExpression::Boolean> UiExpression::Boolean::createFromLabel(CrcString const & label, bool const invert)
{
	// An empty label gives an empty pointer rather than a node, so callers must allow for a null
	// result.
	if (label.isEmpty())
		return std::shared_ptr<Boolean>();
	std::shared_ptr<Boolean> const node = std::make_shared<LabelExpression>(label);
	// With invert set, label "x" becomes NOT(x) and evaluates to the negation of
	// getBooleanWithSuffix("x", suffix).
	if (invert)
		return std::make_shared<NotExpression>(node);
	return node;
}

void UiExpression::Boolean::decode(std::shared_ptr<Boolean> & out, DataEncoder const & encoder)
{
	UiExpressionKinds::decode(cms_booleanKinds, out, encoder);
}

void UiExpression::Boolean::encode(std::shared_ptr<Boolean> const & node, CrcString const & domain, DataEncoder & encoder)
{
	UiExpressionKinds::encode(cms_booleanKinds, node, domain, encoder);
}
