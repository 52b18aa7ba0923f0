// Reads any bytes as a user-interface scene template ("UIST"), then saves it and hands it to
// the editor. Malformed input may raise the readers' exceptions or fatal reports, never touch
// memory it should not or grow without the bytes to show for it.
#include "shared/ui/scene/UiSceneTemplate.h"
#include "shared/ui/scene/UiSceneTemplateList.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace UiSceneTemplateFuzzNamespace
{
	char const * const cs_fileName = "uiscene/fuzz.ust";

	TestDataKit & getKit()
	{
		static TestDataKit kit;
		return kit;
	}

	bool install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		getKit().installEngine();
		UiSceneTemplateList::install();
		return true;
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace UiSceneTemplateFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 1024 * 1024)
		return 0;

	getKit().writeFile(cs_fileName, std::string(reinterpret_cast<char const *>(data), size));
	try
	{
		// Nobody else holds it, so every fetch reads the file anew.
		std::shared_ptr<UiSceneTemplate const> const sceneTemplate = UiSceneTemplateList::fetch(CrcString(cs_fileName));
		DataFileBuilderWriter writer;
		sceneTemplate->save(writer);
		DataEncoder encoder;
		sceneTemplate->encodeData(encoder);
		static_cast<void>(sceneTemplate->getSceneObjectTemplateName().getStdString().size());
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
