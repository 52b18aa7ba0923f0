#ifndef INCLUDED_UiExpression_Numeric_H
#define INCLUDED_UiExpression_Numeric_H

#include "shared/userInterface/expression/UiExpression_Boolean.h"

namespace UiExpression
{
	// A 32-bit float from constants, integer and float labels and arithmetic: the operands of
	// the boolean comparisons "==", "<" and ">".
	class Numeric : public Generic
	{
	public:
		static std::shared_ptr<Numeric> create(DataFileReadInterface & reader);
		// A record without a known "type" gives a constant 0.
		static void decode(std::shared_ptr<Numeric> & out, DataEncoder const & encoder);
		// An empty pointer selects "constant".
		static void encode(std::shared_ptr<Numeric> const & node, CrcString const & domain, DataEncoder & encoder);

		virtual float evaluate(UiParameterInterface & parameterInterface, std::string const & suffix) const = 0;
		virtual std::shared_ptr<Numeric> clone() const = 0;
	};
}

#endif
