#ifndef INCLUDED_Tag_H
#define INCLUDED_Tag_H

#include "shared/core/Types.h"

#include <string>

// A four-character code in 32 bits, first character in the low byte. Names the forms and
// chunks of data files, their versions ("0000", "0001", ...) and factory bindings.
typedef uint32 Tag;

// The tag of a four-character literal: makeTag("FORM").
constexpr Tag makeTag(char const (&text)[5])
{
	return static_cast<Tag>(static_cast<uint8>(text[0]))
		| (static_cast<Tag>(static_cast<uint8>(text[1])) << 8)
		| (static_cast<Tag>(static_cast<uint8>(text[2])) << 16)
		| (static_cast<Tag>(static_cast<uint8>(text[3])) << 24);
}

// The tag of the first four characters of a text that holds at least four.
inline Tag tagFromText(char const * const text)
{
	return static_cast<Tag>(static_cast<uint8>(text[0]))
		| (static_cast<Tag>(static_cast<uint8>(text[1])) << 8)
		| (static_cast<Tag>(static_cast<uint8>(text[2])) << 16)
		| (static_cast<Tag>(static_cast<uint8>(text[3])) << 24);
}

// Returned by getCurrentTag when the current form has nothing more to enter.
constexpr Tag TAG_NONE = 0;
// Returned when no block header could be read, or the element has no tag.
constexpr Tag TAG_XXXX = makeTag("XXXX");

// The four characters of a tag, low byte first, as a NUL-terminated text for messages.
class TagString
{
public:
	explicit TagString(Tag tag);

	char const * c_str() const { return m_text; }
	std::string toString() const { return std::string(m_text, 4); }

private:
	char m_text[5];
};

inline TagString::TagString(Tag const tag)
{
	m_text[0] = static_cast<char>(tag & 0xffu);
	m_text[1] = static_cast<char>((tag >> 8) & 0xffu);
	m_text[2] = static_cast<char>((tag >> 16) & 0xffu);
	m_text[3] = static_cast<char>((tag >> 24) & 0xffu);
	m_text[4] = '\0';
}

#endif
