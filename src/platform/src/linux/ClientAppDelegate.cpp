/*
 * Starts the Linux client and relays the application's lifecycle events and input to it.
 * didFinishLaunching works in a fixed order: enter the data directory, make and install the
 * BridgeImplementation, set up the engine, client, protocol, projects and optional services, start
 * the user interface, then apply the stored device id and start drawing. Input calls reach the
 * bridge only once it exists, so input before launch is dropped. Background and termination
 * schedule local notifications, the foreground cancels them, and termination uninstalls the
 * services and removes the engine that launch installed.
 */
#include "linux/ClientAppDelegate.h"

#include "linux/BridgeImplementation.h"
#include "linux/BridgeSettings.h"
#include "linux/DeviceIdFile.h"
#include "linux/PlatformServices.h"
#include "linux/ServiceSettings.h"
#include "linux/UserDirectories.h"
#include "shared/GraphicsViewController.h"
#include "shared/PlatformView.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/service/FacebookInterface.h"
#include "shared/setup/SetupClientProject.h"
#include "shared/window/GameWindow.h"

#include "shared/core/SetupSharedProject.h"
#include "shared/message/CodeVersion.h"

#include "shared/SetupLoginProtocol.h"

#include "shared/setup/SetupClientEngine.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/data/DataFileSaver.h"
#include "shared/file/FileSystem.h"
#include "shared/setup/SetupSharedEngine.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace ClientAppDelegateNamespace
{
	char const * const cms_configFile = "Client.cfg";
}

using namespace ClientAppDelegateNamespace;

ClientAppDelegate::ClientAppDelegate(PlatformView & view, GraphicsViewController & viewController, Launch const & launch) :
	m_view(view),
	m_viewController(viewController),
	m_launch(launch),
	m_deviceId(),
	m_engineInstalled(false),
	m_bridge(),
	m_services()
{
}

ClientAppDelegate::~ClientAppDelegate()
{
	// Services go first. The bridge is taken out of ClientBridge only if it is still the installed
	// one, before m_bridge destroys it.
	m_services.reset();
	if (m_bridge && ClientBridge::getImplementation() == m_bridge.get())
		ClientBridge::remove();
}

