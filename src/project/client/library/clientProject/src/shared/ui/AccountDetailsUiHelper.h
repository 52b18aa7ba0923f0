#ifndef INCLUDED_AccountDetailsUiHelper_H
#define INCLUDED_AccountDetailsUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/Types.h"
#include "shared/utility/IconListCache.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DynamicData;
class GameSettings;
class ItemTemplate;
class UiParameterInterface;
struct PurchaseLogEntry;

namespace UiHelperLabels
{
	class RowFamilies;
}

// The status screen's account page "accountdetails" (labels "status|"): the account's kind,
// verification, subscription, flags and rewards; its platinum purchase history in pages of the
// settings' size, asked of the server page by page; and the referrals: friends' addresses typed
// in or picked from the device's address book are sent to the server and invited by the
// platform's mail composer, pending ones invited again, any of them cancelled. It shares the
// host's text-entry flag with the other helpers.
class AccountDetailsUiHelper : public UiHelper
{
public:
	static char const * const cms_pageName;
	static constexpr int32 cms_referralEmailLength = 320;

	// The flag is the host's.
	AccountDetailsUiHelper(UiParameterInterface & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * textEntryOpen);
	~AccountDetailsUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getFloat(CrcString const & label, float & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// The account page opens on the history's first page.
	void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner) override;
	// Withdraws an open address field.
	void deactivate() override;

	int32 getPage() const;
	// The page count N of the total (0 without a page size); the last page is N − 1, or 0.
	int32 getPageCount() const;
	int32 getLastPage() const;
	// Templates looked up so far, those not found included.
	size_t getNumberOfCachedTemplates() const;
	std::vector<std::string> const & getContactTexts() const;
	// The scroll bar's value, held in [0, 1].
	float getScrollValue() const;
	// The contact the last scroll brought into view (-1 for an empty list or none yet).
	int32 getLastScrollTarget() const;

	// The first letter a scroll value looks for: 'a' to 'z' (a value outside [0, 1] is held
	// there, NaN reads 0).
	static char getScrollLetter(float value);
	// The account type's name: "qel", "facebook", "google" or "trial"; empty for another type.
	static std::string const & getCredentialTypeName();

private:
	AccountDetailsUiHelper(AccountDetailsUiHelper const &) = delete;
	AccountDetailsUiHelper & operator=(AccountDetailsUiHelper const &) = delete;

	int32 getPageSize() const;
	void goToPage(int64 page);
	PurchaseLogEntry const * getEntry(int32 index) const;
	ItemTemplate const * getEntryTemplate(int32 index);
	bool isReferralWithStatus(int32 index, int32 status) const;
	void scrollContacts(float value);
	void sendListScroll(int32 index) const;
	void openReferralEmail();
	void loadAddressBook();
	void addReferral(std::string const & name, std::string const & address);
	void sendInvitation(std::string const & address);
	void cancelReferral(int32 index);
	void reinvite(int32 index);
	void showText(std::string const & text) const;
	void onReferralEmail(std::string const & text);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	// The page's row families, held so that a label is not a look-up of the table first.
	UiHelperLabels::RowFamilies & m_families;
	bool * const m_textEntryOpen;
	int32 m_page;
	std::map<uint32, std::shared_ptr<ItemTemplate const>> m_templates;
	IconListCache m_icons;
	bool m_entryActive;
	bool m_contactListVisible;
	std::vector<std::string> m_contactTexts;
	int32 m_selectedContact;
	float m_scrollValue;
	int32 m_lastScrollTarget;
	std::vector<std::pair<std::string, std::string>> m_contacts;
};

#endif
