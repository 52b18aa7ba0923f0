/*
 * Turns the configured address book into contact entries, one for each usable e-mail address, then
 * sorts them.
 */
#include "linux/ContactsImplementation.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"

#include <algorithm>

ContactsImplementation::ContactsImplementation(std::vector<ServiceSettings::Person> const & addressBook) :
	m_addressBook(addressBook)
{
	if (m_addressBook.empty())
		REPORT_INFORMATION(("ContactsImplementation: no address book on this platform; the contact list stays empty"));
}

ContactsImplementation::~ContactsImplementation() = default;

void ContactsImplementation::getContacts(ContactsInterface::Contacts & out)
{
	for (ServiceSettings::Person const & person : m_addressBook)
	{
		std::string const firstName = convertValue(person.firstName);
		std::string const lastName = convertValue(person.lastName);
		for (std::string const & value : person.emails)
		{
			std::string email = convertValue(value);
			StringUtilities::trim(email);
			if (email.empty())
				continue;
			// Example: an empty first name and 'Lee' give ' Lee', trimmed to 'Lee'; a name part
			// outside ASCII converts to empty, so only the other part remains.
			std::string name = firstName + " " + lastName;
			StringUtilities::trim(name);
			out.emplace_back(name, email);
		}
	}
	// Entries already in out are sorted together with the new ones; the stable sort keeps equal
	// entries in the book's order.
	std::stable_sort(out.begin(), out.end());
}

std::string ContactsImplementation::convertValue(std::string const & value)
{
	// Example: a value of 256 bytes or more gives empty, since 255 bytes and the terminator fill
	// the buffer.
	if (value.size() >= cms_valueBufferSize)
		return std::string();
	bool const ascii = std::all_of(value.begin(), value.end(), [](char const c) { return static_cast<unsigned char>(c) < 0x80; });
	return ascii ? value : std::string();
}
