#ifndef INCLUDED_DealOfTheDayWindow_H
#define INCLUDED_DealOfTheDayWindow_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <limits>
#include <memory>
#include <string>

class DynamicData;
class GameSettings;
class Window;

// The deal of the day's client-wide settings, read from "system/deal_of_the_day_window.xml"
// (form "DOTD", version "0001", chunk "STAT") and "system/deal_of_the_day_window2.xml" (form
// "DTD2", chunk "0000") on each run of the ProjectInitializeChain, and the count of deal
// windows alive, which the status screen and the lobby read. Until the first run the deal
// is off, shown automatically, and the lobby waits for ever.
class DealOfTheDayWindow
{
public:
	struct Settings
	{
		bool enabled = false;
		bool shownAutomatically = true;
		CrcString sceneTemplateName;
		CrcString hardpointName;
		int32 minimumLevel = 0;
		float lobbyDelay = std::numeric_limits<float>::max();
	};

	// Opens the deal window itself, which is still to come: open goes to the installed
	// implementation, and without one opens nothing.
	class Implementation
	{
	public:
		virtual ~Implementation();
		// The window opened (already added to the window manager), or null.
		virtual Window * open(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 mode, std::string const & returnWindow) = 0;
	};

	static char const * const cms_fileName;
	static char const * const cms_secondFileName;

	// Puts the load on the ProjectInitializeChain under "DealOfTheDayWindow".
	static void install();
	// Reads both files over the settings; either missing or malformed is fatal.
	static void load();

	static bool isEnabled();
	static bool isShownAutomatically();
	static int32 getMinimumLevel();
	static float getLobbyDelay();
	// Not owned; null uninstalls.
	static void setImplementation(Implementation * implementation);
	static Window * open(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, int32 mode, std::string const & returnWindow);
	// True while a deal window is alive.
	static bool isOpen();
	// The scene and hardpoint names are for the deal window itself.
	static Settings const & getSettings();

	// Each deal window counts itself from construction to destruction.
	DealOfTheDayWindow();
	~DealOfTheDayWindow();
	DealOfTheDayWindow(DealOfTheDayWindow const &) = delete;
	DealOfTheDayWindow & operator=(DealOfTheDayWindow const &) = delete;
};

#endif
