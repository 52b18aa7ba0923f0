/*
 * Holds one process-wide address-book implementation behind static calls and defines the contact
 * value type that it fills. getContacts forwards to whatever implementation was installed last,
 * and Contact's operator< gives a case-insensitive order by name for sorting.
 */
#include "shared/service/ContactsInterface.h"

#include "shared/core/StringUtilities.h"

namespace ContactsInterfaceNamespace
{
	// Not owned; install overwrites it, and a null pointer turns getContacts into a no-op.
	ContactsInterface::Implementation * ms_contactsImplementation = nullptr;
}

using namespace ContactsInterfaceNamespace;

ContactsInterface::Contact::Contact(std::string const & name, std::string const & email) :
	m_name(name),
	m_email(email)
{
}

std::string const & ContactsInterface::Contact::getName() const
{
	return m_name;
}

std::string const & ContactsInterface::Contact::getEmail() const
{
	return m_email;
}

bool ContactsInterface::Contact::operator<(Contact const & rhs) const
{
	// Only names are compared, so contacts whose names differ only in case, or only by email,
	// count as equivalent in this order.
	return StringUtilities::compareNoCase(m_name, rhs.m_name) < 0;
}

ContactsInterface::Implementation::~Implementation() = default;

void ContactsInterface::install(Implementation * const implementation)
{
	ms_contactsImplementation = implementation;
}

ContactsInterface::Implementation * ContactsInterface::getImplementation()
{
	return ms_contactsImplementation;
}

void ContactsInterface::getContacts(Contacts & out)
{
	if (ms_contactsImplementation)
		ms_contactsImplementation->getContacts(out);
}
