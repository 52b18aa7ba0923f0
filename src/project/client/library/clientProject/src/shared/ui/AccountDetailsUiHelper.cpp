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
	struct AccountDetailsLabels
	{
		CrcString const canPageUp{"status|accountDetailsPurchaseHistoryCanPageUp"};
		CrcString const canPageDown{"status|accountDetailsPurchaseHistoryCanPageDown"};
		CrcString const isFacebook{"status|accountIsFacebook"};
		CrcString const isGoogle{"status|accountIsGoogle"};
		CrcString const isRegistered{"status|accountIsRegistered"};
		CrcString const isTrial{"status|accountIsTrial"};
		CrcString const unverified{"status|accountUnverified"};
		CrcString const referralAllowed{"status|referralAllowed"};
		CrcString const entryActive{"status|referralContactTextEntryActive"};
		CrcString const hasSubscription{"status|hasSubscription"};
		CrcString const contactListVisible{"status|referralContactListVisible"};
		CrcString const contactListScroll{"status|referralContactListScroll"};
		CrcString const pageCurrent{"status|accountDetailsPurchaseHistoryPageCurrent"};
		CrcString const pageTotal{"status|accountDetailsPurchaseHistoryPageTotal"};
		CrcString const contactListCount{"status|referralContactListCount"};
		CrcString const contactListSelected{"status|referralContactListSelected"};
		CrcString const credentialType{"status|accountCredentialType"};
		CrcString const addEmail{"status|ReferralAddEmail"};
		CrcString const addPhonebookEmail{"status|ReferralAddPhonebookEmail"};
		CrcString const contactListCancel{"status|ReferralContactListCancel"};
		CrcString const contactListAccept{"status|ReferralContactListAccept"};
		CrcString const contactList{"name_email_list"};
		CrcString const tellFriend{"tell_friend"};
	};

	AccountDetailsLabels const & detailsLabels()
	{
		static AccountDetailsLabels const s_labels;
		return s_labels;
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

	UiHelperLabels::RowFamilies & detailsFamilies()
	{
		static UiHelperLabels::RowFamilies s_families("status|", {
			"status|accountDetailsItemAvailable_",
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
			"status|ReferralContact_"});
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
		for (CrcString const & id : AccountRewardTable::getRewardIds())
			if (id.getCrc() == rewardIdCrc)
			{
				AccountRewardTable::Reward const * const reward = AccountRewardTable::findReward(id);
				return reward && !reward->userFlag.isEmpty() && session.hasAccountFlag(reward->userFlag.getCrc());
			}
		return false;
	}

	std::string const cs_noDetailsText;
	std::string const cs_contactSeparator = "\n(";
}

using namespace AccountDetailsUiHelperNamespace;

char const * const AccountDetailsUiHelper::cms_pageName = "accountdetails";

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
	if (!m_session)
		return false;
	// Whole labels first: most of a page's labels are, and a CRC tells them apart at once.
	AccountDetailsLabels const & l = detailsLabels();
	if (UiHelperLabels::isLabel(label, l.canPageUp))
		out = m_page > 0;
	else if (UiHelperLabels::isLabel(label, l.canPageDown))
		out = m_page < getLastPage();
	else if (UiHelperLabels::isLabel(label, l.isFacebook))
		out = GameWindow::getAccountType() == GameWindow::AT_facebook;
	else if (UiHelperLabels::isLabel(label, l.isGoogle))
		out = GameWindow::getAccountType() == GameWindow::AT_google;
	else if (UiHelperLabels::isLabel(label, l.isRegistered))
		out = GameWindow::getAccountType() == GameWindow::AT_own;
	else if (UiHelperLabels::isLabel(label, l.isTrial))
		out = GameWindow::isTrialAccount();
	else if (UiHelperLabels::isLabel(label, l.unverified))
		out = !m_session->lacksAccountFlag();
	else if (UiHelperLabels::isLabel(label, l.referralAllowed))
		out = static_cast<int64>(m_session->getReferrals().size()) < SharedGameConfig::getMaximumReferrals();
	else if (UiHelperLabels::isLabel(label, l.entryActive))
		out = m_entryActive;
	else if (UiHelperLabels::isLabel(label, l.hasSubscription))
		out = GameWindow::isAdmin() || m_session->hasSubscription();
	else if (UiHelperLabels::isLabel(label, l.contactListVisible))
		out = m_contactListVisible && !m_contactTexts.empty();
	else
		return getFamilyBoolean(label, out);
	return true;
}

