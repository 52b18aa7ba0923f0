/*
 * A modal overlay that shows both sides of a trade for a final confirmation. Each side has its
 * gold, two potion counts and a paged list of item rows. The constructor builds each side's rows
 * from the offer's item template CRCs, caching templates and icon images, and subscribes to the
 * trade begin and cancel events that close the window. Page labels are answered from each side's
 * page, page size and selection. Confirm sends a reconfirm message; Close sends a cancel and
 * closes. The tell key or a keyboard command label opens a text entry, whose text is sent as a
 * chat command line aimed at the partner.
 */
#include "shared/window/TradeConfirmationWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/ItemRequirementsText.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/ChatUiHelper.h"
#include "shared/ui/SystemMessageUiHelper.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/GameWindow.h"

#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/ChatMessages.h"
#include "shared/player/PlayerEvents.h"

#include "shared/event/EventContext.h"
#include "shared/file/FileSystem.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/object/Object.h"
#include "shared/userInterface/UiStateRegistry.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace TradeConfirmationWindowNamespace
{
	// Fixed labels the confirmation page asks for or sends; the numbered labels are matched by
	// prefix further down.
	struct TradeConfirmationLabels
	{
		CrcString const yoursCanPageDown{"tradeConfirmation|yoursCanPageDown"};
		CrcString const yoursCanPageUp{"tradeConfirmation|yoursCanPageUp"};
		CrcString const theirsCanPageDown{"tradeConfirmation|theirsCanPageDown"};
		CrcString const theirsCanPageUp{"tradeConfirmation|theirsCanPageUp"};

		CrcString const actorGoldAmount{"tradeConfirmation|actorGoldAmount"};
		CrcString const actorHealthPotionsAmount{"tradeConfirmation|actorHealthPotionsAmount"};
		CrcString const actorManaPotionsAmount{"tradeConfirmation|actorManaPotionsAmount"};
		CrcString const targetGoldAmount{"tradeConfirmation|targetGoldAmount"};
		CrcString const targetHealthPotionsAmount{"tradeConfirmation|targetHealthPotionsAmount"};
		CrcString const targetManaPotionsAmount{"tradeConfirmation|targetManaPotionsAmount"};
		CrcString const actorItemCount{"tradeConfirmation|actorItemCount"};
		CrcString const targetItemCount{"tradeConfirmation|targetItemCount"};
		CrcString const actorItemIndex{"tradeConfirmation|actorItemIndex"};
		CrcString const targetItemIndex{"tradeConfirmation|targetItemIndex"};

		CrcString const actorName{"tradeConfirmation|actorName"};
		CrcString const targetName{"tradeConfirmation|targetName"};

		CrcString const confirm{"tradeConfirmation|Confirm"};
		CrcString const close{"tradeConfirmation|Close"};
		CrcString const yoursPageDown{"tradeConfirmation|YoursPageDown"};
		CrcString const yoursPageUp{"tradeConfirmation|YoursPageUp"};
		CrcString const theirsPageDown{"tradeConfirmation|TheirsPageDown"};
		CrcString const theirsPageUp{"tradeConfirmation|TheirsPageUp"};

		// A UI state reset to 0 each time a confirmation window opens.
		CrcString const waitingState{"-tradeConfirmation:waiting"};
	};

	TradeConfirmationLabels const & confirmationLabels()
	{
		static TradeConfirmationLabels const s_labels;
		return s_labels;
	}

	std::string_view const cs_confirmationDomain = "tradeConfirmation|";
	// The part of the label after this prefix is used as the chat command for the text entry.
	std::string_view const cs_targetCommandWithKeyboard = "tradeConfirmation|TargetCommandWithKeyboard:";
	std::string_view const cs_selectActorItem = "tradeConfirmation|SelectActorItem_";
	std::string_view const cs_selectTargetItem = "tradeConfirmation|SelectTargetItem_";

	// The order must match the prefix list in confirmationRowFamilies. getString also relies on
	// each side's name, description, modifications and requirements being consecutive, with the
	// actor's side first.
	enum ConfirmationRowFamily
	{
		CF_yourItemIsSelected,
		CF_theirItemIsSelected,
		CF_actorItemName,
		CF_actorItemDescription,
		CF_actorItemModifications,
		CF_actorItemRequirements,
		CF_targetItemName,
		CF_targetItemDescription,
		CF_targetItemModifications,
		CF_targetItemRequirements,
		CF_yourItemIcon,
		CF_theirItemIcon
	};

	UiHelperLabels::RowFamilies & confirmationRowFamilies()
	{
		// Labels of the form prefix plus row number; find gives the family's position in this list
		// and the row on the visible page.
		static UiHelperLabels::RowFamilies s_families(cs_confirmationDomain, {"tradeConfirmation|yourItemIsSelected_", "tradeConfirmation|theirItemIsSelected_", "tradeConfirmation|actorItemName_", "tradeConfirmation|actorItemDescription_", "tradeConfirmation|actorItemModifications_", "tradeConfirmation|actorItemRequirements_", "tradeConfirmation|targetItemName_", "tradeConfirmation|targetItemDescription_", "tradeConfirmation|targetItemModifications_", "tradeConfirmation|targetItemRequirements_", "tradeConfirmation|yourItemIcon_", "tradeConfirmation|theirItemIcon_"});
		return s_families;
	}

	char const * const cs_tellCommand = "/tell";
	// Fallback name passed to GetNameQuery, and used directly when there is no player or partner.
	std::string const cs_defaultTraderName = "Player";
	// Returned by reference for rows without an item template, so the reference stays valid after
	// the call.
	std::string const cs_noConfirmationText;
}

