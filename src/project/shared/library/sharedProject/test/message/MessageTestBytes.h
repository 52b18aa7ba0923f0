#ifndef INCLUDED_MessageTestBytes_H
#define INCLUDED_MessageTestBytes_H

#include <string>

class MessageBase;

// Payloads written out by hand: two hexadecimal digits per byte, blanks between bytes, and
// text between single quotes for its bytes as they stand ("03 00 'abc'").
class MessageTestBytes
{
public:
	static std::string parse(char const * text);
	// Upper-case hexadecimal with a blank between bytes, so failures show which byte differs.
	static std::string hex(std::string const & bytes);
	// What the message packs to.
	static std::string pack(MessageBase const & message);
};

#endif
