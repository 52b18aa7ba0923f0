/*
 * Feeds the account details page: the purchase history in pages, account kind and flags, rewards,
 * and e-mail referrals with an address-book picker. Each getter and processUiEvent looks a label
 * up once in the RowFamilies table. The lookup gives either a family, with a row number read from
 * the label's tail, or one whole label. A family of -1 falls through to the whole labels, and an
 * exact value of -1 falls through to the prefixes whose tail is a name's CRC. goToPage asks the
 * session for the history one page at a time, so rows index the page the session holds. A referral
 * comes in through platform text input or the address book; it is sent to the zone server and
 * mailed as an invitation.
 */
#include "shared/ui/AccountDetailsUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/EmailTable.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/service/ContactsInterface.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/GameWindow.h"

#include "shared/AccountKind.h"
#include "shared/AccountRewardTable.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/AccountMessages.h"
#include "shared/message/MessageRecords.h"

#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/file/FileSystem.h"
#include "shared/icon/Icon.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace AccountDetailsUiHelperNamespace
{
	// The names the page hands to other parts of the game.
	struct AccountDetailsNames
	{
		// contactList names the list that sendListScroll scrolls; tellFriend is the e-mail table
		// entry used for invitations.
		CrcString const contactList{"name_email_list"};
		CrcString const tellFriend{"tell_friend"};
	};

	AccountDetailsNames const & detailsNames()
	{
		static AccountDetailsNames const s_names;
		return s_names;
	}

	// The families whose tail is an index, told apart once per label.
	enum AccountDetailsFamily
	{
		ADF_itemAvailable,
		ADF_itemCostIsPositive,
		ADF_referralPending,
		ADF_referralComplete,
		ADF_referralRejected,
		ADF_contactListSelected,
		ADF_itemIcon,
		ADF_itemCost,
		ADF_itemName,
		ADF_itemDescription,
		ADF_itemPurchaseDate,
		ADF_referralContact,
		ADF_contactListText,
		ADF_pageUp,
		ADF_pageDown,
		ADF_contactListSelect,
		ADF_referralCancel,
		ADF_referralContactCommand
	};

	// The whole labels, in the order of the list below: one look-up tells a label's family or
	// whole label.
	enum AccountDetailsExact
	{
		ADE_canPageUp,
		ADE_canPageDown,
		ADE_isFacebook,
		ADE_isGoogle,
		ADE_isRegistered,
		ADE_isTrial,
		ADE_unverified,
		ADE_referralAllowed,
		ADE_entryActive,
		ADE_hasSubscription,
		ADE_contactListVisible,
		ADE_contactListScroll,
		ADE_pageCurrent,
		ADE_pageTotal,
		ADE_contactListCount,
		ADE_contactListSelected,
		ADE_credentialType,
		ADE_addEmail,
		ADE_addPhonebookEmail,
		ADE_contactListCancel,
		ADE_contactListAccept
	};

	// A label's family is its position in the first list and its exact value its position in the
	// second, so each list must keep the order of its enum.
	UiHelperLabels::RowFamilies & detailsFamilies()
	{
		static UiHelperLabels::RowFamilies s_families("status|",
			{"status|accountDetailsItemAvailable_",
				"status|accountDetailsItemCostIsPositive_",
				"status|referralPending_",
				"status|referralComplete_",
				"status|referralRejected_",
				"status|referralContactListSelected_",
				"status|accountDetailsItemIcon_",
				"status|accountDetailsItemCost_",
				"status|accountDetailsItemName_",
				"status|accountDetailsItemDescription_",
				"status|accountDetailsItemPurchaseDate_",
				"status|referralContact_",
				"status|referralContactListText_",
				"status|AccountDetailsPurchaseHistoryPageUp_",
				"status|AccountDetailsPurchaseHistoryPageDown_",
				"status|ReferralContactListSelect_",
				"status|ReferralCancel_",
				"status|ReferralContact_"},
			{"status|accountDetailsPurchaseHistoryCanPageUp",
				"status|accountDetailsPurchaseHistoryCanPageDown",
				"status|accountIsFacebook",
				"status|accountIsGoogle",
				"status|accountIsRegistered",
				"status|accountIsTrial",
				"status|accountUnverified",
				"status|referralAllowed",
				"status|referralContactTextEntryActive",
				"status|hasSubscription",
				"status|referralContactListVisible",
				"status|referralContactListScroll",
				"status|accountDetailsPurchaseHistoryPageCurrent",
				"status|accountDetailsPurchaseHistoryPageTotal",
				"status|referralContactListCount",
				"status|referralContactListSelected",
				"status|accountCredentialType",
				"status|ReferralAddEmail",
				"status|ReferralAddPhonebookEmail",
				"status|ReferralContactListCancel",
				"status|ReferralContactListAccept"});
		return s_families;
	}

	// The families whose tail is a name, keyed by its CRC.
	std::string_view const cs_rewardGrantedPrefix = "status|accountRewardGranted_";
	std::string_view const cs_hasAccountFlagPrefix = "status|hasAccountFlag_";
	std::string_view const cs_rewardPlatinumPrefix = "status|accountRewardPlatinumAmount_";

	// What the referral records of the session hold: the first value is the kind (0 an
	// e-mail referral), the entry's value the state.
	uint32 const cs_emailReferral = 0;
	int32 const cs_referralPending = 0;
	int32 const cs_referralComplete = 1;
	int32 const cs_referralRejected = 2;

	// A reward is granted when the account holds the user flag of its table entry; one not in
	// the table, or without a flag, is not.
	bool isAccountRewardGranted(DynamicData const & session, uint32 const rewardIdCrc)
	{
		// Reward ids are searched one by one for the CRC the label's tail gives, and the first
		// match decides.
		for (CrcString const & id : AccountRewardTable::getRewardIds())
			if (id.getCrc() == rewardIdCrc)
			{
				AccountRewardTable::Reward const * const reward = AccountRewardTable::findReward(id);
				return reward && !reward->userFlag.isEmpty() && session.hasAccountFlag(reward->userFlag.getCrc());
			}
		return false;
	}

	std::string const cs_noDetailsText;
	// Joins a contact's name and address into one list text: the name, a line break, then the
	// address in brackets.
	std::string const cs_contactSeparator = "\n(";
}

