#ifndef INCLUDED_StatisticFormula_H
#define INCLUDED_StatisticFormula_H

#include "shared/core/Types.h"
#include "shared/data/Tag.h"
#include "shared/player/statistic/StatisticData.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;

// A number computed from a character's statistics and level: the costs of an ability, the
// amounts of its damage and heal actions. A small tree whose leaves are constants, statistics
// and the level and whose inner nodes add, subtract or multiply, in single precision; both
// operands are evaluated, left first.
//
//   FORM "SFML" > FORM "0000" > one node: CHUNK "CNST" (float), CHUNK "STAT" (statistic
//   name), CHUNK "LEVL" (empty), or FORM "ADDX" / "SUBX" / "MULX" holding lhs, then rhs.
//
// The text form is the tree's toString, every operation in its own parentheses with no
// precedence: ((strength*2)+level). The parser reads it back, spaces anywhere, and takes a
// "-" right before a number, where an operand is expected, as the number's sign; constants
// print in a form that reads back to the same float. No tree holds more than
// cms_maximumDepth nested operations: deeper ones are refused as malformed, as every walk
// over the tree recurses.
//
// The editor sees the formula as one text field, or, with "useExpressionEditor" of
// "SharedProject/StatisticFormula", as a tree of fields.
class StatisticFormula
{
public:
	class Expression;
	typedef std::shared_ptr<Expression> ExpressionPointer;

	static constexpr int cms_maximumDepth = 64;

	struct Token
	{
		enum Kind
		{
			K_operator,
			K_number,
			K_level,
			K_statistic
		};

		Kind kind;
		// The operator's character, the number's characters, empty for the level, the
		// statistic's name.
		std::string text;
	};

	class Expression
	{
	public:
		virtual ~Expression();
		// The kind's name, also its text among the editor's choices.
		virtual char const * getTypeName() const = 0;
		virtual void write(DataFileWriteInterface & writer) const = 0;
		virtual float evaluate(StatisticData const & statistics, int level) const = 0;
		virtual std::string toString() const = 0;
		virtual void encodeData(DataEncoder & encoder) const = 0;
		virtual void decodeData(DataEncoder const & encoder) = 0;
		// A copy of the whole tree below.
		virtual ExpressionPointer clone() const = 0;
	};

	class ConstantExpression : public Expression
	{
	public:
		explicit ConstantExpression(float value = 0.0f);
		float getValue() const { return m_value; }

		char const * getTypeName() const override;
		void write(DataFileWriteInterface & writer) const override;
		float evaluate(StatisticData const & statistics, int level) const override;
		std::string toString() const override;
		void encodeData(DataEncoder & encoder) const override;
		void decodeData(DataEncoder const & encoder) override;
		ExpressionPointer clone() const override;

	private:
		float m_value;
	};

	class StatisticExpression : public Expression
	{
	public:
		// 0 to 11; fatal otherwise.
		explicit StatisticExpression(int statistic = 0);
		int getStatistic() const { return m_statistic; }

		char const * getTypeName() const override;
		void write(DataFileWriteInterface & writer) const override;
		float evaluate(StatisticData const & statistics, int level) const override;
		std::string toString() const override;
		void encodeData(DataEncoder & encoder) const override;
		void decodeData(DataEncoder const & encoder) override;
		ExpressionPointer clone() const override;

	private:
		int m_statistic;
	};

	class LevelExpression : public Expression
	{
	public:
		char const * getTypeName() const override;
		void write(DataFileWriteInterface & writer) const override;
		float evaluate(StatisticData const & statistics, int level) const override;
		std::string toString() const override;
		void encodeData(DataEncoder & encoder) const override;
		void decodeData(DataEncoder const & encoder) override;
		ExpressionPointer clone() const override;
	};

	// Its text is "(" lhs, its type name, rhs ")". Its editor fields are the sub-encoders
	// "lhs" and "rhs", each an expression slot.
	class BinaryExpression : public Expression
	{
	public:
		ExpressionPointer const & getLhs() const { return m_lhs; }
		ExpressionPointer const & getRhs() const { return m_rhs; }

		void write(DataFileWriteInterface & writer) const override;
		std::string toString() const override;
		void encodeData(DataEncoder & encoder) const override;
		void decodeData(DataEncoder const & encoder) override;

	protected:
		// Empty operands are constants 0.
		BinaryExpression(ExpressionPointer const & lhs, ExpressionPointer const & rhs);