using namespace TradeConfirmationWindowNamespace;

char const * const TradeConfirmationWindow::cms_pageName = "ui/trade/trade_confirmation.uip";

// ----------------------------------------------------------------------

TradeConfirmationWindow::TradeConfirmationWindow(std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & partner, TradeOffer const & ownOffer, TradeOffer const & partnerOffer, std::shared_ptr<GameSettings> const & staticData) :
	PageOverlayWindow("TradeConfirmationWindow", CrcString(cms_pageName), session, K_modal),
	m_staticData(staticData),
	m_partner(partner),
	m_templates(),
	m_images(),
	m_yours(),
	m_theirs(),
	m_entryOpen(false),
	m_escapeArmed(false),
	m_command(),
	m_targetName(),
	m_actorName(),
	m_partnerName()
{
	// Page sizes come from static data. Without static data they are 0, which keeps canPageDown
	// false for both sides.
	buildSide(m_yours, ownOffer, m_staticData ? m_staticData->getDataInteger(GameSettings::DI_tradeConfirmationOwnPageSize) : 0);
	buildSide(m_theirs, partnerOffer, m_staticData ? m_staticData->getDataInteger(GameSettings::DI_tradeConfirmationPartnerPageSize) : 0);
	if (session)
	{
		// The destructor unsubscribes with the same context and member functions, which is why
		// both subscriptions depend on the session.
		TradeBeginEvent::get().subscribe(*session->getSessionContext(), this, &TradeConfirmationWindow::onTradeBegin);
		TradeCancelEvent::get().subscribe(*session->getSessionContext(), this, &TradeConfirmationWindow::onTradeCancel);
		// The chat helper gets a pointer to m_entryOpen, so it sees whether the text entry is
		// open.
		addHelper(std::make_shared<ChatUiHelper>(session, &m_entryOpen));
		addHelper(std::make_shared<SystemMessageUiHelper>(session));
	}
	UiStateRegistry::setStateIndex(confirmationLabels().waitingState, 0);
	WindowManager::addWindow(this);
}

TradeConfirmationWindow::~TradeConfirmationWindow()
{
	if (getSession())
	{
		TradeBeginEvent::get().unsubscribe(*getSession()->getSessionContext(), this, &TradeConfirmationWindow::onTradeBegin);
		TradeCancelEvent::get().unsubscribe(*getSession()->getSessionContext(), this, &TradeConfirmationWindow::onTradeCancel);
	}
	// The qualified call runs this class's deactivate, which cancels any pending text input bound
	// to onChatText before the window is gone.
	TradeConfirmationWindow::deactivate();
}

// ----------------------------------------------------------------------

