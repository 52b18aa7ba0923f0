#ifndef INCLUDED_StringUtilities_H
#define INCLUDED_StringUtilities_H

#include "shared/core/CrcString.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Text functions that the engine and the game share.
namespace StringUtilities
{
	int compareNoCase(char const * lhs, char const * rhs);
	int compareNoCase(std::string const & lhs, std::string const & rhs);

	// Fast parsers for bulk table and interface texts: no exponent form, no overflow check.
	int toInt(char const * text);
	float toFloat(char const * text);

	bool contains(std::string const & text, std::string const & part);

	void trimLeft(std::string & text);
	void trimRight(std::string & text);
	void trim(std::string & text);
	void toLower(std::string & text);

	std::string left(std::string const & text, size_t count);
	std::string right(std::string const & text, size_t count);

	void replaceCharacter(std::string & text, char from, char to);
	void split(std::string const & text, std::string const & separator, std::vector<std::string> & pieces);
	std::string join(std::vector<std::string> const & texts, std::string const & separator);
	std::string join(std::vector<CrcString> const & texts, std::string const & separator);
	void removeCharacters(std::string & text, std::string const & characters);
	void replaceAll(std::string & text, std::string const & search, std::string const & replacement);
	// One pass over the text: each "%" that starts one of the placeholders (the first that
	// matches) is replaced by its value; what a value holds is never looked at again.
	std::string fillPlaceholders(std::string const & text, std::initializer_list<std::pair<std::string_view, std::string_view>> replacements);
	// The same over a map from placeholder (its percent signs included) to value, tried in
	// the map's order.
	std::string fillPlaceholders(std::string const & text, std::map<CrcString, CrcString> const & replacements);

	std::string toHex(void const * bytes, size_t length);
	std::string toHex(std::vector<uint8> const & bytes);
	// Outside text fit for a log line: printable ASCII stays, every other byte and the
	// backslash become "\xNN".
	std::string makePrintable(std::string const & text);

	bool isValidEmailAddress(std::string const & text);

	// printf-style into a caller's buffer of 15 bytes: at most 14 characters, always terminated.
	int const cms_smallBufferSize = 15;
	char * formatSmall(char (& buffer)[cms_smallBufferSize], char const * format, ...) __attribute__((format(printf, 2, 3)));
}

#endif
