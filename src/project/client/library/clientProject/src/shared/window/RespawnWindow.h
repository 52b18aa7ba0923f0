#ifndef INCLUDED_RespawnWindow_H
#define INCLUDED_RespawnWindow_H

#include "shared/window/PagePopUpWindow.h"

#include <memory>

class DynamicData;
class GameSettings;

// The panel of a player who has died in a dungeon ("ui/respawn.uip", domain "respawn|"): accept
// a revive that is on offer, buy a revive or a revenge revive, go back to the entrance, or buy
// platinum. The choices go to the zone server as one "Respawn" message; the server checks the
// balance. The heads-up display owns it, decides when it shows, offers it events before its
// own page and draws it over the display; it never enters the window manager's stack.
class RespawnWindow : public PagePopUpWindow
{
public:
	static char const * const cms_pageName;

	RespawnWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	~RespawnWindow() override;

	bool getBoolean(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

private:
	void sendRespawn(bool atEntrance, bool purchase, bool revenge) const;
	bool isReviveAvailable() const;

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
};

#endif