using namespace AccountDetailsUiHelperNamespace;

char const * const AccountDetailsUiHelper::cms_pageName = "accountdetails";

// textEntryOpen is a flag owned by the caller that keeps a second text entry from opening; it may
// be null, which turns off e-mail entry on this page.
AccountDetailsUiHelper::AccountDetailsUiHelper(UiParameterInterface & /*window*/, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * const textEntryOpen) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_families(detailsFamilies()),
	m_textEntryOpen(textEntryOpen),
	m_page(0),
	m_templates(),
	m_icons(),
	m_entryActive(false),
	m_contactListVisible(false),
	m_contactTexts(),
	m_selectedContact(0),
	m_scrollValue(0.0f),
	m_lastScrollTarget(-1),
	m_contacts()
{
}

AccountDetailsUiHelper::~AccountDetailsUiHelper()
{
	// The platform must never call back into a helper that is gone.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountDetailsUiHelper::onReferralEmail));
}

// ----------------------------------------------------------------------

bool AccountDetailsUiHelper::getBoolean(CrcString const & label, bool & out)
{
	// Without a session, nothing here is answered, not even labels that would not need it.
	if (!m_session)
		return false;
	UiHelperLabels::RowFamilies::Row const row = m_families.find(label);
	if (!row.inDomain)
		return false;
	switch (row.family)
	{
	case ADF_itemAvailable:
		// The row becomes an absolute position, compared with the log's total length. For example,
		// page 2 with page size 10 makes row 3 entry 23, shown when the total is at least 24. The
		// product is taken in 64 bits.
		out = row.row >= 0 && static_cast<int64>(m_page) * getPageSize() + row.row < m_session->getPlatinumLogValue();
		return true;
	case ADF_itemCostIsPositive:
		// Rows outside the page the session holds answer true with out left as it was.
		if (PurchaseLogEntry const * const entry = getEntry(row.row))
			out = entry->secondValue > 0;
		return true;
	case ADF_referralPending:
		out = isReferralWithStatus(row.row, cs_referralPending);
		return true;
	case ADF_referralComplete:
		out = isReferralWithStatus(row.row, cs_referralComplete);
		return true;
	case ADF_referralRejected:
		out = isReferralWithStatus(row.row, cs_referralRejected);
		return true;
	case ADF_contactListSelected:
		out = m_selectedContact == row.row;
		return true;
	// A label of no family goes on to the whole labels; a family that other getters answer is
	// refused here.
	case -1:
		break;
	default:
		return false;
	}
	switch (row.exact)
	{
	case ADE_canPageUp:
		out = m_page > 0;
		return true;
	case ADE_canPageDown:
		out = m_page < getLastPage();
		return true;
	case ADE_isFacebook:
		out = GameWindow::getAccountType() == GameWindow::AT_facebook;
		return true;
	case ADE_isGoogle:
		out = GameWindow::getAccountType() == GameWindow::AT_google;
		return true;
	case ADE_isRegistered:
		out = GameWindow::getAccountType() == GameWindow::AT_own;
		return true;
	case ADE_isTrial:
		out = GameWindow::isTrialAccount();
		return true;
	case ADE_unverified:
		out = !m_session->lacksAccountFlag();
		return true;
	case ADE_referralAllowed:
		out = static_cast<int64>(m_session->getReferrals().size()) < SharedGameConfig::getMaximumReferrals();
		return true;
	case ADE_entryActive:
		out = m_entryActive;
		return true;
	case ADE_hasSubscription:
		// Administrators read every subscription and account flag as held.
		out = GameWindow::isAdmin() || m_session->hasSubscription();
		return true;
	case ADE_contactListVisible:
		out = m_contactListVisible && !m_contactTexts.empty();
		return true;
	case -1:
		break;
	default:
		return false;
	}
	// Labels that are neither a family nor a whole label are tried against the name prefixes; the
	// tail's CRC picks the reward or the account flag.
	if (UiHelperLabels::hasPrefix(label, cs_rewardGrantedPrefix))
		out = isAccountRewardGranted(*m_session, UiHelperLabels::getTailCrc(label, cs_rewardGrantedPrefix));
	else if (UiHelperLabels::hasPrefix(label, cs_hasAccountFlagPrefix))
		out = GameWindow::isAdmin() || m_session->hasAccountFlag(UiHelperLabels::getTailCrc(label, cs_hasAccountFlagPrefix));
	else
		return false;
	return true;
}

