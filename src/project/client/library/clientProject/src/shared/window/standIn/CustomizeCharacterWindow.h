#ifndef INCLUDED_CustomizeCharacterWindow_H
#define INCLUDED_CustomizeCharacterWindow_H

#include "shared/window/standIn/FullScreenStandIn.h"

#include <memory>
#include <string>

// Stand-in for the window that changes a character's looks, still to come with the character
// windows; it returns to the named window. It keeps what it was opened with and draws the
// common clear. The issue that builds the window replaces it.
class CustomizeCharacterWindow : public FullScreenStandIn
{
public:
	CustomizeCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindow);

	std::string const & getReturnWindow() const;

private:
	std::string const m_returnWindow;
};

#endif
