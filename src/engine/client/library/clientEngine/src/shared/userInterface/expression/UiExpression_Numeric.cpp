/*
 * The numeric family of expression nodes: a float constant, integer and float parameter labels,
 * addition, subtraction, multiplication, division, abs, floor and round. Its values are the
 * operands of the boolean comparisons. Each kind class carries its tag and keyword. The
 * cms_numericKinds table maps these to the kind's read and make functions, and Numeric::create,
 * decode and encode pass the table to the UiExpressionKinds helpers. evaluate returns a 32-bit
 * float, computed bottom-up from the operands with the parameter interface and suffix passed down
 * unchanged.
 */
#include "shared/userInterface/expression/UiExpression_Numeric.h"

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/expression/UiExpressionKinds.h"

#include <cmath>
#include <cstdio>

namespace UiExpression_NumericNamespace
{
	using UiExpression::Numeric;
	using namespace UiExpressionKinds;

	// The one entry name for a constant's value, used both in the data-file chunk and in the
	// editing record.
	char const * const cms_valueEntry = "value";

	// A literal float. The default-constructed node that make returns holds 0.
	class ConstantExpression : public Numeric
	{
	public:
		static constexpr Tag cms_tag = makeTag("CNST");

		ConstantExpression() = default;

		explicit ConstantExpression(float const value) :
			m_value(value)
		{
		}

		static std::shared_ptr<Numeric> read(DataFileReadInterface & reader)
		{
			reader.enterChunk(cms_tag);
			// The chunk's whole content is this one float; save writes the same single value, so
			// the two must stay in step.
			float const value = reader.readFloat();
			reader.exitChunk();
			return std::make_shared<ConstantExpression>(value);
		}

		static std::shared_ptr<Numeric> make()
		{
			return std::make_shared<ConstantExpression>();
		}

		std::string describe() const override
		{
			char buffer[64];
			// %g gives six significant digits and drops trailing zeros: 2.0 prints "2", 0.5 prints
			// "0.5", 1234567 prints "1.23457e+06". Such text fits easily in 64 bytes.
			snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(m_value));
			return buffer;
		}

		void save(DataFileWriteInterface & writer) const override
		{
			writer.insertChunk(cms_tag);
			writer.writeFloat(m_value, cms_valueEntry);
			writer.exitChunk();
		}

		void validate(CrcString const &, CrcString const &, std::string const &) const override
		{
		}

		char const * getTypeName() const override
		{
			return "constant";
		}

		void decodeData(DataEncoder const & encoder) override
		{
			// getFloat's return value is discarded.
			static_cast<void>(encoder.getFloat(cms_valueEntry, m_value));
		}

		void encodeData(DataEncoder & encoder, CrcString const &) const override
		{
			encoder.setFloat(cms_valueEntry, m_value);
		}

		float evaluate(UiParameterInterface &, std::string const &) const override
		{
			return m_value;
		}

		std::shared_ptr<Numeric> clone() const override
		{
			return std::make_shared<ConstantExpression>(m_value);
		}

