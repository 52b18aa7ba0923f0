/*
 * Checks that a display text fits its field, using limits read from the configuration for each
 * field key. validate builds three keys from the field key, reads the style, width and line
 * limits, and passes the text to UiTextStyleTable::validateText only when both a style and a width
 * are set. install puts the Implementation into the game library's TextDisplayWidthValidator hook,
 * and the ExitChain's remove installs null.
 */
#include "shared/utility/ClientTextDisplayWidthValidator.h"

#include "shared/validation/TextDisplayWidthValidator.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/CrcString.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include <cstdio>

namespace ClientTextDisplayWidthValidatorNamespace
{
	char const * const cms_section = "ClientProject/ClientTextDisplayWidthValidator";

	// The key of the field with the suffix, cut to the 127 characters a key may have.
	std::string makeKey(char const * const displayKey, char const * const format)
	{
		// snprintf cuts the result to 127 characters plus the terminator, so a very long field key
		// loses the end of its suffix and a different configuration key is looked up.
		char buffer[128];
		std::snprintf(buffer, sizeof(buffer), format, displayKey);
		return buffer;
	}

	class Implementation : public TextDisplayWidthValidator::Implementation
	{
	public:
		void validate(std::string const & text, CrcString const & resourceName, char const * const displayKey) override
		{
			// The configuration is read afresh on each call, so a change to these keys takes
			// effect on the next check.
			CrcString const style(ConfigFile::getKeyString(cms_section, makeKey(displayKey, "%s_largestTextStyle").c_str(), ""));
			int const maximumWidth = ConfigFile::getKeyInt(cms_section, makeKey(displayKey, "%s_maximumWidth").c_str(), 0);
			int const maximumLines = ConfigFile::getKeyInt(cms_section, makeKey(displayKey, "%s_maximumLines").c_str(), 1);
			// A width of 0 (the default) or below, or an empty style, skips the check; the line
			// limit is passed on as read.
			if (maximumWidth >= 1 && !style.isEmpty())
				UiTextStyleTable::validateText(style, text, maximumWidth, maximumLines, resourceName.getStdString(), displayKey);
		}
	};
}

void ClientTextDisplayWidthValidator::install()
{
	TextDisplayWidthValidator::install(std::make_shared<ClientTextDisplayWidthValidatorNamespace::Implementation>());
	ExitChain::add(remove, "ClientTextDisplayWidthValidator");
}

void ClientTextDisplayWidthValidator::remove()
{
	TextDisplayWidthValidator::install(nullptr);
}
