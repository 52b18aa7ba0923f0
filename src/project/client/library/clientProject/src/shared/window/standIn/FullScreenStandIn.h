#ifndef INCLUDED_FullScreenStandIn_H
#define INCLUDED_FullScreenStandIn_H

#include "shared/window/GameWindow.h"

#include <memory>

// What the full-screen stand-ins for windows still to come share: the static data and the
// session model they were handed, kept as given, and the common clear of a frame; they draw
// nothing else and answer events as GameWindow does. Each stand-in adds itself to the window
// manager at the end of its own constructor, as the real window will.
class FullScreenStandIn : public GameWindow
{
public:
	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;

	void draw(RenderInterface & renderInterface) override;

protected:
	FullScreenStandIn(char const * name, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);

private:
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
};

#endif
