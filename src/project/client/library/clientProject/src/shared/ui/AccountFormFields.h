#ifndef INCLUDED_AccountFormFields_H
#define INCLUDED_AccountFormFields_H

#include "shared/core/ClientBridge.h"
#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <functional>
#include <string>
#include <vector>

struct ParameterPair;

// What the status screen's account pages share: the typed values (a secret is kept with the
// masked copy the page shows, never the text itself), the prompt a page shows for an empty
// value, the platform text field that one helper of the host opens at a time, and the host's
// reopening of the screen after the server answered.
namespace AccountFormFields
{
	// The host's notice, then a new status screen: tab, page argument, vendor object template,
	// notice name and its values.
	typedef std::function<void(std::string const &, std::string const &, CrcString const &, CrcString const &, std::vector<ParameterPair> const &)> OpenStatusAfterNotice;

	class Secret
	{
	public:
		void set(std::string const & text);
		std::string const & getText() const;
		// The masked copy, or the prompt while the secret is empty.
		std::string const & shown(std::string const & prompt) const;

	private:
		std::string m_text;
		std::string m_masked;
	};

	// The platform fields' longest texts, in bytes.
	int32 const cms_emailLength = 256;
	int32 const cms_nameLength = 64;
	int32 const cms_passwordLength = 64;

	// The text, or the prompt while it is empty.
	std::string const & shown(std::string const & text, std::string const & prompt);

	// Opens the platform's field unless a field of the host is open already; false then.
	bool open(bool * textEntryOpen, int32 flags, std::string const & text, std::string const & prompt, int32 maximumLength, ClientBridge::TextCallback const & callback);
	// A text arrived: the host's field is closed.
	void closed(bool * textEntryOpen);

	// The verify text repeats the text byte for byte.
	bool isAcceptableEmail(std::string const & email);
	bool isAcceptableVerifyEmail(std::string const & email, std::string const & verify);
	bool isAcceptablePassword(std::string const & password);
	bool isAcceptableVerifyPassword(std::string const & password, std::string const & verify);
}

#endif
