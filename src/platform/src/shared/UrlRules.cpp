/*
 * Turns texts into URLs and decides which URLs may leave the program. escape and makeMailtoUrl
 * build a URL, isOpenable checks it, and navigate routes a page's link by its scheme; all three of
 * the latter read the scheme through getScheme. escape keeps existing %XX escapes and escapes only
 * the listed characters, while percentEncode escapes every byte outside the unreserved set, so
 * that mail texts stay data. appendEscape writes its hex digits in upper case.
 */
#include "shared/UrlRules.h"

#include "shared/core/StringUtilities.h"

namespace UrlRulesNamespace
{
	char const * const cms_hexDigits = "0123456789ABCDEF";
	char const * const cms_escapedCharacters = " \"<>\\^`{|}";

	bool isHexDigit(char const c)
	{
		return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
	}

	bool isControl(unsigned char const c)
	{
		return c < 0x20 || c == 0x7F;
	}

	bool isUnreserved(unsigned char const c)
	{
		return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
	}

	void appendEscape(std::string & text, unsigned char const c)
	{
		text += '%';
		// The high nibble comes first, then the low one: a space (0x20) becomes "%20", and a byte
		// 0xC3 becomes "%C3".
		text += cms_hexDigits[c >> 4];
		text += cms_hexDigits[c & 0x0F];
	}

	bool startsWith(std::string const & text, char const * const prefix)
	{
		return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
	}
}

using namespace UrlRulesNamespace;

bool UrlRules::escape(std::string const & text, std::string & url)
{
	url.clear();
	url.reserve(text.size());
	for (size_t i = 0; i < text.size(); ++i)
	{
		unsigned char const c = static_cast<unsigned char>(text[i]);
		// The partly built URL is cleared, so on false the caller gets an empty URL rather than a
		// partial one.
		if (c >= 0x80)
		{
			url.clear();
			return false;
		}
		// An escape already in the text stays one; a lone "%" would start a wrong one.
		bool const startsEscape = c == '%' && i + 2 < text.size() && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2]);
		// For example, "a b%zz%41" becomes "a%20b%25zz%41": the lone "%" is escaped as "%25",
		// while "%41" already has two hex digits after it and stays as it is.
		if ((c == '%' && !startsEscape) || std::char_traits<char>::find(cms_escapedCharacters, std::char_traits<char>::length(cms_escapedCharacters), static_cast<char>(c)))
			appendEscape(url, c);
		else
			url += static_cast<char>(c);
	}
	return true;
}

bool UrlRules::isOpenable(std::string const & url, std::string & reason)
{
	for (char const c : url)
	{
		unsigned char const byte = static_cast<unsigned char>(c);
		if (byte >= 0x80)
		{
			reason = "it is not ASCII";
			return false;
		}
		if (isControl(byte) || byte == ' ')
		{
			reason = "it holds a control character or a space";
			return false;
		}
	}

	std::string const scheme = getScheme(url);
	// A mailto URL that passed the byte checks above is accepted with no further check of what
	// follows its colon.
	if (scheme == "mailto")
		return true;
	if (scheme == "http" || scheme == "https")
	{
		size_t const rest = scheme.size() + 1;
		if (url.compare(rest, 2, "//") == 0 && url.size() > rest + 2)
			return true;
		reason = "it names no host";
		return false;
	}
	reason = "only http, https and mailto URLs are opened";
	return false;
}

std::string UrlRules::percentEncode(std::string const & text)
{
	std::string encoded;
	encoded.reserve(text.size());
	for (char const c : text)
	{
		unsigned char const byte = static_cast<unsigned char>(c);
		if (isUnreserved(byte))
			encoded += c;
		else
			appendEscape(encoded, byte);
	}
	return encoded;
}

bool UrlRules::makeMailtoUrl(std::string const & recipient, std::string const & subject, std::string const & body, std::string & url)
{
	url.clear();
	// An empty recipient skips the address check and yields a URL beginning "mailto:?subject=".
	if (!recipient.empty() && !StringUtilities::isValidEmailAddress(recipient))
		return false;
	url = "mailto:" + recipient + "?subject=" + percentEncode(subject) + "&body=" + percentEncode(body);
	return true;
}

UrlRules::Navigation UrlRules::navigate(std::string const & link, std::string & target)
{
	std::string const scheme = getScheme(link);
	if (startsWith(scheme, "tpbowhttp"))
	{
		target = link.substr(5);
		return N_openOutside;
	}
	target = link;
	// This is a prefix test on an already lower-cased scheme, so both "http" and "https" links
	// load in the view.
	return startsWith(scheme, "http") ? N_load : N_handToSystem;
}

std::string UrlRules::getScheme(std::string const & url)
{
	size_t const colon = url.find(':');
	if (colon == std::string::npos)
		return std::string();
	std::string scheme = url.substr(0, colon);
	StringUtilities::toLower(scheme);
	return scheme;
}
