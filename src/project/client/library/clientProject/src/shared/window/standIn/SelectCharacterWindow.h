#ifndef INCLUDED_SelectCharacterWindow_H
#define INCLUDED_SelectCharacterWindow_H

#include "shared/window/standIn/FullScreenStandIn.h"

#include "shared/core/Types.h"

#include <memory>

// Stand-in for the character selection window, still to come, which character creation goes
// back to: with the page and the selection to show. It keeps what it was opened with and
// draws the common clear. The issue that builds the window replaces it.
class SelectCharacterWindow : public FullScreenStandIn
{
public:
	SelectCharacterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 pageIndex, int32 selectedIndex);

	int32 getPageIndex() const;
	int32 getSelectedIndex() const;

private:
	int32 const m_pageIndex;
	int32 const m_selectedIndex;
};

#endif
