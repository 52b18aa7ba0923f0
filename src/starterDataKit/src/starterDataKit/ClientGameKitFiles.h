#ifndef INCLUDED_ClientGameKitFiles_H
#define INCLUDED_ClientGameKitFiles_H

#include <string>

// The client game's files of the starter data kit: its configuration with every value at the
// value the game starts with and a prompt for every text entry, the platform's configuration
// with the virtual joystick on, an e-mail table with the one entry the game sends by name
// ("tell_friend"), a camera table with the same free and locked camera for every zone type, a
// gesture table whose shake does nothing and which has no swipes (there are no emotes yet),
// a notify table with a default notice and the notices the client names itself, and the
// notice's page: its title and text over the button that acknowledges it.
namespace ClientGameKitFiles
{
	char const * const cms_configurationSharedName = "system/client_game_config_shared.xml";
	char const * const cms_configurationPlatformName = "system/client_game_config_platform.xml";
	char const * const cms_emailTableName = "system/email_table.xml";
	char const * const cms_cameraTableName = "system/camera_table.xml";
	char const * const cms_gestureTableName = "system/gesture_table.xml";
	char const * const cms_notifyTableName = "system/notify_table.xml";
	char const * const cms_notifyPageName = "ui/notify.uip";

	std::string makeConfigurationShared();
	std::string makeConfigurationPlatform();
	std::string makeEmailTable();
	std::string makeCameraTable();
	std::string makeGestureTable();
	std::string makeNotifyTable();
	std::string makeNotifyPage();
}

#endif