bool AccountDetailsUiHelper::getFloat(CrcString const & label, float & out)
{
	// The contact list's scroll position is the only float label; it holds the clamped value that
	// scrollContacts last got.
	if (m_families.find(label).exact != ADE_contactListScroll)
		return false;
	out = m_scrollValue;
	return true;
}

bool AccountDetailsUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_families.find(label);
	if (row.family != ADF_itemIcon)
		return false;
	// A row whose entry has no template, or whose template names no icon, answers true with out
	// left as it was.
	ItemTemplate const * const itemTemplate = getEntryTemplate(row.row);
	if (itemTemplate && !itemTemplate->getIcon().isEmpty())
		if (std::shared_ptr<Icon const> const icon = m_icons.fetch(itemTemplate->getIcon()))
			out = icon->getImage();
	return true;
}

bool AccountDetailsUiHelper::getInteger(CrcString const & label, int32 & out)
{
	if (!m_session)
		return false;
	UiHelperLabels::RowFamilies::Row const row = m_families.find(label);
	if (!row.inDomain)
		return false;
	switch (row.family)
	{
	case ADF_itemCost:
		if (PurchaseLogEntry const * const entry = getEntry(row.row))
			out = entry->secondValue;
		return true;
	case -1:
		break;
	default:
		return false;
	}
	switch (row.exact)
	{
	case ADE_pageCurrent:
		out = m_page + 1;
		return true;
	case ADE_pageTotal:
		// At least 1, so an empty history reads as page 1 of 1.
		out = std::max(getPageCount(), 1);
		return true;
	case ADE_contactListCount:
		// Capped at the largest int32, so a huge list cannot read as negative.
		out = static_cast<int32>(std::min<size_t>(m_contactTexts.size(), std::numeric_limits<int32>::max()));
		return true;
	case ADE_contactListSelected:
		out = m_selectedContact;
		return true;
	case -1:
		break;
	default:
		return false;
	}
	if (!UiHelperLabels::hasPrefix(label, cs_rewardPlatinumPrefix))
		return false;
	// The tail's CRC picks the reward whose platinum grant is answered.
	out = AccountRewardTable::getPlatinumGrantAmount(UiHelperLabels::getTailCrc(label, cs_rewardPlatinumPrefix));
	return true;
}