bool AccountDetailsUiHelper::getFamilyBoolean(CrcString const & label, bool & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_families.find(label);
	if (!row.inDomain)
		return false;
	switch (row.family)
	{
	case ADF_itemAvailable:
		out = row.row >= 0 && static_cast<int64>(m_page) * getPageSize() + row.row < m_session->getPlatinumLogValue();
		return true;
	case ADF_itemCostIsPositive:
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
	case -1:
		break;
	default:
		return false;
	}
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
	if (!UiHelperLabels::isLabel(label, detailsLabels().contactListScroll))
		return false;
	out = m_scrollValue;
	return true;
}

bool AccountDetailsUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_families.find(label);
	if (row.family != ADF_itemIcon)
		return false;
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
	AccountDetailsLabels const & l = detailsLabels();
	if (UiHelperLabels::isLabel(label, l.pageCurrent))
		out = m_page + 1;
	else if (UiHelperLabels::isLabel(label, l.pageTotal))
		out = std::max(getPageCount(), 1);
	else if (UiHelperLabels::isLabel(label, l.contactListCount))
		out = static_cast<int32>(std::min<size_t>(m_contactTexts.size(), std::numeric_limits<int32>::max()));
	else if (UiHelperLabels::isLabel(label, l.contactListSelected))
		out = m_selectedContact;
	else
	{
		UiHelperLabels::RowFamilies::Row const row = m_families.find(label);
		if (!row.inDomain)
			return false;
		if (row.family == ADF_itemCost)
		{
			if (PurchaseLogEntry const * const entry = getEntry(row.row))
				out = entry->secondValue;
			return true;
		}
		if (row.family != -1 || !UiHelperLabels::hasPrefix(label, cs_rewardPlatinumPrefix))
			return false;
		out = AccountRewardTable::getPlatinumGrantAmount(UiHelperLabels::getTailCrc(label, cs_rewardPlatinumPrefix));
	}
	return true;
}

bool AccountDetailsUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (!m_session)
		return false;
	if (UiHelperLabels::isLabel(label, detailsLabels().credentialType))
	{
		out = &getCredentialTypeName();
		return true;
	}
	UiHelperLabels::RowFamilies::Row const row = m_families.find(label);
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
	static std::string const s_names[] = {
		AccountKind::getAccountKindName(AccountKind::AK_own),
		AccountKind::getAccountKindName(AccountKind::AK_facebook),
		AccountKind::getAccountKindName(AccountKind::AK_google),
		AccountKind::getAccountKindName(AccountKind::AK_trial)};
	int32 const type = GameWindow::getAccountType();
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
	AccountDetailsLabels const & l = detailsLabels();
	if (UiHelperLabels::isLabel(label, l.contactListScroll))
		scrollContacts(value);
	else if (UiHelperLabels::isLabel(label, l.addEmail))
		openReferralEmail();
	else if (UiHelperLabels::isLabel(label, l.addPhonebookEmail))
		loadAddressBook();
	else if (UiHelperLabels::isLabel(label, l.contactListCancel))
		m_contactListVisible = false;
	else if (UiHelperLabels::isLabel(label, l.contactListAccept))
	{
		if (UiHelperLabels::isInList(m_selectedContact, m_contacts.size()))
		{
			// A copy: adding may not keep the list as it is.
			std::pair<std::string, std::string> const contact = m_contacts[static_cast<size_t>(m_selectedContact)];
			addReferral(contact.first, contact.second);
		}
		m_contactListVisible = false;
	}
	else
		return false;
	return true;
}

void AccountDetailsUiHelper::activate(CrcString const & name, std::shared_ptr<UiPage> const & /*first*/, std::shared_ptr<UiPage> const & /*second*/, UiParameterInterface & /*owner*/)
{
	if (name == CrcString(cms_pageName))
		goToPage(0);
}

void AccountDetailsUiHelper::deactivate()
{
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &AccountDetailsUiHelper::onReferralEmail));
	m_entryActive = false;
}

// ----------------------------------------------------------------------

int32 AccountDetailsUiHelper::getPage() const { return m_page; }
size_t AccountDetailsUiHelper::getNumberOfCachedTemplates() const { return m_templates.size(); }
std::vector<std::string> const & AccountDetailsUiHelper::getContactTexts() const { return m_contactTexts; }
float AccountDetailsUiHelper::getScrollValue() const { return m_scrollValue; }
int32 AccountDetailsUiHelper::getLastScrollTarget() const { return m_lastScrollTarget; }

