#ifndef INCLUDED_ClientGameKitFiles_H
#define INCLUDED_ClientGameKitFiles_H

#include <string>

// The client game's files of the starter data kit: its configuration with every value at the
// value the game starts with and a prompt for every text entry, the platform's configuration
// with the virtual joystick on, and an e-mail table with the one entry the game sends by name
// ("tell_friend").
namespace ClientGameKitFiles
{
	char const * const cms_configurationSharedName = "system/client_game_config_shared.xml";
	char const * const cms_configurationPlatformName = "system/client_game_config_platform.xml";
	char const * const cms_emailTableName = "system/email_table.xml";

	std::string makeConfigurationShared();
	std::string makeConfigurationPlatform();
	std::string makeEmailTable();
}

#endif
