#ifndef INCLUDED_AccountModifyUiHelper_H
#define INCLUDED_AccountModifyUiHelper_H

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

// The status screen's page "accountmodify" (labels "status|"): a player with an own account
// changes its e-mail address (the login name), its password and its e-mail opt-in. The new
// values start from the account's; the passwords show masked. A change is sent only when the
// page's submit test holds and something changed; the host's pending integer is 7 until the
// server's answer reopens the screen beneath its notice (on the configured page after a
// change, on this page after a refusal), storing the new credentials on success.
class AccountModifyUiHelper : public UiHelper
{
public:
	typedef AccountFormFields::OpenStatusAfterNotice OpenStatusAfterNotice;

	static CrcString const cms_pageName;
	static constexpr int32 cms_requestPending = 7;

	// The pending integer, the flag and the reopening are the host's.
	AccountModifyUiHelper(UiParameterInterface & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 * requestState, bool * textEntryOpen, OpenStatusAfterNotice const & openStatusAfterNotice);
	~AccountModifyUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// Withdraws an open text field.
	void deactivate() override;

	// Every value acceptable and no request pending.
	bool canSubmit() const;
	std::string const & getNewEmail() const;
	bool getEmailOptIn() const;

private:
	AccountModifyUiHelper(AccountModifyUiHelper const &) = delete;
	AccountModifyUiHelper & operator=(AccountModifyUiHelper const &) = delete;

	void cancelEntries();
	void submit();
	void onNewEmail(std::string const & text);
	void onVerifyNewEmail(std::string const & text);
	void onNewPassword(std::string const & text);
	void onVerifyNewPassword(std::string const & text);
	void onResponse(bool success, CrcString const & notice, std::vector<ParameterPair> const & parameters);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	int32 * const m_requestState;
	bool * const m_textEntryOpen;
	OpenStatusAfterNotice const m_openStatusAfterNotice;
	std::string m_newEmail;
	std::string m_verifyNewEmail;
	AccountFormFields::Secret m_newPassword;
	AccountFormFields::Secret m_verifyNewPassword;
	bool m_emailOptIn;
};

#endif
