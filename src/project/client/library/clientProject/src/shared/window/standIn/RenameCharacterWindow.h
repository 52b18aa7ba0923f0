#ifndef INCLUDED_RenameCharacterWindow_H
#define INCLUDED_RenameCharacterWindow_H

#include "shared/window/standIn/FullScreenStandIn.h"

#include <memory>
#include <string>

// Stand-in for the window that renames a character, still to come with the character windows;
// it returns to the named window. It keeps what it was opened with and draws the common clear.
// The issue that builds the window replaces it.
class RenameCharacterWindow : public FullScreenStandIn
{
public:
	RenameCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & returnWindow);

	std::string const & getReturnWindow() const;

private:
	std::string const m_returnWindow;
};

#endif