bool ClientAppDelegate::didFinishLaunching()
{
	REPORT_INFORMATION(("no launch options"));

	// Every relative data path, "Client.cfg" included, resolves in the resource directory.
	if (chdir(m_launch.dataDirectory.c_str()) != 0)
	{
		WARNING(true, ("ClientAppDelegate: cannot enter the data directory %s: %s", m_launch.dataDirectory.c_str(), strerror(errno)));
		// Failing here ends the launch before anything is made, so m_bridge stays null and every
		// forwarded call does nothing.
		return false;
	}

	REPORT_INFORMATION(("Support for notification registration not found."));
	REPORT_INFORMATION(("ClientAppDelegate: no application badge and no text-entry toolbar on this platform"));

	// The address book is made with the other optional services, once the configuration
	// that may give its test book is read.
	UserDirectories::Directories const directories = UserDirectories::resolve(m_launch.documentsDirectory.c_str(), m_launch.cachesDirectory.c_str());
	BridgeImplementation::Places places;
	places.documents = directories.documents;
	places.caches = directories.caches;
	// The bridge is made before the engine so FileSystem learns the user directories from it. Its
	// constructor has already deleted old paks in Documents.
	m_bridge = std::make_unique<BridgeImplementation>(m_view, places);
	FileSystem::setUserDirectories(m_bridge->getDocumentsPath().c_str(), m_bridge->getCachesPath().c_str());
	ClientBridge::install(m_bridge.get());

	// Uses FileSystem's user directories, set just above, for its Caches path.
	checkCodeVersionMarker();

	// The game runs in landscape: the longer side is the width.
	int const width = m_view.getWidth();
	int const height = m_view.getHeight();
	// Example: a 768 by 1024 view gives a 1024 by 768 screen.
	Os::setScreenSize(std::max(width, height), std::min(width, height));

	SetupSharedEngine::Data sharedEngineData;
	sharedEngineData.screenRotation = 0;
	sharedEngineData.configFile = cms_configFile;
	sharedEngineData.commandLine = m_launch.engineCommandLine.c_str();
	SetupSharedEngine::install(sharedEngineData);
	// Set right after install so that applicationWillTerminate removes only an engine that was
	// installed.
	m_engineInstalled = true;
	// The display's own density wins over the configuration's.
	float const displayDpi = m_view.getDisplayDpi();
	if (displayDpi > 0.0f)
		Os::setScreenDpi(displayDpi);
	// Read after the shared engine's install, which is given the configuration file; until then
	// the bridge runs on default settings.
	m_bridge->configure(BridgeSettings::read());

	SetupClientEngine::Data clientEngineData;
	// Headless, the view makes its GL context only for the GL renderer; without one the
	// renderer is the null one.
	if (SetupClientEngine::isGlRendererChosen() && m_view.createGlContext())
		clientEngineData.glProcAddressLoader = m_view.getProcAddressLoader();
	if (m_launch.headless)
		clientEngineData.defaultAudio = "null";
	SetupClientEngine::install(clientEngineData);

	SetupLoginProtocol::Data loginProtocolData;
	loginProtocolData.codeVersion = CodeVersion::getCodeVersion();
	SetupLoginProtocol::install(loginProtocolData);

	SetupSharedProject::install();
	SetupClientProject::install();

	// Registered only after the shared and client projects are installed.
	m_bridge->addTransactionObserver();

	PlatformServices::Switches switches;
	switches.facebookLogin = ClientGameConfig::getFacebookLoginEnabled();
	switches.facebookInstallTracking = ClientGameConfig::getFacebookInstallTrackingEnabled();
	// This object is the social-network service's delegate, and onFacebookLogin and
	// onFacebookLogout pass its answers on to FacebookInterface.
	m_services = std::make_unique<PlatformServices>(static_cast<FacebookImplementation::Delegate &>(*this));
	m_services->install(ServiceSettings::read(), switches);

	SetupSharedEngine::runInitializeChainAndCall(&ClientBridge::startUserInterface);

	// The platform's own identifier, once the preferences are read, takes the place of theirs.
	m_deviceId = getDeviceId();
	// Only an id that GameWindow accepts is applied, but m_deviceId keeps it either way for
	// getLaunchDeviceId.
	if (GameWindow::isValidDeviceId(m_deviceId))
		GameWindow::setDeviceId(m_deviceId);

	m_viewController.startAnimation();
	m_view.show();
	REPORT_INFORMATION(("ClientAppDelegate: no keyboard frame to observe on this platform"));
	return true;
}

void ClientAppDelegate::applicationWillResignActive()
{
	Os::runFocusCallbacks(false);
	m_viewController.stopAnimation();
}

void ClientAppDelegate::applicationDidBecomeActive()
{
	Os::runFocusCallbacks(true);
	m_viewController.startAnimation();
	// The social network's session hears it only where the service was made.
	if (FacebookImplementation * const facebook = m_services ? m_services->getFacebook() : nullptr)
		facebook->applicationDidBecomeActive();
}

void ClientAppDelegate::applicationDidEnterBackground()
{
	REPORT_INFORMATION(("ClientAppDelegate: no background task on this platform"));
	if (m_bridge)
		m_bridge->scheduleLocalNotifications();
}

void ClientAppDelegate::applicationWillEnterForeground()
{
	// Coming back to the foreground resets the launch reason to 0.
	ClientBridge::setLaunchReason(0);
	if (m_bridge)
		m_bridge->cancelLocalNotifications();
	REPORT_INFORMATION(("ClientAppDelegate: no application badge on this platform"));
}