bool AccountDetailsUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (!m_session)
		return false;
	UiHelperLabels::RowFamilies::Row const row = m_families.find(label);
	// The credential type is answered before the domain check.
	if (row.exact == ADE_credentialType)
	{
		out = &getCredentialTypeName();
		return true;
	}
	if (!row.inDomain)
		return false;
	switch (row.family)
	{
	case ADF_itemName:
	case ADF_itemDescription:
		if (ItemTemplate const * const itemTemplate = getEntryTemplate(row.row))
			out = row.family == ADF_itemName ? &itemTemplate->getName() : &itemTemplate->getDescription();
		return true;
	case ADF_itemPurchaseDate:
		if (PurchaseLogEntry const * const entry = getEntry(row.row))
			out = &entry->text;
		return true;
	case ADF_referralContact:
	{
		std::vector<std::string> const & texts = m_session->getReferralTexts();
		// Rows outside the list get the empty text rather than no answer.
		out = UiHelperLabels::isInList(row.row, texts.size()) ? &texts[static_cast<size_t>(row.row)] : &cs_noDetailsText;
		return true;
	}
	case ADF_contactListText:
		out = UiHelperLabels::isInList(row.row, m_contactTexts.size()) ? &m_contactTexts[static_cast<size_t>(row.row)] : &cs_noDetailsText;
		return true;
	default:
		return false;
	}
}

std::string const & AccountDetailsUiHelper::getCredentialTypeName()
{
	// Built once, in AccountKind order; the account type the window reports is the index.
	static std::string const s_names[] = {
		AccountKind::getAccountKindName(AccountKind::AK_own),
		AccountKind::getAccountKindName(AccountKind::AK_facebook),
		AccountKind::getAccountKindName(AccountKind::AK_google),
		AccountKind::getAccountKindName(AccountKind::AK_trial)};
	int32 const type = GameWindow::getAccountType();
	// A type outside the kinds answers the empty text.
	return type >= 0 && type < AccountKind::AK_numberOfKinds ? s_names[type] : cs_noDetailsText;
}

// ----------------------------------------------------------------------

bool AccountDetailsUiHelper::processUiEvent(CrcString const & label, float const value)
{
	UiHelperLabels::RowFamilies::Row const row = m_families.find(label);
	if (!row.inDomain || !m_session)
		return false;
	switch (row.family)
	{
	case ADF_pageUp:
		if (m_page > 0)
			goToPage(static_cast<int64>(m_page) - row.row);
		return true;
	case ADF_pageDown:
		if (m_page < getLastPage())
			goToPage(static_cast<int64>(m_page) + row.row);
		return true;
	case ADF_contactListSelect:
		// The tail is stored as it is; the accept action checks it against the list.
		m_selectedContact = row.row;
		return true;
	case ADF_referralCancel:
		cancelReferral(row.row);
		return true;
	case ADF_referralContactCommand:
		reinvite(row.row);
		return true;
	case -1:
		break;
	default:
		return false;
	}
	switch (row.exact)
	{
	case ADE_contactListScroll:
		scrollContacts(value);
		return true;
	case ADE_addEmail:
		openReferralEmail();
		return true;
	case ADE_addPhonebookEmail:
		loadAddressBook();
		return true;
	case ADE_contactListCancel:
		m_contactListVisible = false;
		return true;
	case ADE_contactListAccept:
		// An index outside the list adds nothing, but the list still closes.
		if (UiHelperLabels::isInList(m_selectedContact, m_contacts.size()))
		{
			// A copy: adding may not keep the list as it is.
			std::pair<std::string, std::string> const contact = m_contacts[static_cast<size_t>(m_selectedContact)];
			addReferral(contact.first, contact.second);
		}
		m_contactListVisible = false;
		return true;
	default:
		return false;
	}
}

