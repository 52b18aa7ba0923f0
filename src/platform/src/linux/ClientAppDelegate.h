#ifndef INCLUDED_ClientAppDelegate_H
#define INCLUDED_ClientAppDelegate_H

#include "linux/FacebookImplementation.h"
#include "shared/InputSink.h"

#include <memory>
#include <string>

class BridgeImplementation;
class GraphicsViewController;
class PlatformServices;
class PlatformView;

// The application delegate: the start-up that installs every library in order and opens the
// first windows, the handling of focus, minimising and restoring, termination, the device id
// and the code-version marker that sets aside the downloaded data of an older program.
//
// The launch's steps that only a phone has (notification permission, the badge, background
// tasks, the text-entry toolbar, the keyboard observer) are logged and do nothing here. The
// platform services (BridgeImplementation) are made before the engine and live as long as
// the delegate; the player's keys and typed text go to them. The optional services
// (PlatformServices) are installed once the game is set up and uninstalled at termination;
// the social network's logins and logouts reach the game through this delegate.
// Termination ends with the ExitChain: the phone's process is torn down when it is destroyed,
// and on Linux the ExitChain is that teardown, so queued log records and what the removes
// write are not lost.
class ClientAppDelegate : private FacebookImplementation::Delegate
{
public:
	struct Launch
	{
		// The resource directory the program works in; "Client.cfg" resolves there.
		std::string dataDirectory;
		// Overrides of the XDG directories; empty for none.
		std::string documentsDirectory;
		std::string cachesDirectory;
		// The engine's configuration entries from the command line.
		std::string engineCommandLine;
		// A headless run plays no sound unless the configuration's "audio" asks for it.
		bool headless = false;
	};

	ClientAppDelegate(PlatformView & view, GraphicsViewController & viewController, Launch const & launch);
	~ClientAppDelegate() override;
	ClientAppDelegate(ClientAppDelegate const &) = delete;
	ClientAppDelegate & operator=(ClientAppDelegate const &) = delete;

	// False when the launch cannot go on (the data directory cannot be entered).
	bool didFinishLaunching();
	void applicationWillResignActive();
	void applicationDidBecomeActive();
	void applicationDidEnterBackground();
	void applicationWillEnterForeground();
	// Stops the frames, then runs the ExitChain; the caller ends the program with status 0.
	void applicationWillTerminate();
	void textTyped(std::string const & text);
	void keyPressed(InputSink::Key key);
	void keyDown(int32 keyCode);
	void keyUp(int32 keyCode);
	void wheelStepped(int32 notches);

	// The stored id, or a new one stored now; empty when none can be stored.
	std::string getDeviceId();
	// The id the launch read or made.
	std::string const & getLaunchDeviceId() const;
	// Sets aside the downloaded paks when the marker of this program's code version is missing.
	static void checkCodeVersionMarker();

	// The optional services; null before the launch installs them.
	PlatformServices * getPlatformServices() const;

private:
	// FacebookImplementation::Delegate
	void onFacebookLogin(std::string const & userId) override;
	void onFacebookLogout() override;

	PlatformView & m_view;
	GraphicsViewController & m_viewController;
	Launch const m_launch;
	std::string m_deviceId;
	bool m_engineInstalled;
	std::unique_ptr<BridgeImplementation> m_bridge;
	std::unique_ptr<PlatformServices> m_services;
};

#endif
