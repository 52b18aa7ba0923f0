/*
 * Checks UrlRules in four areas. It percent-escapes text into a URL and gates which URLs may be
 * opened. It builds a mailto URL from recipient, subject and body, and sorts a page's links into
 * load, open outside, or hand to the system. The percentDecode helper reverses the escaping, so
 * the mailto test can compare the decoded subject and body with the originals.
 */
#include "shared/UrlRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UrlRulesTestNamespace
{
	// "%XX" back to its byte; anything else as it stands.
	std::string percentDecode(std::string const & text)
	{
		std::string decoded;
		for (size_t i = 0; i < text.size(); ++i)
		{
			// i + 2 < size checks that both digits exist, so a '%' near the end is copied as it
			// stands. std::stoi throws when the first digit is not hex, so only escaped text is
			// fed here.
			if (text[i] == '%' && i + 2 < text.size())
			{
				decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
				i += 2;
			}
			else
				decoded += text[i];
		}
		return decoded;
	}
}

using namespace UrlRulesTestNamespace;

TEST(UrlRules, escapingKeepsWhatMayStandInAUrlAndRefusesWhatIsNotAscii)
{
	struct Case
	{
		char const * text;
		bool ascii;
		char const * url;
	};
	// Spaces and the listed characters become %XX, while URL syntax such as ?, & and # stays. A
	// valid %20 stays, and a '%' without two hex digits becomes %25.
	Case const cases[] = {
		{"https://example.com/a?b=c&d=e#top", true, "https://example.com/a?b=c&d=e#top"},
		{"https://example.com/a b", true, "https://example.com/a%20b"},
		{"https://example.com/\"<>\\^`{|}", true, "https://example.com/%22%3C%3E%5C%5E%60%7B%7C%7D"},
		// An escape already there stays one; a lone "%" is escaped.
		{"https://example.com/a%20b%zz%2", true, "https://example.com/a%20b%25zz%252"},
		// Control characters stand: the gate refuses them.
		{"https://example.com/\x01", true, "https://example.com/\x01"},
		{"https://example.com/\xc3\xa9", false, ""},
	};
	for (Case const & c : cases)
	{
		// url starts non-empty to show that escape overwrites it: with the escaped text on
		// success, and with an empty string on refusal.
		std::string url = "before";
		EXPECT_EQ(UrlRules::escape(c.text, url), c.ascii) << c.text;
		EXPECT_EQ(url, c.url) << c.text;
	}
}

TEST(UrlRules, theGateLetsOutOnlyHttpHttpsAndMailtoWithoutControlCharactersOrSpaces)
{
	struct Case
	{
		std::string url;
		bool openable;
	};
	// Schemes compare without case. http and https need something after //, while a bare mailto:
	// is enough. Spaces, tabs, DEL, newlines, NUL and bytes above 127 are refused anywhere in the
	// URL. The length-22 constructor keeps the NUL and the x after it, where a C string would
	// stop.
	Case const cases[] = {
		{"https://example.com/", true},
		{"http://example.com", true},
		{"HTTPS://EXAMPLE.COM/", true},
		{"mailto:someone@example.com?subject=a", true},
		{"mailto:", true},
		{"https://", false},
		{"https:example.com", false},
		{"file:///etc/passwd", false},
		{"javascript:alert(1)", false},
		{"tpbowftp://example.com/", false},
		{"ftp://example.com/", false},
		{"example.com", false},
		{"-https://example.com", false},
		{"https://example.com/a b", false},
		{"https://example.com/\t", false},
		{"https://example.com/\x7f", false},
		{"https://example.com/\n--new-window", false},
		{std::string("https://example.com/\0x", 22), false},
		{"https://example.com/\xc3\xa9", false},
	};
	for (Case const & c : cases)
	{
		std::string reason;
		EXPECT_EQ(UrlRules::isOpenable(c.url, reason), c.openable) << c.url;
		// A reason is given exactly when the URL is refused.
		EXPECT_EQ(reason.empty(), c.openable) << c.url;
	}
}