int32 AccountDetailsUiHelper::getPageCount() const
{
	int64 const pageSize = getPageSize();
	if (pageSize <= 0 || !m_session)
		return 0;
	return static_cast<int32>((static_cast<int64>(m_session->getPlatinumLogValue()) + pageSize - 1) / pageSize);
}

int32 AccountDetailsUiHelper::getLastPage() const
{
	int32 const count = getPageCount();
	return count <= 0 ? 0 : count - 1;
}

char AccountDetailsUiHelper::getScrollLetter(float const value)
{
	// Held in [0, 1] before it becomes a letter: no conversion out of range, NaN the first.
	float const held = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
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
	int64 const first = std::min<int64>(static_cast<int64>(m_page) * pageSize, std::numeric_limits<uint32>::max());
	m_session->requestPlatinumLog(static_cast<uint32>(first), static_cast<int32>(pageSize));
}

PurchaseLogEntry const * AccountDetailsUiHelper::getEntry(int32 const index) const
{
	std::vector<PurchaseLogEntry> const & entries = m_session->getPlatinumLog();
	return UiHelperLabels::isInList(index, entries.size()) ? &entries[static_cast<size_t>(index)] : nullptr;
}

ItemTemplate const * AccountDetailsUiHelper::getEntryTemplate(int32 const index)
{
	PurchaseLogEntry const * const entry = m_session ? getEntry(index) : nullptr;
	if (!entry)
		return nullptr;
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
	int32 target = static_cast<int32>(m_contactTexts.size()) - 1;
	for (size_t i = 0; i < m_contactTexts.size(); ++i)
	{
		std::string text = m_contactTexts[i];
		StringUtilities::trimLeft(text);
		StringUtilities::toLower(text);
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
	WindowEvent scroll;
	scroll.kind = WindowEvent::K_userInterfaceNotification;
	scroll.nameCrc = detailsLabels().contactList.getCrc();
	scroll.firstValue = 0;
	scroll.secondValue = index;
	scroll.flag = true;
	WindowManager::handleEvent(scroll);
}

void AccountDetailsUiHelper::openReferralEmail()
{
	if (!m_textEntryOpen || *m_textEntryOpen)
		return;
	*m_textEntryOpen = true;
	m_entryActive = true;
	ClientBridge::requestTextInput(ClientBridge::TIF_emailKeyboard, std::string(), ClientGameConfig::getEnterReferralEmailText(), cms_referralEmailLength, false, ClientBridge::TextCallback(this, &AccountDetailsUiHelper::onReferralEmail));
}

void AccountDetailsUiHelper::loadAddressBook()
{
	ContactsInterface::Contacts contacts;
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
	if (static_cast<int64>(m_session->getReferrals().size()) >= SharedGameConfig::getMaximumReferrals())
		return;
	AccountReferral referral;
	referral.name = name;
	referral.status = cs_emailReferral;
	referral.emailAddress = trimmed;
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(ZoneReferralAddRequestMessage(referral));
	sendInvitation(trimmed);
}

void AccountDetailsUiHelper::sendInvitation(std::string const & address)
{
	EmailTable::Entry const & email = EmailTable::getEmail(detailsLabels().tellFriend);
	std::string const characterName = m_session->getSelectedCharacterName();
	int const level = static_cast<int>(std::min<uint32>(m_session->getSelectedCharacterLevel(), static_cast<uint32>(std::numeric_limits<int>::max())));
	std::string subject = email.subject.getString();
	EmailTable::expandText(subject, GameWindow::getAccountName(), characterName, level, std::string());
	std::string body = email.body.getString();
	EmailTable::expandText(body, GameWindow::getAccountName(), characterName, level, std::string());
	ClientBridge::sendMail(address, subject, body);
	showText(email.successMessage.getString());
}

void AccountDetailsUiHelper::cancelReferral(int32 const index)
{
	std::vector<AccountReferralEntry> const & referrals = m_session->getReferrals();
	if (!UiHelperLabels::isInList(index, referrals.size()))
		return;
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(ZoneReferralCancelRequestMessage(referrals[static_cast<size_t>(index)].referral));
}

void AccountDetailsUiHelper::reinvite(int32 const index)
{
	std::vector<AccountReferralEntry> const & referrals = m_session->getReferrals();
	if (!UiHelperLabels::isInList(index, referrals.size()))
		return;
	AccountReferralEntry const & entry = referrals[static_cast<size_t>(index)];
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
	if (m_textEntryOpen)
		*m_textEntryOpen = false;
	m_entryActive = false;
	addReferral(std::string(), text);
}