		virtual Tag getFormTag() const = 0;

		ExpressionPointer m_lhs;
		ExpressionPointer m_rhs;
	};

	class AddExpression : public BinaryExpression
	{
	public:
		explicit AddExpression(ExpressionPointer const & lhs = ExpressionPointer(), ExpressionPointer const & rhs = ExpressionPointer());
		char const * getTypeName() const override;
		float evaluate(StatisticData const & statistics, int level) const override;
		ExpressionPointer clone() const override;

	protected:
		Tag getFormTag() const override;
	};

	class SubtractExpression : public BinaryExpression
	{
	public:
		explicit SubtractExpression(ExpressionPointer const & lhs = ExpressionPointer(), ExpressionPointer const & rhs = ExpressionPointer());
		char const * getTypeName() const override;
		float evaluate(StatisticData const & statistics, int level) const override;
		ExpressionPointer clone() const override;

	protected:
		Tag getFormTag() const override;
	};

	class MultiplyExpression : public BinaryExpression
	{
	public:
		explicit MultiplyExpression(ExpressionPointer const & lhs = ExpressionPointer(), ExpressionPointer const & rhs = ExpressionPointer());
		char const * getTypeName() const override;
		float evaluate(StatisticData const & statistics, int level) const override;
		ExpressionPointer clone() const override;

	protected:
		Tag getFormTag() const override;
	};

	// The root is a constant 0.
	StatisticFormula();
	// Copies hold trees of their own.
	StatisticFormula(StatisticFormula const & other);
	StatisticFormula & operator=(StatisticFormula const & other);

	// Owners pass the character's "GetTotalStatisticDataQuery" answer and its level. Inline:
	// abilities evaluate their costs and amounts at every use.
	float evaluate(StatisticData const & statistics, int const level) const
	{
		float * const slots = m_slots.data();
		memcpy(slots, statistics.m_values, sizeof(statistics.m_values));
		slots[StatisticData::cms_numberOfStatistics] = static_cast<float>(level);
		if (m_program.empty())
			return slots[m_result];
		// The root's operation is last; its value is returned without going through its slot.
		Operation const * operation = m_program.data();
		Operation const * const last = operation + (m_program.size() - 1);
		for (; operation != last; ++operation)
			slots[operation->result] = apply(*operation, slots);
		return apply(*last, slots);
	}
	// The root becomes a constant: what older files stored as a plain number.
	void setConstant(float value);
	Expression const & getRoot() const;
	std::string toString() const;

	// An unknown version or node tag and an unknown statistic name are fatal; a tree nested
	// deeper than cms_maximumDepth raises FormatErrorException.
	void load(DataFileReadInterface & reader);
	void write(DataFileWriteInterface & writer) const;
	// The node of the block at the reader's position, and all below it.
	static ExpressionPointer createExpression(DataFileReadInterface & reader);

	void encodeData(DataEncoder & encoder) const;
	// In the text form, a text that does not parse is reported as the information
	// "error=%s" and leaves the formula as it was.
	void decodeData(DataEncoder const & encoder);

	// Raises FormatErrorException: "parsing error at: " and the rest of the text from the
	// tokenizer, "invalid expression" from the parser (a tree deeper than cms_maximumDepth too).
	static ExpressionPointer parse(std::string const & text);
	// Takes the next token off the front of a text that is neither empty nor holds spaces.
	static Token getNextToken(std::string & remaining);

private:
	// One operation of the tree as a program: the slots of its operands and of its result.
	struct Operation
	{
		char operation;
		uint32 lhs;
		uint32 rhs;
		uint32 result;
	};

	static float apply(Operation const & operation, float const * const slots)
	{
		float const lhs = slots[operation.lhs];
		float const rhs = slots[operation.rhs];
		return operation.operation == '+' ? lhs + rhs : (operation.operation == '-' ? lhs - rhs : lhs * rhs);
	}

	// Makes the program again from the tree.
	void compile();
	// Appends the operations of the node and its operands; the node's slot.
	uint32 compile(Expression const & node);

	ExpressionPointer m_root;
	// Evaluation runs the program over slots: the twelve statistics and the level, written at
	// each evaluation, the constants, then the operations' results. The same operations on the
	// same operands as the walk, without a call per node.
	std::vector<Operation> m_program;
	mutable std::vector<float> m_slots;
	uint32 m_result;
};

#endif