	private:
		float m_value = 0.0f;
	};

	// The integer answer becomes the nearest float: beyond 24 bits, values round.
	class IntegerLabelExpression : public LabelKind<IntegerLabelExpression, Numeric>
	{
	public:
		static constexpr Tag cms_tag = makeTag("ILBL");
		static constexpr char const * cms_keyword = "int label";
		static constexpr uint32 cms_parameterType = UiParameterTable::T_integer;
		static constexpr char const * cms_unknownLabelWarning = "UiControl::validate(%s): '%s' uses unknown int parameter '%s'";

		using LabelKind::LabelKind;

		float evaluate(UiParameterInterface & parameterInterface, std::string const & suffix) const override
		{
			// Example: 16777217 becomes 16777216.0f.
			return static_cast<float>(parameterInterface.getIntegerWithSuffix(m_label, suffix));
		}
	};

	class FloatLabelExpression : public LabelKind<FloatLabelExpression, Numeric>
	{
	public:
		static constexpr Tag cms_tag = makeTag("FLBL");
		static constexpr char const * cms_keyword = "float label";
		static constexpr uint32 cms_parameterType = UiParameterTable::T_float;
		static constexpr char const * cms_unknownLabelWarning = "UiControl::validate(%s): '%s' uses unknown float parameter '%s'";

		using LabelKind::LabelKind;

		float evaluate(UiParameterInterface & parameterInterface, std::string const & suffix) const override
		{
			return parameterInterface.getFloatWithSuffix(m_label, suffix);
		}
	};

	// As with the other combining kinds here, combine is the only per-kind code. Float overflow
	// gives infinity rather than wrapping.
	class AddExpression : public NumericCombiningKind<AddExpression, Numeric, float>
	{
	public:
		static constexpr Tag cms_tag = makeTag("ADD_");
		static constexpr char const * cms_keyword = "+";
		static constexpr char const * cms_infix = " + ";

		static float combine(float const lhs, float const rhs)
		{
			return lhs + rhs;
		}
	};

	class SubtractExpression : public NumericCombiningKind<SubtractExpression, Numeric, float>
	{
	public:
		static constexpr Tag cms_tag = makeTag("SUB_");
		static constexpr char const * cms_keyword = "-";
		static constexpr char const * cms_infix = " - ";

		static float combine(float const lhs, float const rhs)
		{
			return lhs - rhs;
		}
	};

	class MultiplyExpression : public NumericCombiningKind<MultiplyExpression, Numeric, float>
	{
	public:
		static constexpr Tag cms_tag = makeTag("MUL_");
		static constexpr char const * cms_keyword = "*";
		static constexpr char const * cms_infix = " * ";

		static float combine(float const lhs, float const rhs)
		{
			return lhs * rhs;
		}
	};

	// The divisor is asked first; near zero the result is 0 and the dividend is not asked.
	class DivideExpression : public BinaryKind<DivideExpression, Numeric, Numeric>
	{
	public:
		static constexpr Tag cms_tag = makeTag("DIV_");
		static constexpr char const * cms_keyword = "/";
		static constexpr char const * cms_infix = " / ";

		float evaluate(UiParameterInterface & parameterInterface, std::string const & suffix) const override
		{
			float const rhs = m_rhs->evaluate(parameterInterface, suffix);
			// Worked: 5 / 0.00005 gives 0, while 5 / 0.0002 gives 25000. A NaN divisor fails the
			// test, so the dividend is asked and the result is NaN.
			if (std::fabs(rhs) < 0.0001f)
				return 0.0f;
			return m_lhs->evaluate(parameterInterface, suffix) / rhs;
		}
	};

	// A kind over one number that applies Derived::apply to it, keeping a float.
	template <typename Derived>
	class NumericFunctionKind : public UnaryKind<Derived, Numeric, Numeric>
	{
	public:
		float evaluate(UiParameterInterface & parameterInterface, std::string const & suffix) const override
		{
			return Derived::apply(this->m_operand->evaluate(parameterInterface, suffix));
		}
	};

	class AbsExpression : public NumericFunctionKind<AbsExpression>
	{
	public:
		static constexpr Tag cms_tag = makeTag("ABS_");
		static constexpr char const * cms_keyword = "abs";
		static constexpr char const * cms_describePrefix = "abs(";

		static float apply(float const value)
		{
			// Also clears the sign of -0.
			return std::fabs(value);
		}
	};

	class FloorExpression : public NumericFunctionKind<FloorExpression>
	{
	public:
		static constexpr Tag cms_tag = makeTag("FLR_");
		static constexpr char const * cms_keyword = "floor";
		static constexpr char const * cms_describePrefix = "floor(";

		static float apply(float const value)
		{
			// Rounds toward negative infinity: -2.5 gives -3, 2.7 gives 2.
			return std::floor(value);
		}
	};

	// Halves go up: 2.5 gives 3 and -2.5 gives -2. The sum is a float before it is rounded.
	class RoundExpression : public NumericFunctionKind<RoundExpression>
	{
	public:
		static constexpr Tag cms_tag = makeTag("RND_");
		static constexpr char const * cms_keyword = "round";
		static constexpr char const * cms_describePrefix = "round(";

		static float apply(float const value)
		{
			// Example of the float sum: 0.49999997f + 0.5f rounds to exactly 1.0f, so the result
			// is 1, not 0.
			float const sum = value + 0.5f;
			return std::floor(sum);
		}
	};

	// In the order of the editing record's choices; the first is the default node.
	Kind<Numeric> const cms_numericKinds[] = {
		{ConstantExpression::cms_tag, "constant", &ConstantExpression::read, &ConstantExpression::make},
		{IntegerLabelExpression::cms_tag, IntegerLabelExpression::cms_keyword, &IntegerLabelExpression::read, &IntegerLabelExpression::make},
		{FloatLabelExpression::cms_tag, FloatLabelExpression::cms_keyword, &FloatLabelExpression::read, &FloatLabelExpression::make},
		{AddExpression::cms_tag, AddExpression::cms_keyword, &AddExpression::read, &AddExpression::make},
		{SubtractExpression::cms_tag, SubtractExpression::cms_keyword, &SubtractExpression::read, &SubtractExpression::make},
		{MultiplyExpression::cms_tag, MultiplyExpression::cms_keyword, &MultiplyExpression::read, &MultiplyExpression::make},
		{DivideExpression::cms_tag, DivideExpression::cms_keyword, &DivideExpression::read, &DivideExpression::make},
		{AbsExpression::cms_tag, AbsExpression::cms_keyword, &AbsExpression::read, &AbsExpression::make},
		{FloorExpression::cms_tag, FloorExpression::cms_keyword, &FloorExpression::read, &FloorExpression::make},
		{RoundExpression::cms_tag, RoundExpression::cms_keyword, &RoundExpression::read, &RoundExpression::make},
	};
}

using namespace UiExpression_NumericNamespace;

std::shared_ptr<UiExpression::Numeric> UiExpression::Numeric::create(DataFileReadInterface & reader)
{
	// The reader must be positioned at one numeric block; the tag found there picks the kind from
	// cms_numericKinds.
	return UiExpressionKinds::create(cms_numericKinds, reader);
}

void UiExpression::Numeric::decode(std::shared_ptr<Numeric> & out, DataEncoder const & encoder)
{
	UiExpressionKinds::decode(cms_numericKinds, out, encoder);
}

void UiExpression::Numeric::encode(std::shared_ptr<Numeric> const & node, CrcString const & domain, DataEncoder & encoder)
{
	UiExpressionKinds::encode(cms_numericKinds, node, domain, encoder);
}
