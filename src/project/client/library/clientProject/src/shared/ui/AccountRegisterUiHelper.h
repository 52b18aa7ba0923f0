#ifndef INCLUDED_AccountRegisterUiHelper_H
#define INCLUDED_AccountRegisterUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/ui/AccountFormFields.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <string>
#include <vector>

class DynamicData;
class GameSettings;
class UiParameterInterface;
struct ParameterPair;

// The status screen's page "accountregister" (labels "accountRegister|"): a player without an
// own account (a trial) registers one with an e-mail address, names and a password, or
// through a Facebook or Google sign-in that this page started. The passwords show masked. A
// registration is sent only when the page's submit test holds (an e-mail one) or the page's
// own sign-in finished; the host's pending integer is 8 until the server's answer reopens the
// screen beneath its notice, storing the new credentials on success.
class AccountRegisterUiHelper : public UiHelper
{
public:
	typedef AccountFormFields::OpenStatusAfterNotice OpenStatusAfterNotice;

	static CrcString const cms_pageName;
	static constexpr int32 cms_requestPending = 8;

	enum RegistrationType
	{
		RT_email = 0,
		RT_facebook = 1,
		RT_google = 2
	};

	// The pending integer, the flag and the reopening are the host's.
	AccountRegisterUiHelper(UiParameterInterface & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 * requestState, bool * textEntryOpen, OpenStatusAfterNotice const & openStatusAfterNotice);
	~AccountRegisterUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// Any page: the page's UI state "-account_register_type" back to its first.
	void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner) override;
	// Withdraws an open text field.
	void deactivate() override;

	// Every value acceptable and no request pending.
	bool canSubmit() const;
	bool getEmailOptIn() const;

private:
	AccountRegisterUiHelper(AccountRegisterUiHelper const &) = delete;
	AccountRegisterUiHelper & operator=(AccountRegisterUiHelper const &) = delete;

	void cancelEntries();
	void registerAccount(int32 type, std::string const & identifier, std::string const & token);
	void onEmail(std::string const & text);
	void onVerifyEmail(std::string const & text);
	void onFirstName(std::string const & text);
	void onLastName(std::string const & text);
	void onPassword(std::string const & text);
	void onVerifyPassword(std::string const & text);
	void onFacebookLogin(std::string const & userId);
	void onGoogleLogin();
	void onResponse(bool success, CrcString const & notice, std::vector<ParameterPair> const & parameters, int32 type);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	int32 * const m_requestState;
	bool * const m_textEntryOpen;
	OpenStatusAfterNotice const m_openStatusAfterNotice;
	std::string m_email;
	std::string m_verifyEmail;
	bool m_emailOptIn;
	std::string m_firstName;
	std::string m_lastName;
	AccountFormFields::Secret m_password;
	AccountFormFields::Secret m_verifyPassword;
	// A sign-in registers only when this page started it.
	bool m_facebookLoginStarted;
	bool m_googleLoginStarted;
};

#endif
