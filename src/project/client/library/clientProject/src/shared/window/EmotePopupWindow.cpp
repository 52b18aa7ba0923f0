/*
 * Answers the emote panel's labels. Fixed labels come from a set built on first use. Numbered
 * labels are matched by prefix, and their suffix is a group index, a "group_emote" pair or a
 * vendor name. Whether a group is owned decides both the flag the page reads and what a tap does.
 * Icons come through this window's icon cache, keyed by the emote table's icon names. Sending an
 * emote goes through the session's shared countdown, which is started before the message is sent.
 */
#include "shared/window/EmotePopupWindow.h"

#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/PlatinumVendorWindow.h"

#include "shared/player/EmoteTable.h"
#include "shared/player/PlayerMessages.h"

#include "shared/core/StringUtilities.h"
#include "shared/icon/Icon.h"

#include <string>
#include <string_view>
#include <vector>

namespace EmotePopupWindowNamespace
{
	// The remainder after each prefix names a group (owned), a group and emote pair (icon, play)
	// or a vendor (show vendor).
	std::string_view const cs_emoteGroupOwnedPrefix = "emotePopup|emoteGroupOwned_";
	std::string_view const cs_emoteIconPrefix = "emotePopup|emoteIcon_";
	std::string_view const cs_playEmotePrefix = "emotePopup|PlayEmote_";
	std::string_view const cs_showPlatinumVendorPrefix = "emotePopup|ShowPlatinumVendor_";

	struct EmotePopupLabels
	{
		CrcString const canUseThrottledAction{"emotePopup|canUseThrottledAction"};
		CrcString const exit{"emotePopup|Exit"};
	};

	// Constructed on first use, which keeps these labels out of the order of static initialization
	// across files.
	EmotePopupLabels const & getEmotePopupLabels()
	{
		static EmotePopupLabels const labels;
		return labels;
	}


	// "G_E": exactly two pieces; a negative number becomes one past every table.
	bool parseEmotePair(std::string const & suffix, uint32 & group, uint32 & emote)
	{
		std::vector<std::string> pieces;
		StringUtilities::split(suffix, "_", pieces);
		// Anything that does not split into two pieces gives false. For example, "2_5" gives group
		// 2 and emote 5. The values are not range checked here.
		if (pieces.size() != 2)
			return false;
		group = static_cast<uint32>(StringUtilities::toInt(pieces[0].c_str()));
		emote = static_cast<uint32>(StringUtilities::toInt(pieces[1].c_str()));
		return true;
	}
}

using namespace EmotePopupWindowNamespace;

char const * const EmotePopupWindow::cms_pageName = "ui/hud/emote_popup.uip";

EmotePopupWindow::EmotePopupWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * const shown) :
	PagePopUpWindow("EmotePopupWindow", cms_pageName),
	m_staticData(staticData),
	m_session(session),
	m_shown(shown),
	m_iconCache()
{
}

EmotePopupWindow::~EmotePopupWindow() = default;

bool EmotePopupWindow::getBoolean(CrcString const & label)
{
	// The page can read whether the shared countdown has run out. emoteGroupOwned_N asks
	// isEmoteGroupOwned for group N.
	if (label == getEmotePopupLabels().canUseThrottledAction)
		return m_session->isCountdownElapsed();
	std::string suffix;
	if (getLabelSuffix(label, cs_emoteGroupOwnedPrefix, suffix))
		return isEmoteGroupOwned(static_cast<uint32>(StringUtilities::toInt(suffix.c_str())));
	return UiParameterInterface::getBoolean(label);
}

std::shared_ptr<UiImage const> EmotePopupWindow::getImage(CrcString const & label)
{
	std::string suffix;
	uint32 group = 0;
	uint32 emote = 0;
	// Only a parsed pair inside the table gets an icon. An emote in the table whose icon cannot be
	// fetched gives an empty image and does not fall through to the base.
	if (getLabelSuffix(label, cs_emoteIconPrefix, suffix) && parseEmotePair(suffix, group, emote))
	{
		std::vector<EmoteTable::Group> const & groups = EmoteTable::getEmotes();
		if (group < groups.size() && emote < groups[group].emotes.size())
		{
			std::shared_ptr<Icon const> const icon = m_iconCache.fetch(groups[group].emotes[emote].icon);
			return icon ? icon->getImage() : std::shared_ptr<UiImage const>();
		}
	}
	return UiParameterInterface::getImage(label);
}

void EmotePopupWindow::processUiEvent(CrcString const & label, float const value)
{
	std::string suffix;
	// Exit only clears the host's flag. ShowPlatinumVendor_ opens the vendor named by the raw
	// suffix.
	if (label == getEmotePopupLabels().exit)
		*m_shown = false;
	else if (getLabelSuffix(label, cs_playEmotePrefix, suffix))
	{
		uint32 group = 0;
		uint32 emote = 0;
		std::vector<EmoteTable::Group> const & groups = EmoteTable::getEmotes();
		if (parseEmotePair(suffix, group, emote))
		{
			// isEmoteGroupOwned rejects groups past the table, so indexing the groups below stays
			// in range. An unowned group in the table opens its vendor, and a group past the table
			// does nothing except close the panel.
			if (isEmoteGroupOwned(group))
			{
				if (emote < groups[group].emotes.size() && m_session->isCountdownElapsed())
				{
					// The countdown starts before the send, so the throttle holds even without a
					// connection.
					m_session->startCountdown();
					if (m_session->getZoneConnection())
						m_session->getZoneConnection()->send(EmoteMessage(group, emote));
				}
			}
			else if (group < groups.size())
				openVendor(groups[group].name);
		}
		// Every emote tap closes the panel.
		*m_shown = false;
	}
	else if (getLabelSuffix(label, cs_showPlatinumVendorPrefix, suffix))
		openVendor(CrcString(suffix));
	else
		UiParameterInterface::processUiEvent(label, value);
}

bool EmotePopupWindow::isEmoteGroupOwned(uint32 const groupIndex) const
{
	std::vector<EmoteTable::Group> const & groups = EmoteTable::getEmotes();
	if (groupIndex >= groups.size())
		return false;
	// A group with an empty flag name is free. Any other group needs the account to hold the
	// flag's crc.
	CrcString const & flag = groups[groupIndex].name;
	return flag.isEmpty() || m_session->hasAccountFlag(flag.getCrc());
}

// Called with a group's flag name, so a group's vendor is found under the same name as its flag.
void EmotePopupWindow::openVendor(CrcString const & vendorName) const
{
	// The vendor's window opens itself over the current one.
	new PlatinumVendorWindow(m_staticData, m_session, PlatinumVendorTable::find(vendorName));
}
