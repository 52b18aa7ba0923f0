#ifndef INCLUDED_ParameterPair_H
#define INCLUDED_ParameterPair_H

#include <cstddef>
#include <string>

class MessageReader;
class MessageWriter;

// A name and a value that fill the placeholders of a notify-table text, as the login
// protocol's and the game's messages carry them: the two strings in that order.
// cms_minimumWireSize is the fewest bytes a pair takes, which bounds a list's count against
// the bytes left.
struct ParameterPair
{
	static size_t const cms_minimumWireSize = 2 + 2;

	std::string name;
	std::string value;

	bool operator==(ParameterPair const & rhs) const = default;
};

MessageReader & operator>>(MessageReader & reader, ParameterPair & value);
MessageWriter & operator<<(MessageWriter & writer, ParameterPair const & value);

#endif