TEST(UrlRules, aMailtoUrlEncodesTheSubjectAndBodyOnceAndTakesOnlyAPlainRecipient)
{
	// The subject and body hold &, ?, #, % and line breaks, any of which could add a header or end
	// the query if left raw.
	std::string const subject = "Hi & bye? #1 100% done";
	std::string const body = "<p>Line one</p>\r\nLine two: a=b&c=d\n\xc3\xa9";
	std::string url;
	ASSERT_TRUE(UrlRules::makeMailtoUrl("support@example.com", subject, body, url));

	std::string const prefix = "mailto:support@example.com?";
	ASSERT_EQ(url.compare(0, prefix.size(), prefix), 0) << url;
	std::string const query = url.substr(prefix.size());
	// Exactly the two headers: nothing in the texts adds a third or another recipient.
	size_t const ampersand = query.find('&');
	ASSERT_NE(ampersand, std::string::npos);
	EXPECT_EQ(query.find('&', ampersand + 1), std::string::npos) << url;
	EXPECT_EQ(query.find('?'), std::string::npos) << url;
	EXPECT_EQ(query.find('#'), std::string::npos) << url;
	EXPECT_EQ(query.substr(0, 8), "subject=");
	// subject= is 8 characters, and body= follows the '&', so its value begins 6 past it.
	EXPECT_EQ(percentDecode(query.substr(8, ampersand - 8)), subject);
	EXPECT_EQ(query.substr(ampersand + 1, 5), "body=");
	EXPECT_EQ(percentDecode(query.substr(ampersand + 6)), body);
	std::string reason;
	EXPECT_TRUE(UrlRules::isOpenable(url, reason)) << reason;

	// An empty recipient is allowed and gives just the two headers, with the space escaped as %20.
	ASSERT_TRUE(UrlRules::makeMailtoUrl("", "a b", "", url));
	EXPECT_EQ(url, "mailto:?subject=a%20b&body=");

	// Recipients with a query, a second address, an '&', a space, a newline or no '@' are each
	// refused.
	for (char const * const recipient : {"a@example.com?cc=b@example.com", "a@example.com,b@example.com", "a@example.com&body=x", "a b@example.com", "a@example.com\n", "not an address"})
		EXPECT_FALSE(UrlRules::makeMailtoUrl(recipient, "s", "b", url)) << recipient;
}

TEST(UrlRules, aPagesLinksAreLoadedOpenedOutsideOrHandedToTheSystemByTheirScheme)
{
	struct Case
	{
		char const * link;
		UrlRules::Navigation navigation;
		char const * target;
	};
	// A tpbow prefix on http or https opens the link outside, with the prefix removed. Plain http
	// and https load in the page. Every other link, tpbowftp included, goes to the system
	// unchanged.
	Case const cases[] = {
		{"tpbowhttps://example.com/x", UrlRules::N_openOutside, "https://example.com/x"},
		{"tpbowhttp://example.com/x", UrlRules::N_openOutside, "http://example.com/x"},
		{"https://example.com/x", UrlRules::N_load, "https://example.com/x"},
		{"http://example.com/x", UrlRules::N_load, "http://example.com/x"},
		{"mailto:a@example.com", UrlRules::N_handToSystem, "mailto:a@example.com"},
		{"tpbowftp://example.com/x", UrlRules::N_handToSystem, "tpbowftp://example.com/x"},
		{"itms-apps://example.com", UrlRules::N_handToSystem, "itms-apps://example.com"},
		{"no scheme", UrlRules::N_handToSystem, "no scheme"},
	};
	for (Case const & c : cases)
	{
		std::string target;
		EXPECT_EQ(UrlRules::navigate(c.link, target), c.navigation) << c.link;
		EXPECT_EQ(target, c.target) << c.link;
	}
}
