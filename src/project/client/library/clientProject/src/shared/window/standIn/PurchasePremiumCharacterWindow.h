#ifndef INCLUDED_PurchasePremiumCharacterWindow_H
#define INCLUDED_PurchasePremiumCharacterWindow_H

#include "shared/window/standIn/InGameStandIn.h"

#include <memory>
#include <string>

// Stand-in for the window that sells a premium character, still to come with the store windows;
// it returns to the named window. It keeps what it was opened with and draws the common clear;
// on each update it keeps the zone connection going and serves the session's window requests.
// The issue that builds the window replaces it.
class PurchasePremiumCharacterWindow : public InGameStandIn
{
public:
	PurchasePremiumCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindow);

	std::string const & getReturnWindow() const;

private:
	std::string const m_returnWindow;
};

#endif
