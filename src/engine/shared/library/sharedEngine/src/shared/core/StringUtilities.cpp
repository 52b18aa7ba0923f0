/*
 * Text helpers over std::string and C strings: case-blind comparison, fast number parsing,
 * trimming, splitting and joining, replacement, hex and printable forms, e-mail checks and
 * placeholder filling. The functions are independent and keep no state between calls. The
 * namespace's private helpers serve two callers: the character classes and the local-part and
 * domain checks back isValidEmailAddress, and one single-pass routine backs both fillPlaceholders
 * overloads. Each function either edits the caller's text in place or returns a fresh result; a
 * few build a new string and swap it in.
 */
#include "shared/core/StringUtilities.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>

namespace StringUtilitiesNamespace
{
	// Only these four count as blanks for trimming; form feed and vertical tab stay.
	bool isBlank(char const c)
	{
		return c == ' ' || c == '\t' || c == '\n' || c == '\r';
	}

	bool isLetterOrDigit(char const c)
	{
		// ASCII letters and digits only, whatever the locale, unlike isalnum.
		return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
	}

	bool isValidLocalPart(std::string const & local)
	{
		// The local part must be 1 to 64 characters with no dot at either end and no two dots in a
		// row, so "a.b" passes while ".a" and "a..b" fail.
		if (local.empty() || local.size() > 64)
			return false;
		if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string::npos)
			return false;
		for (char const c : local)
			if (!isLetterOrDigit(c) && c != '+' && c != '-' && c != '.' && c != '_')
				return false;
		return true;
	}

	bool isValidDomain(std::string const & domain)
	{
		// Up to 254 characters with no trailing dot; each dot-separated label is then checked in
		// turn.
		if (domain.empty() || domain.size() > 254 || domain.back() == '.')
			return false;
		size_t start = 0;
		while (true)
		{
			size_t const dot = domain.find('.', start);
			// The last label runs to the end of the text; a leading dot or "a..b" yields an empty
			// label, which fails below.
			std::string const label = domain.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
			// Each label is 1 to 63 letters, digits or hyphens, with no hyphen at either end.
			if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
				return false;
			for (char const c : label)
				if (!isLetterOrDigit(c) && c != '-')
					return false;
			if (dot == std::string::npos)
				return true;
			start = dot + 1;
		}
	}
	// One pass over the text: at each "%" the first placeholder that the rest starts with is
	// replaced by its value, and the pass goes on after it, so a value is never searched. An
	// empty placeholder matches nothing.
	std::string fillPlaceholdersInOnePass(std::string const & text, std::pair<std::string_view, std::string_view> const * const begin, std::pair<std::string_view, std::string_view> const * const end)
	{
		std::string result;
		result.reserve(text.size());
		size_t position = 0;
		for (;;)
		{
			size_t const percent = text.find('%', position);
			if (percent == std::string::npos)
				break;
			std::string_view const rest = std::string_view(text).substr(percent);
			// Order decides: with "%n" listed before "%name%", the text "%name% has %n" becomes
			// "Xame% has X" when "%n" maps to "X". Since rest always starts with "%", a
			// placeholder that does not start with "%" never matches.
			auto const found = std::find_if(begin, end, [&](auto const & replacement) { return !replacement.first.empty() && rest.starts_with(replacement.first); });
			if (found == end)
			{
				// An unmatched "%" is copied as is and the search resumes just after it, so in
				// "%%n" the second "%" can still start a placeholder.
				result.append(text, position, percent + 1 - position);
				position = percent + 1;
				continue;
			}
			result.append(text, position, percent - position);
			result.append(found->second);
			// Skips the whole placeholder; the value is only appended, never searched, so a value
			// holding "%n" stays as written.
			position = percent + found->first.size();
		}
		// Copies the tail after the last "%", or the whole text when it has none.
		result.append(text, position, std::string::npos);
		return result;
	}
}

using namespace StringUtilitiesNamespace;

int StringUtilities::compareNoCase(char const * lhs, char const * rhs)
{
	while (true)
	{
		// The cast to unsigned char keeps bytes above 127 out of tolower's undefined negative
		// range.
		int const a = tolower(static_cast<unsigned char>(*lhs));
		int const b = tolower(static_cast<unsigned char>(*rhs));
		if (a != b)
			return a < b ? -1 : 1;
		// Both ended together means equal; a shorter string meets its terminator first and sorts
		// first, as "ab" before "abc".
		if (a == 0)
			return 0;
		++lhs;
		++rhs;
	}
}

