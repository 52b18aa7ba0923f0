#ifndef INCLUDED_EmotePopupWindow_H
#define INCLUDED_EmotePopupWindow_H

#include "shared/utility/IconListCache.h"

#include "shared/window/PagePopUpWindow.h"

#include <memory>

class DynamicData;
class GameSettings;

// The panel of emotes of play ("ui/hud/emote_popup.uip", domain "emotePopup|"): the emote
// table's groups (the free group and those an account flag unlocks) with their icons. An
// emote of an owned group goes to the zone server as "Emote" (group, emote), throttled by the
// session's countdown shared with the quick chats; one of a group the account lacks opens the
// platinum vendor of the group's flag instead. Every emote tap closes the panel. The host
// owns the bool that shows it; it never enters the window manager's stack.
class EmotePopupWindow : public PagePopUpWindow
{
public:
	static char const * const cms_pageName;

	EmotePopupWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * shown);
	~EmotePopupWindow() override;

	bool getBoolean(CrcString const & label) override;
	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	// False for a group past the table; the free group always.
	bool isEmoteGroupOwned(uint32 groupIndex) const;

private:
	void openVendor(CrcString const & vendorName) const;

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	bool * const m_shown;
	IconListCache m_iconCache;
};

#endif