void AccountDetailsUiHelper::activate(CrcString const & name, std::shared_ptr<UiPage> const & /*first*/, std::shared_ptr<UiPage> const & /*second*/, UiParameterInterface & /*owner*/)
{
	// Opening the page asks again for the first page of the history.
	if (name == CrcString(cms_pageName))
		goToPage(0);
}

void AccountDetailsUiHelper::deactivate()
{
	// Leaving the page cancels any pending e-mail entry and clears the entry state the page shows.
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountDetailsUiHelper::onReferralEmail));
	m_entryActive = false;
}

// ----------------------------------------------------------------------

int32 AccountDetailsUiHelper::getPage() const { return m_page; }
size_t AccountDetailsUiHelper::getNumberOfCachedTemplates() const { return m_templates.size(); }
std::vector<std::string> const & AccountDetailsUiHelper::getContactTexts() const { return m_contactTexts; }
float AccountDetailsUiHelper::getScrollValue() const { return m_scrollValue; }
int32 AccountDetailsUiHelper::getLastScrollTarget() const { return m_lastScrollTarget; }

// The page count is the log total divided by the page size, rounded up: 25 entries in pages of 10
// make 3 pages. With no page size or no session there are 0 pages.
int32 AccountDetailsUiHelper::getPageCount() const
{
	int32 const pageSize = getPageSize();
	if (pageSize <= 0 || !m_session)
		return 0;
	int32 const total = m_session->getPlatinumLogValue();
	// Two positive 32-bit values add up within 32 unsigned bits, whose division is the quick one.
	if (total >= 0)
		return static_cast<int32>((static_cast<uint32>(total) + static_cast<uint32>(pageSize) - 1u) / static_cast<uint32>(pageSize));
	// A negative total divides in 64 bits and gives 0 or a negative count, which getLastPage turns
	// into 0.
	return static_cast<int32>((static_cast<int64>(total) + pageSize - 1) / pageSize);
}

int32 AccountDetailsUiHelper::getLastPage() const
{
	int32 const count = getPageCount();
	// The last page is 0 for an empty history, so paging always has one page to stand on.
	return count <= 0 ? 0 : count - 1;
}

char AccountDetailsUiHelper::getScrollLetter(float const value)
{
	// Held in [0, 1] before it becomes a letter: no conversion out of range, NaN the first.
	float const held = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
	// Each letter takes a 26th of the range: 0.5 gives 'n', and 1.0 gives 'a' + 26, which the
	// clamp turns into 'z'.
	int const letter = 'a' + static_cast<int>(held * 26.0f);
	return static_cast<char>(std::clamp(letter, static_cast<int>('a'), static_cast<int>('z')));
}

int32 AccountDetailsUiHelper::getPageSize() const
{
	return m_staticData ? m_staticData->getDataInteger(GameSettings::DI_purchaseHistoryPageSize) : 0;
}

void AccountDetailsUiHelper::goToPage(int64 const page)
{
	// In 64 bits: a step read from a label may be any 32-bit value.
	m_page = static_cast<int32>(std::clamp<int64>(page, 0, getLastPage()));
	int64 const pageSize = std::max(getPageSize(), 0);
	// The first entry of the page: page 2 with page size 10 starts at 20, capped to fit the
	// request's 32 unsigned bits.
	int64 const first = std::min<int64>(static_cast<int64>(m_page) * pageSize, std::numeric_limits<uint32>::max());
	m_session->requestPlatinumLog(static_cast<uint32>(first), static_cast<int32>(pageSize));
}