int StringUtilities::compareNoCase(std::string const & lhs, std::string const & rhs)
{
	return compareNoCase(lhs.c_str(), rhs.c_str());
}

int StringUtilities::toInt(char const * text)
{
	bool negative = false;
	if (*text == '+' || *text == '-')
		negative = *text++ == '-';
	unsigned int value = 0;
	while (*text >= '0' && *text <= '9')
		value = value * 10u + static_cast<unsigned int>(*text++ - '0');
	// For "-12" the sign is taken, value becomes 12 and 0u - 12 comes back as -12. Parsing stops
	// at the first non-digit, so "12ab" gives 12 and "" gives 0; overflow wraps in unsigned
	// arithmetic rather than failing.
	return static_cast<int>(negative ? 0u - value : value);
}

float StringUtilities::toFloat(char const * text)
{
	float sign = 1.0f;
	if (*text == '+' || *text == '-')
		sign = *text++ == '-' ? -1.0f : 1.0f;
	float value = 0.0f;
	while (*text >= '0' && *text <= '9')
		value = value * 10.0f + static_cast<float>(*text++ - '0');
	if (*text == '.')
	{
		++text;
		// For "-3.25" the integer part is 3 and the fraction adds 0.2 and 0.05; factors shrink by
		// repeated multiplication, so long fractions collect rounding error. An exponent stops
		// parsing, so "1e3" gives 1.
		float factor = 0.1f;
		while (*text >= '0' && *text <= '9')
		{
			value += static_cast<float>(*text++ - '0') * factor;
			factor *= 0.1f;
		}
	}
	return sign * value;
}

bool StringUtilities::contains(std::string const & text, std::string const & part)
{
	if (part.empty())
		return !text.empty();
	return text.find(part) != std::string::npos;
}

void StringUtilities::trimLeft(std::string & text)
{
	size_t first = 0;
	while (first < text.size() && isBlank(text[first]))
		++first;
	// A text that is all blanks is emptied, since first reaches its size.
	text.erase(0, first);
}

void StringUtilities::trimRight(std::string & text)
{
	size_t end = text.size();
	while (end > 0 && isBlank(text[end - 1]))
		--end;
	text.erase(end);
}

void StringUtilities::trim(std::string & text)
{
	// Trimming the end first leaves less text for the front erase to shift.
	trimRight(text);
	trimLeft(text);
}

void StringUtilities::toLower(std::string & text)
{
	for (char & c : text)
		c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
}

std::string StringUtilities::left(std::string const & text, size_t const count)
{
	return count >= text.size() ? text : text.substr(0, count);
}

std::string StringUtilities::right(std::string const & text, size_t const count)
{
	// A count past the length returns the whole text; right("abcde", 2) gives "de".
	return count >= text.size() ? text : text.substr(text.size() - count);
}

void StringUtilities::replaceCharacter(std::string & text, char const from, char const to)
{
	for (char & c : text)
		if (c == from)
			c = to;
}

void StringUtilities::split(std::string const & text, std::string const & separator, std::vector<std::string> & pieces)
{
	// Empty text adds nothing. Pieces are appended to what the vector already holds, never
	// cleared.
	if (text.empty())
		return;
	// An empty separator would never advance: the text stays one piece.
	if (separator.empty())
	{
		pieces.push_back(text);
		return;
	}
	size_t start = 0;
	while (true)
	{
		size_t const found = text.find(separator, start);
		if (found == std::string::npos)
		{
			pieces.push_back(text.substr(start));
			return;
		}
		// "a,,b" split at "," gives "a", "" and "b"; a trailing separator gives a trailing empty
		// piece.
		pieces.push_back(text.substr(start, found - start));
		start = found + separator.size();
	}
}

std::string StringUtilities::join(std::vector<std::string> const & texts, std::string const & separator)
{
	std::string result;
	for (size_t i = 0; i < texts.size(); ++i)
	{
		// The separator goes only between items: an empty list gives an empty string and one item
		// gives that item alone.
		if (i != 0)
			result += separator;
		result += texts[i];
	}
	return result;
}

std::string StringUtilities::join(std::vector<CrcString> const & texts, std::string const & separator)
{
	std::string result;
	for (size_t i = 0; i < texts.size(); ++i)
	{
		if (i != 0)
			result += separator;
		result += texts[i].getStdString();
	}
	return result;
}

void StringUtilities::removeCharacters(std::string & text, std::string const & characters)
{
	std::string result;
	result.reserve(text.size());
	// Each character is kept unless it appears in characters; the result is built fresh and
	// swapped in rather than erased piece by piece.
	for (char const c : text)
		if (characters.find(c) == std::string::npos)
			result += c;
	text.swap(result);
}

