#ifndef INCLUDED_ContactsInterface_H
#define INCLUDED_ContactsInterface_H

#include <string>
#include <vector>

// The address book, reached by the account-details screen. Implemented on Linux by
// platform/src/linux/ContactsImplementation. The facade does not own what is installed;
// with nothing installed the caller's list is left as it was.
class ContactsInterface
{
public:
	class Contact
	{
	public:
		Contact(std::string const & name, std::string const & email);

		std::string const & getName() const;
		std::string const & getEmail() const;

		// The contact order: by name, without regard to case.
		bool operator<(Contact const & rhs) const;

	private:
		std::string m_name;
		std::string m_email;
	};

	typedef std::vector<Contact> Contacts;

	class Implementation
	{
	public:
		virtual ~Implementation();
		// Appends every contact of the address book, then sorts the whole list.
		virtual void getContacts(Contacts & out) = 0;
	};

	static void install(Implementation * implementation);
	static Implementation * getImplementation();
	static void getContacts(Contacts & out);
};

#endif
