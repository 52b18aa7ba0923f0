#ifndef INCLUDED_CreateCharacterWindow_H
#define INCLUDED_CreateCharacterWindow_H

#include "shared/window/standIn/FullScreenStandIn.h"

#include "shared/core/Types.h"

#include <memory>

// Stand-in for the character creation window, still to come, which the zone-connecting window
// opens for an account without characters: with the character selection's page and selection
// to return to (-1 and -1 for nothing). It keeps what it was opened with and draws the common
// clear. The issue that builds the window replaces it.
class CreateCharacterWindow : public FullScreenStandIn
{
public:
	CreateCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 returnPageIndex, int32 returnSelectedIndex);

	int32 getReturnPageIndex() const;
	int32 getReturnSelectedIndex() const;

private:
	int32 const m_returnPageIndex;
	int32 const m_returnSelectedIndex;
};

#endif