int TradeConfirmationWindow::handleEvent(WindowEvent & event)
{
	// A key down arms the tell only if it is the tell key; any other key down or key up disarms
	// it.
	if (event.kind == WindowEvent::K_keyDown)
		m_escapeArmed = event.keyCode == cms_tellKeyCode;
	else if (event.kind == WindowEvent::K_keyUp && event.keyCode == cms_tellKeyCode)
	{
		// The tell opens only when the tell key is pressed and released with no other key in
		// between, and never when the partner is the player. The key up is consumed even when
		// nothing opens.
		bool const armed = m_escapeArmed;
		m_escapeArmed = false;
		if (armed && m_partner && (!getSession() || m_partner != getSession()->getPlayer()))
			openChatEntry(cs_tellCommand);
		return A_consumed;
	}
	else if (event.kind == WindowEvent::K_keyUp)
		m_escapeArmed = false;
	return PageOverlayWindow::handleEvent(event);
}

bool TradeConfirmationWindow::getBoolean(CrcString const & label)
{
	// find gives the family and row for numbered labels; labels that match no family fall through
	// to the fixed labels below.
	UiHelperLabels::RowFamilies::Row const row = confirmationRowFamilies().find(label);
	// A row shows as selected when its index in the whole list equals the side's selection.
	if (row.family == CF_yourItemIsSelected)
		return getIndex(m_yours, row.row) == m_yours.selection;
	if (row.family == CF_theirItemIsSelected)
		return getIndex(m_theirs, row.row) == m_theirs.selection;
	TradeConfirmationLabels const & l = confirmationLabels();
	if (label == l.yoursCanPageDown)
		return canPageDown(m_yours);
	if (label == l.yoursCanPageUp)
		return m_yours.page > 0;
	if (label == l.theirsCanPageDown)
		return canPageDown(m_theirs);
	if (label == l.theirsCanPageUp)
		return m_theirs.page > 0;
	return PageOverlayWindow::getBoolean(label);
}

std::shared_ptr<UiImage const> TradeConfirmationWindow::getImage(CrcString const & label)
{
	UiHelperLabels::RowFamilies::Row const row = confirmationRowFamilies().find(label);
	if (row.family == CF_yourItemIcon || row.family == CF_theirItemIcon)
	{
		// getRow returns null for rows past the end of the item list, so those rows show no icon.
		Row const * const found = getRow(row.family == CF_yourItemIcon ? m_yours : m_theirs, row.row);
		return found ? found->image : nullptr;
	}
	return PageOverlayWindow::getImage(label);
}

int32 TradeConfirmationWindow::getInteger(CrcString const & label)
{
	TradeConfirmationLabels const & l = confirmationLabels();
	if (label == l.actorGoldAmount)
		return m_yours.offer.getGold();
	if (label == l.actorHealthPotionsAmount)
		return m_yours.offer.getHealthPotions();
	if (label == l.actorManaPotionsAmount)
		return m_yours.offer.getManaPotions();
	if (label == l.targetGoldAmount)
		return m_theirs.offer.getGold();
	if (label == l.targetHealthPotionsAmount)
		return m_theirs.offer.getHealthPotions();
	if (label == l.targetManaPotionsAmount)
		return m_theirs.offer.getManaPotions();
	if (label == l.actorItemCount)
		return static_cast<int32>(m_yours.rows.size());
	if (label == l.targetItemCount)
		return static_cast<int32>(m_theirs.rows.size());
	if (label == l.actorItemIndex)
		return m_yours.selection;
	if (label == l.targetItemIndex)
		return m_theirs.selection;
	return PageOverlayWindow::getInteger(label);
}

std::string const & TradeConfirmationWindow::getString(CrcString const & label)
{
	UiHelperLabels::RowFamilies::Row const row = confirmationRowFamilies().find(label);
	// Relies on the enum order: the eight families from the actor's item name to the target's item
	// requirements, with the actor's side first.
	if (row.family >= CF_actorItemName && row.family <= CF_targetItemRequirements)
	{
		bool const actor = row.family <= CF_actorItemRequirements;
		// field is 0 to 3 within one side. For example, CF_targetItemModifications minus
		// CF_targetItemName gives 2, which selects the expanded description.
		int const field = row.family - (actor ? CF_actorItemName : CF_targetItemName);
		Row const * const found = getRow(actor ? m_yours : m_theirs, row.row);
		if (!found || !found->itemTemplate)
			return cs_noConfirmationText;
		switch (field)
		{
		case 0:
			return found->itemTemplate->getName();
		case 1:
			return found->itemTemplate->getDescription();
		case 2:
			return found->itemTemplate->getExpandedDescription();
		default:
			return found->requirements;
		}
	}
	TradeConfirmationLabels const & l = confirmationLabels();
	if (label == l.actorName)
	{
		Object * const player = getSession() ? getSession()->getPlayer().get() : nullptr;
		// Stored in a member because the name is returned by reference.
		m_actorName = player ? GetNameQuery::query(*player, cs_defaultTraderName) : cs_defaultTraderName;
		return m_actorName;
	}
	if (label == l.targetName)
	{
		m_partnerName = m_partner ? GetNameQuery::query(*m_partner, cs_defaultTraderName) : cs_defaultTraderName;
		return m_partnerName;
	}
	return PageOverlayWindow::getString(label);
}

