// Reads any bytes as the text-style table, the button-style table and the checkbox-style
// table over the kit's fonts and images, then uses what was read: every style looked up,
// drawn with a label, measured and validated. Malformed input may raise the readers'
// exceptions or the fatal unknown-version report, never touch memory it should not.
#include "UiImageFuzzKit.h"

#include "shared/userInterface/UiButtonStyle.h"
#include "shared/userInterface/UiButtonStyleTable.h"
#include "shared/userInterface/UiCheckboxStyle.h"
#include "shared/userInterface/UiCheckboxStyleTable.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiText.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"

#include "clientTestSupport/UiTextInstalls.h"
#include "testSupport/FuzzDataFile.h"

#include <cstdint>
#include <cstdlib>

namespace UiStyleTablesFuzzNamespace
{
	class NoParameters : public UiParameterInterface
	{
	};

	bool install()
	{
		// The default window; the kit's configuration sizes fonts for it.
		Os::setScreenSize(1136, 640);
		UiImageFuzzKit::install();
		UiTextInstalls::installTextAndStyles();
		InitializeChain::run();
		return true;
	}

	UiText makeLabel()
	{
		UiText label;
		label.addParameter(UiParameter(UiParameterTable::T_text, CrcString("Label {#ff0000}text")));
		return label;
	}

	void useTables()
	{
		static NoParameters parameters;
		static UiText label = makeLabel();
		CrcString const owner("fuzz/page");
		UiRenderer renderer;
		std::vector<std::string> lines;
		for (CrcString const & name : UiTextStyleTable::getStyleNames())
		{
			UiTextStyleTable::drawText(name, renderer, 10, 20, "a {#00ff00}b", 1, 1, 0.5f);
			lines.clear();
			UiTextStyleTable::wrapText(name, "one two three four five", 40, lines);
			UiTextStyleTable::validateText(name, "one two", 40, 1, "fuzz", "text");
			static_cast<void>(UiTextStyleTable::getFont(name));
		}
		for (CrcString const & name : UiButtonStyleTable::getStyleNames())
		{
			std::shared_ptr<UiButtonStyle const> const style = UiButtonStyleTable::findStyle(name);
			for (bool const pressed : {false, true})
				style->render(renderer, parameters, std::string(), Vector2d(1.0f, 2.0f), Vector2d(30.0f, 10.0f), pressed, label);
			style->validate(CrcString("hud"), owner, name, true);
		}
		for (CrcString const & name : UiCheckboxStyleTable::getStyleNames())
		{
			std::shared_ptr<UiCheckboxStyle const> const style = UiCheckboxStyleTable::findStyle(name);
			for (bool const checked : {false, true})
				style->render(renderer, parameters, std::string(), Vector2d(1.0f, 2.0f), Vector2d(30.0f, 10.0f), checked, label);
			style->validate(CrcString("hud"), owner, name, true);
		}
		// The default names never fail.
		if (UiTextStyleTable::getStyleNames().empty() || UiButtonStyleTable::getStyleNames().empty() || UiCheckboxStyleTable::getStyleNames().empty())
			abort();
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace UiStyleTablesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 256 * 1024)
		return 0;

	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) { UiTextStyleTable::read(reader); });
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) { UiButtonStyleTable::read(reader); });
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) { UiCheckboxStyleTable::read(reader); });
	useTables();
	return 0;
}
