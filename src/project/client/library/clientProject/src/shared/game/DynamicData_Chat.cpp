/*
 * Turns incoming chat, tells, item notices and game events into lines for the chat history and
 * into timed on-screen notices. Chat lines go through addChatLine, which reads the visible and
 * scrollback limits from the configuration on first use unless setChatLimits came first. Notices
 * go through the timed addSystemMessage overload, whose queue getCurrentSystemMessage reads from
 * the front. Player-supplied text is made markup-safe before it meets a template, so only the
 * template and the sender colour can carry markup.
 */
#include "shared/game/DynamicData.h"

#include "shared/core/StringUtilities.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"

#include "shared/core/ConfigFile.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <cstdio>

namespace DynamicDataChatNamespace
{
	char const * const cms_gameWindowSection = "ClientProject/GameWindow";
	// Longest text format can produce: snprintf cuts a longer result to this many characters
	// inside the buffer.
	size_t const cms_maximumItemTextLength = 511;

	// Fills a printf pattern with up to two strings, and a pattern with a single "%s" ignores the
	// second. An empty result or a formatting error gives an empty string.
	std::string format(char const * const pattern, std::string const & first, std::string const & second = std::string())
	{
		char buffer[cms_maximumItemTextLength + 1];
		int const written = std::snprintf(buffer, sizeof(buffer), pattern, first.c_str(), second.c_str());
		return written > 0 ? std::string(buffer) : std::string();
	}
}

using namespace DynamicDataChatNamespace;

// ======================================================================

std::string DynamicData::fillPlaceholders(std::string const & text, std::initializer_list<std::pair<std::string_view, std::string_view>> const replacements)
{
	return StringUtilities::fillPlaceholders(text, replacements);
}

std::string DynamicData::formatChatLine(std::string const & lineTemplate, std::string const & senderName, PackedArgb const senderColor, std::string const & message)
{
	char colorMarkup[16];
	// The colour markup is built from the red, green and blue bytes, and alpha is dropped: red
	// 255, green 128, blue 0 gives "{#ff8000}".
	std::snprintf(colorMarkup, sizeof(colorMarkup), "{#%02x%02x%02x}", senderColor.getR(), senderColor.getG(), senderColor.getB());
	// The player's texts go in markup-safe; the template's own markup and the colour stay.
	std::string const safeName = UiRenderer::makeMarkupSafe(senderName);
	std::string const safeMessage = UiRenderer::makeMarkupSafe(message);
	return fillPlaceholders(lineTemplate, {{"%FROM_COLOR%", colorMarkup}, {"%FROM%", safeName}, {"%MESSAGE%", safeMessage}});
}

void DynamicData::readChatLimits()
{
	// With the keys absent the defaults are 9 visible lines and 200 lines of scrollback.
	setChatLimits(ConfigFile::getKeyInt(cms_gameWindowSection, "maximumVisibleChatLines", 9), ConfigFile::getKeyInt(cms_gameWindowSection, "maximumScrollbackChatLines", 200));
}

void DynamicData::setChatLimits(int const visible, int const scrollback)
{
	// Setting the flag here stops addChatLine from reading the configuration later and overwriting
	// limits that were set directly.
	m_chatLimitsRead = true;
	m_chatHistory.setLimits(visible, scrollback);
}

void DynamicData::addChatLine(std::string const & text)
{
	// The limits are read lazily, when the first line is added.
	if (!m_chatLimitsRead)
		readChatLimits();
	m_chatHistory.add(text);
}

void DynamicData::addSystemMessage(std::string const & text, bool const toScreen, bool const toChat)
{
	// Each flag acts on its own. Both false adds nothing, and both true gives a timed notice and a
	// chat line with the same text.
	if (toScreen)
		addSystemMessage(text, ClientGameConfig::getNoticeDisplaySeconds());
	if (toChat)
		addChatLine(text);
}

std::string DynamicData::getCurrentSystemMessage() const
{
	// Empty while no notice is queued.
	return m_systemMessages.empty() ? std::string() : m_systemMessages.front().text;
}

std::deque<std::string> const & DynamicData::getChatLines() const { return m_chatHistory.getLines(); }
std::string_view DynamicData::getVisibleChatText() const { return m_chatHistory.getVisibleText(); }
std::string_view DynamicData::getScrollbackChatText() const { return m_chatHistory.getScrollbackText(); }
std::string const & DynamicData::getVisibleChatString() const { return m_chatHistory.getVisibleString(); }
std::string const & DynamicData::getScrollbackChatString() const { return m_chatHistory.getScrollbackString(); }

// ======================================================================

void DynamicData::onChat(uint32 const senderId, std::string const & senderName, PackedArgb const senderColor, std::string const & message)
{
	// Every message goes to the history and plays the chat sound. A bubble appears only when the
	// sender id names a known object.
	addChatLine(formatChatLine(ClientGameConfig::getChatMessageFormat(), senderName, senderColor, message));
	Audio::playOneShot(Audio::getSoundMode(), m_chatSound, false);
	std::shared_ptr<Object> const sender = getObjectById(senderId);
	if (sender)
		SetChatBubbleTextEvent::fire(*sender, UiRenderer::makeMarkupSafe(message));
}

void DynamicData::onTell(std::string const & senderName, PackedArgb const senderColor, std::string const & message)
{
	// A tell is shown both as a notice and in the chat, in the tell format.
	addSystemMessage(formatChatLine(ClientGameConfig::getTellMessageFormat(), senderName, senderColor, message), true, true);
}

void DynamicData::onSystemMessage(std::string const & text, bool const toScreen, bool const toChat)
{
	addSystemMessage(text, toScreen, toChat);
}

void DynamicData::onReceivedItem(std::shared_ptr<Object> const & receiver, std::shared_ptr<Item> const & item, bool const received, bool const gift, bool const purchased, std::string const & giverName)
{
	if (!receiver)
		return;
	// Player names are made markup-safe; the item's name is the game's own.
	std::string const receiverName = UiRenderer::makeMarkupSafe(GetNameQuery::query(*receiver, std::string()));
	if (receiverName.empty())
		return;
	std::shared_ptr<ItemTemplate const> const itemTemplate = item ? item->getItemTemplate() : nullptr;
	std::string const itemName = itemTemplate ? itemTemplate->getName() : std::string();

	// Only the local player gets the "you" texts, and a player id of 0 means no receiver matches.
	// For any other receiver only plain receipts are reported, and only in the chat.
	if (m_playerId != 0 && static_cast<uint32>(receiver->getNetworkId()) == m_playerId)
	{
		std::string text;
		// Gift comes first, then received, then purchased. With none of them set nothing is shown.
		if (gift)
			text = format("%s gave you: %s", UiRenderer::makeMarkupSafe(giverName), itemName);
		else if (received)
			text = format("You received: %s", itemName);
		else if (purchased)
			text = format("You purchased: %s", itemName);
		else
			return;
		addSystemMessage(text, true, true);
	}
	else if (received)
		addChatLine(format("%s received: %s", receiverName, itemName));
}

void DynamicData::onGameEvent(CrcString const & kind, CrcString const & value)
{
	// Built once, on the first call, and compared as CRC strings.
	static CrcString const s_systemMessage("system_message");
	static CrcString const s_tutorial("tutorial");
	// The notice text is the kind and the value joined by a colon, that is "system_message:"
	// followed by the value.
	if (kind == s_systemMessage)
		addSystemMessage(std::string(kind.getString()) + ":" + value.getString(), true, true);
	else if (kind == s_tutorial)
		TutorialGameEvent::fire(*m_sessionContext, value);
}
