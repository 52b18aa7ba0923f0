#ifndef INCLUDED_BarkPopupWindow_H
#define INCLUDED_BarkPopupWindow_H

#include "shared/core/CrcString.h"
#include "shared/window/Window.h"

#include <memory>

class DynamicData;
class GameSettings;

// Stand-in for the bark pop-up that the heads-up display hosts: it keeps the bark file name
// of its last show and the address of the host's close-request flag, takes no event and
// draws nothing. The issue that builds the bark pop-up replaces it.
class BarkPopupWindow : public Window
{
public:
	BarkPopupWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * closeRequested);

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	void show(CrcString const & barkName);
	CrcString const & getBarkName() const;
	bool * getCloseRequested() const;

private:
	bool * const m_closeRequested;
	CrcString m_barkName;
};

#endif