void ClientAppDelegate::applicationWillTerminate()
{
	m_viewController.stopAnimation();
	// Notifications are scheduled only when the engine was installed.
	if (m_bridge && m_engineInstalled)
		m_bridge->scheduleLocalNotifications();
	// Deleting the social-network service closes its session.
	if (m_services)
		m_services->uninstall();
	if (m_engineInstalled)
		SetupSharedEngine::remove();
	// Cleared so that a second terminate does not remove the engine again.
	m_engineInstalled = false;
}

void ClientAppDelegate::textTyped(std::string const & text)
{
	// Each forwarder checks m_bridge, which exists only once didFinishLaunching has got past the
	// data directory.
	if (m_bridge)
		m_bridge->textTyped(text);
}

void ClientAppDelegate::keyPressed(InputSink::Key const key)
{
	if (m_bridge)
		m_bridge->keyPressed(key);
}

void ClientAppDelegate::keyDown(int32 const keyCode)
{
	if (m_bridge)
		m_bridge->keyDown(keyCode);
}

void ClientAppDelegate::keyUp(int32 const keyCode)
{
	if (m_bridge)
		m_bridge->keyUp(keyCode);
}

void ClientAppDelegate::wheelStepped(int32 const notches)
{
	if (m_bridge)
		m_bridge->wheelStepped(notches);
}

PlatformServices * ClientAppDelegate::getPlatformServices() const
{
	return m_services.get();
}

void ClientAppDelegate::onFacebookLogin(std::string const & userId)
{
	FacebookInterface::onLogin(userId);
}

void ClientAppDelegate::onFacebookLogout()
{
	FacebookInterface::onLogout();
}

// ======================================================================

std::string ClientAppDelegate::getDeviceId()
{
	std::string const documents = FileSystem::getDocumentsDirectory();
	std::string id = DeviceIdFile::load(documents);
	// An id already stored in Documents is reused. Otherwise a new one is made and stored, and if
	// storing fails the empty string is returned, so an id is used only once it is on disk.
	if (!id.empty())
		return id;
	id = DeviceIdFile::makeId();
	if (!DeviceIdFile::store(documents, id))
	{
		WARNING(true, ("ClientAppDelegate: the device id cannot be stored in '%s'", documents.c_str()));
		id.clear();
	}
	return id;
}

std::string const & ClientAppDelegate::getLaunchDeviceId() const
{
	return m_deviceId;
}

void ClientAppDelegate::checkCodeVersionMarker()
{
	// Example: code version 1234 gives the marker name "1234.txt", looked up through the file
	// system.
	std::string const name = std::to_string(CodeVersion::getCodeVersion()) + ".txt";
	// Once the marker is found, nothing more runs for this code version.
	if (FileSystem::exists(CrcString(name.c_str())))
		return;

	std::string const caches = FileSystem::getCachesDirectory();
	if (!UserDirectories::isDirectoryOfOurs(caches))
	{
		WARNING(true, ("ClientAppDelegate: no Caches directory; %s is not written", name.c_str()));
		return;
	}

	std::string const pakConfig = caches + "/pak.cfg";
	// Removing Caches/pak.cfg can fail, for example when there is no such file; the result is only
	// logged.
	if (unlink(pakConfig.c_str()) == 0)
		REPORT_INFORMATION(("%s removed", pakConfig.c_str()));
	else
		REPORT_INFORMATION(("%s NOT removed", pakConfig.c_str()));

	std::string const marker = caches + "/" + name;
	std::string const text = std::to_string(CodeVersion::getCodeVersion());
	// If the marker cannot be written, the next launch of the same version removes pak.cfg again
	// and retries the write.
	if (DataFileSaver::save(marker.c_str(), text.data(), text.size()))
		REPORT_INFORMATION(("%s written", marker.c_str()));
	else
		REPORT_INFORMATION(("%s NOT written", marker.c_str()));
}
