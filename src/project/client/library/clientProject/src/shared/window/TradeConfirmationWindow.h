#ifndef INCLUDED_TradeConfirmationWindow_H
#define INCLUDED_TradeConfirmationWindow_H

#include "shared/window/PageOverlayWindow.h"

#include "shared/core/Types.h"
#include "shared/message/TradeMessages.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class DynamicData;
class GameSettings;
class ItemTemplate;
class Object;
class UiImage;

// The last step of a secure trade ("ui/trade/trade_confirmation.uip", domain
// "tradeConfirmation|"): the two final offers side by side, the player's (actor, your) and the
// partner's (target, their), each with paged items, their texts and icons, gold and potions.
// Confirm sends "TradeReconfirm" with both offers and keeps the window open until the server
// begins the trade anew or cancels it; Close sends "TradeCancel". Key 27 opens a "/tell" entry
// to the partner. Both sides are built once, when the window opens; a template CRC that names
// no file is a row without a template that still counts. Modal.
class TradeConfirmationWindow : public PageOverlayWindow
{
public:
	static char const * const cms_pageName;
	static int32 const cms_tellKeyCode = 27;

	// Adds itself to the window manager, which owns it.
	TradeConfirmationWindow(std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & partner, TradeOffer const & ownOffer, TradeOffer const & partnerOffer, std::shared_ptr<GameSettings> const & staticData);
	~TradeConfirmationWindow() override;

	int handleEvent(WindowEvent & event) override;

	bool getBoolean(CrcString const & label) override;
	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;
	// The helpers', then the chat entry of this window is withdrawn.
	void deactivate() override;

	int32 getYourPage() const;
	int32 getTheirPage() const;
	bool isEntryOpen() const;

private:
	TradeConfirmationWindow(TradeConfirmationWindow const &) = delete;
	TradeConfirmationWindow & operator=(TradeConfirmationWindow const &) = delete;

	struct Row
	{
		std::shared_ptr<ItemTemplate const> itemTemplate;
		std::string requirements;
		std::shared_ptr<UiImage const> image;
	};

	struct Side
	{
		TradeOffer offer;
		std::vector<Row> rows;
		int32 pageSize = 0;
		int32 page = 0;
		int32 selection = -1;
	};

	void buildSide(Side & side, TradeOffer const & offer, int32 pageSize);
	// The side's row a label's row names; null outside the side.
	Row const * getRow(Side const & side, int32 row) const;
	int64 getIndex(Side const & side, int32 row) const;
	bool canPageDown(Side const & side) const;
	void openChatEntry(std::string const & command);
	void onChatText(std::string const & text);
	void onTradeBegin(uint32 partnerId);
	void onTradeCancel(uint32 partnerId);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<Object> const m_partner;
	std::map<uint32, std::shared_ptr<ItemTemplate const>> m_templates;
	std::map<std::shared_ptr<ItemTemplate const>, std::shared_ptr<UiImage const>> m_images;
	Side m_yours;
	Side m_theirs;
	bool m_entryOpen;
	bool m_escapeArmed;
	std::string m_command;
	std::string m_targetName;
	std::string m_actorName;
	std::string m_partnerName;
};

#endif
