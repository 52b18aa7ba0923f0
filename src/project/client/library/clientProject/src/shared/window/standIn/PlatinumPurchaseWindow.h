#ifndef INCLUDED_PlatinumPurchaseWindow_H
#define INCLUDED_PlatinumPurchaseWindow_H

#include "shared/window/Window.h"

#include <memory>

class DynamicData;
class GameSettings;

// Stand-in for the platinum store, still to come with the store windows: an overlay over the
// window that opened it, one at a time. It keeps what it was opened with, passes every event
// on and draws what lies beneath. The issue that builds the store replaces it.
class PlatinumPurchaseWindow : public Window
{
public:
	// Opens the store unless one is open already.
	static void open(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	// Null while none is open.
	static PlatinumPurchaseWindow * getOpenWindow();

	~PlatinumPurchaseWindow() override;

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;

private:
	PlatinumPurchaseWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
};

#endif