PurchaseLogEntry const * AccountDetailsUiHelper::getEntry(int32 const index) const
{
	std::vector<PurchaseLogEntry> const & entries = m_session->getPlatinumLog();
	// The index is a position in the log the session holds, not an absolute index in the history.
	return UiHelperLabels::isInList(index, entries.size()) ? &entries[static_cast<size_t>(index)] : nullptr;
}

ItemTemplate const * AccountDetailsUiHelper::getEntryTemplate(int32 const index)
{
	PurchaseLogEntry const * const entry = m_session ? getEntry(index) : nullptr;
	if (!entry)
		return nullptr;
	// A log entry's firstValue is taken as the CRC of its item template's file name.
	uint32 const crc = entry->firstValue;
	auto const found = m_templates.find(crc);
	if (found != m_templates.end())
		return found->second.get();
	// A name no file has is remembered too: it is not looked up again.
	std::shared_ptr<ItemTemplate const> itemTemplate;
	CrcString name;
	if (FileSystem::findFileNameByCrc(crc, "itm", name))
		itemTemplate = ItemTemplateList::fetch(name);
	return m_templates.emplace(crc, itemTemplate).first->second.get();
}

bool AccountDetailsUiHelper::isReferralWithStatus(int32 const index, int32 const status) const
{
	std::vector<AccountReferralEntry> const & referrals = m_session->getReferrals();
	return UiHelperLabels::isInList(index, referrals.size()) && referrals[static_cast<size_t>(index)].referralValue == status;
}

void AccountDetailsUiHelper::scrollContacts(float const value)
{
	m_scrollValue = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
	signed char const letter = static_cast<signed char>(getScrollLetter(value));
	// With no text at or after the letter, the last contact is the target; with no contacts it is
	// -1.
	int32 target = static_cast<int32>(m_contactTexts.size()) - 1;
	for (size_t i = 0; i < m_contactTexts.size(); ++i)
	{
		std::string text = m_contactTexts[i];
		StringUtilities::trimLeft(text);
		StringUtilities::toLower(text);
		// The target is the first contact whose trimmed, lower-case text starts at or after the
		// letter: with "alice", " Bob" and "carol" and the letter 'b', it is 1. Bytes above 127
		// are negative as signed char and never match.
		if (!text.empty() && static_cast<signed char>(text[0]) >= letter)
		{
			target = static_cast<int32>(i);
			break;
		}
	}
	m_lastScrollTarget = target;
	sendListScroll(target);
}

void AccountDetailsUiHelper::sendListScroll(int32 const index) const
{
	// A notification naming the contact list, with the row to scroll to as its second value.
	WindowEvent scroll;
	scroll.kind = WindowEvent::K_userInterfaceNotification;
	scroll.nameCrc = detailsNames().contactList.getCrc();
	scroll.firstValue = 0;
	scroll.secondValue = index;
	scroll.flag = true;
	WindowManager::handleEvent(scroll);
}

void AccountDetailsUiHelper::openReferralEmail()
{
	// Refused without the shared flag, or while another entry is open.
	if (!m_textEntryOpen || *m_textEntryOpen)
		return;
	*m_textEntryOpen = true;
	m_entryActive = true;
	// onReferralEmail receives the text when the entry ends.
	ClientBridge::requestTextInput(ClientBridge::TIF_emailKeyboard, std::string(), ClientGameConfig::getEnterReferralEmailText(), cms_referralEmailLength, false, ClientBridge::TextCallback(this, &AccountDetailsUiHelper::onReferralEmail));
}

