#include "shared/window/GameWindow.h"

#include "shared/window/GameWindowState.h"
#include "shared/window/PreferenceScrambling.h"

#include "shared/core/StringUtilities.h"

#include <string_view>

// The servers know a device by a text identifier: the client's own "qel:" and 32 hex digits,
// or a form another installation made, as long as it passes isValidDeviceId. It is kept
// scrambled in the text preference "id". Once the authentication server gives an install id,
// that number stands in its place for good.
namespace GameWindowDeviceIdNamespace
{
	char const * const cms_deviceIdKey = "id";

	bool isHexDigit(char const character)
	{
		return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'F') || (character >= 'a' && character <= 'f');
	}

	// Every character from the index on.
	bool isHexFrom(std::string_view const text, size_t const first)
	{
		for (size_t i = first; i < text.size(); ++i)
			if (!isHexDigit(text[i]))
				return false;
		return true;
	}

	// Characters counted from 1, as the forms are described.
	bool isDashedUuid(std::string_view const text)
	{
		for (size_t position = 5; position <= text.size(); ++position)
		{
			bool const dash = position == 13 || position == 18 || position == 23 || position == 28;
			char const character = text[position - 1];
			if (dash ? character != '-' : !isHexDigit(character))
				return false;
		}
		return true;
	}

	// A prefix, then six pairs of hex digits each after a ":" or "." at 4, 7, ..., 19.
	bool isHardwareAddress(std::string_view const text)
	{
		for (size_t separator = 4; separator <= 19; separator += 3)
		{
			char const character = text[separator - 1];
			if ((character != ':' && character != '.') || !isHexDigit(text[separator]) || !isHexDigit(text[separator + 1]))
				return false;
		}
		return true;
	}

	std::string makeOwnDeviceId()
	{
		std::string text = UniqueId::create().getString(false);
		StringUtilities::removeCharacters(text, "{}-");
		return "qel:" + text;
	}
}

using namespace GameWindowDeviceIdNamespace;

bool GameWindow::isValidDeviceId(std::string const & deviceId)
{
	std::string_view const text(deviceId);
	if (text.size() <= 4)
		return false;
	std::string_view const prefix = text.substr(0, 4);

	if (text.size() == 36 && prefix == "qel:")
		return isHexFrom(text, 4);
	if (prefix == "IOU:")
	{
		if (text.size() == 44)
			return isHexFrom(text, 4);
		if (text.size() == 40)
			return isDashedUuid(text);
		return false;
	}
	if (text.size() == 16 && isHexFrom(text, 0))
		return true;
	if (prefix == "ATM:")
		return isHexFrom(text, 4);
	if (text.size() == 21 && (prefix == "AWM:" || prefix == "IWM:") && isHardwareAddress(text))
		return true;
	if (prefix == "AGD:")
		return isHexFrom(text, 4);
	return false;
}

std::string GameWindow::getDeviceId()
{
	GameWindowState const & state = GameWindowState::get();
	if (state.installId != 0)
		return "iid:" + std::to_string(state.installId);
	auto const found = state.texts.find(CrcString(cms_deviceIdKey));
	return found != state.texts.end() ? PreferenceScrambling::unscramble(found->second) : std::string();
}

void GameWindow::setDeviceId(std::string const & deviceId)
{
	GameWindowState & state = GameWindowState::get();
	if (state.installId != 0)
	{
		state.texts.erase(CrcString(cms_deviceIdKey));
		return;
	}
	// An identifier in an unknown form is never stored; one of the client's own takes its place.
	std::string const accepted = isValidDeviceId(deviceId) ? deviceId : makeOwnDeviceId();
	if (accepted == getDeviceId())
		return;
	state.texts[CrcString(cms_deviceIdKey)] = PreferenceScrambling::scramble(accepted);
	savePreferences();
}

int32 GameWindow::getInstallId()
{
	return GameWindowState::get().installId;
}

void GameWindow::setInstallId(int32 const installId)
{
	GameWindowState & state = GameWindowState::get();
	if (installId == state.installId)
		return;
	state.installId = installId;
	state.texts.erase(CrcString(cms_deviceIdKey));
	savePreferences();
}
