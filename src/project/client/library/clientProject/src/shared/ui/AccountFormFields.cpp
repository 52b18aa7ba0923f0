/*
 * Shared pieces of the account pages: a secret stores its text with a masked copy rebuilt by
 * LoginHandshake::mask on each set, empty values show a prompt instead, and a flag owned by the
 * host lets only one platform text field be open at a time.
 */
#include "shared/ui/AccountFormFields.h"

#include "shared/window/LoginHandshake.h"

#include "shared/core/StringUtilities.h"

void AccountFormFields::Secret::set(std::string const & text)
{
	m_text = text;
	m_masked = LoginHandshake::mask(text);
}

std::string const & AccountFormFields::Secret::getText() const
{
	return m_text;
}

std::string const & AccountFormFields::Secret::shown(std::string const & prompt) const
{
	return m_text.empty() ? prompt : m_masked;
}

std::string const & AccountFormFields::shown(std::string const & text, std::string const & prompt)
{
	return text.empty() ? prompt : text;
}

bool AccountFormFields::open(bool * const textEntryOpen, int32 const flags, std::string const & text, std::string const & prompt, int32 const maximumLength, ClientBridge::TextCallback const & callback)
{
	// A null flag also refuses. The flag is set before the request, so only the callback's call to
	// closed frees it for the next field.
	if (!textEntryOpen || *textEntryOpen)
		return false;
	*textEntryOpen = true;
	ClientBridge::requestTextInput(flags, text, prompt, maximumLength, false, callback);
	return true;
}

void AccountFormFields::closed(bool * const textEntryOpen)
{
	if (textEntryOpen)
		*textEntryOpen = false;
}

bool AccountFormFields::isAcceptableEmail(std::string const & email)
{
	return StringUtilities::isValidEmailAddress(email);
}

bool AccountFormFields::isAcceptableVerifyEmail(std::string const & email, std::string const & verify)
{
	return isAcceptableEmail(email) && verify == email;
}

bool AccountFormFields::isAcceptablePassword(std::string const & password)
{
	return LoginHandshake::isAcceptablePassword(password);
}

bool AccountFormFields::isAcceptableVerifyPassword(std::string const & password, std::string const & verify)
{
	return isAcceptablePassword(password) && verify == password;
}
