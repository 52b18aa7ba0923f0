// Reads any bytes as the key-map table, then asks it about a run of key codes in a few
// domains, with and without a predicate, and sends the key events of the keys it maps.
// Malformed input may raise the readers' exceptions or the fatal unknown-version report,
// never touch memory it should not.
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/userInterface/UiDomainTable.h"
#include "shared/userInterface/UiKeyMapTable.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/window/WindowEvent.h"

#include "testSupport/FuzzDataFile.h"

#include <string>

namespace UiKeyMapTableFuzzNamespace
{
	class FuzzParameterInterface : public UiParameterInterface
	{
	public:
		void processUiEvent(CrcString const &, float) override
		{
		}
	};

	bool install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		UiDomainTable::install();
		UiKeyMapTable::install();
		return true;
	}

	void useKey(int32 const keyCode, FuzzParameterInterface & parameters)
	{
		UiKeyMapTable::SkipPredicate const skipSystem = [](CrcString const & event) { return event.getString()[0] == 's'; };
		for (char const * const domain : {"", "_all", "hud"})
		{
			CrcString const name(domain);
			for (UiKeyMapTable::SkipPredicate const & skip : {UiKeyMapTable::SkipPredicate(), skipSystem})
			{
				if (!UiKeyMapTable::hasKeyMapping(keyCode, name, skip))
					continue;
				for (int const kind : {WindowEvent::K_keyDown, WindowEvent::K_keyUp})
				{
					WindowEvent event;
					event.kind = kind;
					event.keyCode = keyCode;
					UiKeyMapTable::processKeyEvent(event, parameters, name, skip);
				}
			}
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace UiKeyMapTableFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 1024 * 1024)
		return 0;

	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) { UiKeyMapTable::read(reader); });
	FuzzParameterInterface parameters;
	for (int32 keyCode = -2; keyCode < 64; ++keyCode)
		useKey(keyCode, parameters);
	return 0;
}