void TradeConfirmationWindow::processUiEvent(CrcString const & label, float const value)
{
	TradeConfirmationLabels const & l = confirmationLabels();
	// The connection is held as a copied shared_ptr for the length of this call; it is null
	// without a session.
	std::shared_ptr<ZoneConnection> const connection = getSession() ? getSession()->getZoneConnection() : nullptr;
	int32 row = 0;
	if (label == l.confirm)
	{
		// Confirm needs both a connection and a partner. It sends the partner's network id cast to
		// 32 bits, along with both offers as shown.
		if (connection && m_partner)
			connection->send(TradeReconfirmMessage(static_cast<uint32>(m_partner->getNetworkId()), m_yours.offer, m_theirs.offer));
	}
	else if (label == l.close)
	{
		// The cancel names the session's trade partner and is sent only when there is a
		// connection, but the window closes either way.
		if (connection)
			connection->send(TradeCancelMessage(getSession()->getTrade().partnerId));
		requestClose();
	}
	else if (UiHelperLabels::readIndex(label, cs_selectActorItem, row))
	{
		// Selecting a row on one side clears the other side's selection, so at most one item is
		// selected. An index outside 0 to the int32 maximum becomes -1.
		int64 const index = getIndex(m_yours, row);
		m_yours.selection = index >= 0 && index <= std::numeric_limits<int32>::max() ? static_cast<int32>(index) : -1;
		m_theirs.selection = -1;
	}
	else if (UiHelperLabels::readIndex(label, cs_selectTargetItem, row))
	{
		int64 const index = getIndex(m_theirs, row);
		m_theirs.selection = index >= 0 && index <= std::numeric_limits<int32>::max() ? static_cast<int32>(index) : -1;
		m_yours.selection = -1;
	}
	// Paging stops at the last page that holds an item.
	else if (label == l.yoursPageDown)
	{
		if (canPageDown(m_yours))
			++m_yours.page;
	}
	else if (label == l.yoursPageUp)
		m_yours.page = std::max(m_yours.page - 1, 0);
	else if (label == l.theirsPageDown)
	{
		if (canPageDown(m_theirs))
			++m_theirs.page;
	}
	else if (label == l.theirsPageUp)
		m_theirs.page = std::max(m_theirs.page - 1, 0);
	else if (UiHelperLabels::hasPrefix(label, cs_targetCommandWithKeyboard))
	{
		// The label is ignored while an entry is already open.
		if (!m_entryOpen)
			openChatEntry(std::string(UiHelperLabels::getTail(label, cs_targetCommandWithKeyboard)));
	}
	else
		PageOverlayWindow::processUiEvent(label, value);
}

void TradeConfirmationWindow::deactivate()
{
	// Cancels any pending text input bound to this window and marks the entry closed, so a later
	// callback cannot arrive.
	UiParameterInterface::deactivate();
	ClientBridge::cancelTextInput(ClientBridge::TextCallback(this, &TradeConfirmationWindow::onChatText));
	m_entryOpen = false;
}

int32 TradeConfirmationWindow::getYourPage() const { return m_yours.page; }
int32 TradeConfirmationWindow::getTheirPage() const { return m_theirs.page; }
bool TradeConfirmationWindow::isEntryOpen() const { return m_entryOpen; }

// ----------------------------------------------------------------------