void StringUtilities::replaceAll(std::string & text, std::string const & search, std::string const & replacement)
{
	if (search.empty())
		return;

	if (replacement.size() < search.size())
	{
		// The text shrinks with every replacement, so searching again where a new occurrence
		// could first begin (overlapping the replacement) ends, and gives the same result as
		// searching again from the very start.
		size_t position = text.find(search);
		// Replacing "ab" with "b" in "aaab" gives "aab", then "ab", then "b", the same as
		// replacing until no match is left.
		while (position != std::string::npos)
		{
			text.replace(position, search.size(), replacement);
			// A new occurrence can begin up to search.size() - 1 characters before the replaced
			// spot, so the search restarts there, clamped at the start.
			size_t const back = search.size() - 1;
			position = text.find(search, position > back ? position - back : 0);
		}
		return;
	}

	// Otherwise a replacement could form the search text again without end (as when it holds
	// the search text): one pass from left to right, past each replacement.
	std::string result;
	result.reserve(text.size());
	size_t start = 0;
	while (true)
	{
		size_t const found = text.find(search, start);
		if (found == std::string::npos)
			break;
		result.append(text, start, found - start);
		result += replacement;
		// Replacing "a" with "aa" in "aba" gives "aabaa": each original occurrence is replaced
		// once.
		start = found + search.size();
	}
	result.append(text, start, std::string::npos);
	text.swap(result);
}

std::string StringUtilities::toHex(void const * const bytes, size_t const length)
{
	static char const digits[] = "0123456789abcdef";
	unsigned char const * const data = static_cast<unsigned char const *>(bytes);
	std::string result;
	result.reserve(length * 2);
	for (size_t i = 0; i < length; ++i)
	{
		// High nibble first, lowercase: the byte 0xA5 becomes "a5"; zero length gives an empty
		// string.
		result += digits[data[i] >> 4];
		result += digits[data[i] & 0x0F];
	}
	return result;
}

std::string StringUtilities::toHex(std::vector<uint8> const & bytes)
{
	return toHex(bytes.data(), bytes.size());
}

std::string StringUtilities::makePrintable(std::string const & text)
{
	std::string printable;
	printable.reserve(text.size());
	for (char const c : text)
	{
		unsigned char const byte = static_cast<unsigned char>(c);
		// The backslash is escaped too, so a "\x" in the output always marks an escape: a tab
		// becomes "\x09".
		if (byte >= 0x20 && byte < 0x7F && byte != '\\')
			printable += c;
		else
		{
			char code[5];
			// Five bytes hold exactly "\x", two hex digits and the terminator.
			snprintf(code, sizeof(code), "\\x%02x", byte);
			printable += code;
		}
	}
	return printable;
}

bool StringUtilities::isValidEmailAddress(std::string const & text)
{
	// Under 320 characters with exactly one "@": "a@b@c" fails, and "@b" fails on its empty local
	// part.
	if (text.empty() || text.size() >= 320)
		return false;
	size_t const at = text.find('@');
	if (at == std::string::npos || text.find('@', at + 1) != std::string::npos)
		return false;
	return isValidLocalPart(text.substr(0, at)) && isValidDomain(text.substr(at + 1));
}

char * StringUtilities::formatSmall(char (& buffer)[cms_smallBufferSize], char const * const format, ...)
{
	va_list arguments;
	va_start(arguments, format);
	// The formatter gets all 15 bytes, so up to 14 characters and the terminator are kept; longer
	// output is cut.
	int const written = vsnprintf(buffer, sizeof(buffer), format, arguments);
	va_end(arguments);
	if (written < 0)
		buffer[0] = '\0';
	return buffer;
}

std::string StringUtilities::fillPlaceholders(std::string const & text, std::initializer_list<std::pair<std::string_view, std::string_view>> const replacements)
{
	return fillPlaceholdersInOnePass(text, replacements.begin(), replacements.end());
}

std::string StringUtilities::fillPlaceholders(std::string const & text, std::map<CrcString, CrcString> const & replacements)
{
	// Gathers the pairs into one contiguous array so both overloads share the same pass.
	std::vector<std::pair<std::string_view, std::string_view>> views;
	views.reserve(replacements.size());
	for (auto const & [key, value] : replacements)
		views.emplace_back(key.getStdString(), value.getStdString());
	return fillPlaceholdersInOnePass(text, views.data(), views.data() + views.size());
}
