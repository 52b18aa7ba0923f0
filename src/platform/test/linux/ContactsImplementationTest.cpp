/*
 * Feeds ContactsImplementation people from an address book and checks the contacts it yields, once
 * through the ContactsInterface facade after install and once by calling getContacts directly. The
 * expected lists pin the conversion rules: addresses are trimmed, values over 255 bytes or with
 * non-ASCII bytes come out empty, and people left with no usable address are dropped. They also
 * pin a case-insensitive sort over the existing list and the address book together, and a stable
 * order among equal names.
 */
#include "linux/ContactsImplementation.h"

#include "shared/service/ContactsInterface.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ContactsImplementationTestNamespace
{
	// Renders each contact as a quoted name and an angled address, so a failed comparison prints a
	// readable list; an emptied name shows as ''.
	std::vector<std::string> describe(ContactsInterface::Contacts const & contacts)
	{
		std::vector<std::string> lines;
		for (ContactsInterface::Contact const & contact : contacts)
			lines.push_back("'" + contact.getName() + "' <" + contact.getEmail() + ">");
		return lines;
	}
}

using namespace ContactsImplementationTestNamespace;

TEST(ContactsImplementationTest, theAddressBookBecomesContactsByTheRulesAndTheWholeListIsSorted)
{
	ScopedThrowingErrorHandler errors;
	std::string const tooLong(256, 'x');
	std::string const longest(255, 'y');
	// Each person is first name, last name and addresses. In the expected list the name is both
	// parts joined by a space, or the one non-empty part. An address that is blank, too long or
	// non-ASCII is dropped. A name part that is too long or non-ASCII becomes empty, so the
	// tooLong first name leaves just Long.
	ContactsImplementation contacts({
		{"", "Lastonly", {"last@example.com"}},
		{"Anna", "Bell", {"anna@example.com", "  anna@work.example.com\t"}},
		{"Nobody", "Here", {}},
		{"Blank", "Addresses", {"   ", ""}},
		{"bert", "", {"bert@example.com"}},
		{"J\xc3\xb6rg", "M\xc3\xbcller", {"joerg@example.com"}},
		{tooLong, "Long", {"long@example.com", tooLong}},
		{"Zoe", "", {"m\xc3\xa4il@example.com", longest}},
	});
	// These two entries already in the list are kept and sorted in with the book's, case ignored:
	// aaron lands before Anna, and Carl lands after bert.
	ContactsInterface::Contacts list{ContactsInterface::Contact("Carl", "carl@example.com"), ContactsInterface::Contact("aaron", "aaron@example.com")};
	ContactsInterface::install(&contacts);
	ContactsInterface::getContacts(list);
	ContactsInterface::install(nullptr);

	EXPECT_EQ(describe(list), (std::vector<std::string>{
		"'' <joerg@example.com>",
		"'aaron' <aaron@example.com>",
		"'Anna Bell' <anna@example.com>",
		"'Anna Bell' <anna@work.example.com>",
		"'bert' <bert@example.com>",
		"'Carl' <carl@example.com>",
		"'Lastonly' <last@example.com>",
		"'Long' <long@example.com>",
		"'Zoe' <" + longest + ">",
	}));
}

TEST(ContactsImplementationTest, valuesBeyondAsciiOrTwoHundredAndFiftyFiveBytesComeOutEmpty)
{
	struct Case
	{
		std::string value;
		std::string converted;
	} const cases[] = {
		{"plain", "plain"},
		{std::string(255, 'a'), std::string(255, 'a')},
		{std::string(256, 'a'), ""},
		{"caf\xc3\xa9", ""},
		{"\x7f", "\x7f"},
		{"", ""},
	};
	for (Case const & c : cases)
		EXPECT_EQ(ContactsImplementation::convertValue(c.value), c.converted) << c.value.size();
}

TEST(ContactsImplementationTest, contactsOfEqualNamesKeepTheirOrderHoweverManyThereAre)
{
	// Enough that a sort which may reorder equals does: the list first, then the address book.
	ScopedThrowingErrorHandler errors;
	char const * const spellings[] = {"Sam", "sam", "SAM"};
	std::vector<ServiceSettings::Person> book;
	ContactsInterface::Contacts list{ContactsInterface::Contact("sAm", "first@example.com")};
	std::vector<std::string> sams{"'sAm' <first@example.com>"};
	std::vector<std::string> others;
	// Sixty book entries with names that differ only in case, plus a Zoe at every seventh index (0
	// to 56, nine of them). All nine are expected after the 61 Sams.
	for (int i = 0; i < 60; ++i)
	{
		std::string const email = "s" + std::to_string(i) + "@example.com";
		book.push_back({spellings[i % 3], "", {email}});
		sams.push_back("'" + std::string(spellings[i % 3]) + "' <" + email + ">");
		if (i % 7 == 0)
		{
			std::string const other = "z" + std::to_string(i) + "@example.com";
			book.push_back({"Zoe", "", {other}});
			others.push_back("'Zoe' <" + other + ">");
		}
	}
	ContactsImplementation contacts(book);
	contacts.getContacts(list);

	std::vector<std::string> expected = sams;
	expected.insert(expected.end(), others.begin(), others.end());
	EXPECT_EQ(describe(list), expected);
}