void AccountDetailsUiHelper::loadAddressBook()
{
	ContactsInterface::Contacts contacts;
	// The address book is read anew each time; the selection and the list's scroll go back to the
	// first contact.
	ContactsInterface::getContacts(contacts);
	m_contacts.clear();
	for (ContactsInterface::Contact const & contact : contacts)
		m_contacts.emplace_back(contact.getName(), contact.getEmail());
	m_selectedContact = 0;
	m_contactTexts.clear();
	// The address book's texts are shown as they are, never as markup.
	for (std::pair<std::string, std::string> const & contact : m_contacts)
		m_contactTexts.push_back(UiRenderer::makeMarkupSafe(contact.first + cs_contactSeparator + contact.second + ")"));
	m_contactListVisible = true;
	sendListScroll(0);
}

void AccountDetailsUiHelper::addReferral(std::string const & name, std::string const & address)
{
	// Checked and sent in lower case with outer blanks removed; an empty address does nothing and
	// shows no message.
	std::string trimmed = address;
	StringUtilities::trim(trimmed);
	StringUtilities::toLower(trimmed);
	if (trimmed.empty())
		return;
	if (!StringUtilities::isValidEmailAddress(trimmed))
	{
		showText(ClientGameConfig::getAccountDetailsText());
		return;
	}
	// At the referral limit nothing is sent and nothing is shown.
	if (static_cast<int64>(m_session->getReferrals().size()) >= SharedGameConfig::getMaximumReferrals())
		return;
	AccountReferral referral;
	referral.name = name;
	referral.status = cs_emailReferral;
	referral.emailAddress = trimmed;
	// The add request goes out only with a zone connection; the invitation mail is sent either
	// way.
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(ZoneReferralAddRequestMessage(referral));
	sendInvitation(trimmed);
}

void AccountDetailsUiHelper::sendInvitation(std::string const & address)
{
	EmailTable::Entry const & email = EmailTable::getEmail(detailsNames().tellFriend);
	std::string const characterName = m_session->getSelectedCharacterName();
	// The level is held within int for the text expansion.
	int const level = static_cast<int>(std::min<uint32>(m_session->getSelectedCharacterLevel(), static_cast<uint32>(std::numeric_limits<int>::max())));
	std::string subject = email.subject.getString();
	// Subject and body are expanded with the same account name, character name and level.
	EmailTable::expandText(subject, GameWindow::getAccountName(), characterName, level, std::string());
	std::string body = email.body.getString();
	EmailTable::expandText(body, GameWindow::getAccountName(), characterName, level, std::string());
	ClientBridge::sendMail(address, subject, body);
	// The success text is shown after the mail is handed to the platform.
	showText(email.successMessage.getString());
}

void AccountDetailsUiHelper::cancelReferral(int32 const index)
{
	std::vector<AccountReferralEntry> const & referrals = m_session->getReferrals();
	if (!UiHelperLabels::isInList(index, referrals.size()))
		return;
	// The cancel request carries the referral record itself; nothing is sent without a zone
	// connection.
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(ZoneReferralCancelRequestMessage(referrals[static_cast<size_t>(index)].referral));
}

void AccountDetailsUiHelper::reinvite(int32 const index)
{
	std::vector<AccountReferralEntry> const & referrals = m_session->getReferrals();
	if (!UiHelperLabels::isInList(index, referrals.size()))
		return;
	AccountReferralEntry const & entry = referrals[static_cast<size_t>(index)];
	// Only pending e-mail referrals are mailed again, and nothing goes to the server.
	if (entry.referralValue == cs_referralPending && entry.referral.status == cs_emailReferral)
		sendInvitation(std::string(entry.referral.emailAddress));
}

void AccountDetailsUiHelper::showText(std::string const & text) const
{
	// Held while the message is fired: a listener may end the session's last other owner.
	std::shared_ptr<DynamicData> const session = m_session;
	SystemMessageEvent::fire(*session->getSessionContext(), text, true, false);
}

void AccountDetailsUiHelper::onReferralEmail(std::string const & text)
{
	// The shared flag is released first so a later entry can open; the text then goes through the
	// same checks as an address-book pick.
	if (m_textEntryOpen)
		*m_textEntryOpen = false;
	m_entryActive = false;
	addReferral(std::string(), text);
}