void TradeConfirmationWindow::buildSide(Side & side, TradeOffer const & offer, int32 const pageSize)
{
	side.offer = offer;
	side.pageSize = pageSize;
	std::shared_ptr<Object> const player = getSession() ? getSession()->getPlayer() : nullptr;
	// Every CRC adds one row, even when it has no template, so the row count matches the offer's
	// item list.
	side.rows.reserve(offer.getItemTemplateCrcs().size());
	for (uint32 const crc : offer.getItemTemplateCrcs())
	{
		Row row;
		// m_templates caches templates by CRC, so a repeated item looks up its file only once. A
		// CRC whose "itm" file is not found is not cached, so its lookup repeats.
		auto const found = m_templates.find(crc);
		if (found != m_templates.end())
			row.itemTemplate = found->second;
		else
		{
			CrcString fileName;
			if (FileSystem::findFileNameByCrc(crc, "itm", fileName))
				row.itemTemplate = m_templates[crc] = ItemTemplateList::fetch(fileName);
		}
		if (row.itemTemplate)
		{
			// The requirements text is built against the player, which is null without a session.
			row.requirements = ItemRequirementsText::get(row.itemTemplate, player);
			// m_images caches by template; operator[] adds an empty entry, which is filled from
			// the icon list. An empty entry, from a missing icon name or a failed fetch, is tried
			// again for the next row with that template.
			std::shared_ptr<UiImage const> & image = m_images[row.itemTemplate];
			if (!image && !row.itemTemplate->getIcon().isEmpty())
				if (std::shared_ptr<Icon const> const icon = IconList::fetch(row.itemTemplate->getIcon()))
					image = icon->getImage();
			row.image = image;
		}
		side.rows.push_back(std::move(row));
	}
}

TradeConfirmationWindow::Row const * TradeConfirmationWindow::getRow(Side const & side, int32 const row) const
{
	int64 const index = getIndex(side, row);
	// Returns null when the index in the whole list falls outside the rows.
	return UiHelperLabels::isInList(index, side.rows.size()) ? &side.rows[static_cast<size_t>(index)] : nullptr;
}

int64 TradeConfirmationWindow::getIndex(Side const & side, int32 const row) const
{
	// Turns a row on the visible page into an index into the side's whole list.
	return UiHelperLabels::getAbsoluteIndex(m_staticData.get(), side.page, side.pageSize, row);
}

bool TradeConfirmationWindow::canPageDown(Side const & side) const
{
	// The int64 product cannot overflow. For example, with 7 rows and a page size of 3: page 0
	// gives 3 < 7, page 1 gives 6 < 7, page 2 gives 9 < 7 false, so paging stops at page 2, the
	// last page holding an item.
	return side.pageSize > 0 && (static_cast<int64>(side.page) + 1) * side.pageSize < static_cast<int64>(side.rows.size());
}

void TradeConfirmationWindow::openChatEntry(std::string const & command)
{
	if (!m_partner)
		return;
	// Without a partner name no entry opens, since the command line needs a target.
	std::string const name = GetNameQuery::query(*m_partner, std::string());
	if (name.empty())
		return;
	m_command = command;
	m_targetName = name;
	// The flag is set before the request, so the chat helper sees the entry open; onChatText
	// clears it.
	m_entryOpen = true;
	ClientBridge::requestTextInput(ClientBridge::TIF_autocorrection, std::string(), ClientGameConfig::getPromptText(command), GameWindow::getMaximumChatLength(), false, ClientBridge::TextCallback(this, &TradeConfirmationWindow::onChatText));
}

void TradeConfirmationWindow::onChatText(std::string const & text)
{
	// The flag is cleared on every reply; empty text sends nothing.
	m_entryOpen = false;
	if (text.empty())
		return;
	// The line is the command, a space, the target name, a space and the text, cut to the chat
	// command line length. For example, "/tell" with target "X" and text "hi" gives "/tell X hi".
	std::string const line = ClientBridge::cutText(m_command + (m_targetName.empty() ? "" : " ") + m_targetName + " " + text, ChatUiHelper::cms_maximumCommandLineLength);
	if (std::shared_ptr<ZoneConnection> const connection = getSession() ? getSession()->getZoneConnection() : nullptr)
		connection->send(ChatFromClientMessage(line));
}

void TradeConfirmationWindow::onTradeBegin(uint32 /*partnerId*/)
{
	// A new trade beginning closes this confirmation, whatever the partner.
	requestClose();
}

void TradeConfirmationWindow::onTradeCancel(uint32 const partnerId)
{
	// Closes when no trade offers remain or when the cancel names this trade's partner.
	if (getSession()->areTradeOffersEmpty() || partnerId == getSession()->getTrade().partnerId)
		requestClose();
}
