#ifndef INCLUDED_ContactsImplementation_H
#define INCLUDED_ContactsImplementation_H

#include "linux/ServiceSettings.h"

#include "shared/service/ContactsInterface.h"

#include <string>
#include <vector>

// The address book on Linux (ContactsInterface::Implementation).
//
// Implemented: the contacts of an address book (one per e-mail address, named "first last"),
// with the phone's rules: values outside ASCII or longer than 255 bytes are empty, values are
// trimmed, a person without a usable address gives nothing, and the whole list is sorted by
// name without regard to case.
// Not available: a desktop address book. The book is empty unless the configuration gives
// one for tests.
class ContactsImplementation : public ContactsInterface::Implementation
{
public:
	// The phone converted each value into a buffer of this size, its terminator included.
	static size_t const cms_valueBufferSize = 256;

	explicit ContactsImplementation(std::vector<ServiceSettings::Person> const & addressBook);
	~ContactsImplementation() override;

	void getContacts(ContactsInterface::Contacts & out) override;

	// A value as the phone's conversion gives it: empty unless it is ASCII and fits.
	static std::string convertValue(std::string const & value);

private:
	std::vector<ServiceSettings::Person> const m_addressBook;
};

#endif
