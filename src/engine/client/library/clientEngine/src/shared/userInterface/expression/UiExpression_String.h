#ifndef INCLUDED_UiExpression_String_H
#define INCLUDED_UiExpression_String_H

#include "shared/userInterface/expression/UiExpression_Boolean.h"

namespace UiExpression
{
	// A text: a constant or the text of a label; the operands of "string equal".
	class String : public Generic
	{
	public:
		static std::shared_ptr<String> create(DataFileReadInterface & reader);
		// A record without a known "type" gives an empty constant.
		static void decode(std::shared_ptr<String> & out, DataEncoder const & encoder);
		// An empty pointer selects "constant".
		static void encode(std::shared_ptr<String> const & node, CrcString const & domain, DataEncoder & encoder);

		// A label's text may be overwritten by the interface's next request.
		virtual std::string const & evaluate(UiParameterInterface & parameterInterface, std::string const & suffix) const = 0;
		virtual std::shared_ptr<String> clone() const = 0;
	};
}

#endif
